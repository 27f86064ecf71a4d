/*
 * Builds the leaderboard popup in code: a frame, a tab row, a profile card, a rank line and three
 * boards of ten rows, placed by the constants below. The boards share one popup component, one
 * rank label and one loading overlay. A toggle switches its board's object on or off, and
 * TopUserTypeUI::OnEnable then starts the load and writes that board's rank into the shared label.
 * The overlay is made after the boards and handed to them in a last pass, so the order of steps in
 * BuildPopup matters.
 */
#include "game/live/TopUserScreens.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Color.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PopupRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UIFactory.h"
#include "game/live/LivePopupFrame.h"
#include "game/live/PopupTopUserUI.h"
#include "game/live/ProfileScreens.h"
#include "game/live/TopCellUI.h"
#include "game/live/TopUserTypeUI.h"
#include "game/shell/popups/MenuLook.h"
#include "game/shell/popups/PopupController.h"

namespace game::live {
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

constexpr Vector2 kPanelSize{1000, 1760};
// The bands stack around the panel's centre: tabs 642 to 738, card 30 to 630, rank -30 to 30,
// boards -35 down to -835, with the panel's foot at -880. Changing one height or centre means
// checking its neighbours.
constexpr float kTabsY = 690;
constexpr Vector2 kTabButtonSize{300, 96};
constexpr float kCardY = 330;
constexpr float kRankY = 0;
// The boards: ten rows from just below the rank down towards the panel's foot.
constexpr float kBoardsTop = -35;
constexpr float kRowHeight = 72;
constexpr float kRowGap = 8;
constexpr float kBoardsWidth = 940;
// Ten rows of 72 + 8 give 800. More rows grow the boards downwards: an eleventh would take them to
// -915, past the panel's foot at -880.
constexpr float kBoardsHeight = TopUserScreens::kCellsPerTab * (kRowHeight + kRowGap);
constexpr Vector2 kAvatarSize{64, 64};
const Color kBoardsBack = Color::FromBytes(28, 32, 44);
const Color kScore = Color::FromBytes(255, 214, 64);
const Color kAvatar = Color::FromBytes(110, 116, 130);
const Color kOverlay = Color::FromBytes(0, 0, 0, 170);

const char* TabCaption(TopUserType type) {
  switch (type) {
    case TopUserType::Level:
      return "Level";
    case TopUserType::CombatPower:
      return "Combat Power";
    case TopUserType::Star:
      // Star leaves the switch for the last return, which also serves a value outside the enum.
      // Without a default case, compilers can warn when a new type is not handled.
      break;
  }
  return "Stars";
}

// One row: rank, picture, name over country, score.
TopCellUI* BuildCell(Transform* tab, int index) {
  // Row centres count down from the top: index 0 gives 400 - 36 = 364, index 9 gives 364 - 720 =
  // -356. One gap of 8 stays free below the last row.
  const float y = kBoardsHeight / 2 - kRowHeight / 2 - static_cast<float>(index) * (kRowHeight + kRowGap);
  Image* face =
      UIFactory::CreateImage("TopCell" + std::to_string(index), tab, {0, y}, {kBoardsWidth, kRowHeight},
                             Color::White(), Sprite::Make(SpriteShape::RoundedRect, LiveLook::kCellFace));
  face->raycastTarget = false;
  auto* cell = face->gameObject()->AddComponent<TopCellUI>();
  Transform* at = face->transform();
  cell->lblRank = MenuLook::MakeText("TextRank", at, "", 40, {-405, 0}, {100, kRowHeight}, MenuLook::kTitle);
  Image* avatar = UIFactory::CreateImage("ImgAvatar", at, {-300, 0}, kAvatarSize, Color::White(),
                                         Sprite::Make(SpriteShape::Circle, kAvatar, "?"));
  avatar->raycastTarget = false;
  cell->imgAvatar = avatar;
  cell->lblUserName = MenuLook::MakeText("TextUserName", at, "", 32, {-20, 13}, {460, 40}, Color::White(),
                                         TextAnchor::MiddleLeft);
  cell->lblCountry = MenuLook::MakeText("TextCountry", at, "", 24, {-20, -20}, {460, 30}, LiveLook::kCaption,
                                        TextAnchor::MiddleLeft);
  cell->lblRankValue = MenuLook::MakeText("TextPoint", at, "", 38, {330, 0}, {250, kRowHeight}, kScore,
                                          TextAnchor::MiddleRight);
  // Rows start hidden; TopUserTypeUI shows one for each entry it reads, so an answer of three
  // entries shows three rows.
  face->gameObject()->SetActive(false);
  return cell;
}

TopUserTypeUI* BuildTab(Transform* boards, TopUserType type, PopupTopUserUI* popup, Text* rankLabel) {
  RectTransform* rect =
      UIFactory::CreateRect(TopUserScreens::TabName(type), boards, {}, {kBoardsWidth, kBoardsHeight});
  auto* tab = rect->gameObject()->AddComponent<TopUserTypeUI>();
  tab->topUserType = type;
  tab->popupTopUserUI = popup;
  // The same label goes to all tabs: each keeps its own rank and writes it here when enabled.
  tab->lblRank = rankLabel;
  // Cells go in from top to bottom, because entry k of the answer is written to listTopCell[k].
  for (int k = 0; k < TopUserScreens::kCellsPerTab; ++k)
    tab->listTopCell.emplace_back(BuildCell(rect->transform(), k));
  // Only the first tab of kTabOrder starts active. BuildTabButton sets its toggle by the same
  // test, and the two must agree.
  rect->gameObject()->SetActive(type == TopUserScreens::kTabOrder.front());
  return tab;
}

// The button that shows one tab and hides the others; the group keeps one on.
void BuildTabButton(Transform* row, TopUserType type, float x, engine::ui::ToggleGroup* group,
                    GameObject* tabObject) {
  Button* button = MenuLook::MakeButton(TopUserScreens::ButtonName(type), row, TabCaption(type), {x, 0},
                                        kTabButtonSize, MenuLook::kButton, 38);
  Image* mark = UIFactory::CreateImage("Select", button->transform(), {0, -kTabButtonSize.y / 2 + 6},
                                       {kTabButtonSize.x - 20, 10}, MenuLook::kTitle);
  mark->raycastTarget = false;
  auto* toggle = button->gameObject()->AddComponent<engine::ui::Toggle>();
  toggle->graphic = mark->gameObject();
  toggle->SetGroup(group);
  // Sets the starting state without calling listeners, as BuildTab has already shown or hidden the
  // tab.
  toggle->SetIsOnWithoutNotify(type == TopUserScreens::kTabOrder.front());
  // Captures a reference that can be tested, not a bare pointer, so a change after the tab's
  // object is gone does nothing.
  toggle->onValueChanged.AddListener([tab = engine::ObjectRef<GameObject>(tabObject)](bool on) {
    if (tab) tab->SetActive(on);
  });
}

GameObject* BuildPopup(Transform* parent) {
  LivePopupFrame frame = LivePopupFrame::Make(TopUserScreens::kTemplateName, parent,
                                              MenuLook::LocalizedCaps("top_user"), kPanelSize);
  // The cast picks the ClosePopup that takes no arguments; the bare name of an overloaded method
  // would be ambiguous here.
  frame.close->onClick.AddListener(engine::Bind(
      frame.popup, static_cast<void (shell::PopupController::*)()>(&shell::PopupController::ClosePopup)));
  // Made before the tabs, because each stores it and starts its fetch as a routine of this
  // component.
  auto* popup = frame.root->AddComponent<PopupTopUserUI>();
  Transform* panel = frame.panel;

  // The leaderboard's profile card, inviting the player to join while not logged in.
  RectTransform* cardPlace =
      UIFactory::CreateRect("ProfileCard", panel, {0, kCardY}, TopUserScreens::kCardSize);
  ProfileScreens::BuildCard(cardPlace->transform(), TopUserScreens::kCardSize, true);

  RectTransform* rankRow = UIFactory::CreateRect("Rank", panel, {0, kRankY}, {kBoardsWidth, 60});
  MenuLook::MakeText("TextCaption", rankRow->transform(), "Your Rank:", 38, {-240, 0}, {440, 60},
                     LiveLook::kCaption, TextAnchor::MiddleRight);
  Text* rankLabel = MenuLook::MakeText("TextRank", rankRow->transform(), TopUserTypeUI::kNoRank, 40, {220, 0},
                                       {440, 60}, MenuLook::kTitle, TextAnchor::MiddleLeft);

  Image* boards = UIFactory::CreateImage("Boards", panel, {0, kBoardsTop - kBoardsHeight / 2},
                                         {kBoardsWidth, kBoardsHeight}, kBoardsBack);
  boards->raycastTarget = false;
  RectTransform* tabRow = UIFactory::CreateRect("Tabs", panel, {0, kTabsY}, {kBoardsWidth, kTabButtonSize.y});
  auto* group = tabRow->gameObject()->AddComponent<engine::ui::ToggleGroup>();
  // The tabs land at x -320, 0 and 320 and cover -470 to 470, exactly kBoardsWidth. A fourth tab
  // would need another start and narrower buttons.
  float x = -(kTabButtonSize.x + 20);
  for (TopUserType type : TopUserScreens::kTabOrder) {
    TopUserTypeUI* tab = BuildTab(boards->transform(), type, popup, rankLabel);
    BuildTabButton(tabRow->transform(), type, x, group, tab->gameObject());
    x += kTabButtonSize.x + 20;
  }

  // Over the boards only: the tabs and the close button stay within reach while a board loads.
  Image* loading = UIFactory::CreateImage("PopupLoading", boards->transform(), {},
                                          {kBoardsWidth, kBoardsHeight}, kOverlay);
  MenuLook::MakeText("TextLoading", loading->transform(), "Loading...", 48, {}, {600, 100});
  loading->gameObject()->SetActive(false);
  popup->popupLoading = loading->gameObject();
  // The argument true includes inactive objects: two of the three tabs are inactive by now and
  // would otherwise get no overlay.
  for (TopUserTypeUI* tab : boards->GetComponentsInChildren<TopUserTypeUI>(true))
    tab->popupLoading = loading->gameObject();
  return frame.root;
}

}  // namespace

void TopUserScreens::Register() { engine::ui::PopupRegistry::Register(kTemplateName, BuildPopup); }

const char* TopUserScreens::TabName(TopUserType type) {
  switch (type) {
    case TopUserType::Level:
      return "TabLevel";
    case TopUserType::CombatPower:
      return "TabCP";
    case TopUserType::Star:
      break;
  }
  // Reached by Star and by values outside the enum; ButtonName falls back the same way, so tab and
  // button names still match.
  return "TabStar";
}

const char* TopUserScreens::ButtonName(TopUserType type) {
  switch (type) {
    case TopUserType::Level:
      return "ButtonLevel";
    case TopUserType::CombatPower:
      return "ButtonCP";
    case TopUserType::Star:
      break;
  }
  return "ButtonStar";
}

}  // namespace game::live
