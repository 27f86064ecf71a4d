/*
 * Checks how BonusPackManager loads the starter row and the bonus row, holds them in memory and
 * writes them back. The manager is a singleton that reads the table when GetInstance first builds
 * it, so a test that needs other rows must seed the database before that call. Results are read
 * from the manager's public rows or, through Stored, from the table itself, which separates a
 * change in memory from a saved one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/data/GameDataManager.h"
#include "game/data/HubTestSupport.h"
#include "game/data/PlayerManager.h"
#include "game/data/database/BonusPackDBModel.h"
#include "game/shop/BonusPackManager.h"
#include "support/GameTest.h"

namespace game::shop {
namespace {

using data::BonusPackDBModel;

BonusPackDBModel RowOf(int id, int numbOpen, const std::string& timeOpen = "") {
  BonusPackDBModel row;
  row.id = id;
  row.numbOpen = numbOpen;
  row.timeOpen = timeOpen;
  return row;
}

// A headless run on the packaged database, which ships the starter row (id 1) and the bonus row (id 2).
class BonusPackManagerTest : public stonewatch::test::GameTest {
 protected:
  // The bed is a member, so it is built before this reset and destroyed after the one in the
  // destructor. The manager therefore never outlives the bed whose database it read.
  BonusPackManagerTest() { BonusPackManager::ResetInstance(); }
  ~BonusPackManagerTest() override { BonusPackManager::ResetInstance(); }

  // Bypasses the manager, so a row changed in memory but not saved still shows its old values
  // here. Tests index the result by position and expect id 1 first.
  std::vector<BonusPackDBModel> Stored() const {
    return bed_.OpenDatabase()->Table<BonusPackDBModel>().ToList();
  }

  data::testing::HubTestBed bed_;
};

TEST_F(BonusPackManagerTest, LoadsTheStarterAndTheBonusRow) {
  bed_.SeedDatabase([](data::SQLiteConnection& db) {
    db.Update(RowOf(1, 3, "05/14/2026 18:30:00"));
    db.Update(RowOf(2, 7));
  });
  const BonusPackManager* manager = BonusPackManager::GetInstance();
  ASSERT_TRUE(manager->startPack);
  ASSERT_TRUE(manager->bonusPack);
  EXPECT_EQ(1, manager->startPack->id);
  EXPECT_EQ(3, manager->startPack->numbOpen);
  EXPECT_EQ("05/14/2026 18:30:00", manager->startPack->timeOpen);
  EXPECT_EQ(2, manager->bonusPack->id);
  EXPECT_EQ(7, manager->bonusPack->numbOpen);
  EXPECT_EQ(data::PlayerManager::GetInstance()->ds, manager->ds);
}

TEST_F(BonusPackManagerTest, TheLastOtherRowIsTheBonusRow) {
  bed_.SeedDatabase([](data::SQLiteConnection& db) {
    // Row 5 goes in before row 3, yet 5 is expected to win over 2 and 3. The choice follows the
    // rows' ids, not the order of insertion.
    BonusPackDBModel third = RowOf(5, 9);
    db.Insert(third);
    BonusPackDBModel fourth = RowOf(3, 4);
    db.Insert(fourth);
  });
  const BonusPackManager* manager = BonusPackManager::GetInstance();
  ASSERT_TRUE(manager->bonusPack);
  EXPECT_EQ(5, manager->bonusPack->id);
  EXPECT_EQ(1, manager->startPack->id);
}

TEST_F(BonusPackManagerTest, SavesTheRowsChangedInPlace) {
  BonusPackManager* manager = BonusPackManager::GetInstance();
  manager->bonusPack->numbOpen = 4;
  manager->bonusPack->timeOpen = "05/15/2026 09:00:00";
  EXPECT_EQ(1, manager->SaveBonusPackDBModel(*manager->bonusPack));
  manager->startPack->numbOpen = 1;
  EXPECT_EQ(1, manager->SaveBonusPackDBModel(*manager->startPack));

  const std::vector<BonusPackDBModel> stored = Stored();
  ASSERT_EQ(2u, stored.size());
  EXPECT_EQ(1, stored[0].numbOpen);
  EXPECT_EQ(4, stored[1].numbOpen);
  EXPECT_EQ("05/15/2026 09:00:00", stored[1].timeOpen);
}

TEST_F(BonusPackManagerTest, SavingARowTheTableLacksAddsNothing) {
  BonusPackManager* manager = BonusPackManager::GetInstance();
  // The return value counts the rows changed. Saving updates by id and never inserts, so the
  // unknown id 9 gives 0 and the table keeps its two rows.
  EXPECT_EQ(0, manager->SaveBonusPackDBModel(RowOf(9, 2)));
  EXPECT_EQ(2u, Stored().size());
}

TEST_F(BonusPackManagerTest, WithoutADatabaseNothingIsSaved) {
  BonusPackManager manager;
  EXPECT_EQ(0, manager.SaveBonusPackDBModel(RowOf(1, 2)));
}

TEST_F(BonusPackManagerTest, RowsAreReadOnceForTheRun) {
  BonusPackManager* manager = BonusPackManager::GetInstance();
  manager->bonusPack->numbOpen = 6;  // changed in place, not saved yet
  // Reading the table again would replace the unsaved 6 with the stored count, so the 6 proves
  // that a repeated call keeps the loaded rows.
  manager->GetlistBonuspackDBModel();
  EXPECT_EQ(6, manager->bonusPack->numbOpen);
  EXPECT_EQ(manager, BonusPackManager::GetInstance());
  EXPECT_EQ(6, BonusPackManager::GetInstance()->bonusPack->numbOpen);
}

TEST_F(BonusPackManagerTest, ATableWithoutRowsLeavesBothRowsUnset) {
  bed_.SeedDatabase([](data::SQLiteConnection& db) { db.DeleteAll<BonusPackDBModel>(); });
  const BonusPackManager* manager = BonusPackManager::GetInstance();
  EXPECT_FALSE(manager->startPack);
  EXPECT_FALSE(manager->bonusPack);
}

}  // namespace
}  // namespace game::shop
