/*
 * Checks that the black-market row the manager holds and the row in the player's database agree
 * through reading, saving and resetting, and that the offer look-ups match on the right field. The
 * fixture runs a host over temporary game folders, and its SQL goes through the player database's
 * own connection, so a test can change or inspect the file without the manager knowing. The
 * manager has its row by the time GetInstance() returns. Stored state must therefore be prepared
 * before a test's first GetInstance(), or the manager dropped with ResetInstance() afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/io/Resources.h"
#include "engine/test/TestHost.h"
#include "game/data/PlayerManager.h"
#include "game/data/database/BlackMarketDBModel.h"
#include "game/data/database/DatabaseTestSupport.h"
#include "game/data/database/SQLiteConnection.h"
#include "game/data/records/ItemModel.h"
#include "game/shop/BlackMarketManager.h"
#include "support/GameTest.h"

namespace game::shop {
namespace {

using data::BlackMarketDBModel;

// The player's database copied out of the packaged one, which ships the one black-market row.
class BlackMarketManagerTest : public stonewatch::test::GameTest {
 protected:
  data::SQLiteConnection& Db() { return data::PlayerManager::GetInstance()->ds->_connection; }
  std::vector<BlackMarketDBModel> Rows() { return Db().Table<BlackMarketDBModel>().ToList(); }

  /// A period under way: refreshes paid, slots bought, offers shown.
  void StoreMarketInUse() {
    // Plain SQL changes only the file, so a manager that already holds the row keeps its old
    // values. The list holds three offers, 12, 7 and 30, with "_1" marking 7 as coin-only.
    Db().Execute(
        "update \"BlackMarketDBModel\" set \"openTime\" = '3/1/2026 10:00:00 AM', \"numbOpen\" = 2, "
        "\"slotExpand\" = 2, \"numbReset\" = 3, \"listItemID\" = '12#7_1#30'");
  }

  /// The shipped content folder, taken before the temporary one replaces it.
  const std::filesystem::path shipped_ = engine::Resources::Root();
  engine::TestHost host_;
  // Declared last because members are constructed in declaration order: shipped_ must read the
  // resource root before this object redirects it.
  data::testing::TempGameFolders folders_;
};

TEST_F(BlackMarketManagerTest, HoldsTheFirstRowReadThroughThePlayerDatabase) {
  StoreMarketInUse();
  BlackMarketManager* market = BlackMarketManager::GetInstance();
  EXPECT_EQ(market, BlackMarketManager::GetInstance());
  EXPECT_EQ(market->ds, data::PlayerManager::GetInstance()->ds);
  ASSERT_NE(market->blackmarketDBModel, nullptr);
  EXPECT_EQ(market->blackmarketDBModel->id, 1);
  EXPECT_EQ(market->blackmarketDBModel->listItemID, "12#7_1#30");
  EXPECT_EQ(market->blackmarketDBModel->slotExpand, 2);
}

TEST_F(BlackMarketManagerTest, ResetDataStartsOverWithNoPeriodNoOffersAndNoBoughtSlots) {
  StoreMarketInUse();
  BlackMarketManager* market = BlackMarketManager::GetInstance();
  market->ResetData();

  const std::vector<BlackMarketDBModel> rows = Rows();
  ASSERT_EQ(rows.size(), 1u);
  // The same expectations run on the file's row and on the held one; `where` tells which copy
  // failed.
  auto expectReset = [](const BlackMarketDBModel& row, const char* where) {
    // The id survives the reset: the row is rewritten in place, and the size check above shows
    // none was added.
    EXPECT_EQ(row.id, 1) << where;
    EXPECT_EQ(row.openTime, "") << where;
    EXPECT_EQ(row.numbOpen, 0) << where;
    EXPECT_EQ(row.slotExpand, 0) << where;
    EXPECT_EQ(row.numbReset, 0) << where;
    EXPECT_EQ(row.listItemID, "") << where;
  };
  expectReset(rows[0], "in the file");
  expectReset(*market->blackmarketDBModel, "held");
}

TEST_F(BlackMarketManagerTest, AResetTheFileRefusesLeavesTheRowAsStoredInMemoryToo) {
  StoreMarketInUse();
  BlackMarketManager* market = BlackMarketManager::GetInstance();
  // The trigger aborts each update of the table while still allowing reads, so the reset fails at
  // its write and the old row can be read back.
  Db().Execute(
      "create trigger keep before update on \"BlackMarketDBModel\" begin select raise(abort, 'kept'); end");

  EXPECT_ANY_THROW(market->ResetData());
  EXPECT_EQ(Rows().at(0).listItemID, "12#7_1#30");
  // Clearing the held row before the write succeeds, without putting it back on failure, would
  // break these two checks.
  EXPECT_EQ(market->blackmarketDBModel->listItemID, "12#7_1#30");
  EXPECT_EQ(market->blackmarketDBModel->numbReset, 3);
}

TEST_F(BlackMarketManagerTest, WithoutARowNoneIsHeldAndTheResetMakesNone) {
  // Emptied before the manager is made, so it finds no row to hold and ResetData() has to cope
  // with a null model.
  Db().DeleteAll<BlackMarketDBModel>();
  BlackMarketManager* market = BlackMarketManager::GetInstance();
  EXPECT_EQ(market->blackmarketDBModel, nullptr);
  market->ResetData();
  EXPECT_TRUE(Rows().empty());
}

TEST_F(BlackMarketManagerTest, SavingUpdatesTheRowOfItsIdOrInsertsOneWhenNoneHasIt) {
  BlackMarketManager* market = BlackMarketManager::GetInstance();
  BlackMarketDBModel second;
  second.id = 2;
  second.numbReset = 1;
  market->SaveBlackMarketDBModel(second);
  second.numbReset = 4;
  // The first save finds no row with id 2 and inserts it; this one finds it and updates, so the
  // table ends with two rows, not three.
  market->SaveBlackMarketDBModel(second);

  const std::vector<BlackMarketDBModel> rows = Rows();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].id, 1);
  EXPECT_EQ(rows[1].id, 2);
  EXPECT_EQ(rows[1].numbReset, 4);
}

TEST_F(BlackMarketManagerTest, AFreshManagerReadsTheRowAgainThroughTheCurrentDatabase) {
  BlackMarketManager* first = BlackMarketManager::GetInstance();
  ASSERT_NE(first->blackmarketDBModel, nullptr);
  StoreMarketInUse();
  BlackMarketManager::ResetInstance();
  // The first manager read its row before the SQL update, so the 3 has to come from a second read.
  EXPECT_EQ(BlackMarketManager::GetInstance()->blackmarketDBModel->numbReset, 3);
}

// The shipped file sells weapon 3 as offer 3 and its recipe as offer 1003, so each look-up has to tell
// the two apart by the right field.
TEST_F(BlackMarketManagerTest, LookUpsFindTheFirstOfferByOwnIdByRewardOrByRecipe) {
  // The temporary assets folder needs the table before the look-ups below, which run while the
  // case array is being initialised.
  std::filesystem::copy_file(shipped_ / "BlackMarket.json", folders_.Assets() / "BlackMarket.json");
  BlackMarketManager* market = BlackMarketManager::GetInstance();
  struct Case {
    const char* what;
    std::shared_ptr<data::BlackMarketItemModel> offer;
    int expectedOfferID;  // 0 = none
  };
  data::ItemModel weapon3;
  weapon3.itemID = 3;
  data::ItemModel unsold;
  unsold.itemID = 999;
  const Case cases[] = {
      {"own id 3", market->GetBlackMarketItemWithID(3), 3},
      {"own id 1003", market->GetBlackMarketItemWithID(1003), 1003},
      {"own id none", market->GetBlackMarketItemWithID(7777), 0},
      {"reward item 3", market->GetBlackMarketItemWithItem(weapon3), 3},
      {"reward item none", market->GetBlackMarketItemWithItem(unsold), 0},
      {"recipe 3", market->GetBlackMarketRecipe(3), 1003},
      {"recipe of a weapon-only offer", market->GetBlackMarketRecipe(2), 0},
  };
  for (const Case& c : cases) {
    if (c.expectedOfferID == 0) {
      EXPECT_EQ(c.offer, nullptr) << c.what;
    } else {
      // ASSERT leaves the test here on null, so the next line never dereferences a missing offer.
      ASSERT_NE(c.offer, nullptr) << c.what;
      EXPECT_EQ(c.offer->itemID, c.expectedOfferID) << c.what;
    }
  }
  const std::shared_ptr<data::BlackMarketItemModel> recipe = market->GetBlackMarketRecipe(3);
  EXPECT_EQ(recipe->coins, 8000);
  EXPECT_EQ(recipe->coinSale, 1600);
  // Compares addresses: repeated calls must hand out the same object, not a copy each.
  EXPECT_EQ(&market->GetBlackMarketModel(), &market->GetBlackMarketModel());
}

}  // namespace
}  // namespace game::shop
