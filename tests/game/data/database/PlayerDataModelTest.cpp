/*
 * Tests how the player's row handles coins and diamonds. A spend or an earning changes the balance
 * in memory and a lifetime total in PlayerPrefs, and a spend also moves quest counters that the
 * row reaches through DatabaseSeams. The fixture connects those counters to a real database in
 * temporary folders, so the tests can tell what is stored at once from what waits for a save.
 * Several cases sit at the limits of int, where amounts and sums must clamp instead of
 * overflowing.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/io/PlayerPrefs.h"
#include "game/campaign/QuestProgressCounters.h"
#include "game/data/database/DataService.h"
#include "game/data/database/DatabaseSeams.h"
#include "game/data/database/DatabaseTestSupport.h"
#include "game/data/database/PlayerDataModel.h"
#include "support/GameTest.h"

namespace game::data {
namespace {

using campaign::QuestSequenceType;
using campaign::ShopQuestAction;
using campaign::ShopQuestTarget;
using campaign::UsingQuestTarget;
constexpr int kMax = std::numeric_limits<int>::max();

class PlayerDataModelTest : public stonewatch::test::GameTest {
 protected:
  void SetUp() override {
    // The order matters: the database opens first, the counters are bound to it, and then the hook
    // hands them to the row.
    ds_ = std::make_shared<DataService>("gamedata2.sqlite");
    quests_.BindQuestDatabase(ds_, engine::Clock::Now());
    // Returns the address of the fixture's own counters, so the values a test reads are the ones
    // the spend changed.
    DatabaseSeams::questCounters = [this] { return &quests_; };
  }

  int Using(UsingQuestTarget target) const {
    return quests_.GetCurrentUsingQuest(QuestSequenceType::Complete, target);
  }
  // Reads the Buy counter of a target. Coin and Gem hold amounts, while Something holds the number
  // of purchases.
  int ShopRow(ShopQuestTarget target) const {
    return quests_.GetCurrentShopQuest(QuestSequenceType::Complete, target, ShopQuestAction::Buy);
  }

  testing::TempGameFolders folders_;
  std::shared_ptr<DataService> ds_;
  campaign::QuestProgressCounters quests_;
  PlayerDataModel player_;
};

TEST_F(PlayerDataModelTest, AShopSpendLowersTheBalanceAndCountsForBothQuests) {
  player_.money = 100;
  player_.DecreaseMoney(30, CurrencyDestination::Shop);
  EXPECT_EQ(player_.money, 70);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("totalCoinsUsed"), 30);
  // One shop spend feeds three counters: coins used by 30, coins spent in the shop by 30 and
  // purchases by 1. These are the three quest rows counted below.
  EXPECT_EQ(Using(UsingQuestTarget::Coin), 30);
  EXPECT_EQ(ShopRow(ShopQuestTarget::Coin), 30);
  EXPECT_EQ(ShopRow(ShopQuestTarget::Something), 1);
  // The counts reached the database at once; the balance waits for the caller's save.
  EXPECT_EQ(ds_->_connection.Table<PlayerQuestData>().Count(), 3);
  engine::PlayerPrefs::Reload();
  EXPECT_EQ(engine::PlayerPrefs::GetInt("totalCoinsUsed"), 30);  // flushed to the store
}

TEST_F(PlayerDataModelTest, SpendingMoreThanTheBalanceLeavesZero) {
  player_.diamond = 20;
  player_.DecreaseDiamond(50, CurrencyDestination::UpgradingHero);
  // The balance stops at 0 instead of reaching -30, yet the lifetime total and the quest counter
  // take the full 50.
  EXPECT_EQ(player_.diamond, 0);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("diamondUsed"), 50);
  EXPECT_EQ(Using(UsingQuestTarget::Gem), 50);
  // Upgrading a hero uses gems but is no purchase, so both shop counters stay at 0.
  EXPECT_EQ(ShopRow(ShopQuestTarget::Gem), 0);
  EXPECT_EQ(ShopRow(ShopQuestTarget::Something), 0);
}

TEST_F(PlayerDataModelTest, OnlyShopBlackMarketAndLootBoxSpendsCountAsPurchases) {
  struct Case {
    CurrencyDestination destination;
    bool purchase;
  };
  const Case cases[] = {{CurrencyDestination::IAP, false},        {CurrencyDestination::Shop, true},
                        {CurrencyDestination::BlackMarket, true}, {CurrencyDestination::Lootbox, true},
                        {CurrencyDestination::Ingame, false},     {CurrencyDestination::Raid, false},
                        {CurrencyDestination::SellItem, false}};
  // The quest counters are not reset between cases, so the expected values are running totals:
  // after the third case 30 coins and 2 purchases.
  int purchases = 0;
  int spent = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.destination));
    // Refilled for each case so that the spend of 10 is covered.
    player_.money = 1000;
    player_.DecreaseMoney(10, c.destination);
    spent += 10;
    purchases += c.purchase ? 1 : 0;
    EXPECT_EQ(Using(UsingQuestTarget::Coin), spent);
    EXPECT_EQ(ShopRow(ShopQuestTarget::Something), purchases);
  }
}

TEST_F(PlayerDataModelTest, EarningsAddTheAbsoluteAmount) {
  player_.money = 5;
  player_.IncreaseMoney(-40, CurrencyDestination::Others);
  // The sign is dropped: 5 + 40 = 45, not -35.
  EXPECT_EQ(player_.money, 45);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("totalCoins"), 40);
  player_.IncreaseDiamond(7, CurrencyDestination::IAP);
  EXPECT_EQ(player_.diamond, 7);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("totalDiamond"), 7);
}

TEST_F(PlayerDataModelTest, BalancesAndLifetimeTotalsSaturateAtTheIntLimit) {
  player_.money = kMax - 5;
  engine::PlayerPrefs::SetInt("totalCoins", kMax - 3);
  // The plain sum would be 5 above the int limit. The lifetime total overshoots by 7 and is
  // clamped separately.
  player_.IncreaseMoney(10, CurrencyDestination::Others);
  EXPECT_EQ(player_.money, kMax);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("totalCoins"), kMax);

  player_.diamond = 3;
  // The lowest int has no positive counterpart, since its magnitude is kMax + 1. Taking its
  // absolute value as an int would overflow, so this checks that the amount still counts as a huge
  // positive one.
  player_.IncreaseDiamond(std::numeric_limits<int>::min(), CurrencyDestination::Others);
  EXPECT_EQ(player_.diamond, kMax);

  player_.money = 10;
  // The same extreme as a spend: it exceeds the balance of 10, which ends at 0 and does not grow.
  player_.DecreaseMoney(std::numeric_limits<int>::min(), CurrencyDestination::Ingame);
  EXPECT_EQ(player_.money, 0);
  // Starts the total at the limit, so that even a spend of 1 would wrap around without the clamp.
  engine::PlayerPrefs::SetInt("totalCoinsUsed", kMax);
  player_.DecreaseMoney(1, CurrencyDestination::Ingame);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("totalCoinsUsed"), kMax);
}

TEST(PlayerDataModelCoinsTest, CoinMultiplierGrowsEveryFourZones) {
  // The values fit 1 + zone / 4 in integer division: zone 3 gives 1, zone 4 gives 2, zone 7 still
  // 2 and zone 8 gives 3.
  const std::pair<int, int> cases[] = {{1, 1}, {3, 1}, {4, 2}, {7, 2}, {8, 3}, {10, 3}};
  for (auto [zone, multiplier] : cases) {
    PlayerDataModel player;
    player.zoneID = zone;
    EXPECT_EQ(player.GetCoinsMultiply(), multiplier) << "zone " << zone;
  }
}

TEST(PlayerDataModelCoinsTest, ANewRowIsEmpty) {
  PlayerDataModel player;
  EXPECT_EQ(PlayerDataModel::Mapping().ToJson(&player)["money"], 0);
  EXPECT_EQ(player.Quest, "");
  EXPECT_EQ(player.lastTimePlay, "");
}

}  // namespace
}  // namespace game::data
