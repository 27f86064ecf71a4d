/*
 * Checks how the stats row is obtained: FirstOrCreate works from the table, while TodayStatsRow
 * also takes a caller's shared pointer and fills it on first use. The tests compare three places
 * where a value can live, namely the returned row, the held pointer and the table, to show when
 * the table is read or written.
 */
#include <gtest/gtest.h>

#include <memory>

#include "game/data/database/DataService.h"
#include "game/data/database/DatabaseTestSupport.h"
#include "game/data/database/GameStatsDBModel.h"
#include "support/GameTest.h"

namespace game::data {
namespace {

class GameStatsDBModelTest : public stonewatch::test::GameTest {
 protected:
  GameStatsDBModelTest() { ds_.CreateStartupTables(); }

  // Counts in the database itself, so a row that exists in memory alone is not included.
  int StoredRows() { return ds_._connection.Table<GameStatsDBModel>().Count(); }

  testing::TempGameFolders folders_;
  DataService ds_{"gamedata2.sqlite"};
};

TEST_F(GameStatsDBModelTest, FirstOrCreateMakesTheFirstDaysRowOnlyWhenTheTableHasNone) {
  auto made = GameStatsDBModel::FirstOrCreate(ds_);
  EXPECT_EQ(made->id, 1);
  EXPECT_EQ(made->dayActive, 1);
  EXPECT_EQ(StoredRows(), 1);

  // Saved before the second call so that reading 6 proves the stored row was loaded; a newly made
  // one would carry day 1.
  made->dayActive = 6;
  ds_.Update(*made);
  auto read = GameStatsDBModel::FirstOrCreate(ds_);
  EXPECT_EQ(read->dayActive, 6);
  EXPECT_EQ(StoredRows(), 1);
}

TEST_F(GameStatsDBModelTest, TodayStatsRowMakesTheRowOnceAndReturnsTheSameOneAfter) {
  std::shared_ptr<GameStatsDBModel> held;
  auto first = GameStatsDBModel::TodayStatsRow(ds_, held);
  ASSERT_TRUE(first);
  EXPECT_EQ(held, first);
  EXPECT_EQ(first->dayActive, 1);
  EXPECT_EQ(StoredRows(), 1);

  // Changes made in memory stay: the held row is returned, not read again.
  first->todayenemyKill = 12;
  auto again = GameStatsDBModel::TodayStatsRow(ds_, held);
  EXPECT_EQ(again, first);
  EXPECT_EQ(again->todayenemyKill, 12);
  EXPECT_EQ(StoredRows(), 1);
  // The kill count is 12 in memory and still 0 in the table, because nothing has called Update
  // since the row was made.
  EXPECT_EQ(ds_._connection.Table<GameStatsDBModel>().First().todayenemyKill, 0);
}

TEST_F(GameStatsDBModelTest, TodayStatsRowReadsTheStoredRowWhenNoneIsHeld) {
  GameStatsDBModel stored;
  stored.id = 1;
  stored.dayActive = 4;
  stored.bossKill = 2;
  ds_.Insert(stored);
  std::shared_ptr<GameStatsDBModel> held;
  EXPECT_EQ(GameStatsDBModel::TodayStatsRow(ds_, held)->bossKill, 2);
  EXPECT_EQ(held->dayActive, 4);
  EXPECT_EQ(StoredRows(), 1);
}

TEST_F(GameStatsDBModelTest, AHeldRowIsReturnedWithoutTouchingTheTable) {
  auto held = std::make_shared<GameStatsDBModel>();
  held->enemyKill = 3;
  // A second pointer to the same row, so the comparison would still notice if the call replaced
  // held.
  const auto before = held;
  EXPECT_EQ(GameStatsDBModel::TodayStatsRow(ds_, held), before);
  EXPECT_EQ(StoredRows(), 0);
}

}  // namespace
}  // namespace game::data
