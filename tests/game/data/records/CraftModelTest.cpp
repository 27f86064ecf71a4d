#include <gtest/gtest.h>

#include <string>

#include "game/data/records/CraftModel.h"
#include "game/data/records/ListCraftRecipeModel.h"

namespace game::data {
namespace {

// Whether the player owns a recipe, how many copies, and whether it can be crafted right now come from
// the player's rows and the craft screen's recount, never from a recipe file: a file that carries them
// is an error (it would hand out copies or mark recipes craftable), a new recipe starts without them,
// and they are not written out with the recipe.
TEST(CraftModelTest, ThePlayersStateOfARecipeIsNotContent) {
  for (const std::string key : {"isHave", "numbCraft", "canCraft"}) {
    const std::string value = key == "numbCraft" ? "3" : "true";
    const std::string text =
        R"({"listCraftModel":[{"craftId":1},{"craftId":2,")" + key + "\":" + value + "}]}";
    SCOPED_TRACE(text);
    try {
      services::MapJsonText<ListCraftRecipeModel>(text, "game_craft_weapon_recipe");
      ADD_FAILURE() << "read from the recipe file";
    } catch (const services::ContentError& e) {
      EXPECT_EQ(e.file(), "game_craft_weapon_recipe");
      EXPECT_EQ(e.key(), "listCraftModel[1]." + key);
    }
  }

  auto recipe = services::MapJsonText<CraftModel>(R"({"craftId":5,"itemID":5,"coinCraft":500})", "recipe");
  EXPECT_FALSE(recipe->isHave);
  EXPECT_EQ(recipe->numbCraft, 0);
  EXPECT_FALSE(recipe->canCraft);

  recipe->isHave = true;
  recipe->numbCraft = 4;
  recipe->canCraft = true;
  const services::Json written = services::ToJson(*recipe);
  EXPECT_EQ(written.at("craftId"), 5);
  EXPECT_EQ(written.at("coinCraft"), 500);
  for (const char* key : {"isHave", "numbCraft", "canCraft"}) EXPECT_FALSE(written.contains(key)) << key;
}

}  // namespace
}  // namespace game::data
