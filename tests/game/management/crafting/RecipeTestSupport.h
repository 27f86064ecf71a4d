// The recipe screens as their tests meet them: the hub over small content (weapons and armour of every
// hero class, two artifacts, two materials) with a recipe for each item and one recipe whose result
// item the content lacks, the placeholder pictures, the recipe cell templates, a canvas, English texts
// and the app-wide controller with its item-detail popup.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/test/TestHost.h"
#include "engine/ui/UIFactory.h"
#include "game/data/GameDataManager.h"
#include "game/data/HubTestSupport.h"
#include "game/data/PlayerModel.h"
#include "game/data/assets/GamePrefabsManager.h"
#include "game/data/assets/PlaceholderArt.h"
#include "game/data/database/CraftDBModel.h"
#include "game/data/database/PlayerDataModel.h"
#include "game/data/records/BlackMarketModel.h"
#include "game/data/records/CraftModel.h"
#include "game/management/CraftManager.h"
#include "game/management/crafting/CraftScreenViews.h"
#include "game/management/crafting/ItemRecipeUI.h"
#include "game/management/crafting/ListItemRecipeUI.h"
#include "game/management/crafting/RecipeListScreens.h"
#include "game/services/Lang.h"
#include "game/shell/app/MainController.h"
#include "game/shell/app/ShellTemplates.h"
#include "game/shop/BlackMarketManager.h"

namespace game::management::recipe_testing {

// Items of the fixture below; weapons and armour for archers, knights, mages, every class and a
// class outside those (the material class, which no equipment should carry).
inline constexpr int kBow = 1;        // archer, rare
inline constexpr int kSword = 2;      // knight, epic
inline constexpr int kWand = 3;       // mage, legendary
inline constexpr int kStaff = 4;      // every class, common
inline constexpr int kOddBlade = 5;   // class 4
inline constexpr int kVest = 201;     // archer
inline constexpr int kPlate = 202;    // knight
inline constexpr int kRobe = 203;     // mage
inline constexpr int kCloak = 204;    // every class
inline constexpr int kOddMail = 205;  // class 4
inline constexpr int kOrb = 401;      // mage
inline constexpr int kCharm = 402;    // knight
inline constexpr int kIron = 601;
inline constexpr int kWood = 602;
// A recipe that makes an item the content does not have.
inline constexpr int kLostRecipe = 6;

inline std::map<std::string, std::string> RecipeContent() {
  auto content = data::testing::FixtureContent();
  content["GameItemsWeapon"] = R"({"listItemModel": [
    {"itemID": 1, "name": "Bow", "itemType": 1, "characterType": 1, "gameItemType": 1},
    {"itemID": 2, "name": "Sword", "itemType": 1, "characterType": 0, "gameItemType": 2},
    {"itemID": 3, "name": "Wand", "itemType": 1, "characterType": 2, "gameItemType": 3},
    {"itemID": 4, "name": "Staff", "itemType": 1, "characterType": 3, "gameItemType": 0},
    {"itemID": 5, "name": "Odd Blade", "itemType": 1, "characterType": 4, "gameItemType": 0}
  ]})";
  content["GameItemsArmor"] = R"({"listItemModel": [
    {"itemID": 201, "name": "Vest", "itemType": 2, "characterType": 1},
    {"itemID": 202, "name": "Plate", "itemType": 2, "characterType": 0},
    {"itemID": 203, "name": "Robe", "itemType": 2, "characterType": 2},
    {"itemID": 204, "name": "Cloak", "itemType": 2, "characterType": 3},
    {"itemID": 205, "name": "Odd Mail", "itemType": 2, "characterType": 4}
  ]})";
  content["GameItemsArtifact"] = R"({"listItemModel": [
    {"itemID": 401, "name": "Orb", "itemType": 3, "characterType": 2},
    {"itemID": 402, "name": "Charm", "itemType": 3, "characterType": 0}
  ]})";
  content["GameItemsMaterial"] = R"({"listItemModel": [
    {"itemID": 601, "name": "Iron", "itemType": 4, "characterType": 4},
    {"itemID": 602, "name": "Wood", "itemType": 4, "characterType": 4}
  ]})";
  // One recipe per item, named after it, its rarity and class those of the item; recipe 6 makes a
  // missing item.
  content["game_craft_weapon_recipe"] = R"({"listCraftModel": [
    {"craftId": 1, "name": "Bow Recipe", "description": "Bend a bow.", "itemID": 1, "gameItemType": 1, "characterType": 1,
     "listCraftItems": [{"itemId": 601, "numbItem": 1}]},
    {"craftId": 2, "name": "Sword Recipe", "description": "Forge a sword.", "itemID": 2, "gameItemType": 2, "characterType": 0,
     "listCraftItems": [{"itemId": 601, "numbItem": 1}]},
    {"craftId": 3, "name": "Wand Recipe", "itemID": 3, "gameItemType": 3, "characterType": 2,
     "listCraftItems": [{"itemId": 601, "numbItem": 1}]},
    {"craftId": 4, "name": "Staff Recipe", "itemID": 4, "gameItemType": 0, "characterType": 3,
     "listCraftItems": [{"itemId": 601, "numbItem": 1}]},
    {"craftId": 5, "name": "Odd Blade Recipe", "itemID": 5, "characterType": 3,
     "listCraftItems": [{"itemId": 601, "numbItem": 1}]},
    {"craftId": 6, "name": "Lost Recipe", "itemID": 150, "characterType": 3,
     "listCraftItems": [{"itemId": 601, "numbItem": 1}]}
  ]})";
  content["game_craft_armor_recipe"] = R"({"listCraftModel": [
    {"craftId": 201, "name": "Vest Recipe", "itemID": 201, "characterType": 1},
    {"craftId": 202, "name": "Plate Recipe", "itemID": 202, "characterType": 0},
    {"craftId": 203, "name": "Robe Recipe", "itemID": 203, "characterType": 2},
    {"craftId": 204, "name": "Cloak Recipe", "itemID": 204, "characterType": 3},
    {"craftId": 205, "name": "Odd Mail Recipe", "itemID": 205, "characterType": 3}
  ]})";
  content["game_craft_artifact_recipe"] = R"({"listCraftModel": [
    {"craftId": 401, "name": "Orb Recipe", "itemID": 401, "characterType": 2},
    {"craftId": 402, "name": "Charm Recipe", "itemID": 402, "characterType": 0}
  ]})";
  content["game_craft_material_recipe"] = R"({"listCraftModel": [
    {"craftId": 601, "name": "Wood Recipe", "itemID": 602, "characterType": 4}
  ]})";
  return content;
}

