/*
 * Runs CraftManager over small hand-written recipe tables and checks list order, lists by hero
 * class, lookup by id, ingredient checks, the craftable count and rebuilding after a reset. Each
 * test starts with Build, which writes the player's recipe rows to the database before the hub is
 * first fetched, because ownership and copy counts come from those rows. Later steps change the
 * live player model through the hub and ask the manager again. The last two tests drop the manager
 * with ResetData and look at what the next GetInstance builds.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "game/data/GameDataManager.h"
#include "game/data/HubTestSupport.h"
#include "game/data/PlayerModel.h"
#include "game/management/CraftManager.h"
#include "game/management/GameNotifiManager.h"

namespace game::management {
namespace {

using data::testing::HubTestBed;

// Weapon recipes in file order 3, 1, 2 (and 0, 250: ids at and outside the table's range); recipe 3 is
// for knights, 1 for every class, 2 for archers.
const char* const kWeaponRecipes = R"({"listCraftModel": [
  {"craftId": 3, "itemID": 2, "characterType": 0, "listCraftItems": [{"itemId": 601, "numbItem": 5}]},
  {"craftId": 1, "itemID": 1, "characterType": 3, "listCraftItems": [{"itemId": 1, "numbItem": 2}]},
  {"craftId": 2, "itemID": 1, "characterType": 1, "listCraftItems": [{"itemId": 601, "numbItem": 1}, {"itemId": 602, "numbItem": 1}]},
  {"craftId": 0, "itemID": 1, "characterType": 1},
  {"craftId": 250, "itemID": 1, "characterType": 1}
]})";
const char* const kArmorRecipes = R"({"listCraftModel": [
  {"craftId": 201, "itemID": 201, "characterType": 2, "listCraftItems": [{"itemId": 601, "numbItem": 1}]}
]})";
const char* const kArtifactRecipes =
    R"({"listCraftModel": [{"craftId": 401, "itemID": 401, "characterType": 2}]})";
const char* const kMaterialRecipes = R"({"listCraftModel": [
  {"craftId": 1000, "itemID": 602, "characterType": 4, "listCraftItems": [{"itemId": 601, "numbItem": 1}]}
]})";

// Replaces just the four recipe entries; the rest of the fixture content stays, so recipes can
// refer to the fixture's items such as 1, 601 and 602.
std::map<std::string, std::string> RecipeContent() {
  auto content = data::testing::FixtureContent();
  content["game_craft_weapon_recipe"] = kWeaponRecipes;
  content["game_craft_armor_recipe"] = kArmorRecipes;
  content["game_craft_artifact_recipe"] = kArtifactRecipes;
  content["game_craft_material_recipe"] = kMaterialRecipes;
  return content;
}

std::vector<int> IdsOf(const CraftManager::RecipeList& list) {
  std::vector<int> ids;
  for (const auto& recipe : list) ids.push_back(recipe->craftId);
  return ids;
}

// The row id repeats the recipe id, so rows for different recipes get different ids without a
// counter.
data::CraftDBModel RecipeRow(int craftID, int copies) {
  data::CraftDBModel row;
  row.id = craftID;
  row.craftID = craftID;
  row.craftNumb = copies;
  return row;
}

class CraftManagerTest : public ::testing::Test {
 protected:
  CraftManagerTest() : bed_(RecipeContent()) {}

  /// Builds the hub (and with it the recipe tables) on a player owning these recipe rows.
  CraftManager* Build(std::vector<data::CraftDBModel> rows) {
    // Seeding has to come before the GetInstance calls below: the hub loads the player from this
    // database, and the manager builds its recipes from the hub's player.
    bed_.SeedDatabase([&](data::SQLiteConnection& db) {
      data::PlayerDataModel player;
      player.id = 1;
      player.Tutorial = 9;
      player.name = "Crafter";
      player.fixBug = 1;
      db.Insert(player);
      for (auto& row : rows) db.Insert(row);
    });
    hub_ = data::GameDataManager::GetInstance();
    return CraftManager::GetInstance();
  }

  void Own(int itemID, int count, int copies = 1) {
    // Makes one AddNewItems call per copy, each with the full count. Build must have run, since
    // hub_ is null before it, and the item id must exist because the lookup result is
    // dereferenced.
    for (int i = 0; i < copies; ++i) hub_->playerData->AddNewItems(*hub_->GetItemWithId(itemID), count, 1);
  }

  HubTestBed bed_;
  data::GameDataManager* hub_ = nullptr;
};

TEST_F(CraftManagerTest, OwnedRecipesComeFirstWithTheirCopyCounts) {
  CraftManager* craft = Build({RecipeRow(2, 4), RecipeRow(999, 1)});
  // Recipe 2 moves to the front and the others keep their file order. Row 999 matches no recipe
  // and leaves no entry in the list.
  EXPECT_EQ(IdsOf(craft->GetListCraftWeapon()), (std::vector<int>{2, 3, 1, 0, 250}));
  const auto owned = craft->GetListCraftWeapon()[0];
  EXPECT_TRUE(owned->isHave);
  EXPECT_EQ(owned->numbCraft, 4);
  EXPECT_FALSE(craft->GetListCraftWeapon()[1]->isHave);
  EXPECT_EQ(craft->GetListCraftWeapon()[1]->numbCraft, 0);
}

TEST_F(CraftManagerTest, ListsByHeroClassShareTheTablesRecords) {
  CraftManager* craft = Build({});
  // With nothing owned, each table keeps its file order, and the tables follow one another as
  // weapon, armour, artifact, material.
  EXPECT_EQ(IdsOf(craft->GetListCraftAll()), (std::vector<int>{3, 1, 2, 0, 250, 201, 401, 1000}));
  EXPECT_EQ(IdsOf(craft->GetListCraftKnight()), std::vector<int>{3});
  EXPECT_EQ(IdsOf(craft->GetListCraftArcher()), (std::vector<int>{2, 0, 250}));
  EXPECT_EQ(IdsOf(craft->GetListCraftMage()),
            (std::vector<int>{201, 401}));  // recipe 1 (every class) is in none
  // Compares pointers, not contents: a change to a record's flags or copy count is seen through
  // every list that holds it.
  EXPECT_EQ(craft->GetListCraftKnight()[0], craft->GetCraftModelByID(3));
  EXPECT_EQ(IdsOf(craft->GetListCraftArmor()), std::vector<int>{201});
  EXPECT_EQ(IdsOf(craft->GetListCraftArtifact()), std::vector<int>{401});
  EXPECT_EQ(IdsOf(craft->GetListCraftMaterial()), std::vector<int>{1000});
}

TEST_F(CraftManagerTest, LookupByIdPicksTheTableByRange) {
  CraftManager* craft = Build({});
  EXPECT_EQ(craft->GetCraftModelByID(1)->craftId, 1);
  EXPECT_EQ(craft->GetCraftModelByID(0)->craftId, 0);
  EXPECT_EQ(craft->GetCraftModelByID(-5), nullptr);  // searched in the weapon table, not there
  EXPECT_EQ(craft->GetCraftModelByID(201)->craftId, 201);
  EXPECT_EQ(craft->GetCraftModelByID(401)->craftId, 401);
  EXPECT_EQ(craft->GetCraftModelByID(1000)->craftId, 1000);
  EXPECT_EQ(craft->GetCraftModelByID(1001), nullptr);
  EXPECT_EQ(craft->GetCraftModelByID(250), nullptr);  // filed in the weapon file, looked for among armour
  // Searches just the list it is given, with no choice by range, so recipe 250 is found here
  // although the lookup by id misses it.
  EXPECT_EQ(craft->GetCraftWithID(*craft->listCraftWeaponModel, 250)->craftId, 250);
  EXPECT_EQ(craft->GetCraftWithID(*craft->listCraftWeaponModel, 201), nullptr);
}

TEST_F(CraftManagerTest, IngredientsCountCopiesOfEquipmentAndStacksOfMaterials) {
  CraftManager* craft = Build({});
  data::CraftItem twoBows;
  twoBows.itemId = 1;
  twoBows.numbItem = 2;
  data::CraftItem fiveIron;
  fiveIron.itemId = 601;
  fiveIron.numbItem = 5;
  EXPECT_FALSE(craft->CheckMaterialCraft(twoBows));
  EXPECT_FALSE(craft->CheckMaterialCraft(fiveIron));

  // Equipment is counted by rows: two separate additions of one bow are needed to reach the two
  // required.
  Own(1, 1);
  EXPECT_FALSE(craft->CheckMaterialCraft(twoBows));
  Own(1, 1);
  EXPECT_TRUE(craft->CheckMaterialCraft(twoBows));

  Own(601, 4);
  EXPECT_FALSE(craft->CheckMaterialCraft(fiveIron));
  // A material is judged by the number on its row, so raising 4 to 5 on the same row is enough.
  hub_->playerData->GetItemModelWithID(601)->numb = 5;
  EXPECT_TRUE(craft->CheckMaterialCraft(fiveIron));

  for (auto& [counter, row] : hub_->playerData->listAllItemsDB) {
    if (row->id == 1) row->equip = 1;  // worn copies can't be spent
  }
  EXPECT_FALSE(craft->CheckMaterialCraft(twoBows));
}

TEST_F(CraftManagerTest, RecountCountsCraftableEquipmentRecipesAndRaisesTheFlagOnChange) {
  CraftManager* craft =
      Build({RecipeRow(3, 1), RecipeRow(2, 2), RecipeRow(0, 1), RecipeRow(1000, 3), RecipeRow(201, 0)});
  auto* flags = GameNotifiManager::GetInstance();
  // Each recipe is judged alone against the whole stock. Recipes 3 and 2 together would use six
  // iron, yet both count as craftable with five.
  Own(601, 5);
  Own(602, 1);

  craft->CheckCanCraftItem();
  // Recipe 3 (five iron) and 2 (iron and wood) can be made; 0 has no ingredients; 201 has no copies;
  // the material recipe 1000 is never counted.
  EXPECT_EQ(craft->numbCanCraft, 2);
  EXPECT_TRUE(craft->GetCraftModelByID(3)->canCraft);
  EXPECT_TRUE(craft->GetCraftModelByID(2)->canCraft);
  EXPECT_FALSE(craft->GetCraftModelByID(0)->canCraft);
  EXPECT_FALSE(craft->GetCraftModelByID(201)->canCraft);
  EXPECT_FALSE(craft->GetCraftModelByID(1000)->canCraft);
  EXPECT_TRUE(flags->changeItemRecipe);

  // Lowered by hand, so that a second recount raising it again would show.
  flags->changeItemRecipe = false;
  craft->CheckCanCraftItem();
  EXPECT_EQ(craft->numbCanCraft, 2);
  EXPECT_FALSE(flags->changeItemRecipe);  // same count, flag left as it was

  // Only recipe 2 needs item 602, so the count drops from 2 to 1 while recipe 3 stays craftable.
  hub_->playerData->GetItemModelWithID(602)->numb = 0;
  craft->CheckCanCraftItem();
  EXPECT_EQ(craft->numbCanCraft, 1);
  EXPECT_FALSE(craft->GetCraftModelByID(2)->canCraft);
  EXPECT_TRUE(flags->changeItemRecipe);  // fewer than before
}

TEST_F(CraftManagerTest, ResetDataRebuildsFromThePlayersRows) {
  CraftManager* craft = Build({});
  EXPECT_FALSE(craft->GetCraftModelByID(1)->isHave);
  EXPECT_EQ(CraftManager::GetInstance(), craft);

  auto row = std::make_shared<data::CraftDBModel>(RecipeRow(1, 2));
  // The row goes into the player's list in memory and not into the database, so the rebuild must
  // read the live model to find it.
  hub_->playerData->listCraftModel.push_back(row);
  // The old pointer is not used past this call; the manager has to be fetched again.
  CraftManager::ResetData();
  CraftManager* rebuilt = CraftManager::GetInstance();
  EXPECT_TRUE(rebuilt->GetCraftModelByID(1)->isHave);
  EXPECT_EQ(rebuilt->GetCraftModelByID(1)->numbCraft, 2);
  EXPECT_EQ(IdsOf(rebuilt->GetListCraftWeapon()).front(), 1);
}

TEST_F(CraftManagerTest, ABrokenRecipeFileFailsAndLeavesNoManager) {
  Build({});
  CraftManager::ResetData();
  // The id is a string where a number is expected, so loading the table throws.
  bed_.SetContent("game_craft_armor_recipe", R"({"listCraftModel": [{"craftId": "201"}]})");
  EXPECT_THROW(CraftManager::GetInstance(), services::ContentError);
  bed_.SetContent("game_craft_armor_recipe", kArmorRecipes);
  // Repairing the content is enough for the next fetch to succeed: the failed build left no
  // half-made instance behind, and the recipe file is read again.
  EXPECT_EQ(CraftManager::GetInstance()->GetCraftModelByID(201)->craftId, 201);
}

}  // namespace
}  // namespace game::management
