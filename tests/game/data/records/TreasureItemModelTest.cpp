/*
 * Checks that copying a treasure entry takes over its amount, drop rate, rarity and nested item,
 * with the JSON numbers 3 and 11 read as enum values.
 */
#include <gtest/gtest.h>

#include "game/data/records/TreasureItemModel.h"

namespace game::data {
namespace {

TEST(TreasureItemModelTest, CopyFromOtherCopiesTheEntryLikeARewardCopy) {
  auto source = services::MapJsonText<TreasureItemModel>(
      R"({"numb":2,"dropRate":12.5,"itemRates":3,"items":{"itemID":9,"levelBonus":5,"bonusItemTypes":11}})",
      "f");
  TreasureItemModel copy;
  copy.CopyFromOther(*source);
  EXPECT_EQ(copy.numb, 2);
  EXPECT_FLOAT_EQ(copy.dropRate, 12.5f);
  EXPECT_EQ(copy.itemRates, GameItemsType::Legendary);
  EXPECT_EQ(copy.items.itemID, 9);
  EXPECT_EQ(copy.items.bonusItemTypes, BonusItems::BonusItemType::Coins);
  // The exception: the source holds 5, but the copy's level bonus is 1.
  EXPECT_EQ(copy.items.levelBonus, 1);
}

}  // namespace
}  // namespace game::data
