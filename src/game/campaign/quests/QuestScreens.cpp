/*
 * Builds the quest window and its two cell templates in code, as trees of objects whose parts are
 * stored in the fields of the components that later fill them. Register ties the cell builders to
 * the same template names that BuildQuestWindow writes into the window, so it has to run before
 * any cell is instantiated. BuildQuestWindow puts the window together switched off, wires its
 * tabs, badges and lists, hides it through its canvas group and scale, and only then switches it
 * on.
 */
#include "game/campaign/quests/QuestScreens.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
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
#include "game/campaign/quests/QuestCell.h"
#include "game/campaign/quests/QuestPanel.h"
#include "game/campaign/quests/QuestProgressionDot.h"
#include "game/campaign/quests/QuestProgressionGroup.h"
#include "game/campaign/quests/RewardCell.h"
#include "game/campaign/quests/RewardGroup.h"
#include "game/shell/popups/MenuLook.h"

namespace game::campaign {
namespace {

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

// Placeholder look until there is art.
const Color kShade = Color::FromBytes(0, 0, 0, 170);
const Color kCellFace = Color::FromBytes(56, 64, 86);
const Color kListBack = Color::FromBytes(30, 34, 46);
const Color kDotBack = Color::FromBytes(90, 96, 112);
const Color kDotFill = Color::FromBytes(255, 211, 77);
const Color kBadge = Color::FromBytes(210, 50, 50);
const Color kRewardBack = Color::FromBytes(44, 50, 68);
const Color kDone = Color::FromBytes(110, 116, 128);
const Color kClaimable = Color::FromBytes(80, 180, 90);
const Color kNavigation = Color::FromBytes(70, 130, 200);

// The window covers the canvas; its frame holds the title row, the tabs and the list below them.
constexpr Vector2 kCanvasSize{1080, 1920};
constexpr Vector2 kFrameSize{1020, 1560};
constexpr float kTitleY = 700.0f;
constexpr float kTabY = 570.0f;
constexpr Vector2 kTabSize{450, 110};
constexpr Vector2 kListSize{980, 1160};
// Positions are offsets between centres, with y upwards. The list runs from 470 down to -690: 45
// below the tabs' lower edge (570 - 55 = 515) and 90 above the frame's bottom edge at -780.
constexpr float kListY = -110.0f;
constexpr float kCellSpacing = 16.0f;

// A cell: the texts, dots and rewards on the left, the button on the right.
constexpr Vector2 kCellSize{960, 310};
// The column spans x -460 to 180 in a cell reaching from -480 to 480. The button, centred at 330
// and 230 wide, starts at 215, which leaves 35 between them.
constexpr float kLeftColumnX = -140.0f;
constexpr float kLeftColumnWidth = 640.0f;
constexpr Vector2 kDotSize{40, 40};
// Eleven dots take 10 * 56 + 40 = 600 of the 640 wide column; a twelfth would need 656, so raising
// kDotCount means a smaller pitch or a wider column.
constexpr float kDotPitch = 56.0f;
constexpr Vector2 kRewardSize{110, 110};
constexpr Vector2 kButtonSize{230, 140};

// Makes a picture that lets touches through to what lies behind it, for decoration laid over
// buttons and lists. A caller that wants touches stopped sets raycastTarget again afterwards, as
// the window's frame does.
Image* Picture(const std::string& name, Transform* parent, Vector2 position, Vector2 size, Color color,
               std::optional<Sprite> sprite = std::nullopt) {
  Image* image = UIFactory::CreateImage(name, parent, position, size, color, std::move(sprite));
  image->raycastTarget = false;
  return image;
}

// A red mark in the corner of `owner` with a count label; hidden until its count is above 0.
Text* CountBadge(const std::string& name, Transform* owner, Vector2 ownerSize) {
  // The centre lies 24 inside the top right corner and half the mark is 28, so it sticks out by 4
  // on both sides: on a 450 by 110 tab it is centred at (201, 31).
  Image* badge = Picture(name, owner, {ownerSize.x / 2 - 24, ownerSize.y / 2 - 24}, {56, 56}, kBadge,
                         Sprite::Make(SpriteShape::Circle, kBadge));
  Text* count = MenuLook::MakeText("Count", badge->transform(), "0", 30, {}, {56, 56});
  badge->gameObject()->SetActive(false);
  // The label is returned, not the mark. The mark is reached as the label's parent, so no object
  // may come between the two.
  return count;
}

QuestProgressionDot* Dot(int index, Transform* row) {
  // The first dot stands flush with the row's left edge, at -320 + 20 = -300; dot 10 then lies at
  // -300 + 560 = 260.
  const float left = -kLeftColumnWidth / 2 + kDotSize.x / 2;
  Image* back = Picture("Dot" + std::to_string(index), row, {left + kDotPitch * index, 0}, kDotSize, kDotBack,
                        Sprite::Make(SpriteShape::Circle, kDotBack));
  Image* fill =
      Picture("Fill", back->transform(), {}, kDotSize, kDotFill, Sprite::Make(SpriteShape::Circle, kDotFill));
  // The dot's state is drawn through fillAmount, which needs the filled type; starting at 0
  // matches the NotYet state the component begins in.
  fill->type = Image::Type::Filled;
  fill->fillAmount = 0.0f;
  auto* dot = back->gameObject()->AddComponent<QuestProgressionDot>();
  dot->_imgFill = fill;
  return dot;
}

// A claim button's picture for one of its states: no label of its own, named after the state.
Sprite ButtonFace(const std::string& state, Color color) {
  Sprite face = Sprite::Make(SpriteShape::RoundedRect, color);
  face.name = state;
  return face;
}

// Template builder: assembles a quest cell on `root` and stores each part in the cell's fields.
// Texts stay empty here because the template belongs to no quest yet.
void BuildQuestCell(GameObject& root) {
  RectTransform* rect = engine::ui::EnsureRectTransform(&root);
  rect->SetSizeDelta(kCellSize);
  auto* face = root.AddComponent<Image>();
  face->sprite = Sprite::Make(SpriteShape::RoundedRect, kCellFace);
  face->raycastTarget = false;
  auto* cell = root.AddComponent<QuestCell>();
  Transform* at = root.transform();

  cell->_txtTitle = MenuLook::MakeText("TextTitle", at, "", 40, {kLeftColumnX, 112}, {kLeftColumnWidth, 56},
                                       MenuLook::kTitle, TextAnchor::MiddleLeft);
  cell->_txtContent = MenuLook::MakeText("TextContent", at, "", 30, {kLeftColumnX, 52},
                                         {kLeftColumnWidth, 64}, Color::White(), TextAnchor::MiddleLeft);

  RectTransform* dots = UIFactory::CreateRect("Progression", at, {kLeftColumnX, -6}, {kLeftColumnWidth, 44});
  auto* group = dots->gameObject()->AddComponent<QuestProgressionGroup>();
  // Added in index order, since the group takes a dot's place in the list as its task position.
  for (int i = 0; i < QuestScreens::kDotCount; ++i) group->_dots.emplace_back(Dot(i, dots->transform()));
  cell->_progressionGroup = group;

  RectTransform* rewards =
      UIFactory::CreateRect("Rewards", at, {kLeftColumnX, -88}, {kLeftColumnWidth, kRewardSize.y});
  auto* row = rewards->gameObject()->AddComponent<engine::ui::HorizontalLayoutGroup>();
  // Five rewards at their own width of 110 take 5 * 110 + 4 * 12 = 598 of the 640 wide row; six
  // would take 720.
  row->spacing = 12.0f;
  row->childAlignment = TextAnchor::MiddleLeft;
  // The row starts without children and must get none but reward cells: the group counts and
  // reuses its children by index.
  cell->_rewardGroup = rewards->gameObject()->AddComponent<RewardGroup>();

  // The three pictures differ by colour; their names tell them apart, and the caption is the button's
  // only text.
  cell->_spriteDone = ButtonFace("Done", kDone);
  cell->_spriteClaimable = ButtonFace("Claim", kClaimable);
  cell->_spriteNavigation = ButtonFace("Go", kNavigation);
  // White, so that the state pictures keep their own colours. An empty caption gives the button no
  // label, which is why one is added below.
  Button* button = MenuLook::MakeButton("ButtonClaim", at, "", {330, -40}, kButtonSize, Color::White(), 36);
  button->GetComponent<Image>()->sprite = cell->_spriteNavigation;
  button->interactable = false;
  cell->_btnClaim = button;
  cell->_txtClaimButton = MenuLook::MakeText("Text", button->transform(), "", 44, {}, {kButtonSize.x, 60});
}

void BuildRewardCell(GameObject& root) {
  RectTransform* rect = engine::ui::EnsureRectTransform(&root);
  rect->SetSizeDelta(kRewardSize);
  auto* back = root.AddComponent<Image>();
  back->sprite = Sprite::Make(SpriteShape::RoundedRect, kRewardBack);
  back->raycastTarget = false;
  auto* cell = root.AddComponent<RewardCell>();
  Image* item = Picture("ImgItem", root.transform(), {0, 10}, {80, 80}, Color::White());
  // Pictures of other proportions fit into the 80 by 80 box without being stretched.
  item->preserveAspect = true;
  cell->_imgItem = item;
  // Made after the picture so that it draws on top where they overlap: the picture reaches down to
  // -30, while the amount covers -21 to -55, the cell's lower edge.
  cell->_txtAmount =
      MenuLook::MakeText("TextAmount", root.transform(), "", 26, {0, -38}, {kRewardSize.x, 34});
}

// A list: the scroll area the tabs switch, its clipping viewport and the column of cells.
RectTransform* BuildList(const std::string& name, Transform* parent) {
  RectTransform* area = UIFactory::CreateRect(name, parent, {0, kListY}, kListSize);
  // Not made with Picture, which would switch touches off: the cells' faces let touches through,
  // so a drag begun on a cell needs this surface behind it.
  Image* viewport = UIFactory::CreateImage("Viewport", area->transform(), {}, kListSize, kListBack);
  viewport->gameObject()->AddComponent<engine::ui::Mask>();
  RectTransform* content = UIFactory::CreateRect("Content", viewport->transform());
  // Anchored and pivoted at the top centre, so the column grows downwards from the viewport's top
  // edge. Its height of 0 is replaced by the size fitter's.
  content->Set({0.5f, 1.0f}, {0.5f, 1.0f}, {0.5f, 1.0f}, {kListSize.x, 0}, {0, 0});
  auto* column = content->gameObject()->AddComponent<engine::ui::VerticalLayoutGroup>();
  column->spacing = kCellSpacing;
  // Cells 960 wide plus 10 on either side fill the 980 wide list exactly. In height three cells
  // take 3 * 310 + 2 * 16 + 20 = 982 of 1160; four take 1308 and have to scroll.
  column->padding = {10, 10, 10, 10};
  column->childAlignment = TextAnchor::UpperCenter;
  content->gameObject()->AddComponent<engine::ui::ContentSizeFitter>()->verticalFit =
      engine::ui::ContentSizeFitter::FitMode::PreferredSize;
  auto* scroll = area->gameObject()->AddComponent<engine::ui::ScrollRect>();
  scroll->content = content;
  scroll->viewport = viewport->GetComponent<RectTransform>();
  scroll->horizontal = false;
  scroll->movementType = engine::ui::ScrollRect::MovementType::Clamped;
  return content;
}

// Makes a tab and hands its label back through `caption`, so that the window can rewrite the text
// later.
Button* Tab(const std::string& name, Transform* parent, float x, engine::ObjectRef<Text>& caption) {
  Button* tab = MenuLook::MakeButton(name, parent, "", {x, kTabY}, kTabSize, MenuLook::kButton, 40);
  // Written in the player's language each time the window opens.
  caption = MenuLook::MakeText("Text", tab->transform(), "", 40, {}, kTabSize);
  return tab;
}

}  // namespace

void QuestScreens::Register() {
  engine::Templates::Register(kQuestCellTemplate, &BuildQuestCell);
  engine::Templates::Register(kRewardCellTemplate, &BuildRewardCell);
  // Opened as the quest button opens it.
  engine::ui::PopupRegistry::Register(kWindowName, [](Transform* parent) -> GameObject* {
    // Without a quest button the fields for the total's badge stay empty, which the window allows.
    QuestPanel* window = BuildQuestWindow(parent, nullptr);
    window->Show();
    return window->gameObject();
  });
}

QuestPanel* QuestScreens::BuildQuestWindow(Transform* canvas, Button* questButton) {
  // Filled while switched off, so the window wakes with every part in place.
  Image* shade = UIFactory::CreateImage(kWindowName, canvas, {}, kCanvasSize, kShade);
  GameObject* root = shade->gameObject();
  root->SetActive(false);
  // Has to be on the object before the window wakes, because the window takes its canvas group at
  // that moment.
  root->AddComponent<engine::ui::CanvasGroup>();
  auto* window = root->AddComponent<QuestPanel>();
  window->_questCellTemplate = kQuestCellTemplate;
  window->_rewardCellTemplate = kRewardCellTemplate;
  Transform* at = root->transform();

  Image* frame = Picture("Frame", at, {}, kFrameSize, MenuLook::kPanel);
  frame->raycastTarget = true;  // a press between the controls stays in the window
  window->langQuest = MenuLook::MakeText("TextTitle", at, "", 64, {0, kTitleY}, {700, 90}, MenuLook::kTitle);
  Button* close = MenuLook::MakeButton("ButtonClose", at, "X", {kFrameSize.x / 2 - 80, kTitleY}, {110, 110},
                                       MenuLook::kCloseButton, 52);
  window->_btnClose = close;

  // The tabs are centred at -235 and 235 and are 450 wide, which leaves a gap of 20 in the middle.
  Button* story = Tab("TabStory", at, -kTabSize.x / 2 - 10, window->langStory);
  Button* daily = Tab("TabDaily", at, kTabSize.x / 2 + 10, window->langDaily);
  window->_lblProgressQuestNotification = CountBadge("Badge", story->transform(), kTabSize);
  window->_lblDailyQuestNotification.emplace_back(CountBadge("Badge", daily->transform(), kTabSize));
  story->onClick.AddListener(engine::Bind(window, &QuestPanel::OnToggleStoryChanged));
  daily->onClick.AddListener(engine::Bind(window, &QuestPanel::OnToggleDailyChanged));

  window->_progressionQuestContent = BuildList("ScrollStory", at);
  window->_dailyQuestContent = BuildList("ScrollDaily", at);
  // Two parents up from the content, past the viewport, is the scroll area. Both lists occupy the
  // same place, so only the story list starts shown.
  window->_dailyQuestContent->transform()->parent()->parent()->gameObject()->SetActive(false);

  if (questButton) {
    // The badge is placed by the button's size at this moment and does not follow a later resize.
    const Vector2 size = questButton->gameObject()->GetComponent<RectTransform>()->sizeDelta();
    Text* total = CountBadge("BadgeQuest", questButton->transform(), size);
    // The window needs both: the mark to show or hide, and the label to write the total into.
    window->_btnDaily = total->transform()->parent()->gameObject();
    window->_txtDailyNotification.emplace_back(total);
  }

  // Hidden from the start: it opens only through `Show`.
  auto* group = root->GetComponent<engine::ui::CanvasGroup>();
  group->alpha = 0.0f;
  group->blocksRaycasts = false;
  group->interactable = false;
  at->SetLocalScale({0.0f, 0.0f});
  // Waking comes last, when the fields are set and the window is already invisible. From here on
  // the object stays active while hidden, so its counts can change while it is closed.
  root->SetActive(true);
  return window;
}

}  // namespace game::campaign
