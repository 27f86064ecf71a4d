/*
 * Builds the login calendar popup in code: a panel with a week switcher, seven day cells and a
 * claim button, and above it two layers, one to choose a rare set and one to list granted items.
 * The builders write the parts that change later into a single NewDailyGiftUI component, whose
 * lists must be filled in the order that class indexes them. Build hides the root first and adds
 * the component before calling the builders, because they bind listeners to it. Texts that depend
 * on the week are left empty here.
 */
#include "game/live/LoginCalendarScreens.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/GameObject.h"
#include "engine/render/Color.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PopupRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "game/live/DailyBonusItemUI.h"
#include "game/live/DailyGiftScreens.h"
#include "game/live/LivePopupFrame.h"
#include "game/live/NewDailyGiftUI.h"
#include "game/services/MPHelper.h"
#include "game/shell/popups/MenuLook.h"
#include "game/shell/popups/PopupController.h"
#include "game/shop/ItemBonusPackUI.h"

namespace game::live {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Sprite;
using engine::SpriteShape;
using engine::Transform;
using engine::Vector2;
using engine::ui::Button;
using engine::ui::Image;
using engine::ui::Text;
using engine::ui::UIFactory;
using shell::MenuLook;

// Positions are offsets from the panel's centre, so a height of 1600 runs from 800 down to -800.
// Day cells 290 wide in columns 310 apart leave gaps of 20, and day 7 spans the same width: 3 *
// 290 + 2 * 20 = 910. Downwards, the second row ends at -165, day 7 covers -200 to -540 and the
// claim button starts at -585, so a taller cell means moving what lies below it.
constexpr Vector2 kPanelSize{1000, 1600};
constexpr Vector2 kDaySize{290, 330};
constexpr float kDayColumns[] = {-310, 0, 310};
constexpr float kDayRows[] = {350, 0};
constexpr Vector2 kDay7Size{910, 340};
constexpr float kDay7Y = -370;
constexpr float kWeekY = 590;
constexpr float kClaimY = -650;
constexpr Vector2 kButtonSize{440, 130};
constexpr Vector2 kRewardCellSize{190, 250};

const Color kDay7Face = Color::FromBytes(70, 58, 96);
const Color kSet = Color::FromBytes(90, 140, 230);
const Color kAlly = Color::FromBytes(90, 200, 150);
const Color kEpic = Color::FromBytes(170, 90, 220);
const Color kVeil = Color::FromBytes(20, 24, 32, 190);
const Color kWorth = Color::FromBytes(255, 230, 140);

// Places a part of a day cell anew (the wide cell of day 7 lays its parts out side by side).
void Place(engine::ui::Image* part, Vector2 position, Vector2 size) {
  // Position and size are all that change; the anchors stay as the shared day cell set them.
  auto* rect = part->GetComponent<engine::ui::RectTransform>();
  rect->SetAnchoredPosition(position);
  rect->SetSizeDelta(size);
}
void Place(engine::ui::Text* part, Vector2 position, Vector2 size, int fontSize) {
  auto* rect = part->GetComponent<engine::ui::RectTransform>();
  rect->SetAnchoredPosition(position);
  rect->SetSizeDelta(size);
  part->fontSize = fontSize;
}

// A day of the week in the shared day cell, with the picture of its gift.
DailyBonusItemUI* MakeDayCell(Transform* parent, int day, Vector2 position, const Sprite& picture,
                              const std::string& prize) {
  // The cell comes from DailyGiftScreens with its labels and marks in place, and what differs for
  // the calendar is overwritten. An empty prize is filled later by ShowWeek; the prizes passed for
  // days 4 and 6 stay.
  DailyBonusItemUI* cell =
      DailyGiftScreens::BuildDayCell(parent, "Day" + std::to_string(day), position, kDaySize);
  cell->lblDay->color = MenuLook::kTitle;
  cell->imgItem->sprite = picture;
  cell->imgItem->color = Color::White();
  cell->lblNumbItem->text = prize;
  cell->lblNumbItem->fontSize = 36;
  cell->lblDay->fontSize = 40;
  return cell;
}

// The wide cell of day 7: the day, the ally's name and what it is worth on the left, the ally's own
// figure on the right.
DailyBonusItemUI* MakeDay7Cell(Transform* parent, NewDailyGiftUI& calendar) {
  DailyBonusItemUI* cell = DailyGiftScreens::BuildDayCell(parent, "Day7", {0, kDay7Y}, kDay7Size);
  cell->GetComponent<Image>()->sprite = Sprite::Make(SpriteShape::RoundedRect, kDay7Face);
  Transform* at = cell->transform();
  // With a width of 910 this is -155, so the day and prize labels, 540 wide, run from -425 to 115,
  // beside the figure centred at 250.
  const float left = -kDay7Size.x / 2 + 300;
  cell->lblDay->color = MenuLook::kTitle;
  Place(cell->lblDay.Get(), {left, 120}, {540, 60}, 44);
  Place(cell->lblNumbItem.Get(), {left, 40}, {540, 80}, 52);
  calendar.lbl7DayWorth = MenuLook::MakeText("TextWorth", at, "", 36, {left, -80}, {560, 140}, kWorth);
  // The figure stands where the picture would: behind the marks.
  Place(cell->_imgBG.Get(), {250, 0}, {300, 300});
  Place(cell->imgBoder.Get(), {250, 0}, {308, 308});
  // The plain picture is hidden rather than removed, since its place among the siblings is still
  // needed for the figure.
  cell->imgItem->gameObject()->SetActive(false);
  engine::ui::RectTransform* figure = UIFactory::CreateRect("ImgAlly", at, {250, 0}, {280, 280});
  // A new child starts out last and would cover the marks; moving it one place after the hidden
  // picture puts it below them. If the picture has index 2, the figure takes 3 and the later parts
  // move up by one.
  figure->transform()->SetSiblingIndex(cell->imgItem->transform()->GetSiblingIndex() + 1);
  auto* skeleton = figure->gameObject()->AddComponent<engine::SkeletonGraphic>();
  skeleton->raycastTarget = false;
  // The figure has no skeleton data yet; ShowDay7Ally loads the ally of the shown week into it.
  calendar.day7Allies = skeleton;
  return cell;
}

// One reward cell as the shop's popups draw it: the reward's picture on its rarity, its count and
// its name; a press shows the reward's detail.
shop::ItemBonusPackUI* MakeRewardCell(const std::string& name, Transform* parent, Vector2 position) {
  // The cell carries no reward yet; NewDailyGiftUI hands it one through SetItemBonus.
  engine::ui::RectTransform* rect = UIFactory::CreateRect(name, parent, position, kRewardCellSize);
  auto* cell = rect->gameObject()->AddComponent<shop::ItemBonusPackUI>();
  rect->gameObject()->AddComponent<Image>()->sprite =
      Sprite::Make(SpriteShape::RoundedRect, LiveLook::kCellFace);
  auto* button = rect->gameObject()->AddComponent<Button>();
  Transform* at = rect->transform();
  cell->imgCenter = UIFactory::CreateImage("ImgCenter", at, {0, 30}, {160, 160}, Color::White());
  cell->imgBoder = UIFactory::CreateImage("ImgBoder", at, {0, 30}, {170, 170}, Color::White());
  // The root image takes the cell's touches and these two stay out of it, so a caller can let
  // touches pass by switching the root image off, as the set rows do.
  cell->imgCenter->raycastTarget = false;
  cell->imgBoder->raycastTarget = false;
  cell->imgItem = MenuLook::MakePicture("ImgItem", at, {0, 30}, {120, 120});
  cell->lblNumb = MenuLook::MakeText("TextNumb", at, "", 30, {28, -30}, {100, 40}, Color::White(),
                                     engine::TextAnchor::MiddleRight);
  cell->lblName = MenuLook::MakeText("TextName", at, "", 24, {0, -92}, {186, 56});
  button->onClick.AddListener(engine::Bind(cell, &shop::ItemBonusPackUI::ShowItemInfo));
  return cell;
}

// A full-screen layer over the calendar with a framed panel of its own.
Transform* MakeLayer(const std::string& name, Transform* root, Vector2 size, GameObject*& layer) {
  // The layer object goes out through `layer` for showing and hiding, while the returned panel is
  // the parent for content. The layer comes back active, so each caller hides it once its parts
  // are in.
  Image* back = UIFactory::CreatePanel(name, root, Color::FromBytes(0, 0, 0, 170));
  layer = back->gameObject();
  Transform* panel =
      UIFactory::CreateImage("Panel", back->transform(), {}, size, MenuLook::kPanel)->transform();
  return panel;
}

// The choice of rare set for day 2: three rows of three items, each row a button, a marker over every
// set but the chosen one.
void BuildSetChoice(Transform* root, NewDailyGiftUI& calendar) {
  constexpr Vector2 size{960, 1360};
  GameObject* layer = nullptr;
  Transform* panel = MakeLayer("PopupListItemRare", root, size, layer);
  MenuLook::MakeText("TextTitle", panel, MenuLook::Localized("rare_set"), 60, {0, size.y / 2 - 80},
                     {size.x - 260, 100}, MenuLook::kTitle);
  Button* close = MenuLook::MakeButton("ButtonClose", panel, "X", {size.x / 2 - 80, size.y / 2 - 80},
                                       {110, 110}, MenuLook::kCloseButton, 48);
  // The listener holds an ObjectRef and tests it, so a press after the layer is gone does nothing.
  // Closing hides just this layer and leaves the calendar open beneath.
  engine::ObjectRef<GameObject> shown = layer;
  close->onClick.AddListener([shown] {
    if (shown) shown->SetActive(false);
  });

  constexpr Vector2 rowSize{880, 290};
  for (int set = 0; set < NewDailyGiftUI::kRareSets; ++set) {
    // Rows 290 high with 20 between them land at y = 400, 90 and -220, which leaves the bottom of
    // the panel for the note and the claim button.
    const float y = 400 - static_cast<float>(set) * (rowSize.y + 20);
    Button* row =
        UIFactory::CreateButton("Set" + std::to_string(set), panel, "", {0, y}, rowSize, Color::White());
    if (auto* face = row->GetComponent<Image>())
      face->sprite = Sprite::Make(SpriteShape::RoundedRect, LiveLook::kCellFace);
    // The set number is captured by value, so each row keeps its own; a reference would outlive
    // the loop variable.
    row->onClick.AddListener([target = engine::ObjectRef<NewDailyGiftUI>(&calendar), set] {
      if (target) target->SelectSetItemRare(set);
    });
    std::vector<engine::ObjectRef<shop::ItemBonusPackUI>> cells;
    // Three cells match the weapon, armour and ring that RareSet returns, in that order; their
    // centres are at x = -260, 0 and 260.
    for (int i = 0; i < 3; ++i) {
      shop::ItemBonusPackUI* cell = MakeRewardCell("ItemBonusPack" + std::to_string(i), row->transform(),
                                                   {static_cast<float>(i - 1) * 260, 0});
      // The row as a whole chooses the set.
      cell->GetComponent<Image>()->raycastTarget = false;
      // With its button disabled, a cell in a row cannot open the item's detail instead of
      // choosing the set.
      cell->GetComponent<Button>()->enabled = false;
      cells.emplace_back(cell);
    }
    // Cells and markers are appended in set order, because NewDailyGiftUI uses one index for
    // listSetItemUI, listImgBg and RareSet.
    calendar.listSetItemUI.push_back(std::move(cells));
    // Made after the cells, the marker lies over them as a veil.
    Image* marker = UIFactory::CreateImage("Marker", row->transform(), {}, rowSize, Color::White(),
                                           Sprite::Make(SpriteShape::RoundedRect, kVeil));
    // A veiled row must still take the press that chooses it, so its marker ignores touches.
    marker->raycastTarget = false;
    marker->gameObject()->SetActive(false);
    calendar.listImgBg.emplace_back(marker->gameObject());
  }
  calendar.lblNotesListItemRare = MenuLook::MakeText("TextNote", panel, MenuLook::Localized("select_set"), 40,
                                                     {0, -size.y / 2 + 250}, {size.x - 80, 60}, kWorth);
  Button* claim = MenuLook::MakeButton("ButtonClaim", panel, MenuLook::Localized("claim"),
                                       {0, -size.y / 2 + 120}, kButtonSize, LiveLook::kClaim, 48);
  // The popup is still inactive at this point, so the search has to include inactive objects. The
  // label is kept because ShowListRareEquipment switches it between claim and close.
  calendar.lblClaimItemRare = claim->GetComponentInChildren<Text>(true);
  claim->onClick.AddListener(engine::Bind(&calendar, &NewDailyGiftUI::ClaimSetRare));
  layer->SetActive(false);
  calendar.popupListItemRare = layer;
}

// The items just granted, in reward cells, until the player puts the panel away.
void BuildClaimPanel(Transform* root, NewDailyGiftUI& calendar) {
  constexpr Vector2 size{900, 660};
  GameObject* layer = nullptr;
  Transform* panel = MakeLayer("PopupClaim", root, size, layer);
  calendar.langClaim = MenuLook::MakeText("TextTitle", panel, MenuLook::Localized("claim"), 60,
                                          {0, size.y / 2 - 80}, {size.x - 120, 100}, MenuLook::kTitle);
  engine::ui::RectTransform* cells = UIFactory::CreateRect("Cells", panel, {0, 30}, {840, 280});
  // The number of cells is also a limit on the gift: ClaimItems cuts its list to the size of
  // listITemBonusUI before granting. A gift of four items would need a fourth cell here, or its
  // last item would not be given.
  for (int i = 0; i < 3; ++i) {
    shop::ItemBonusPackUI* cell = MakeRewardCell("ItemBonusPack" + std::to_string(i), cells->transform(),
                                                 {static_cast<float>(i - 1) * 240, 0});
    // ListItems shows as many cells as there are items, so a single epic item leaves two hidden.
    cell->gameObject()->SetActive(false);
    calendar.listITemBonusUI.emplace_back(cell);
  }
  Button* ok = MenuLook::MakeButton("ButtonOk", panel, MenuLook::Localized("close"), {0, -size.y / 2 + 110},
                                    {340, 120}, LiveLook::kClaim, 44);
  engine::ObjectRef<GameObject> shown = layer;
  ok->onClick.AddListener([shown] {
    if (shown) shown->SetActive(false);
  });
  layer->SetActive(false);
  calendar.popupClaim = layer;
}

// The week label starts empty; ShowWeek writes it and disables the arrow at either end of the
// calendar. The arrows change the week being looked at, not the day that can be claimed.
void BuildWeekRow(Transform* panel, NewDailyGiftUI& calendar) {
  Button* prev =
      MenuLook::MakeButton("ButtonPrevWeek", panel, "<", {-330, kWeekY}, {130, 100}, MenuLook::kButton, 56);
  prev->onClick.AddListener(engine::Bind(&calendar, &NewDailyGiftUI::PrevWeek));
  calendar.btnPrevWeek = prev;
  calendar.lblWeek = MenuLook::MakeText("TextWeek", panel, "", 52, {0, kWeekY}, {460, 90});
  Button* next =
      MenuLook::MakeButton("ButtonNextWeek", panel, ">", {330, kWeekY}, {130, 100}, MenuLook::kButton, 56);
  next->onClick.AddListener(engine::Bind(&calendar, &NewDailyGiftUI::NextWeek));
  calendar.btnNextWeek = next;
}

void BuildDays(Transform* panel, NewDailyGiftUI& calendar) {
  engine::ui::RectTransform* days = UIFactory::CreateRect("Days", panel, {0, 0}, {kPanelSize.x, 1100});
  // Days 4 and 6 give the same amount in every week, so their texts are formatted once, from the
  // same constants that ClaimDailyGift pays.
  const std::string bigCoins = services::MPHelper::FormatNumber(NewDailyGiftUI::kDay4Coins);
  const std::string gems = services::MPHelper::FormatNumber(NewDailyGiftUI::kDay6Gems);
  struct Look {
    Sprite picture;
    std::string prize;
  };
  // Entry i dresses day i + 1. The empty prizes are those ShowWeek rewrites for the shown week.
  const Look looks[6] = {
      {Sprite::Make(SpriteShape::Circle, LiveLook::kCoin, "$"), ""},
      {Sprite::Make(SpriteShape::RoundedRect, kSet, "Set"), ""},
      {Sprite::Make(SpriteShape::Circle, kAlly, "?"), ""},
      {Sprite::Make(SpriteShape::Circle, LiveLook::kCoin, "$$$"), bigCoins},
      {Sprite::Make(SpriteShape::Star, kEpic, "Epic"), ""},
      {Sprite::Make(SpriteShape::Circle, LiveLook::kGem, "Gem"), gems},
  };
  for (int i = 0; i < 6; ++i) {
    const Look& look = looks[i];
    // Index 4, which is day 5, gives column 4 % 3 = 1 and row 4 / 3 = 1, the middle of the second
    // row.
    DailyBonusItemUI* cell = MakeDayCell(days->transform(), i + 1, {kDayColumns[i % 3], kDayRows[i / 3]},
                                         look.picture, look.prize);
    calendar.listDailyBonusItem.emplace_back(cell);
    if (i == 1) {
      // The set day shows its sets when pressed.
      auto* button = cell->gameObject()->AddComponent<Button>();
      // Pressing this cell opens the list on any day; claiming from it is limited to when day 2 is
      // due.
      button->onClick.AddListener(engine::Bind(&calendar, &NewDailyGiftUI::ShowListRareEquipment));
    }
    // Day 5's picture changes with the week, so ShowWeek needs it at hand.
    if (i == 4) calendar.imgRandomItem = cell->imgItem;
  }
  // ShowWeek picks from this list by the numbers in kEpicPicture, so both the order and the count
  // of three must hold.
  calendar.sprItem = {Sprite::Make(SpriteShape::RoundedRect, kEpic, "Armor"),
                      Sprite::Make(SpriteShape::Diamond, kEpic, "Weapon"),
                      Sprite::Make(SpriteShape::Circle, kEpic, "Ring")};
  // Day 7 goes in last, at index 6, since ShowWeek reads the day of a cell as its index plus one.
  calendar.listDailyBonusItem.emplace_back(MakeDay7Cell(days->transform(), calendar));
}

}  // namespace

