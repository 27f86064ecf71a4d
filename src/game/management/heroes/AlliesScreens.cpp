/*
 * Builds the ally tab's scrolling list with its first cell, refits a hero panel for allies, and
 * builds the popup that previews an ally step by step. The list and the popup are put together
 * under inactive roots, so their components wake only once their fields are set. Toggles carry the
 * choices: a cell's toggle drives AlliesItemUI, and a star tab's toggle calls
 * PopupAlliesDetailControl. Register hands the popup's builder to the registry, so it must run
 * before that popup is opened by name.
 */
#include "game/management/heroes/AlliesScreens.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/PopupRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UIFactory.h"
#include "game/data/assets/PlaceholderArt.h"
#include "game/management/heroes/AlliesDetailControl.h"
#include "game/management/heroes/AlliesItemUI.h"
#include "game/management/heroes/HeroScreens.h"
#include "game/management/heroes/HeroSupportDetailPanel.h"
#include "game/management/heroes/HeroSupportDetailUI.h"
#include "game/management/heroes/HeroUIController.h"
#include "game/management/heroes/PopupAlliesDetailControl.h"
#include "game/shell/popups/MenuLook.h"
#include "game/shell/popups/PopupController.h"

namespace game::management {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::ui::Button;
using engine::ui::Image;
using engine::ui::RectTransform;
using engine::ui::UIFactory;
using shell::MenuLook;

namespace {

const Color kListBack = Color::FromBytes(28, 32, 44);
const Color kCellBack = Color::FromBytes(58, 66, 88);
const Color kChosen = Color::FromBytes(255, 211, 77, 110);
const Color kNewBadge = Color::FromBytes(220, 60, 60);
const Color kDim = Color::FromBytes(0, 0, 0, 150);

constexpr float kListWidth = 1000.0f;
constexpr float kCellSpacing = 14.0f;
constexpr Vector2 kInfoSize{90, 90};

constexpr Vector2 kPopupPanelSize{1020, 1820};
constexpr Vector2 kStarTabSize{150, 84};
constexpr float kStarTabGap = 10.0f;
constexpr float kStarTabsY = 770.0f;
constexpr float kDetailY = -20.0f;

/// Makes a control of the popup's panel only show: a preview levels, equips and upgrades nothing.
void ShowOnly(Transform* panel, const char* path) {
  // A path that is not found, or an object without a Button, is passed over. Turning
  // `interactable` off leaves the control visible.
  if (Transform* control = panel->Find(path)) {
    if (auto* button = control->gameObject()->GetComponent<Button>()) button->interactable = false;
  }
}

}  // namespace

void AlliesScreens::Register() {
  engine::ui::PopupRegistry::Register(kPopupAlliesDetail, BuildPopupAlliesDetail);
}

// Call it under an inactive parent, as BuildAlliesDetail does: AlliesItemUI is added before its
// toggle exists, and its Awake listens only to a toggle already set. Children are drawn in the
// order they are made, so the badge ends up on top.
AlliesItemUI* AlliesScreens::BuildAllyCell(Transform* parent) {
  Image* back = UIFactory::CreateImage(kCellName, parent, {0, 0}, {kCellWidth, kCellHeight}, kCellBack);
  GameObject* root = back->gameObject();
  Transform* at = root->transform();
  auto* cell = root->AddComponent<AlliesItemUI>();
  // The frame of the chosen cell, drawn behind the portrait.
  Image* chosen = UIFactory::CreateImage("Chosen", at, {0, 0}, {kCellWidth, kCellHeight}, kChosen);
  chosen->raycastTarget = false;
  chosen->gameObject()->SetActive(false);
  cell->imgHero = MenuLook::MakePicture("imgHero", at, {0, 14}, {110, 110});
  cell->lblHeroName = MenuLook::MakeText("lblHeroName", at, "", 22, {0, -60}, {kCellWidth - 10, 32});
  // Centred 24 in from the left edge and 20 below the top; at 44 by 36 that leaves 2 units of
  // margin on both sides. The badge mirrors it in the right corner with the same margin.
  cell->lblLevel = MenuLook::MakeText("lblLevel", at, "", 26, {-kCellWidth / 2 + 24, kCellHeight / 2 - 20},
                                      {44, 36}, MenuLook::kTitle);
  Image* badge = UIFactory::CreateImage(
      "imgNews", at, {kCellWidth / 2 - 22, kCellHeight / 2 - 22}, {40, 40}, Color::White(),
      data::PlaceholderArt::Picture("badge_new", engine::SpriteShape::Circle, kNewBadge, "N"));
  badge->raycastTarget = false;
  cell->imgNews = badge->gameObject();
  cell->imgNews->SetActive(false);
  auto* toggle = root->AddComponent<engine::ui::Toggle>();
  // The toggle shows its graphic while it is on, so the chosen frame needs no code of its own in
  // the cell.
  toggle->graphic = chosen->gameObject();
  cell->toggle = toggle;
  return cell;
}

AlliesDetailControl* AlliesScreens::BuildAlliesDetail(Transform* parent, float listY) {
  RectTransform* rect = UIFactory::CreateRect("AlliesDetail", parent);
  rect->Stretch();
  GameObject* root = rect->gameObject();
  // Built hidden: the side wakes, and first lists the allies, when its sub-tab is chosen.
  root->SetActive(false);
  auto* control = root->AddComponent<AlliesDetailControl>();

  // A row that scrolls sideways once the allies outgrow it; the cells are clipped to it.
  Image* view = UIFactory::CreateImage("ListAllies", root->transform(), {0, listY},
                                       {kListWidth, kCellHeight + 2 * kCellSpacing}, kListBack);
  view->gameObject()->AddComponent<engine::ui::Mask>();
  RectTransform* content = UIFactory::CreateRect("Content", view->transform());
  // Pinned to the middle of the view's left edge, so the row grows to the right. Its width starts
  // at 0 and is set by the ContentSizeFitter below: three cells take their own widths plus 56,
  // from two paddings and two gaps of 14.
  content->Set({0.0f, 0.5f}, {0.0f, 0.5f}, {0.0f, 0.5f}, {0.0f, kCellHeight}, {0.0f, 0.0f});
  auto* row = content->gameObject()->AddComponent<engine::ui::HorizontalLayoutGroup>();
  row->spacing = kCellSpacing;
  row->padding = {kCellSpacing, kCellSpacing, 0.0f, 0.0f};
  row->childAlignment = engine::TextAnchor::MiddleLeft;
  content->gameObject()->AddComponent<engine::ui::ContentSizeFitter>()->horizontalFit =
      engine::ui::ContentSizeFitter::FitMode::PreferredSize;
  auto* scroll = view->gameObject()->AddComponent<engine::ui::ScrollRect>();
  scroll->content = content;
  // Sideways only, and Clamped stops the row at its ends instead of letting it spring past them.
  scroll->vertical = false;
  scroll->movementType = engine::ui::ScrollRect::MovementType::Clamped;

  control->_listAllies = content->gameObject();
  // The group keeps at most one cell on, so choosing one ally switches the previous one off. A
  // cell that is added later needs this same group to take part.
  control->cellGroup = content->gameObject()->AddComponent<engine::ui::ToggleGroup>();
  AlliesItemUI* first = BuildAllyCell(content->transform());
  first->gameObject()->name = std::string(kCellName) + "1";
  first->toggle->SetGroup(control->cellGroup.Get());
  // Until the list is first filled, the empty cell stays out of sight.
  first->gameObject()->SetActive(false);
  control->listITemAllies.emplace_back(first);
  return control;
}

void AlliesScreens::FitAllyPanel(HeroUIController& panel) {
  // Strips what an ally does not use and clears the panel's references to it, so none points to a
  // destroyed object. Call it once per panel: a second call finds nothing to remove but adds
  // another info button.
  if (panel.btnEvolution) engine::Destroy(panel.btnEvolution.Get());
  panel.btnEvolution = nullptr;
  panel.goldEvolution = nullptr;
  panel.gemEvolution = nullptr;
  panel.langEvolution = nullptr;
  if (panel.btnUsed) {
    // The button's parent goes, and with it everything grouped around the button. It has to be
    // looked up before btnUsed is cleared.
    if (Transform* use = panel.btnUsed->transform()->parent()) engine::Destroy(use->gameObject());
  }
  panel.btnUsed = nullptr;
  panel._btnUseState = nullptr;

  Transform* frame = panel.transform()->Find("Frame");
  // A panel without a "Frame" gets the button directly on itself. At 90 by 90 the button keeps 35
  // units from the right edge and 15 from the top.
  Transform* at = frame ? frame : panel.transform();
  Button* info = MenuLook::MakeButton("ButtonInfo", at, "i",
                                      {HeroScreens::kPanelWidth / 2 - 80, HeroScreens::kPanelHeight / 2 - 60},
                                      kInfoSize, MenuLook::kButton, 48);
  info->onClick.AddListener(engine::Bind(&panel, &HeroUIController::HeroInfoAction));
}

GameObject* AlliesScreens::BuildPopupAlliesDetail(Transform* parent) {
  GameObject* root = GameObject::Create(kPopupAlliesDetail, parent);
  root->SetActive(false);
  engine::ui::EnsureRectTransform(root)->Stretch();
  // The dim takes every touch meant for what lies beneath.
  root->AddComponent<Image>()->color = kDim;
  root->AddComponent<engine::Animator>()->controllerName = shell::PopupController::kAnimatorController;
  auto* popup = root->AddComponent<shell::PopupController>();
  popup->curPopupType = shell::PopupController::PoopupType::PopupCenter;
  auto* control = root->AddComponent<PopupAlliesDetailControl>();
  Transform* at =
      UIFactory::CreateImage("Panel", root->transform(), {0, 0}, kPopupPanelSize, MenuLook::kPanel)
          ->transform();

  // A centred row: the tabs of steps an ally lacks are hidden and take no room.
  RectTransform* row =
      UIFactory::CreateRect("StarTabs", at, {0, kStarTabsY}, {kPopupPanelSize.x - 200, kStarTabSize.y});
  // The row is 1020 - 200 = 820 wide. Five tabs of 150 with gaps of 10 take 790 and fit; a sixth
  // would need 950.
  auto* layout = row->gameObject()->AddComponent<engine::ui::HorizontalLayoutGroup>();
  layout->spacing = kStarTabGap;
  layout->childAlignment = engine::TextAnchor::MiddleCenter;
  auto* tabs = row->gameObject()->AddComponent<engine::ui::ToggleGroup>();
  for (int star = 1; star <= kStarTabs; ++star) {
    Button* button =
        MenuLook::MakeButton("Star" + std::to_string(star), row->transform(),
                             std::to_string(star) + " \u2605", {0, 0}, kStarTabSize, MenuLook::kButton, 36);
    Image* mark = UIFactory::CreateImage("Select", button->transform(), {0, -kStarTabSize.y / 2 + 6},
                                         {kStarTabSize.x - 20, 10}, MenuLook::kTitle);
    mark->raycastTarget = false;
    auto* toggle = button->gameObject()->AddComponent<engine::ui::Toggle>();
    toggle->graphic = mark->gameObject();
    toggle->SetGroup(tabs);
    // The first step starts chosen, set without notice so that building the popup selects nothing.
    toggle->SetIsOnWithoutNotify(star == 1);
    // Switching tabs reports twice, off for the old one and on for the new, and only the latter
    // selects. `star` is captured by value and counts from 1, while its toggle sits at star - 1 in
    // _twAlliesEvolution.
    toggle->onValueChanged.AddListener(
        [control = engine::ObjectRef<PopupAlliesDetailControl>(control), star](bool on) {
          if (on && control) control->OnSelectAlliesStar(star);
        });
    control->_twAlliesEvolution.emplace_back(toggle);
  }

  HeroSupportDetailUI* detail = BuildHeroSupportDetailPanel(at);
  detail->transform()->SetLocalPosition({0, kDetailY});
  control->heroSupportDetailUI = detail;
  Transform* panel = detail->transform();
  ShowOnly(panel, "Frame/btnUpgrade");
  ShowOnly(panel, "Frame/SkillAllies/btnUpgradeSkill");
  // Nothing to put in the line-up from here.
  if (detail->btnEquip) engine::Destroy(detail->btnEquip->gameObject());
  // Cleared along with the destroyed button, so the detail panel keeps no reference into it.
  detail->btnEquip = nullptr;
  detail->langEquip = nullptr;

  Button* close =
      MenuLook::MakeButton("ButtonClose", at, "X", {kPopupPanelSize.x / 2 - 60, kPopupPanelSize.y / 2 - 60},
                           {100, 100}, MenuLook::kCloseButton, 48);
  // ClosePopup is overloaded, so the cast picks the version without arguments; Bind could not tell
  // which one is meant from the name alone.
  close->onClick.AddListener(engine::Bind(
      popup, static_cast<void (shell::PopupController::*)()>(&shell::PopupController::ClosePopup)));
  return root;
}

}  // namespace game::management
