/*
 * Builds the hero and ally overview scene and the small splash test scene in code, and registers
 * both. The overview is assembled on an inactive canvas: a scroll list of half-size panels in rows
 * of two, then a top bar, with every panel and label stored in one `DebugSceneControl`. Activating
 * the canvas lets that control start and fill the panels with records. From then on a component on
 * the list's content hides the cells and rows whose panels the control has switched off. The
 * weapon preview stands apart, in the world.
 */
#include "game/shell/devtools/DebugScene.h"

#include <algorithm>
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonDataRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIFactory.h"
#include "game/data/GameDataManager.h"
#include "game/data/assets/GamePrefabsManager.h"
#include "game/data/records/ListCharacter.h"
#include "game/heroes/HeroWeaponManager.h"
#include "game/management/heroes/HeroOutGameUI.h"
#include "game/management/heroes/HeroPreviewScreens.h"
#include "game/management/heroes/HeroScreens.h"
#include "game/management/heroes/HeroSupportDetailPanel.h"
#include "game/management/heroes/HeroSupportDetailUI.h"
#include "game/management/heroes/HeroUIController.h"
#include "game/shell/devtools/DebugSceneControl.h"
#include "game/shell/devtools/HeroWeaponTesting.h"
#include "game/shell/devtools/SplashTest.h"
#include "game/shell/popups/MenuLook.h"

namespace game::shell {

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::ui::RectTransform;
using engine::ui::UIFactory;

const engine::Color kBackground = engine::Color::FromBytes(24, 28, 38);
constexpr float kCanvasWidth = 1080.0f;
constexpr float kTopBarHeight = 220.0f;
// The list gets what the top bar leaves of the 1920-unit canvas: 1920 - 220 = 1700.
constexpr float kListHeight = 1920.0f - kTopBarHeight;
constexpr float kCellGap = 20.0f;
// Each lifetime total's column in the top bar.
constexpr float kTotalWidth = 190.0f;
constexpr float kSectionTitleHeight = 70.0f;
// What the list's rows of two panels are named by ("HeroRow1", "AllyRow2").
constexpr const char* kRowTag = "Row";
constexpr Vector2 kHeroPanelSize{management::HeroScreens::kPanelWidth, management::HeroScreens::kPanelHeight};
// At the list's scale of 0.5 an ally cell measures 480 by 750.
constexpr Vector2 kAllyPanelSize{960.0f, 1500.0f};
// The preview's box in the hero panel's preview spot: the preview scales itself up by the main
// heroes' factor when it shows one, so its figure fills the 420-unit spot.
constexpr Vector2 kPreviewSize =
    Vector2{420.0f, 420.0f} * (1.0f / management::HeroOutGameUI::kPanelMainHeroScale);
// The weapon manager's places on the main heroes' skeletons.
constexpr const char* kWeaponTemplateSkin = "weapon_template";
constexpr const char* kWeaponSlot = "weapon";
constexpr const char* kWeaponAttachment = "weapon";
constexpr float kWeaponPreviewScale = 1.0f;

// A missing list counts as empty, so the builder can size its loops without a check of its own.
int ContentCount(const std::shared_ptr<data::ListCharacter>& list) {
  return list ? static_cast<int>(list->listCharacters.size()) : 0;
}

// Rows of two cells, each cell the panel's size at the list's scale, so two panels stand side by side.
class TwoColumns {
 public:
  // The cell is stored already scaled, so rows are laid out by the size a panel appears at, not by
  // its full size.
  TwoColumns(Transform* content, std::string prefix, Vector2 panelSize)
      : content_(content), prefix_(std::move(prefix)), cellSize_(panelSize * DebugScene::kCellScale) {}

  // The next cell, in a new row when the last one is full.
  Transform* Next() {
    // A row is opened only when a cell is needed, so no empty row is left at the end. Three hero
    // cells give HeroRow1 with HeroCell1 and HeroCell2, then HeroRow2 with HeroCell3: the cell
    // numbers run on across rows.
    if (!row_ || inRow_ == 2) {
      row_ = UIFactory::CreateRect(prefix_ + kRowTag + std::to_string(++rows_), content_, {},
                                   {kCanvasWidth, cellSize_.y})
                 ->transform();
      inRow_ = 0;
    }
    // Cells are centred half a cell plus half the gap from the middle. For allies that is (480 +
    // 20) / 2 = 250, so the centres are at -250 and 250 with 20 units between the cells. A lone
    // last cell stays on the left.
    const float x = (inRow_ == 0 ? -1.0f : 1.0f) * (cellSize_.x + kCellGap) / 2;
    ++inRow_;
    return UIFactory::CreateRect(prefix_ + "Cell" + std::to_string(++cells_), row_, {x, 0}, cellSize_)
        ->transform();
  }

