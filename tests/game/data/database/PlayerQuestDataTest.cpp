/*
 * Checks that a quest row keeps its type as text and that a daily reset sets the date and clears
 * the daily count without touching Value1.
 */
#include <gtest/gtest.h>

#include "game/data/database/PlayerQuestData.h"

namespace game::data {
namespace {

TEST(PlayerQuestDataTest, ARowStoresItsTypeByNameAndResetsOnlyItsDailyCount) {
  PlayerQuestData row(campaign::QuestType::Shop, 12, 0, 1);
  EXPECT_EQ(row.Type, "Shop");
  // The text follows the enumerator letter for letter, so respelling one side alone fails here.
  EXPECT_EQ(PlayerQuestData(campaign::QuestType::Evovle, 0, -1, 0).Type, "Evovle");
  EXPECT_EQ(row.DailyDate, "");
  EXPECT_EQ(row.DailyCurrentValue, 0);
  row.DailyCurrentValue = 5;
  row.ResetDaily("12/28/2026");
  EXPECT_EQ(row.Value1, 12);
  EXPECT_EQ(row.DailyCurrentValue, 0);
  EXPECT_EQ(row.DailyDate, "12/28/2026");
}

}  // namespace
}  // namespace game::data
