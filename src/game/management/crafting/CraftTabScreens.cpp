#include "game/management/crafting/CraftTabScreens.h"

#include <array>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "game/management/crafting/CraftPanelScreens.h"
#include "game/management/crafting/CraftTabController.h"
#include "game/management/crafting/DetailCraftUI.h"
#include "game/management/crafting/ListItemRecipeUI.h"
#include "game/management/crafting/ListMaterialCraftUI.h"
#include "game/management/crafting/RecipeListScreens.h"
#include "game/management/items/ItemScreens.h"
#include "game/management/items/ListItemTab.h"
#include "game/management/items/ListItemUIController.h"
#include "game/shell/popups/MenuLook.h"

namespace game::management {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::ui::Button;
using engine::ui::Image;
using engine::ui::RectTransform;
using engine::ui::Text;
using engine::ui::UIFactory;
using shell::MenuLook;

// Placeholder look until there is art.
const Color kTabMark = Color::FromBytes(255, 211, 77);
const Color kFilter = Color::FromBytes(60, 70, 96);

// The tab fills the home panels' area, 1080 x 1600: the sub-tabs along the top, the content below.
constexpr Vector2 kSubTabSize{320, 100};
constexpr float kSubTabY = 730.0f;
constexpr Vector2 kContentSize{1080, 1440};
constexpr float kContentY = -60.0f;
// Inside the recipe content: the crafting panel, the two rows of filters, the list.
constexpr Vector2 kCraftPanelSize{1040, 760};
constexpr float kCraftPanelY = 320.0f;
constexpr Vector2 kFilterSize{240, 80};
constexpr float kKindRowY = -120.0f;
constexpr float kClassRowY = -220.0f;
constexpr Vector2 kRecipeListSize{1020, 430};
constexpr float kRecipeListY = -495.0f;
constexpr Vector2 kMaterialListSize{1020, 1400};

Button* SubTab(const std::string& name, Transform* parent, float x, Text*& label, GameObject*& mark) {
  Button* button = MenuLook::MakeButton(name, parent, "", {x, kSubTabY}, kSubTabSize);
  label = MenuLook::MakeText("Text", button->transform(), "", 40, {0, 6}, kSubTabSize);
  Image* underline = UIFactory::CreateImage("Select", button->transform(), {0, -kSubTabSize.y / 2 + 8},
                                            {kSubTabSize.x - 30, 12}, kTabMark);
  underline->raycastTarget = false;
  mark = underline->gameObject();
  return button;
}

struct Filter {
  const char* name;
  MenuLook::Caption caption;
  int value;
};

// One row of four filter buttons; each press hands its value to `press`.
template <class Press>
void FilterRow(Transform* parent, float y, const std::array<Filter, 4>& filters, Press press) {
  const float pitch = kFilterSize.x + 12.0f;
  for (size_t i = 0; i < filters.size(); ++i) {
    const float x = (static_cast<float>(i) - 1.5f) * pitch;
    Button* button =
        MenuLook::MakeButton(filters[i].name, parent, filters[i].caption, {x, y}, kFilterSize, kFilter, 32);
    button->onClick.AddListener([press, value = filters[i].value] { press(value); });
  }
}

// The recipe sub-tab: the crafting panel over the filters and the recipe list.
DetailCraftUI* BuildRecipeContent(Transform* content, CraftTabController* tab) {
  DetailCraftUI* panel = CraftPanelScreens::BuildCraftPanel(content, {0, kCraftPanelY}, kCraftPanelSize);
  ListItemRecipeUI* list = RecipeListScreens::BuildRecipeList(
      "ListRecipe", content, {0, kRecipeListY}, kRecipeListSize, RecipeListScreens::kRecipeCellTemplate);
  // The list opens on every recipe, so no kind is "the one shown" yet and each kind button answers.
  list->curTabType = data::ItemType::All;
  list->characterType = data::CharacterType::All;

  engine::ObjectRef<ListItemRecipeUI> recipes = list;
  engine::ObjectRef<CraftTabController> controller = tab;
  const std::array<Filter, 4> kinds{{{"ButtonWeapon", "Weapon", 1},
                                     {"ButtonArmor", MenuLook::Localized("armor"), 2},
                                     {"ButtonArtifact", "Artifact", 3},
                                     {"ButtonMaterial", MenuLook::Localized("material"), 4}}};
  FilterRow(content, kKindRowY, kinds, [recipes, controller](int kind) {
    if (controller) {
      switch (kind) {
        case 1:
          controller->SelectTabWeapon();
          break;
        case 2:
          controller->SelectTabArmor();
          break;
        case 3:
          controller->SelectTabArtifact();
          break;
        default:
          controller->SelectTabMaterial();
          break;
      }
    }
    if (recipes) recipes->SelectRecipeType(kind);
  });
  const std::array<Filter, 4> classes{{{"ButtonKnight", MenuLook::Localized("Knight"), 0},
                                       {"ButtonArcher", MenuLook::Localized("Archer"), 1},
                                       {"ButtonMage", "Mage", 2},
                                       {"ButtonAll", MenuLook::Localized("All"), 3}}};
  FilterRow(content, kClassRowY, classes, [recipes](int heroClass) {
    if (recipes) recipes->SelectRecipeCharacterType(heroClass);
  });
  // Drawn over the filters and the list, so the panel's input lock holds them too while a craft plays,
  // and its item views open above them.
  panel->transform()->SetAsLastSibling();
  return panel;
}

}  // namespace