 private:
  Transform* content_;
  std::string prefix_;
  Vector2 cellSize_;
  Transform* row_ = nullptr;
  // Cells placed in the current row, 0 to 2; at 2 the next call opens a new row.
  int inRow_ = 0;
  int rows_ = 0;
  int cells_ = 0;
};

// Hides a list cell whose panel is hidden and a row left without a shown cell, so the shown panels
// close up instead of leaving the gaps of the screens the list does not use.
class CollapseHiddenCells : public engine::ComponentOf<CollapseHiddenCells> {
 public:
  // Works each frame from the panels' own flags, so a change of list needs no call here. It sits
  // on the content, which it never hides, and it also visits hidden rows and cells, so they come
  // back when their panel is shown again.
  void LateUpdate() override {
    for (Transform* row : transform()->children()) {
      // The section titles are children of the content too. Their names lack the row tag, so they
      // are left alone; a new title containing "Row" would be treated as a row.
      if (row->gameObject()->name.find(kRowTag) == std::string::npos) continue;
      bool anyShown = false;
      for (Transform* cell : row->children()) {
        // The panel has to be the cell's first child. Its own flag is read, not its visibility in
        // the hierarchy: a panel inside a hidden cell is never visible, so the cell could not
        // reopen.
        const bool shown = cell->childCount() > 0 && cell->GetChild(0)->gameObject()->activeSelf();
        if (cell->gameObject()->activeSelf() != shown) cell->gameObject()->SetActive(shown);
        anyShown = anyShown || shown;
      }
      if (row->gameObject()->activeSelf() != anyShown) row->gameObject()->SetActive(anyShown);
    }
  }
};

void SectionTitle(const char* name, const char* caption, Transform* content) {
  MenuLook::MakeText(name, content, caption, 44, {}, {kCanvasWidth, kSectionTitleHeight}, MenuLook::kTitle);
}

// Shrinks the whole panel instead of resizing it, so its inner layout keeps the proportions of its
// own screen. The zero position centres it in the cell, which already has the reduced size.
void Scale(Transform* panel) {
  panel->SetLocalPosition({});
  panel->SetLocalScale({DebugScene::kCellScale, DebugScene::kCellScale});
}

Transform* BuildList(Transform* root) {
  // Shifted down by half the bar's height, 110, the list spans -960 to 740 on the canvas. The top
  // bar covers 740 to 960, so the two meet without overlapping.
  RectTransform* area =
      UIFactory::CreateRect("List", root, {0, -kTopBarHeight / 2}, {kCanvasWidth, kListHeight});
  RectTransform* viewport =
      UIFactory::CreateRect("Viewport", area->transform(), {}, {kCanvasWidth, kListHeight});
  viewport->gameObject()->AddComponent<engine::ui::Mask>();
  RectTransform* content = UIFactory::CreateRect("Content", viewport->transform());
  // Anchors and pivot are at the top centre, so the content grows downward from the viewport's top
  // edge. Its height starts at 0 and comes from the size fitter, which follows the column's rows.
  content->Set({0.5f, 1.0f}, {0.5f, 1.0f}, {0.5f, 1.0f}, {kCanvasWidth, 0}, {0, 0});
  auto* column = content->gameObject()->AddComponent<engine::ui::VerticalLayoutGroup>();
  column->spacing = kCellGap;
  column->padding = {10, 10, 10, 10};
  column->childAlignment = engine::TextAnchor::UpperCenter;
  content->gameObject()->AddComponent<CollapseHiddenCells>();
  content->gameObject()->AddComponent<engine::ui::ContentSizeFitter>()->verticalFit =
      engine::ui::ContentSizeFitter::FitMode::PreferredSize;
  auto* scroll = area->gameObject()->AddComponent<engine::ui::ScrollRect>();
  scroll->content = content;
  scroll->viewport = viewport;
  scroll->horizontal = false;
  scroll->movementType = engine::ui::ScrollRect::MovementType::Clamped;
  return content->transform();
}

// Returns the number's text only, because the caption never changes. "0" stands until the control
// writes the real total.
engine::ui::Text* Total(const char* name, const char* caption, Transform* bar, float x) {
  MenuLook::MakeText(std::string(name) + "Caption", bar, caption, 30, {x, 30}, {kTotalWidth, 40},
                     MenuLook::kTitle);
  return MenuLook::MakeText(name, bar, "0", 36, {x, -25}, {kTotalWidth, 50});
}

void BuildTopBar(Transform* root, DebugSceneControl* control) {
  const float top = 1920.0f / 2 - kTopBarHeight / 2;
  engine::ui::Image* bar =
      UIFactory::CreateImage("TopBar", root, {0, top}, {kCanvasWidth, kTopBarHeight}, MenuLook::kPanel);
  Transform* at = bar->transform();

  engine::ui::Image* box =
      UIFactory::CreateImage("ToggleContent", at, {-470, 25}, {80, 80}, MenuLook::kButton);
  engine::ui::Image* check =
      UIFactory::CreateImage("Checkmark", box->transform(), {}, {56, 56}, MenuLook::kTitle);
  check->raycastTarget = false;
  auto* toggle = box->gameObject()->AddComponent<engine::ui::Toggle>();
  toggle->graphic = check->gameObject();
  // Takes over the control's current mode without raising the change event, so building the bar
  // can't trigger a refill of the list.
  toggle->SetIsOnWithoutNotify(control->isDebug);
  MenuLook::MakeText("ToggleCaption", at, "Content", 28, {-470, -45}, {150, 40});

  // The four totals in one row between the switch and the close button.
  const float firstX = -1.5f * kTotalWidth;
  // `firstX` is -285, so the columns are centred at -285, -95, 95 and 285 and span -380 to 380.
  // That clears the switch's caption, which ends at -395, and the close button, which begins at
  // 420.
  control->lblTotalGem = Total("lblTotalGem", "Gems", at, firstX);
  control->lblTotalGemUsed = Total("lblTotalGemUsed", "Gems used", at, firstX + kTotalWidth);
  control->lblTotalCoins = Total("lblTotalCoins", "Coins", at, firstX + 2 * kTotalWidth);
  control->lblTotalCoinsUsed = Total("lblTotalCoinsUsed", "Coins used", at, firstX + 3 * kTotalWidth);
  MenuLook::MakeButton("ButtonClose", at, "X", {470, 25}, {100, 100}, MenuLook::kCloseButton);
}

// The first content hero's skeleton in the world under the list, dressed with its default weapon by
// the weapon test hook.
void BuildWeaponPreview(const data::GameDataManager& hub) {
  const data::GamePrefabsManager* art = data::GamePrefabsManager::GetInstance();
  const auto& heroes = hub.GetListMainCharacter();
  // Both lists must have an entry, because their first elements are read below. If any source is
  // missing the scene simply has no preview.
  if (!art || art->listMainDataAssets.empty() || !heroes || heroes->listCharacters.empty()) return;
  // A build without the heroes' skeletons (a test's content) shows the list without the preview.
  if (!engine::SkeletonDataRegistry::Find(art->listMainDataAssets.front())) return;
  GameObject* preview = GameObject::Create("WeaponPreview");
  // The object stays inactive until the skeleton name, weapon places and asset are set, so its
  // components start with complete data.
  preview->SetActive(false);
  preview->transform()->SetLocalPosition(DebugScene::kWeaponPreviewAt);
  preview->transform()->SetLocalScale({kWeaponPreviewScale, kWeaponPreviewScale});
  auto* body = preview->AddComponent<engine::SkeletonAnimation>();
  body->skeletonDataName = art->listMainDataAssets.front();
  auto* weapon = preview->AddComponent<heroes::HeroWeaponManager>();
  weapon->_templateSkin = kWeaponTemplateSkin;
  weapon->_slot = kWeaponSlot;
  weapon->_templateAttachment = kWeaponAttachment;
  auto* hook = preview->AddComponent<HeroWeaponTesting>();
  // The skeleton comes from the first entry of the art list and the weapon from the first content
  // hero, so the two lists have to begin with the same hero.
  hook->_asset.emplace(heroes::EquipType::Sword, art->GetWeaponDefault(heroes->listCharacters.front().get()));
  preview->SetActive(true);
}

void Build(engine::Scene&) {
  GameObject* camera = GameObject::Create("Main Camera");
  camera->tag = "MainCamera";
  camera->AddComponent<engine::Camera>()->backgroundColor = kBackground;

  GameObject* canvas = UIFactory::CreateCanvas("Canvas");
  // Keeps the control from starting while its lists and labels are still being filled. Without
  // this it could run against a half-built scene.
  canvas->SetActive(false);
  Transform* root = canvas->transform();
  UIFactory::CreatePanel("Background", root, kBackground);
  auto* control = canvas->AddComponent<DebugSceneControl>();

  data::GameDataManager* hub = data::GameDataManager::GetInstance();
  Transform* content = BuildList(root);
  // As many screens as the content has heroes and allies: every one of them can be shown.
  const int heroCount = std::max(1, ContentCount(hub->GetListMainCharacter()));
  SectionTitle("HeroesTitle", "Heroes", content);
  TwoColumns heroCells(content, "Hero", kHeroPanelSize);
  // At least one panel is built even when the content has no heroes. Panels are added in order,
  // because the control pairs panel i with record i.
  for (int i = 0; i < heroCount; ++i) {
    Transform* cell = heroCells.Next();
    management::HeroUIController* panel = management::HeroScreens::BuildHeroPanel(cell);
    Scale(panel->transform());
    Transform* frame = panel->transform()->Find("Frame");
    // A panel without a "Frame" child is used directly. The preview is created under the same
    // parent as the spot, since the spot's local position is only right there.
    Transform* inside = frame ? frame : panel->transform();
    const Transform* spot = inside->Find("PreviewSpot");
    panel->_heroUI = static_cast<engine::Component*>(management::HeroPreviewScreens::BuildHeroPreview(
        "HeroPreview", inside, spot ? spot->localPosition() : Vector2{}, kPreviewSize));
    control->listHeroUI.emplace_back(panel);
  }
  const int allyCount = std::max(1, ContentCount(hub->GetlistSupportCharacter()));
  SectionTitle("AlliesTitle", "Allies", content);
  TwoColumns allyCells(content, "Ally", kAllyPanelSize);
  for (int i = 0; i < allyCount; ++i) {
    Transform* cell = allyCells.Next();
    management::HeroSupportDetailUI* panel = management::BuildHeroSupportDetailPanel(cell);
    Scale(panel->transform());
    control->listAlliesUI.emplace_back(panel);
  }

  BuildTopBar(root, control);
  // The listeners hold a checked reference, so a press that arrives after the control is destroyed
  // does nothing.
  engine::ObjectRef<DebugSceneControl> owner = control;
  // These paths repeat the names given in `BuildTopBar`, and the result of `Find` is used at once,
  // so renaming the bar or its controls means changing both places.
  if (auto* close = root->Find("TopBar/ButtonClose")->gameObject()->GetComponent<engine::ui::Button>()) {
    close->onClick.AddListener([owner] {
      if (owner) owner->CloseAction();
    });
  }
  if (auto* toggle = root->Find("TopBar/ToggleContent")->gameObject()->GetComponent<engine::ui::Toggle>()) {
    toggle->onValueChanged.AddListener([owner](bool on) {
      if (owner) owner->SetContentShown(on);
    });
  }
  // Activated only after the panels, labels and listeners are all in place, since the control's
  // `Start` fills them right away.
  canvas->SetActive(true);

  BuildWeaponPreview(*hub);
}

// This scene needs no canvas: the test component sits on the camera object itself.
void BuildSplashTest(engine::Scene&) {
  GameObject* camera = GameObject::Create("Main Camera");
  camera->tag = "MainCamera";
  camera->AddComponent<engine::Camera>()->backgroundColor = kBackground;
  camera->AddComponent<SplashTest>();
}

}  // namespace

void DebugScene::Register() {
  engine::SceneManager::RegisterScene(kSceneName, &Build);
  engine::SceneManager::RegisterScene(kSplashTestSceneName, &BuildSplashTest);
}

}  // namespace game::shell
