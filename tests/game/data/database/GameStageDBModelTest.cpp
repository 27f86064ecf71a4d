/*
 * Checks that StoredRows returns the rows matching both the zone and the stage, in table order,
 * and an empty vector when none match.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/data/database/DataService.h"
#include "game/data/database/DatabaseTestSupport.h"
#include "game/data/database/GameStageDBModel.h"
#include "support/GameTest.h"

namespace game::data {
namespace {

class GameStageDBModelTest : public stonewatch::test::GameTest {
 protected:
  void Store(int zoneID, int stageID, int stars) {
    GameStageDBModel row;
    row.zoneID = zoneID;
    row.stageID = stageID;
    row.numbStar = stars;
    // The id column auto-increments, so rows get ascending ids in call order; the id comparison in
    // the test relies on that.
    ds_.Insert(row);
  }

  testing::TempGameFolders folders_;
  // Declared after folders_, so the folders exist before the database opens and are removed after
  // it closes.
  DataService ds_{"gamedata2.sqlite"};
};

TEST_F(GameStageDBModelTest, StoredRowsAreThoseOfThatStageOfThatZoneInTableOrder) {
  Store(1, 2, 3);
  Store(2, 1, 1);  // zone and stage the other way round
  Store(1, 3, 2);
  Store(1, 2, 1);  // a second row an older save made
  std::vector<GameStageDBModel> rows = GameStageDBModel::StoredRows(ds_, 1, 2);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].numbStar, 3);
  EXPECT_EQ(rows[1].numbStar, 1);
  EXPECT_LT(rows[0].id, rows[1].id);
  EXPECT_TRUE(GameStageDBModel::StoredRows(ds_, 2, 2).empty());
}

}  // namespace
}  // namespace game::data