GameObject* LoginCalendarScreens::Build(Transform* parent) {
  GameObject* root = GameObject::Create(kTemplateName, parent);
  root->SetActive(false);
  engine::ui::EnsureRectTransform(root)->Stretch();
  // Clear: the popup host's filter darkens the home screen; this only keeps touches off it.
  root->AddComponent<Image>()->color = Color::Clear();
  root->AddComponent<engine::Animator>()->controllerName = shell::PopupController::kAnimatorController;
  auto* popup = root->AddComponent<shell::PopupController>();
  popup->curPopupType = shell::PopupController::PoopupType::PopupCenter;
  // The component exists before its parts; on an inactive object it does not run OnEnable until
  // the popup is shown, with every part in place.
  auto* calendar = root->AddComponent<NewDailyGiftUI>();

  Transform* panel =
      UIFactory::CreateImage("Panel", root->transform(), {}, kPanelSize, MenuLook::kPanel)->transform();
  MenuLook::MakeText("TextTitle", panel, MenuLook::Localized("daily_gift"), 64, {0, kPanelSize.y / 2 - 80},
                     {kPanelSize.x - 260, 100}, MenuLook::kTitle);
  Button* close =
      MenuLook::MakeButton("ButtonClose", panel, "X", {kPanelSize.x / 2 - 80, kPanelSize.y / 2 - 80},
                           {110, 110}, MenuLook::kCloseButton, 48);
  close->onClick.AddListener(engine::Bind(calendar, &NewDailyGiftUI::ClosePopup));
  BuildWeekRow(panel, *calendar);
  BuildDays(panel, *calendar);
  Button* claim = MenuLook::MakeButton("ButtonClaim", panel, MenuLook::Localized("claim"), {0, kClaimY},
                                       kButtonSize, LiveLook::kClaim, 52);
  // The main button is also a way out: ShowWeek relabels it to close when no gift waits in the
  // shown week.
  calendar->lblClaim = claim->GetComponentInChildren<Text>(true);
  claim->onClick.AddListener(engine::Bind(calendar, &NewDailyGiftUI::ClaimDailyGift));

  // Later siblings draw on top, so both layers are made after the panel, and the granted items
  // cover the set choice.
  BuildSetChoice(root->transform(), *calendar);
  BuildClaimPanel(root->transform(), *calendar);
  return root;
}

// The same name serves as the registry key and as the root object's name.
void LoginCalendarScreens::Register() { engine::ui::PopupRegistry::Register(kTemplateName, Build); }

}  // namespace game::live
