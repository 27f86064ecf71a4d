/*
 * Checks the level a reward gets when its JSON gives none, and which fields survive a copy between
 * two rewards. The copy test fills the source with distinct values, so a field that was skipped or
 * mixed up shows.
 */
#include <gtest/gtest.h>

#include "game/data/records/BonusItems.h"
#include "game/data/records/QuestModel.h"

namespace game::data {
namespace {

TEST(BonusItemsTest, EquipmentIsGivenAtLevelOneUnlessTheEntrySaysOtherwise) {
  EXPECT_EQ(services::MapJsonText<BonusItems>(R"({"itemID":5,"bonusItemTypes":0})", "f")->levelBonus, 1);
  EXPECT_EQ(services::MapJsonText<BonusItems>(R"({"levelBonus":4})", "f")->levelBonus, 4);
  // The default must also hold for a reward nested inside a quest's list, not just for one mapped
  // on its own.
  auto step =
      services::MapJsonText<QuestTypeModel>(R"({"RewardItems":[{"numb":1,"items":{"itemID":3}}]})", "f");
  EXPECT_EQ(step->RewardItems.at(0).items.levelBonus, 1);
}

TEST(BonusItemsTest, CopyDataFromOtherKeepsSelectionLevelAndImage) {
  BonusItems source;
  source.itemID = 601;
  source.numbItems = 3;
  source.itemName = "Iron";
  source.bonusItemTypes = BonusItems::BonusItemType::Material;
  source.sale = 10;
  source.gemBuy = 4;
  source.coinBuy = 5;
  source.dropRate = 6;
  source.gameItemRate = GameItemsType::Epic;
  source.isSelect = true;
  source.levelBonus = 7;
  source.ImagePath = "a";
  BonusItems copy;
  // Set to differ from the source's 7 and "a", so that an overwrite of either field would be
  // noticed.
  copy.levelBonus = 3;
  copy.ImagePath = "b";
  copy.CopyDataFromOther(source);
  EXPECT_EQ(copy.itemID, 601);
  EXPECT_EQ(copy.numbItems, 3);
  EXPECT_EQ(copy.itemName, "Iron");
  EXPECT_EQ(copy.bonusItemTypes, BonusItems::BonusItemType::Material);
  EXPECT_FLOAT_EQ(copy.sale, 10);
  EXPECT_EQ(copy.gemBuy, 4);
  EXPECT_EQ(copy.coinBuy, 5);
  EXPECT_FLOAT_EQ(copy.dropRate, 6);
  EXPECT_EQ(copy.gameItemRate, GameItemsType::Epic);
  EXPECT_FALSE(copy.isSelect);
  EXPECT_EQ(copy.levelBonus, 3);
  EXPECT_EQ(copy.ImagePath, "b");
}

}  // namespace
}  // namespace game::data
