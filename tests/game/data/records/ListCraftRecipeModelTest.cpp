/*
 * Checks that sorting a recipe table moves owned recipes to the front while both groups keep their
 * file order, and that an empty table and a default recipe behave. Sorting reorders the shared
 * pointers in place.
 */
#include <gtest/gtest.h>

#include "game/data/records/ListCraftRecipeModel.h"

namespace game::data {
namespace {

TEST(ListCraftRecipeModelTest, OwnedRecipesComeFirstInFileOrder) {
  auto table = services::MapJsonText<ListCraftRecipeModel>(R"({"listCraftModel":[
      {"craftId":1,"name":"A"},{"craftId":2,"name":"B"},
      {"craftId":3,"name":"C"},{"craftId":4,"name":"D","listCraftItems":[{"itemId":601,"numbItem":2}]}]})",
                                                           "game_craft_weapon_recipe");
  // Ownership comes from the player's rows, as the recipe tables mark it after loading.
  table->listCraftModel[1]->isHave = true;
  table->listCraftModel[3]->isHave = true;
  auto b = table->listCraftModel[1];
  // B and D are owned, A and C are not, so ABCD becomes BDAC. An unstable sort could swap members
  // within a group.
  table->SortListCraftModel();
  std::string order;
  for (const auto& recipe : table->listCraftModel) order += recipe->name;
  EXPECT_EQ(order, "BDAC");
  EXPECT_EQ(table->listCraftModel[0], b);  // the same records, reordered
  EXPECT_EQ(table->listCraftModel[1]->listCraftItems.at(0).numbItem, 2);
}

TEST(ListCraftRecipeModelTest, EmptyFileAndDefaults) {
  auto table = services::MapJsonText<ListCraftRecipeModel>(R"({"listCraftModel":[]})", "f");
  table->SortListCraftModel();
  EXPECT_TRUE(table->listCraftModel.empty());
  EXPECT_EQ(CraftModel().characterType, CharacterType::All);
}

}  // namespace
}  // namespace game::data
