/*
 * Checks the quest counters in three settings: writing to a database, fed by stub callbacks, and
 * reached through the player manager. In the first, saves go through quests_ into the database
 * behind ds_, the stored rows are read back, and a hook records which quest type was told to
 * re-check. Each row holds a lifetime total beside a count for the date stored with it, so the day
 * bound to the counters decides what a daily read returns. The later tests settle where stage,
 * hero, ally and star numbers come from. Those that touch the global managers first reset the game
 * or build a test bed, since such instances outlive a single test.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include "game/campaign/QuestProgressCounters.h"
#include "game/data/GameDataManager.h"
#include "game/data/HubTestSupport.h"
#include "game/data/PlayerManager.h"
#include "game/data/PlayerModel.h"
#include "game/data/database/DataService.h"
#include "game/data/database/DatabaseSeams.h"
#include "game/data/database/DatabaseTestSupport.h"
#include "game/data/database/PlayerDataModel.h"
#include "support/GameReset.h"
#include "support/GameTest.h"

namespace game::campaign {
namespace {

using data::CurrencyDestination;
using data::PlayerQuestData;
using data::testing::LocalTime;
// A Daily read counts a row only while the row carries the bound day's date; a Total read takes
// the lifetime value whatever the date.
constexpr auto Daily = QuestSequenceType::Daily;
constexpr auto Total = QuestSequenceType::Complete;

// The day is fixed in SetUp rather than taken from the clock, so the expected date strings hold
// whenever the tests run.
class QuestProgressCountersTest : public stonewatch::test::GameTest {
 protected:
  void SetUp() override {
    ds_ = std::make_shared<data::DataService>("gamedata2.sqlite");
    quests_.BindQuestDatabase(ds_, LocalTime(2026, 5, 14, 18, 30));
    // The hook is a static member, so it also serves the counters that StartedOn creates. It
    // captures the fixture and must not be called once the fixture is gone.
    QuestProgressCounters::updateNewClaimable = [this](int type) { windowChecks_.push_back(type); };
  }

  // Reads from the database, not from the counters' _questData, so an expectation on these rows
  // proves that the save was written.
  std::vector<PlayerQuestData> StoredRows() { return ds_->_connection.Table<PlayerQuestData>().ToList(); }
  /// The counters of a later start of the game: the stored rows, read on another day.
  QuestProgressCounters StartedOn(engine::Clock::TimePoint day) {
    // The new object gets its own copies of the rows but writes to the same database. After it
    // saves, quests_ still holds the old values in memory, so a test goes on with the returned
    // object.
    QuestProgressCounters later;
    later.BindQuestDatabase(ds_, day);
    for (auto& row : StoredRows()) later._questData.push_back(std::make_shared<PlayerQuestData>(row));
    return later;
  }

  // Members are destroyed in reverse order, so the counters and the database service are released
  // before the folders.
  data::testing::TempGameFolders folders_;
  std::shared_ptr<data::DataService> ds_;
  QuestProgressCounters quests_;
  // Quest type numbers in the order in which the saves reported them.
  std::vector<int> windowChecks_;
};

TEST_F(QuestProgressCountersTest, TheFirstKillOfAKindMakesItsRowAndLaterBattlesAddToIt) {
  // Two kinds in one battle make two rows but a single window check, so the two battles below
  // leave exactly two entries in windowChecks_.
  quests_.SaveKillQuestData({{7, 4}, {9, 1}});
  auto rows = StoredRows();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].Type, "Kill");
  EXPECT_EQ(rows[0].TargetID, 7);
  EXPECT_EQ(rows[0].Value1, 4);
  EXPECT_EQ(rows[0].DailyCurrentValue, 4);
  // Kill rows carry -1 here, while a stage row has 0 and a spending row a number that differs by
  // destination.
  EXPECT_EQ(rows[0].Value2, -1);
  EXPECT_EQ(rows[0].DailyDate, "05/14/2026");

  quests_.SaveKillQuestData({{7, 3}});
  EXPECT_EQ(StoredRows().size(), 2u);
  EXPECT_EQ(StoredRows()[0].Value1, 7);
  // Both battles fall on the bound day, so the daily count is 4 + 3 = 7. Target 0 on the next line
  // adds the one kill of kind 9 and gives 8.
  EXPECT_EQ(quests_.GetCurrentKillQuest(Daily, 7), 7);
  EXPECT_EQ(quests_.GetCurrentKillQuest(Total, 0), 8);  // every kind
  EXPECT_EQ(quests_.GetCurrentKillQuest(Total, 8), 0);
  EXPECT_EQ(windowChecks_, (std::vector<int>{0, 0}));

  quests_.SaveKillQuestData({});
  EXPECT_EQ(StoredRows().size(), 2u);
  EXPECT_EQ(windowChecks_.size(), 3u);  // an empty battle still asks the window to re-check
}

TEST_F(QuestProgressCountersTest, SpendsCountPerDestinationAndPurchasesPerAction) {
  // DecreaseMoney is not handed the counters; it finds them through this seam, which must
  // therefore be set before the first spend.
  data::DatabaseSeams::questCounters = [this] { return &quests_; };
  data::PlayerDataModel player;
  player.money = 500;
  player.DecreaseMoney(100, CurrencyDestination::BlackMarket);
  player.DecreaseMoney(50, CurrencyDestination::Castle);
  // Cleared because the lambda points into this fixture and the seam is global.
  data::DatabaseSeams::questCounters = {};

  int usingRows = 0;
  for (const auto& row : StoredRows()) {
    if (row.Type != "Using") continue;
    ++usingRows;
    EXPECT_EQ(row.TargetID, 0);
    // Both spends have target 0, so Value2 alone keeps the two destinations in separate rows.
    EXPECT_TRUE(row.Value2 == 2 || row.Value2 == 5) << row.Value2;
  }
  EXPECT_EQ(usingRows, 2);
  // The reader adds up the destinations: 100 + 50 = 150.
  EXPECT_EQ(quests_.GetCurrentUsingQuest(Total, UsingQuestTarget::Coin), 150);
  EXPECT_EQ(quests_.GetCurrentUsingQuest(Daily, UsingQuestTarget::Coin), 150);
  EXPECT_EQ(quests_.GetCurrentUsingQuest(Total, UsingQuestTarget::Gem), 0);
  // Only the BlackMarket spend is a shop purchase. It counts twice over: its amount, 100, under
  // Coin, and one purchase under Something. The 50 spent at the Castle reaches neither.
  EXPECT_EQ(quests_.GetCurrentShopQuest(Total, ShopQuestTarget::Coin, ShopQuestAction::Buy), 100);
  EXPECT_EQ(quests_.GetCurrentShopQuest(Total, ShopQuestTarget::Something, ShopQuestAction::Buy), 1);
  EXPECT_EQ(quests_.GetCurrentShopQuest(Total, ShopQuestTarget::Coin, ShopQuestAction::Sell), 0);
}

TEST_F(QuestProgressCountersTest, AZeroShopSpendStillCountsAPurchase) {
  quests_.SaveCurrentShopQuest(ShopQuestTarget::Gem, ShopQuestAction::Buy, 0);
  EXPECT_EQ(quests_.GetCurrentShopQuest(Total, ShopQuestTarget::Something, ShopQuestAction::Buy), 1);
  EXPECT_EQ(quests_.GetCurrentShopQuest(Total, ShopQuestTarget::Gem, ShopQuestAction::Buy), 0);
  // One row counts the purchase and the other holds the amount, which is written even though it is
  // 0.
  EXPECT_EQ(StoredRows().size(), 2u);
}

TEST_F(QuestProgressCountersTest, StageWinsAndTheOtherCountersKeepOneRowPerTarget) {
  for (int i = 0; i < 3; ++i) quests_.SaveCompleteStage(24);
  // With true the reader returns the recorded wins of that stage id; with false it ignores the id
  // and returns the player's own stage number.
  EXPECT_EQ(quests_.GetCurrentCompleteStage(24, true), 3);
  EXPECT_EQ(quests_.GetCurrentCompleteStage(25, true), 0);
  EXPECT_EQ(StoredRows().back().Value2, 0);

  quests_.SaveCurrentUpgradeQuest(UpgradeQuestTarget::Castle, 1);
  quests_.SaveCurrentUpgradeQuest(UpgradeQuestTarget::Castle, 1);
  quests_.SaveCurrentUpgradeQuest(UpgradeQuestTarget::Skill, 1);
  quests_.SaveCurrentEvovleQuest(DevEvolveQuestTarget::Heroes, 1);
  quests_.SaveCurrentChestQuest(2, 10);
  quests_.SaveCurrentLuckySpinQuest(0, 1);
  EXPECT_EQ(quests_.GetCurrentUpgradeQuest(Total, UpgradeQuestTarget::Castle), 2);
  EXPECT_EQ(quests_.GetCurrentUpgradeQuest(Daily, UpgradeQuestTarget::Skill), 1);
  EXPECT_EQ(quests_.GetCurrentUpgradeQuest(Total, UpgradeQuestTarget::Items), 0);
  EXPECT_EQ(quests_.GetCurrentEvovleQuest(Total, DevEvolveQuestTarget::Heroes), 1);
  EXPECT_EQ(quests_.GetCurrentChestQuest(Daily, 2), 10);
  EXPECT_EQ(quests_.GetCurrentLuckySpinQuest(Total, 0), 1);
  // Nine saves leave six rows: stage 24, the Castle and Skill upgrades, the Heroes evolution,
  // chest 2 and spin 0. Repeats add to the row they match.
  EXPECT_EQ(StoredRows().size(), 6u);
  // Unlike the rows, the checks are not merged: every save adds an entry, in call order.
  EXPECT_EQ(windowChecks_, (std::vector<int>{1, 1, 1, 5, 5, 5, 6, 7, 10}));
}

TEST_F(QuestProgressCountersTest, TodaysReadersIgnoreRowsOfEarlierDaysWhileTotalsKeepThem) {
  quests_.SaveKillQuestData({{7, 4}});
  quests_.SaveCurrentChestQuest(1, 2);

  // Less than six hours after the day bound in SetUp, but past midnight: the calendar date
  // decides, not the time elapsed.
  auto tomorrow = StartedOn(LocalTime(2026, 5, 15, 0, 5));
  EXPECT_EQ(tomorrow.GetCurrentKillQuest(Daily, 7), 0);
  EXPECT_EQ(tomorrow.GetCurrentKillQuest(Daily, 0), 0);
  EXPECT_EQ(tomorrow.GetCurrentKillQuest(Total, 7), 4);
  EXPECT_EQ(tomorrow.GetCurrentChestQuest(Total, 1), 2);

  // The first count of the new day starts today's count from its amount.
  tomorrow.SaveKillQuestData({{7, 2}});
  EXPECT_EQ(tomorrow.GetCurrentKillQuest(Daily, 7), 2);
  // The total carries on, 4 + 2 = 6, while the daily count starts again at 2.
  EXPECT_EQ(tomorrow.GetCurrentKillQuest(Total, 7), 6);
  // The existing row is given the new date in place, so yesterday's daily count is not kept
  // anywhere in it.
  EXPECT_EQ(StoredRows()[0].DailyDate, "05/15/2026");
  EXPECT_EQ(StoredRows()[0].DailyCurrentValue, 2);
}

TEST_F(QuestProgressCountersTest, ADailyDateThatDoesNotReadIsAnotherDay) {
  quests_.SaveCurrentLuckySpinQuest(0, 3);
  // The same calendar day without the leading zero. It does not count as today, so the date must
  // be stored with two-digit months.
  quests_._questData[0]->DailyDate = "5/14/2026";
  EXPECT_FALSE(quests_.IsDatedToday(*quests_._questData[0]));
  EXPECT_EQ(quests_.GetCurrentLuckySpinQuest(Daily, 0), 0);
  quests_.SaveCurrentLuckySpinQuest(0, 1);
  // The save found no valid count for today and started over at 1; the total still grew from 3 to
  // 4.
  EXPECT_EQ(quests_.GetCurrentLuckySpinQuest(Daily, 0), 1);
  EXPECT_EQ(quests_.GetCurrentLuckySpinQuest(Total, 0), 4);
}

TEST_F(QuestProgressCountersTest, TheStageReadersUseThePlayerRow) {
  EXPECT_EQ(quests_.GetCurrentStageId(), 0);  // no player row yet
  data::PlayerDataModel player;
  player.zoneID = 3;
  player.stageID = 4;
  quests_.questPlayerRow = [&] { return &player; };
  // Stage ids run through the zones in tens: (3 - 1) * 10 + 4 = 24.
  EXPECT_EQ(quests_.GetCurrentStageId(), 24);
  EXPECT_EQ(quests_.GetCurrentCompleteStage(99, false), 4);
}

TEST(QuestProgressCountersUnboundTest, OnlyTheUpgradeCounterSwallowsAFailure) {
  QuestProgressCounters quests;
  // No database is bound here. The upgrade save absorbs the resulting failure, while the stage
  // save lets it reach the caller.
  EXPECT_NO_THROW(quests.SaveCurrentUpgradeQuest(UpgradeQuestTarget::Heroes, 1));
  EXPECT_THROW(quests.SaveCompleteStage(3), std::logic_error);
}

}  // namespace
}  // namespace game::campaign

namespace game::campaign {
namespace {

TEST(QuestProgressCountersOwnedTest, GatherAndDevelopmentCountWhatThePlayerOwns) {
  QuestProgressCounters quests;
  // With no callback bound the reader answers 0 instead of failing.
  EXPECT_EQ(quests.GetCurrentGatherQuest(GatherQuestTarget::Heroes), 0);
  quests.questMainHeroEvolutions = [] { return std::vector<int>{1, 3}; };
  quests.questAllyEvolutions = [] { return std::vector<int>{1, 2, 2, 4}; };
  quests.questTotalStar = [] { return 41; };
  EXPECT_EQ(quests.GetCurrentGatherQuest(GatherQuestTarget::Heroes), 2);
  EXPECT_EQ(quests.GetCurrentGatherQuest(GatherQuestTarget::Allies), 4);
  EXPECT_EQ(quests.GetCurrentGatherQuest(GatherQuestTarget::Stars), 41);
  // A target outside the three known ones also gives 0, unlike the development reader, which falls
  // back to the allies.
  EXPECT_EQ(quests.GetCurrentGatherQuest(static_cast<GatherQuestTarget>(3)), 0);
  // Development counts the copies at or above the tier. Of the heroes {1, 3} one reaches 3; of the
  // allies {1, 2, 2, 4} three reach 2.
  EXPECT_EQ(quests.GetCurrentDevelopmentQuest(DevEvolveQuestTarget::Heroes, 3), 1);
  EXPECT_EQ(quests.GetCurrentDevelopmentQuest(DevEvolveQuestTarget::Allies, 2), 3);
  // Tier 4 tells the two lists apart: one ally has it and no hero does.
  EXPECT_EQ(quests.GetCurrentDevelopmentQuest(static_cast<DevEvolveQuestTarget>(7), 4),
            1);  // any other: allies
}

}  // namespace
}  // namespace game::campaign

namespace game::campaign {
namespace {

using data::testing::HubTestBed;

// The readers as the player manager binds them: the stage readers on the player row, the gathering
// and development readers on the player model's hero copies.
TEST(QuestReadersOfThePlayerTest, StageReadersTakeAndKeepThePlayerModelsRowWhenTheManagerHasNone) {
  // Each reader gets its own run because the first read stores the row in the manager; a second
  // reader in the same run would no longer find it empty.
  struct Case {
    const char* reader;
    int (*read)(data::PlayerManager&);
    int expected;
  };
  const Case cases[] = {
      {"GetCurrentStageId", [](data::PlayerManager& m) { return m.GetCurrentStageId(); }, 24},
      {"GetCurrentCompleteStage", [](data::PlayerManager& m) { return m.GetCurrentCompleteStage(99, false); },
       4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reader);
    stonewatch::test::ResetGame();
    data::testing::TempGameFolders folders;
    data::GameDataManager::instance = std::make_unique<data::GameDataManager>();
    auto model = std::make_shared<data::PlayerModel>();
    model->_playerdata->zoneID = 3;
    model->_playerdata->stageID = 4;
    data::GameDataManager::instance->playerData = model;
    data::PlayerManager& manager = *data::PlayerManager::GetInstance();
    // The precondition of the case: without it the reads below would not show that the row came
    // from the model.
    ASSERT_EQ(manager._playerdata, nullptr);

    EXPECT_EQ(c.read(manager), c.expected);
    // Holding a shared pointer keeps the first row alive after the model drops it, so the later
    // comparison is against the same object.
    const std::shared_ptr<data::PlayerDataModel> taken = model->_playerdata;
    EXPECT_EQ(manager._playerdata, taken);  // kept as the manager's own row

    // Kept: a later model row does not replace it.
    model->_playerdata = std::make_shared<data::PlayerDataModel>();
    EXPECT_EQ(c.read(manager), c.expected);
    EXPECT_EQ(manager._playerdata, taken);
    stonewatch::test::ResetGame();
  }
}

TEST(QuestReadersOfThePlayerTest, AManagerWithItsOwnRowReadsThatOne) {
  stonewatch::test::ResetGame();
  data::testing::TempGameFolders folders;
  data::GameDataManager::instance = std::make_unique<data::GameDataManager>();
  data::GameDataManager::instance->playerData = std::make_shared<data::PlayerModel>();
  data::GameDataManager::instance->playerData->_playerdata->zoneID = 9;
  data::PlayerManager& manager = *data::PlayerManager::GetInstance();
  auto own = std::make_shared<data::PlayerDataModel>();
  own->zoneID = 5;
  own->stageID = 2;
  manager.SetPlayerData(own);
  // The manager's row gives (5 - 1) * 10 + 2 = 42; zone 9 of the model's row would start from 80.
  EXPECT_EQ(manager.GetCurrentStageId(), 42);
  EXPECT_EQ(manager.GetCurrentCompleteStage(1, false), 2);
  stonewatch::test::ResetGame();
}

TEST(QuestReadersOfThePlayerTest, GatheringAndDevelopmentCountTheHeroCopiesThePlayerModelHolds) {
  HubTestBed bed;
  // The rows are seeded before the managers are fetched below, so the player model is filled from
  // them.
  bed.SeedDatabase([](data::SQLiteConnection& db) {
    data::PlayerDataModel player;
    player.id = 1;
    player.name = "Aragorn";
    player.Tutorial = 9;
    player.mainHero = 1;
    player.zoneID = 1;
    player.fixBug = 1;
    db.Insert(player);
    // Main heroes 1 and 2 are content heroes; 7 is not, so its row has no copy in the model.
    for (auto [charID, tier] : {std::pair{1, 3}, std::pair{2, 1}, std::pair{7, 3}}) {
      data::MainHeroesDBModel hero;
      hero.charID = charID;
      hero.level = 1;
      hero.evolutionLevel = tier;
      db.Insert(hero);
    }
    // Two copies of ally 1, and a row of an ally the content lacks.
    for (auto [index, charID, tier] : {std::tuple{1, 1, 2}, std::tuple{2, 1, 1}, std::tuple{3, 9, 3}}) {
      data::AllyHeroesDBModel ally;
      ally.indexHero = index;
      ally.charID = charID;
      ally.level = 1;
      ally.evolutionLevel = tier;
      ally.skillLevel = "1";
      db.Insert(ally);
    }
    data::GameStageDBModel stage;
    stage.zoneID = 1;
    stage.stageID = 1;
    stage.numbStar = 3;
    db.Insert(stage);
  });
  data::PlayerModel& model = *data::GameDataManager::GetInstance()->playerData;
  data::PlayerManager& quests = *data::PlayerManager::GetInstance();
  // Three rows of each sort were stored, but only the two with content behind them became copies.
  ASSERT_EQ(model.listMainCharacter.listCharacters.size(), 2u);
  ASSERT_EQ(model.listSupportCharacter.listCharacters.size(), 2u);

  EXPECT_EQ(quests.GetCurrentGatherQuest(GatherQuestTarget::Heroes), 2);
  EXPECT_EQ(quests.GetCurrentGatherQuest(GatherQuestTarget::Allies), 2);
  EXPECT_EQ(quests.GetCurrentGatherQuest(GatherQuestTarget::Stars), 3);
  EXPECT_EQ(quests.GetCurrentGatherQuest(static_cast<GatherQuestTarget>(3)), 0);
  // Hero 1 alone counts. The row of hero 7 also has tier 3, and reading the table instead of the
  // model would give 2.
  EXPECT_EQ(quests.GetCurrentDevelopmentQuest(DevEvolveQuestTarget::Heroes, 3), 1);
  EXPECT_EQ(quests.GetCurrentDevelopmentQuest(DevEvolveQuestTarget::Heroes, 1), 2);
  // The only ally row at tier 3 is the one without content, so nothing reaches the tier.
  EXPECT_EQ(quests.GetCurrentDevelopmentQuest(DevEvolveQuestTarget::Allies, 3), 0);
  EXPECT_EQ(quests.GetCurrentDevelopmentQuest(DevEvolveQuestTarget::Allies, 2), 1);

  // A copy gained now counts at once, at the tier its copy carries (the content ally's, tier 2).
  data::AllyHeroesDBModel gained;
  // No evolution level is set on this row; the tier comes from the content ally.
  gained.indexHero = 4;
  gained.charID = 1;
  model.AddNewAllies(gained);
  EXPECT_EQ(quests.GetCurrentGatherQuest(GatherQuestTarget::Allies), 3);
  EXPECT_EQ(quests.GetCurrentDevelopmentQuest(DevEvolveQuestTarget::Allies, 2), 2);
  // Only one hero has reached tier 2, so the answer 2 can come only from the allies.
  EXPECT_EQ(quests.GetCurrentDevelopmentQuest(static_cast<DevEvolveQuestTarget>(7), 2),
            2);  // any other: allies
}

}  // namespace
}  // namespace game::campaign