/// A recipe row as the database holds it.
inline data::CraftDBModel RecipeRow(int craftID, int copies) {
  data::CraftDBModel row;
  row.id = craftID;
  row.craftID = craftID;
  row.craftNumb = copies;
  return row;
}

/// The crafting panel beside a recipe list: the recipes it was asked to show.
class FakeCraftPanel : public engine::ComponentOf<FakeCraftPanel>, public CraftPanelView {
 public:
  void SetRecipeData(const std::shared_ptr<data::CraftModel>& recipe) override { shown.push_back(recipe); }
  std::vector<std::shared_ptr<data::CraftModel>> shown;
};

/// A returning player owning the recipe rows given (read when the recipe tables are built), the
/// picture registry, the cell templates, the app-wide controller, English texts and a canvas.
class RecipeBed {
 public:
  explicit RecipeBed(const std::vector<data::CraftDBModel>& rows = {}) : bed(RecipeContent()) {
    bed.SeedDatabase([&rows](data::SQLiteConnection& db) {
      data::PlayerDataModel player;
      player.id = 1;
      player.Tutorial = 9;
      player.name = "Crafter";
      player.fixBug = 1;
      db.Insert(player);
      for (data::CraftDBModel row : rows) db.Insert(row);
    });
    data::PlaceholderArt::RegisterTemplates();
    engine::Instantiate(data::PlaceholderArt::kGamePrefabsTemplate);
    services::Lang::getInstance()->setLanguage(services::Lang::kEnglish);
    shell::ShellTemplates::Register();
    RecipeListScreens::RegisterTemplates();
    hub = data::GameDataManager::GetInstance();
    craft = CraftManager::GetInstance();
    // No black-market offer: recipes sell at their rarity's price.
    shop::BlackMarketManager::GetInstance()->blackMarketModel = std::make_shared<data::BlackMarketModel>();
    engine::Instantiate(shell::MainController::kTemplateName);
    canvas = engine::ui::UIFactory::CreateCanvas("Canvas");
    host().Step();
  }

  engine::TestHost& host() { return bed.host(); }
  const data::GamePrefabsManager& Art() const { return *data::GamePrefabsManager::GetInstance(); }

  /// The recipe record of the tables.
  std::shared_ptr<data::CraftModel> Recipe(int craftID) const {
    auto recipe = craft->GetCraftModelByID(craftID);
    EXPECT_NE(recipe, nullptr) << craftID;
    return recipe;
  }
  /// Gives the recipe `copies` and its craftable state, in memory only.
  std::shared_ptr<data::CraftModel> Set(int craftID, int copies, bool craftable = false) const {
    auto recipe = Recipe(craftID);
    recipe->numbCraft = copies;
    recipe->canCraft = craftable;
    return recipe;
  }

  /// A recipe list of `cellTemplate` cells on the canvas, started (it has drawn all recipes).
  ListItemRecipeUI* List(const std::string& cellTemplate = RecipeListScreens::kRecipeCellTemplate) {
    ListItemRecipeUI* list = RecipeListScreens::BuildRecipeList(
        "List" + std::to_string(++lists_), canvas->transform(), {}, {1020, 1200}, cellTemplate);
    host().Step();
    return list;
  }

  /// A bare cell of `cellTemplate` on the canvas.
  ItemRecipeUI* Cell(const std::string& cellTemplate = RecipeListScreens::kRecipeCellTemplate) {
    auto* cell = engine::Instantiate(cellTemplate, canvas->transform())->GetComponent<ItemRecipeUI>();
    host().Step();
    return cell;
  }

  /// The names of the recipes the list shows, in screen order.
  static std::vector<std::string> Shown(const ListItemRecipeUI& list) {
    std::vector<std::string> shown;
    for (const engine::Transform* child : list.listItemUI->transform()->children()) {
      const engine::GameObject* cell = child->gameObject();
      if (cell->activeSelf()) shown.push_back(cell->GetComponent<ItemRecipeUI>()->lblName->text);
    }
    return shown;
  }

  data::testing::HubTestBed bed;
  data::GameDataManager* hub = nullptr;
  CraftManager* craft = nullptr;
  engine::GameObject* canvas = nullptr;

 private:
  int lists_ = 0;
};

}  // namespace game::management::recipe_testing
