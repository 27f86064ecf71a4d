/*
 * Builds the selling screen in code and wires it up. Build creates the camera and canvas, puts
 * SellItemController and ListItemTab on the canvas, and then hands them the labels, lists, marks
 * and panels as it makes them. The captions are created empty and are filled when the controller
 * starts. Register must run before the scene is loaded, since it supplies both the cell templates
 * and the builder.
 */
#include "game/management/items/ShopScene.h"

#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "game/management/crafting/ListItemRecipeUI.h"
#include "game/management/crafting/RecipeListScreens.h"
#include "game/management/items/ItemScreens.h"
#include "game/management/items/ListItemTab.h"
#include "game/management/items/ListItemUIController.h"
#include "game/management/items/SellItemController.h"
#include "game/shell/home/PlayerController.h"
#include "game/shell/popups/MenuLook.h"

namespace game::management {
namespace {

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
using engine::Transform;
using engine::Vector2;
using engine::ui::Button;
using engine::ui::Image;
using engine::ui::Text;
using engine::ui::UIFactory;
using shell::MenuLook;

// Placeholder look until there is art.
const Color kBackground = Color::FromBytes(30, 36, 52);
const Color kBar = Color::FromBytes(24, 28, 40);
const Color kTabMark = Color::FromBytes(255, 211, 77);
const Color kSellButton = Color::FromBytes(60, 160, 90);

constexpr float kCanvasHeight = 1920.0f;
constexpr float kBarHeight = 160.0f;
constexpr Vector2 kTabSize{300, 110};
constexpr Vector2 kListSize{1020, 1060};
constexpr float kListY = -60.0f;

// Coins and gems along the top, as on the home screen, so a sale shows in the wallet at once.
void BuildCurrencyBar(Transform* root) {
  // Positions count from the canvas centre: 1920 / 2 - 160 / 2 = 880 puts the bar's upper edge at
  // 960, the top of the canvas.
  Image* bar = UIFactory::CreateImage("TopBar", root, {0, kCanvasHeight / 2 - kBarHeight / 2},
                                      {1080, kBarHeight}, kBar);
  bar->raycastTarget = false;
  auto* currencies = bar->gameObject()->AddComponent<shell::PlayerController>();
  const std::array<std::pair<const char*, const char*>, 2> slots{{{"Coins", "coins"}, {"Gems", "gem"}}};
  std::array<Text*, 2> amounts{};
  // Each slot is 420 wide, so centres at -250 and 250 cover -460 to -40 and 40 to 460, inside the
  // 1080 wide bar.
  for (size_t i = 0; i < slots.size(); ++i) {
    const float x = i == 0 ? -250.0f : 250.0f;
    engine::ui::RectTransform* slot =
        UIFactory::CreateRect(slots[i].first, bar->transform(), {x, 0}, {420, 120});
    MenuLook::MakeText("Caption", slot->transform(), MenuLook::Localized(slots[i].second), 28, {0, 30},
                       {400, 40}, MenuLook::kTitle, TextAnchor::MiddleLeft);
    amounts[i] = MenuLook::MakeText("Amount", slot->transform(), "0", 40, {0, -20}, {400, 56}, Color::White(),
                                    TextAnchor::MiddleLeft);
  }
  // The order of the slots table matters here: index 0 is the coin amount and index 1 the gem
  // amount.
  currencies->lblMoney = amounts[0];
  currencies->lblGem = amounts[1];
}

// Returns the button and passes the label and the underline out through the references, because
// the caller hands them to two different components.
Button* TabButton(const std::string& name, Transform* parent, const MenuLook::Caption& caption, float x,
                  Text*& label, GameObject*& mark) {
  Button* button = MenuLook::MakeButton(name, parent, "", {x, 0}, kTabSize);
  label = MenuLook::MakeText("Text", button->transform(), caption, 36, {0, 6}, kTabSize);
  // With a height of 110 the underline's centre lies at -55 + 8 = -47, so its 12 units stay just
  // inside the lower edge; its width is 300 - 30 = 270.
  Image* underline = UIFactory::CreateImage("Select", button->transform(), {0, -kTabSize.y / 2 + 8},
                                            {kTabSize.x - 30, 12}, kTabMark);
  // The underline is decoration and must not take clicks meant for the button under it.
  underline->raycastTarget = false;
  mark = underline->gameObject();
  return button;
}

void Build(engine::Scene&) {
  GameObject* camera = GameObject::Create("Main Camera");
  camera->tag = "MainCamera";
  camera->AddComponent<engine::Camera>()->backgroundColor = kBackground;

  GameObject* canvas = UIFactory::CreateCanvas("Canvas");
  Transform* root = canvas->transform();
  UIFactory::CreatePanel("Background", root, kBackground);
  // Both components are added before the rest of the layout because the steps below store their
  // widgets in them.
  auto* screen = canvas->AddComponent<SellItemController>();
  auto* strip = canvas->AddComponent<ListItemTab>();
  BuildCurrencyBar(root);

  Button* back =
      MenuLook::MakeButton("ButtonBack", root, "", {-400, 700}, {220, 110}, MenuLook::kCloseButton);
  // The text stays empty here; SellItemController::Start fills it through langBack, so a label not
  // assigned to the screen would stay blank.
  screen->langBack = MenuLook::MakeText("Text", back->transform(), "", 40, {}, {220, 110});
  back->onClick.AddListener(engine::Bind(screen, &SellItemController::BackAction));
  screen->langTitle = MenuLook::MakeText("TextTitle", root, "", 64, {80, 700}, {700, 100}, MenuLook::kTitle);

  // Equipment, materials and recipes, one panel shown at a time.
  engine::ui::RectTransform* tabs = UIFactory::CreateRect("Tabs", root, {0, 570}, {1080, kTabSize.y});
  struct TabEntry {
    const char* name;
    const char* panel;
  };
  // The position in this table is the tab's index everywhere below: it picks the caption list, the
  // kind of list built and the number passed to OnSelectTab.
  constexpr std::array<TabEntry, 3> kTabs{{{"TabEquipment", "ContentEquipment"},
                                           {"TabMaterial", "ContentMaterial"},
                                           {"TabRecipe", "ContentRecipe"}}};
  for (size_t i = 0; i < kTabs.size(); ++i) {
    Text* label = nullptr;
    GameObject* mark = nullptr;
    // The centres come to -330, 0 and 330; with buttons 300 wide that leaves gaps of 30.
    Button* button = TabButton(kTabs[i].name, tabs->transform(), "", -330.0f + 330.0f * static_cast<float>(i),
                               label, mark);
    (i == 0 ? screen->langEquipment : i == 1 ? screen->langMaterial : screen->langRecipe).emplace_back(label);
    // The handler keeps a checked reference, so a click after the strip is gone does nothing. The
    // index is copied into the handler because the loop variable does not outlive the loop.
    engine::ObjectRef<ListItemTab> tabStrip = strip;
    button->onClick.AddListener([tabStrip, tab = static_cast<int>(i)] {
      if (tabStrip) tabStrip->OnSelectTab(tab);
    });
    // All three panels share one place and size, so only one may be active at a time.
    engine::ui::RectTransform* panel = UIFactory::CreateRect(kTabs[i].panel, root, {0, kListY}, kListSize);
    // The default case stands for index 2. A fourth entry in the table would land there as well
    // and replace _listItemRecipe, so it needs a case of its own.
    switch (i) {
      case 0:
        screen->_listItemUI =
            ItemScreens::BuildList("List", panel->transform(), {}, kListSize, data::CharacterType::All,
                                   std::nullopt, ItemScreens::kSellCellTemplate);
        break;
      case 1:
        screen->_listItemMaterial =
            ItemScreens::BuildList("List", panel->transform(), {}, kListSize, data::CharacterType::Material,
                                   std::nullopt, ItemScreens::kSellCellTemplate);
        break;
      default:
        screen->_listItemRecipe = RecipeListScreens::BuildRecipeList(
            "List", panel->transform(), {}, kListSize, RecipeListScreens::kSellRecipeCellTemplate);
        break;
    }
    // The first tab starts open: its mark and panel are active, the other two are off.
    mark->SetActive(i == 0);
    panel->gameObject()->SetActive(i == 0);
    // Mark and panel are appended in the same pass, which keeps index i pointing at the same tab
    // in both lists.
    strip->listITemTabSelect.emplace_back(mark);
    strip->listITemTabContent.emplace_back(panel->gameObject());
  }

  // The running total and the sell button.
  Image* coin = UIFactory::CreateImage(
      "ImgCoin", root, {-330, -700}, {80, 80}, Color::White(),
      engine::Sprite::Make(engine::SpriteShape::Circle, Color::FromBytes(250, 210, 50), "Coin"));
  coin->raycastTarget = false;
  // The "0" is replaced when the controller starts and again on each change of the selection.
  screen->lblTotalCoins = MenuLook::MakeText("TextTotal", root, "0", 52, {-130, -700}, {300, 90},
                                             Color::White(), TextAnchor::MiddleLeft);
  Button* sell = MenuLook::MakeButton("ButtonSell", root, "", {280, -700}, {380, 130}, kSellButton);
  screen->langSell = MenuLook::MakeText("Text", sell->transform(), "", 44, {}, {380, 130});
  sell->onClick.AddListener(engine::Bind(screen, &SellItemController::SellItemAction));
}

}  // namespace

// The templates are registered ahead of the builder, which refers to them by name when it makes
// the three lists.
void ShopScene::Register() {
  ItemScreens::RegisterTemplates();
  RecipeListScreens::RegisterTemplates();
  engine::SceneManager::RegisterScene(kSceneName, &Build);
}

}  // namespace game::management