void CraftTabScreens::Register() {
  RecipeListScreens::RegisterTemplates();
  ItemScreens::RegisterTemplates();
  CraftPanelScreens::Register();
}

CraftTabController* CraftTabScreens::BuildCraftTab(Transform* tab) {
  // The sub-tabs stand where other panels have their title.
  if (Transform* title = tab->Find("Title")) title->gameObject()->SetActive(false);
  GameObject* root = tab->gameObject();
  auto* controller = root->AddComponent<CraftTabController>();
  auto* strip = root->AddComponent<ListItemTab>();

  std::array<GameObject*, 2> contents{};
  for (size_t i = 0; i < contents.size(); ++i) {
    Text* label = nullptr;
    GameObject* mark = nullptr;
    const bool recipes = i == 0;
    Button* button =
        SubTab(recipes ? "TabRecipe" : "TabMaterial", tab, recipes ? -170.0f : 170.0f, label, mark);
    (recipes ? controller->lblRecipe : controller->lblMaterial).emplace_back(label);
    engine::ObjectRef<ListItemTab> tabStrip = strip;
    button->onClick.AddListener([tabStrip, index = static_cast<int>(i)] {
      if (tabStrip) tabStrip->OnSelectTab(index);
    });
    if (recipes) controller->btnRecipe = button;
    RectTransform* content = UIFactory::CreateRect(recipes ? "ContentRecipe" : "ContentMaterial", tab,
                                                   {0, kContentY}, kContentSize);
    contents[i] = content->gameObject();
    // The tab opens on the recipes.
    mark->SetActive(recipes);
    content->gameObject()->SetActive(recipes);
    strip->listITemTabSelect.emplace_back(mark);
    strip->listITemTabContent.emplace_back(content->gameObject());
  }

  DetailCraftUI* craft = BuildRecipeContent(contents[0]->transform(), controller);
  ListItemUIController* materials =
      ItemScreens::BuildList("ListMaterial", contents[1]->transform(), {}, kMaterialListSize,
                             data::CharacterType::Material, std::nullopt, ItemScreens::kItemCellTemplate);
  // The ring's fill and craft change material counts, which this list follows while it shows.
  if (craft && craft->materialCraftUI) craft->materialCraftUI->listMaterialUI = materials;
  return controller;
}

}  // namespace game::management
