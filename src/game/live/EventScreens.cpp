/*
 * Builds the daily-events popup as a tree of UI objects and registers its builder under the
 * popup's name; a second entry point adds a lock and a badge to an existing button. BuildPopup
 * lays out the panel, the scroll area and the VIP offer, then calls BuildTab for each entry of
 * kTabOrder, which in turn calls BuildCell for its rows. The builders store the objects they make
 * in the fields of EventTabUI and EventCell, and bind the buttons to their methods. No task data
 * is read here: cells, badges and prize marks start blank and hidden, and the components fill them
 * once the popup is shown.
 */
#include "game/live/EventScreens.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/render/Color.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/PopupRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "game/live/EventButtonUI.h"
#include "game/live/EventCell.h"
#include "game/live/EventTabUI.h"
#include "game/live/LivePopupFrame.h"
#include "game/shell/popups/MenuLook.h"
#include "game/shell/popups/PopupController.h"
#include "game/shell/popups/PopupEventUI.h"

namespace game::live {
namespace {

using data::DailyEventType;
using engine::Color;
using engine::GameObject;
using engine::Sprite;
using engine::SpriteShape;
using engine::TextAnchor;
using engine::Transform;
using engine::Vector2;
using engine::ui::Button;
using engine::ui::Image;
using engine::ui::RectTransform;
using engine::ui::Text;
using engine::ui::UIFactory;
using shell::MenuLook;

constexpr Vector2 kPanelSize{1000, 1640};
// Both scroll limits are measured from the panel's centre. They leave 1320 units for the list,
// between the title (lower edge at 690) and the VIP button (upper edge at -690).
constexpr float kScrollTop = 660;
constexpr float kScrollBottom = -660;
constexpr float kColumnWidth = 940;
// The column's width less its padding of 10 on either side: 940 - 20 = 920. A change to the
// padding or to kColumnWidth has to be carried over here.
constexpr float kTabWidth = 920;
constexpr float kHeaderHeight = 110;
constexpr float kCellGap = 10;
// A cell and the gap below it make up one EventTabUI row: 300 + 10 = 310. A body opened for three
// tasks is 930 high, and its cells need 3 × 300 + 2 × 10 = 920 of that.
constexpr Vector2 kCellSize{kTabWidth, EventTabUI::kRowHeight - kCellGap};
const Color kListBack = Color::FromBytes(28, 32, 44);
const Color kHeaderFace = Color::FromBytes(66, 84, 120);
const Color kBarBack = Color::FromBytes(30, 34, 46);
const Color kBarFill = Color::FromBytes(80, 180, 100);
const Color kBadge = Color::FromBytes(220, 60, 60);
const Color kTicket = Color::FromBytes(200, 120, 220);
const Color kBox = Color::FromBytes(170, 120, 70);
const Color kValue = Color::FromBytes(255, 214, 64);
const Color kVip = Color::FromBytes(240, 190, 60);

// What each tab's header reads.
const char* TabTitle(DailyEventType type) {
  switch (type) {
    case DailyEventType::Time:
      return "Online Time";
    case DailyEventType::LevelPass:
      return "Pass Levels";
    case DailyEventType::HardLevelPass:
      return "Pass Hard Levels";
    case DailyEventType::KillEnemy:
      return "Kill Enemies";
    case DailyEventType::KillBoss:
      return "Kill Bosses";
  }
  // Reached just for a value outside the five kinds. The switch has no default, so a compiler can
  // warn when a new kind has no case.
  return "";
}

const char* TabName(DailyEventType type) {
  switch (type) {
    case DailyEventType::Time:
      return "TabTime";
    case DailyEventType::LevelPass:
      return "TabLevelPass";
    case DailyEventType::HardLevelPass:
      return "TabHardLevelPass";
    case DailyEventType::KillEnemy:
      return "TabKillEnemy";
    case DailyEventType::KillBoss:
      return "TabKillBoss";
  }
  return "Tab";
}

// A round badge with its count, hidden; returns the count.
Text* MakeBadge(Transform* parent, Vector2 position) {
  Image* badge = UIFactory::CreateImage("Badge", parent, position, {56, 56}, Color::White(),
                                        Sprite::Make(SpriteShape::Circle, kBadge));
  // Lets a press on the badge reach the button under it; otherwise the picture would take the
  // press itself.
  badge->raycastTarget = false;
  Text* count = MenuLook::MakeText("Count", badge->transform(), "", 30, {}, {56, 56});
  badge->gameObject()->SetActive(false);
  // The caller gets the text, not the badge. EventTabUI::ShowNotifi finds the badge as the text's
  // parent, so the count has to stay its direct child.
  return count;
}

// A prize mark: a token of the prize's kind, hidden until a task shows it.
GameObject* MakeMark(const std::string& name, Transform* parent, Color color, SpriteShape shape,
                     const std::string& label) {
  // The marks of a cell share this one spot in the prize area, so two active at once would cover
  // each other.
  Image* mark = UIFactory::CreateImage(name, parent, {0, 64}, {110, 110}, Color::White(),
                                       Sprite::Make(shape, color, label));
  mark->raycastTarget = false;
  mark->gameObject()->SetActive(false);
  return mark->gameObject();
}

// One task's cell: name and state on the left over its progress and the prize's description; the
// prize on the right with its claim button.
EventCell* BuildCell(Transform* body, int index) {
  RectTransform* rect = UIFactory::CreateRect("EventCell" + std::to_string(index), body, {}, kCellSize);
  rect->gameObject()->AddComponent<Image>()->sprite =
      Sprite::Make(SpriteShape::RoundedRect, LiveLook::kCellFace);
  auto* cell = rect->gameObject()->AddComponent<EventCell>();
  Transform* at = rect->transform();
  // The text column is centred at -170 and 920 - 360 = 560 wide, so it spans -450 to 110 from the
  // cell's centre. The prize area is centred at 460 - 165 = 295 and 300 wide, spanning 145 to 445,
  // which keeps the two apart.
  const float leftX = -170;
  const Vector2 leftBox{kCellSize.x - 360, 56};
  cell->lblName = MenuLook::MakeText("TextName", at, "", 38, {leftX, 105}, leftBox, Color::White(),
                                     TextAnchor::MiddleLeft);
  cell->lblStatus = MenuLook::MakeText("TextStatus", at, "", 32, {leftX, 48}, leftBox, Color::White(),
                                       TextAnchor::MiddleLeft);

  // Online time: the minutes so far.
  RectTransform* time = UIFactory::CreateRect("ProgressTime", at, {leftX, -20}, {leftBox.x, 56});
  cell->lblProgressTime = MenuLook::MakeText("TextTime", time->transform(), "", 34, {}, {leftBox.x, 56},
                                             Color::White(), TextAnchor::MiddleLeft);
  // The time text and the counter bar take the same place in the cell, so both start hidden and
  // the kind of task decides which one appears.
  time->gameObject()->SetActive(false);
  cell->progressTime = time->gameObject();
  // Counted tasks: a bar whose first child is the fill, the count written over it.
  Image* bar = UIFactory::CreateImage("ProgressCounter", at, {leftX, -20}, {leftBox.x, 50}, kBarBack);
  bar->raycastTarget = false;
  // Made before the text because child order matters here: with the two swapped, the count would
  // be taken for the fill.
  Image* fill = UIFactory::CreateImage("Fill", bar->transform(), {}, {leftBox.x, 50}, kBarFill);
  fill->raycastTarget = false;
  // A filled image draws just the share given by fillAmount, from 0 to 1, so progress needs no
  // resizing: 3 of 10 is 0.3.
  fill->type = Image::Type::Filled;
  fill->fillAmount = 0.0f;
  MenuLook::MakeText("TextProgress", bar->transform(), "", 30, {}, {leftBox.x, 50});
  // Looked up by the name given to the text just above. The two strings must stay equal, as the
  // result of Find is used directly.
  cell->lblProgressOther = bar->transform()->Find("TextProgress")->gameObject()->GetComponent<Text>();
  bar->gameObject()->SetActive(false);
  cell->progressCounter = bar->gameObject();
  cell->lblPrizeDes = MenuLook::MakeText("TextDes", at, "", 28, {leftX, -100}, {leftBox.x, 70},
                                         Color::White(), TextAnchor::MiddleLeft);

  // The prize.
  RectTransform* prize = UIFactory::CreateRect("Prize", at, {kCellSize.x / 2 - 165, 0}, {300, kCellSize.y});
  Transform* p = prize->transform();
  cell->imgBgRare = MenuLook::MakePicture("ImgBgRare", p, {0, 64}, {130, 130});
  cell->coinsPrize = MakeMark("CoinsPrize", p, LiveLook::kCoin, SpriteShape::Circle, "$");
  // The gem mark goes into the field called gamePrize, although its object is named GemPrize.
  cell->gamePrize = MakeMark("GemPrize", p, LiveLook::kGem, SpriteShape::Circle, "Gem");
  cell->raidTicket = MakeMark("RaidTicket", p, kTicket, SpriteShape::RoundedRect, "Ticket");
  cell->otherPrize = MakeMark("OtherPrize", p, kBox, SpriteShape::RoundedRect, "Box");
  cell->imgCenterBox = MenuLook::MakePicture("ImgCenterBox", p, {92, 14}, {56, 56});
  cell->lblPrizeName = MenuLook::MakeText("TextName", p, "", 28, {0, -18}, {300, 38});
  cell->lblPrizeValue = MenuLook::MakeText("TextValue", p, "", 30, {0, -54}, {300, 38}, kValue);
  // A child of the cell, not of the prize area, so it repeats that area's centre of 295 to line up
  // with the prize. At y -114 and 64 high it ends at -146, just inside the cell's lower edge at
  // -150.
  Button* claim = MenuLook::MakeButton("ButtonClaim", at, MenuLook::Localized("claim"),
                                       {kCellSize.x / 2 - 165, -114}, {240, 64}, LiveLook::kClaim, 34);
  claim->onClick.AddListener(engine::Bind(cell, &EventCell::ClaimEventAction));
  claim->gameObject()->SetActive(false);
  cell->btnClaim = claim->gameObject();
  // EventTabUI::FillTab turns on one cell per task, so a tab with two tasks keeps its third cell
  // hidden.
  rect->gameObject()->SetActive(false);
  return cell;
}

// One tab: its header button with the badge, and the body of cells that opens and closes.
void BuildTab(Transform* column, DailyEventType type) {
  // The height of 0 is a starting value; EventTabUI::FitHeight writes the real one from the header
  // and the body.
  RectTransform* rect = UIFactory::CreateRect(TabName(type), column, {}, {kTabWidth, 0});
  auto* stack = rect->gameObject()->AddComponent<engine::ui::VerticalLayoutGroup>();
  // FitHeight adds the same constant when it sums up the tab, so the layout and the computed
  // height agree.
  stack->spacing = EventTabUI::kHeaderGap;
  stack->childAlignment = TextAnchor::UpperCenter;
  auto* tab = rect->gameObject()->AddComponent<EventTabUI>();
  // Has to be set before the tab is first shown, since OnEnable picks the task list by this value.
  tab->eventType = type;

  // Made before the body, as the vertical layout stacks the children in their order and the header
  // belongs on top.
  Button* header = MenuLook::MakeButton("Header", rect->transform(), TabTitle(type), {},
                                        {kTabWidth, kHeaderHeight}, kHeaderFace, 42);
  header->onClick.AddListener(engine::Bind(tab, &EventTabUI::ShowOrHideTab));
  tab->headerTab = header->gameObject();
  tab->lblNotifi = MakeBadge(header->transform(), {kTabWidth / 2 - 50, 0});

  // Height 0 and alpha 0 match EventTabUI's initial isShow of false, so the first press opens the
  // tab. The mask clips the cells to the body's height, and the tween on that height uncovers them
  // from the top.
  RectTransform* body = UIFactory::CreateRect("Body", rect->transform(), {}, {kTabWidth, 0});
  body->gameObject()->AddComponent<engine::ui::Mask>();
  body->gameObject()->AddComponent<engine::ui::CanvasGroup>()->alpha = 0.0f;  // closed
  auto* cells = body->gameObject()->AddComponent<engine::ui::VerticalLayoutGroup>();
  cells->spacing = kCellGap;
  cells->childAlignment = TextAnchor::UpperCenter;
  tab->tabBody = body;
  // The order of creation matters: FillTab gives task k to cell k.
  for (int k = 0; k < EventScreens::kCellsPerTab; ++k)
    tab->listEventCell.emplace_back(BuildCell(body->transform(), k));
}

GameObject* BuildPopup(Transform* parent) {
  GameObject* root = GameObject::Create(EventScreens::kTemplateName, parent);
  // Switched off before any component is added, so that the tabs' OnEnable does not run while
  // their fields and cells are still being set up.
  root->SetActive(false);
  engine::ui::EnsureRectTransform(root)->Stretch();
  root->AddComponent<Image>()->color = Color::FromBytes(0, 0, 0, 150);
  root->AddComponent<engine::Animator>()->controllerName = shell::PopupController::kAnimatorController;
  auto* popup = root->AddComponent<shell::PopupController>();
  popup->curPopupType = shell::PopupController::PoopupType::PopupCenter;
  Transform* panel =
      UIFactory::CreateImage("Panel", root->transform(), {}, kPanelSize, MenuLook::kPanel)->transform();
  MenuLook::MakeText("TextTitle", panel, MenuLook::Localized("daily_event"), 64, {0, kPanelSize.y / 2 - 80},
                     {kPanelSize.x - 260, 100}, MenuLook::kTitle);
  Button* close =
      MenuLook::MakeButton("ButtonClose", panel, "X", {kPanelSize.x / 2 - 80, kPanelSize.y / 2 - 80},
                           {110, 110}, MenuLook::kCloseButton, 48);
  // The cast picks the overload of ClosePopup that takes no arguments; the bare name would be
  // ambiguous.
  close->onClick.AddListener(engine::Bind(
      popup, static_cast<void (shell::PopupController::*)()>(&shell::PopupController::ClosePopup)));

  // The column of tabs, scrolled when open tabs are taller than the panel.
  const float height = kScrollTop - kScrollBottom;
  const Vector2 size{kColumnWidth, height};
  RectTransform* area = UIFactory::CreateRect("Scroll", panel, {0, (kScrollTop + kScrollBottom) / 2}, size);
  Image* viewport = UIFactory::CreateImage("Viewport", area->transform(), {}, size, kListBack);
  viewport->gameObject()->AddComponent<engine::ui::Mask>();
  RectTransform* content = UIFactory::CreateRect("Content", viewport->transform());
  // Anchors and pivot all sit at the top centre, so the content grows downwards and opening a tab
  // leaves the tabs above it in place.
  content->Set({0.5f, 1.0f}, {0.5f, 1.0f}, {0.5f, 1.0f}, {size.x, 0}, {0, 0});
  auto* column = content->gameObject()->AddComponent<engine::ui::VerticalLayoutGroup>();
  column->spacing = 0;  // each shown tab keeps its own gap below it
  column->padding = {10, 10, 10, 10};
  column->childAlignment = TextAnchor::UpperCenter;
  // Keeps the content as high as its tabs, which sets how far the list scrolls. Five closed tabs
  // with tasks take 5 × (110 + 8 + 0 + 16) + 20 = 690 of the 1320 units, so there is nothing to
  // scroll; opening one on three tasks adds 930, and the 1620 no longer fit.
  content->gameObject()->AddComponent<engine::ui::ContentSizeFitter>()->verticalFit =
      engine::ui::ContentSizeFitter::FitMode::PreferredSize;
  auto* scroll = area->gameObject()->AddComponent<engine::ui::ScrollRect>();
  scroll->content = content;
  scroll->viewport = viewport->GetComponent<RectTransform>();
  scroll->horizontal = false;
  scroll->movementType = engine::ui::ScrollRect::MovementType::Clamped;
  for (DailyEventType type : EventScreens::kTabOrder) BuildTab(content->transform(), type);

  // The VIP offer, for players who would see their prizes doubled.
  auto* offer = root->AddComponent<shell::PopupEventUI>();
  Button* vip = MenuLook::MakeButton("ButtonBeComeVip", panel, "VIP", {0, -kPanelSize.y / 2 + 80}, {360, 100},
                                     kVip, 40);
  vip->onClick.AddListener(engine::Bind(offer, &shell::PopupEventUI::BeComeVipAction));
  offer->btnBeComeVip = vip->gameObject();
  return root;
}

}  // namespace

// The registry gets the builder function itself, under the same name BuildPopup gives its root
// object.
void EventScreens::Register() { engine::ui::PopupRegistry::Register(kTemplateName, BuildPopup); }

// Meant to run once per button: each call adds another EventButtonUI, lock and badge. Both marks
// are placed from the button's own size, so on a 200 × 200 button the lock sits at (-74, 78) and
// the badge at (76, 76).
void EventScreens::DressEventButton(Button& button) {
  const Vector2 size = button.gameObject()->GetComponent<RectTransform>()->sizeDelta();
  auto* events = button.gameObject()->AddComponent<EventButtonUI>();
  Image* lock = UIFactory::CreateImage(
      "IconLock", button.transform(), {-size.x / 2 + 26, size.y / 2 - 22}, {44, 40}, Color::White(),
      Sprite::Make(SpriteShape::RoundedRect, Color::FromBytes(120, 120, 130), "Lock"));
  lock->raycastTarget = false;
  lock->gameObject()->SetActive(false);
  events->iconLock = lock->gameObject();
  events->lblNotifi = MakeBadge(button.transform(), {size.x / 2 - 24, size.y / 2 - 24});
}

}  // namespace game::live
