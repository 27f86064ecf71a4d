/*
 * Tests the stored ally rows: asking whether one is stored, deleting one, and rebuilding the whole
 * table from a map. Each test works on a fresh database made by the fixture and reads the table
 * back to see what is left. indexHero is the key of a row, while several rows may share a charID.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "game/data/database/AllyHeroesDBModel.h"
#include "game/data/database/DataService.h"
#include "game/data/database/DatabaseTestSupport.h"
#include "support/GameTest.h"

namespace game::data {
namespace {

AllyHeroesDBModel Ally(int indexHero, int charID) {
  AllyHeroesDBModel ally;
  ally.indexHero = indexHero;
  ally.charID = charID;
  return ally;
}

class AllyHeroesDBModelTest : public stonewatch::test::GameTest {
 protected:
  AllyHeroesDBModelTest() { ds_.CreateStartupTables(); }

  std::vector<AllyHeroesDBModel> Stored() { return ds_._connection.Table<AllyHeroesDBModel>().ToList(); }

  // Must stay ahead of ds_: members are built in this order and destroyed in reverse, so the
  // folders are there before the database opens and until it has closed.
  testing::TempGameFolders folders_;
  DataService ds_{"gamedata2.sqlite"};
};

TEST_F(AllyHeroesDBModelTest, IsStoredMatchesBothTheCopyAndTheAlly) {
  AllyHeroesDBModel ally = Ally(3, 7);
  ds_.Insert(ally);
  EXPECT_TRUE(AllyHeroesDBModel::IsStored(ds_, 3, 7));
  EXPECT_FALSE(AllyHeroesDBModel::IsStored(ds_, 3, 8));
  EXPECT_FALSE(AllyHeroesDBModel::IsStored(ds_, 4, 7));
}

TEST_F(AllyHeroesDBModelTest, DeleteStoredDeletesTheCopyWithItsIndexOnlyWhenItIsStored) {
  AllyHeroesDBModel kept = Ally(1, 2);
  AllyHeroesDBModel gone = Ally(2, 2);
  ds_.Insert(kept);
  ds_.Insert(gone);
  EXPECT_TRUE(AllyHeroesDBModel::DeleteStored(ds_, gone));
  // The row is already gone, so a repeated delete reports false instead of throwing.
  EXPECT_FALSE(AllyHeroesDBModel::DeleteStored(ds_, gone));
  EXPECT_FALSE(AllyHeroesDBModel::DeleteStored(ds_, Ally(9, 2)));
  auto rows = Stored();
  ASSERT_EQ(rows.size(), 1u);
  // Both rows had charID 2, so the index alone decided which one was deleted.
  EXPECT_EQ(rows.front().indexHero, 1);
}

TEST_F(AllyHeroesDBModelTest, RebuildTableHoldsExactlyTheGivenRowsInKeyOrder) {
  AllyHeroesDBModel old = Ally(5, 1);
  ds_.Insert(old);
  std::map<int32_t, std::shared_ptr<AllyHeroesDBModel>> allies;
  allies[4] = std::make_shared<AllyHeroesDBModel>(Ally(4, 9));
  allies[2] = std::make_shared<AllyHeroesDBModel>(Ally(2, 8));
  // The map is walked by ascending key, whatever the order of filling, and the old row 5 must not
  // survive.
  AllyHeroesDBModel::RebuildTable(ds_, allies);
  auto rows = Stored();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].indexHero, 2);
  EXPECT_EQ(rows[0].charID, 8);
  EXPECT_EQ(rows[1].indexHero, 4);
  EXPECT_EQ(rows[1].charID, 9);
}

TEST_F(AllyHeroesDBModelTest, ARebuildThatFailsLeavesTheTableAsItWas) {
  AllyHeroesDBModel old = Ally(5, 1);
  ds_.Insert(old);
  std::map<int32_t, std::shared_ptr<AllyHeroesDBModel>> allies;
  allies[1] = std::make_shared<AllyHeroesDBModel>(Ally(3, 4));
  allies[2] = std::make_shared<AllyHeroesDBModel>(Ally(3, 6));  // the same key twice: the insert fails
  // The map keys 1 and 2 differ, but both rows carry indexHero 3. The failure must undo the
  // removal of row 5 along with any row already inserted.
  EXPECT_ANY_THROW(AllyHeroesDBModel::RebuildTable(ds_, allies));
  auto rows = Stored();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows.front().indexHero, 5);
}

}  // namespace
}  // namespace game::data
