// Filling a recipe's missing materials with gems: 5 gems a unit, tested before anything is spent.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/management/GameNotifiManager.h"
#include "game/management/crafting/CraftTestSupport.h"
#include "game/management/items/ItemScreens.h"
#include "game/management/items/ListItemUIController.h"

namespace game::management {
namespace {

using namespace craft_testing;

constexpr const char* kFill = "/Canvas/DetailCraft/ButtonFillMaterial";

class CraftFillTest : public ::testing::Test {
 protected:
  bool Marked(int counterID) {
    const std::vector<int32_t>& marked = bed_.hub().listNewItemID;
    return std::find(marked.begin(), marked.end(), counterID) != marked.end();
  }

  CraftBed bed_;
};

TEST_F(CraftFillTest, TooFewGemsSpendNothingAndKeepTheButton) {
  std::shared_ptr<data::ItemsDBModel> iron = bed_.SetStack(kIron, 3);
  bed_.Show(kBowRecipe);
  bed_.player().diamond = 9;
  ASSERT_TRUE(bed_.host().Click(kFill));
  EXPECT_TRUE(bed_.main().popupNoGem->activeSelf());
  EXPECT_EQ(9, bed_.player().diamond);
  EXPECT_EQ(3, iron->numb);
  EXPECT_EQ("3/5", bed_.Text("ListMaterialCraft/Material1/TextNumb"));
  EXPECT_TRUE(bed_.Shown("ButtonFillMaterial"));
  EXPECT_EQ(10, bed_.ring().numbGemFill);
  EXPECT_EQ(0, CraftBed::audio().CountOf("Open box"));
  EXPECT_EQ(0, bed_.currencyBarRefreshes);
  EXPECT_EQ(0, bed_.inventoryReloads);
}

TEST_F(CraftFillTest, FillingBuysEveryMissingUnitAndRefreshesTheScreens) {
  // The grand recipe: one each of iron (held), wood and stone (none held) and three pieces of
  // equipment (held): 5 gems for each of the two missing materials.
  std::shared_ptr<data::ItemsDBModel> iron = bed_.SetStack(kIron, 1);
  bed_.Own(kSword);
  bed_.Own(kRobe);
  bed_.Own(kOrb);
  // The materials list of the craft tab, loaded once before the fill.
  ItemScreens::RegisterTemplates();
  ListItemUIController* materials =
      ItemScreens::BuildList("Materials", bed_.canvas()->transform(), {}, {1020, 600},
                             data::CharacterType::Material, std::nullopt, ItemScreens::kItemCellTemplate);
  bed_.ring().listMaterialUI = materials;
  // Beneath the panel, as the material sub-tab's list would be out of the way.
  materials->transform()->SetAsFirstSibling();
  bed_.host().Advance(0.5);

  bed_.GiveRecipe(kGrandRecipe, 1);
  CraftManager::GetInstance()->CheckCanCraftItem();
  GameNotifiManager::GetInstance()->changeItemRecipe = false;
  bed_.hub().listNewItemID.clear();
  bed_.Show(kGrandRecipe);
  EXPECT_EQ("10", bed_.Text("ButtonFillMaterial/TextFillGems"));
  EXPECT_EQ(1u, materials->GetListItem().size());
  bed_.player().diamond = 10;  // exactly the price

  ASSERT_TRUE(bed_.host().Click(kFill));
  EXPECT_EQ(0, bed_.player().diamond);
  EXPECT_FALSE(bed_.main().popupNoGem->activeSelf());
  EXPECT_EQ(1, CraftBed::audio().CountOf("Open box"));
  // The held stack is untouched (it was enough) and the missing ones are new stacks, marked new.
  EXPECT_EQ(1, iron->numb);
  for (int material : {kWood, kStone}) {
    SCOPED_TRACE(material);
    const auto rows = bed_.Rows(material);
    ASSERT_EQ(1u, rows.size());
    EXPECT_EQ(1, rows[0]->numb);
    EXPECT_EQ(1, rows[0]->level);
    EXPECT_TRUE(Marked(rows[0]->counterID));
  }
  for (int number = 1; number <= 3; ++number) {
    SCOPED_TRACE(number);
    EXPECT_EQ("1/1", bed_.Text("ListMaterialCraft/Material" + std::to_string(number) + "/TextNumb"));
    EXPECT_EQ(MaterialRecipeItemUI::kEnoughColor,
              bed_.Label("ListMaterialCraft/Material" + std::to_string(number) + "/TextNumb").color);
  }
  EXPECT_FALSE(bed_.Shown("ButtonFillMaterial"));
  EXPECT_EQ(0, bed_.ring().numbGemFill);
  // Now craftable: the recount raised the recipe flag, and every screen that shows it was asked.
  EXPECT_TRUE(CraftBed::Recipe(kGrandRecipe)->canCraft);
  EXPECT_TRUE(GameNotifiManager::GetInstance()->changeItemRecipe);
  EXPECT_EQ(1, bed_.badgeRefreshes);
  EXPECT_EQ(1, bed_.currencyBarRefreshes);
  EXPECT_EQ(1, bed_.inventoryReloads);
  EXPECT_EQ(3u, materials->GetListItem().size()) << "the materials list was loaded again";

  const CraftBed::Stored stored = bed_.ReadBack();
  EXPECT_EQ(0, stored.diamond);
  EXPECT_EQ(1, stored.Rows(kWood).at(0).numb);
  EXPECT_EQ(1, stored.Rows(kStone).at(0).numb);
}

TEST_F(CraftFillTest, AShortStackIsFilledToWhatOneCraftNeedsAndMarkedNew) {
  std::shared_ptr<data::ItemsDBModel> iron = bed_.SetStack(kIron, 3);
  bed_.hub().listNewItemID.clear();
  bed_.Show(kBowRecipe);
  EXPECT_EQ("3/5", bed_.Text("ListMaterialCraft/Material1/TextNumb"));
  EXPECT_EQ(MaterialRecipeItemUI::kShortColor, bed_.Label("ListMaterialCraft/Material1/TextNumb").color);
  EXPECT_EQ("10", bed_.Text("ButtonFillMaterial/TextFillGems"));
  bed_.player().diamond = 25;
  ASSERT_TRUE(bed_.host().Click(kFill));
  EXPECT_EQ(15, bed_.player().diamond);
  EXPECT_EQ(5, iron->numb);
  EXPECT_EQ(5, iron->_itemModel->numb);
  EXPECT_TRUE(Marked(iron->counterID));
  EXPECT_EQ("5/5", bed_.Text("ListMaterialCraft/Material1/TextNumb"));
  EXPECT_EQ(MaterialRecipeItemUI::kEnoughColor, bed_.Label("ListMaterialCraft/Material1/TextNumb").color);
  EXPECT_FALSE(bed_.Shown("ButtonFillMaterial"));

  const CraftBed::Stored stored = bed_.ReadBack();
  EXPECT_EQ(15, stored.diamond);
  EXPECT_EQ(5, stored.items.at(iron->counterID).numb);
}

TEST_F(CraftFillTest, AFillNeverLowersAStack) {
  // The cell priced the fill at 3 of 5; the stack grew to 8 before the press.
  std::shared_ptr<data::ItemsDBModel> iron = bed_.SetStack(kIron, 3);
  bed_.Show(kBowRecipe);
  iron->numb = 8;
  bed_.player().diamond = 10;
  bed_.ring().FillAllMaterial();
  EXPECT_EQ(8, iron->numb);
  EXPECT_EQ("8/5", bed_.Text("ListMaterialCraft/Material1/TextNumb"));
}

TEST_F(CraftFillTest, EquipmentCannotBeBought) {
  bed_.Own(kRobe);
  bed_.Show(kRobePair);
  EXPECT_FALSE(bed_.Shown("ButtonFillMaterial"));
  bed_.player().diamond = 100;
  bed_.ring().FillAllMaterial();
  EXPECT_EQ(100, bed_.player().diamond);
  EXPECT_EQ(1u, bed_.Rows(kRobe).size());
  EXPECT_EQ("1/2", bed_.Text("ListMaterialCraft/Material1/TextNumb"));
  EXPECT_EQ(0, CraftBed::audio().CountOf("Open box"));
}

}  // namespace
}  // namespace game::management
