/*
 * Checks how a free row id is chosen: the requested one if no row has it, otherwise one above the
 * highest. Both tests empty the table first because existing rows affect the answer.
 */
#include <gtest/gtest.h>

#include "game/data/database/DataService.h"
#include "game/data/database/DatabaseTestSupport.h"
#include "game/data/database/ZoneDBModel.h"
#include "support/GameTest.h"

namespace game::data {
namespace {

class ZoneDBModelTest : public stonewatch::test::GameTest {
 protected:
  // Declared before ds_, so it is constructed first and destroyed last.
  testing::TempGameFolders folders_;
  DataService ds_{"gamedata2.sqlite"};
};

TEST_F(ZoneDBModelTest, FreeIdIsTheIdAskedForWhenNoRowHasIt) {
  ds_.DeleteAll<ZoneDBModel>();
  EXPECT_EQ(ZoneDBModel::FreeId(ds_, 1), 1);
  ZoneDBModel row;
  row.id = 3;
  ds_.Insert(row);
  EXPECT_EQ(ZoneDBModel::FreeId(ds_, 2), 2);
}

TEST_F(ZoneDBModelTest, FreeIdIsOneAboveTheHighestWhenTheIdIsTaken) {
  ds_.DeleteAll<ZoneDBModel>();
  for (int id : {1, 2, 7}) {
    ZoneDBModel row;
    row.id = id;
    ds_.Insert(row);
  }
  // The gap at 3 is not used: the highest id is 7, so the result is 8.
  EXPECT_EQ(ZoneDBModel::FreeId(ds_, 2), 8);
  EXPECT_EQ(ZoneDBModel::FreeId(ds_, 7), 8);
}

}  // namespace
}  // namespace game::data
