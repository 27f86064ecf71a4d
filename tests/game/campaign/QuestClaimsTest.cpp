/*
 * Checks how PlayerManager keeps quest claims and quest progress, both in memory and in the
 * database, and what a restart, a new day and a fresh start do to them. Claims and resets change
 * the manager's lists at once, while their writes are queued until the host's next Step, so tests
 * compare the stored rows before and after that step. A restart is played by clearing
 * PlayerManager::_instance, after which GetInstance builds a new manager that has to be given its
 * player data again. The clock is fixed, which makes today a known day.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/test/TestHost.h"
#include "game/campaign/QuestClaims.h"
#include "game/data/PlayerManager.h"
#include "game/data/database/DatabaseTestSupport.h"
#include "game/data/database/PlayerQuestData.h"
#include "support/GameTest.h"

namespace game::campaign {
namespace {

using data::PlayerManager;
using data::PlayerQuestData;
using data::testing::LocalTime;
using Strings = std::vector<std::string>;

// Members are destroyed in reverse order, so the temporary folders go before the host; TearDown
// runs earlier still, while both exist.
class QuestClaimsTest : public stonewatch::test::GameTest {
 protected:
  // The day set here is today for the whole fixture; the last play times and progress dates in the
  // tests are chosen around it.
  void SetUp() override { engine::Clock::SetFixed(LocalTime(2026, 5, 14, 18, 30)); }
  // The writes still queued reach this test's database in a frame of their own.
  void TearDown() override { host_.Step(); }

  /// A manager holding a player row with these claim texts and last play time.
  PlayerManager* Started(const std::string& quest, const std::string& daily,
                         const std::string& lastTimePlay = "") {
    // The manager and player_ share one row, so a test can read through player_ what the manager
    // wrote to it. SetPlayerData also splits the two claim texts into the manager's lists.
    PlayerManager* manager = PlayerManager::GetInstance();
    player_ = std::make_shared<data::PlayerDataModel>();
    player_->id = 1;
    player_->Quest = quest;
    player_->DailyQuest = daily;
    player_->lastTimePlay = lastTimePlay;
    manager->SetPlayerData(player_);
    return manager;
  }
  // Asks for the current manager on each call, so after `_instance` is cleared it follows the new
  // manager's connection.
  data::SQLiteConnection& Db() { return PlayerManager::GetInstance()->ds->_connection; }
  data::PlayerDataModel StoredPlayer() { return Db().Table<data::PlayerDataModel>().First(); }
  // Inserts straight into the table, past the manager's in-memory list, as if an earlier session
  // had left the row.
  void StoreProgress(const std::string& type, int target, int total, int today, const std::string& date) {
    PlayerQuestData row;
    row.Type = type;
    row.TargetID = target;
    row.Value1 = total;
    row.DailyCurrentValue = today;
    row.DailyDate = date;
    Db().Insert(row);
  }
  std::vector<PlayerQuestData> StoredProgress() { return Db().Table<PlayerQuestData>().ToList(); }

  engine::TestHost host_;
  data::testing::TempGameFolders folders_;
  std::shared_ptr<data::PlayerDataModel> player_;
};

// A claim's key is its two numbers joined by a dot, and keys are joined by underscores: (3, 2),
// (3, 3) and (12, 1) give 3.2_3.3_12.1. The list and the text must stay in step, and story and
// daily claims are kept apart.
TEST_F(QuestClaimsTest, ClaimsAreStoredAsJoinedKeysInClaimOrder) {
  PlayerManager* manager = Started("", "");
  manager->AddQuestClaimList(3, 2);
  EXPECT_EQ(player_->Quest, "3.2");
  manager->AddQuestClaimList(3, 3);
  manager->AddQuestClaimList(12, 1);
  EXPECT_EQ(player_->Quest, "3.2_3.3_12.1");
  EXPECT_EQ(manager->_questClaimedData, (Strings{"3.2", "3.3", "12.1"}));
  manager->AddDailyQuestClaimList(1, 1);
  EXPECT_EQ(player_->DailyQuest, "1.1");
  EXPECT_EQ(player_->Quest, "3.2_3.3_12.1");

  EXPECT_TRUE(manager->CheckQuestClaimState(false, 3, 2));
  EXPECT_FALSE(manager->CheckQuestClaimState(true, 3, 2));  // a story claim is not a daily one
  EXPECT_TRUE(manager->CheckQuestClaimState(true, 1, 1));
  EXPECT_FALSE(manager->CheckQuestClaimState(false, 3, 1));
  EXPECT_FALSE(manager->CheckQuestClaimState(false, 1, 23));  // "12.1" is not "1.21" nor "1.2"

  EXPECT_EQ(StoredPlayer().Quest, "");  // the player row's save is queued
  host_.Step();
  EXPECT_EQ(StoredPlayer().Quest, "3.2_3.3_12.1");
  EXPECT_EQ(StoredPlayer().DailyQuest, "1.1");
}

TEST_F(QuestClaimsTest, AClaimAlreadyRecordedChangesAndSavesNothing) {
  PlayerManager* manager = Started("3.2", "");
  // Lets through whatever the set-up queued before the listener is added; otherwise those writes
  // could be counted as the claim's.
  host_.Step();
  int updates = 0;
  Db().OnUpdateDataListener.Subscribe(
      [&](bool, const void*, const std::string&, const std::string&) { ++updates; });
  manager->AddQuestClaimList(3, 2);
  host_.Step();
  EXPECT_EQ(player_->Quest, "3.2");
  EXPECT_EQ(manager->_questClaimedData, (Strings{"3.2"}));
  // A repeated claim that still queued a save would show here, even with the text unchanged.
  EXPECT_EQ(updates, 0);
}

TEST_F(QuestClaimsTest, StoredTextsFillTheListsSkippingEmptyPieces) {
  struct Case {
    std::string text;
    Strings keys;
  } cases[] = {
      {"1.1_1.2_3.1", {"1.1", "1.2", "3.1"}},
      {"1.1__3.1", {"1.1", "3.1"}},
      {"_2.4_", {"2.4"}},
      {"", {}},
  };
  for (const auto& c : cases) {
    // Without this GetInstance would return the manager of the previous case. The same text goes
    // into both fields, so story and daily parsing are checked together.
    PlayerManager::_instance = nullptr;
    PlayerManager* manager = Started(c.text, c.text);
    EXPECT_EQ(manager->_questClaimedData, c.keys) << c.text;
    EXPECT_EQ(manager->_dailyQuestClaimedData, c.keys) << c.text;
  }
}

TEST_F(QuestClaimsTest, ClaimsAreReadBackAfterARestart) {
  PlayerManager* manager = Started("", "");
  manager->AddQuestClaimList(2, 1);
  manager->AddDailyQuestClaimList(5, 2);
  // The queued claims have to be written before the manager is dropped, because the next one
  // starts from the stored row.
  host_.Step();
  PlayerManager::_instance = nullptr;

  PlayerManager* next = PlayerManager::GetInstance();
  next->SetPlayerData(next->GetSavePlayerDataModel());
  EXPECT_TRUE(next->CheckQuestClaimState(false, 2, 1));
  EXPECT_TRUE(next->CheckQuestClaimState(true, 5, 2));
}

TEST_F(QuestClaimsTest, LoadingProgressRestartsTodaysCountsOnlyAfterAStartOnAnEarlierDay) {
  struct Case {
    std::string lastTimePlay;
    bool reset;
  } cases[] = {
      {"05/13/2026 23:59:00", true},   // yesterday, a minute before midnight
      {"05/14/2026 08:00:00", false},  // earlier today
      {"05/10/2026", true},            // a bare date reads as 00:00 of that day
      {"garbled", false},              // unreadable: counts as now
      {"", false},                     // no last start
  };
  for (const auto& c : cases) {
    PlayerManager::_instance = nullptr;
    Started("", "", c.lastTimePlay);
    // The database outlives the manager, so rows of the previous case would otherwise be loaded
    // along with the new ones.
    Db().DeleteAll<PlayerQuestData>();
    // Both rows carry yesterday's date in all the cases, so only the last play time can decide the
    // reset: with a start earlier today the count of 7 stays although its row is a day old.
    StoreProgress("Kill", 4, 30, 7, "05/13/2026");
    StoreProgress("Using", 0, 500, 200, "05/13/2026");
    PlayerManager* manager = PlayerManager::GetInstance();
    manager->UpdateQuestDatabase();
    ASSERT_EQ(manager->_questData.size(), 2u) << c.lastTimePlay;
    const auto& kill = *manager->_questData[0];
    EXPECT_EQ(kill.Type, "Kill");
    EXPECT_EQ(kill.Value1, 30) << c.lastTimePlay;  // totals are never touched
    EXPECT_EQ(kill.DailyCurrentValue, c.reset ? 0 : 7) << c.lastTimePlay;
    EXPECT_EQ(kill.DailyDate, c.reset ? "05/14/2026" : "05/13/2026") << c.lastTimePlay;
    EXPECT_EQ(StoredProgress()[0].DailyCurrentValue, 7) << c.lastTimePlay;  // the writes are queued
    host_.Step();
    EXPECT_EQ(StoredProgress()[0].DailyCurrentValue, c.reset ? 0 : 7) << c.lastTimePlay;
    // The second row shows that the reset goes over the whole list, not just the first entry.
    EXPECT_EQ(StoredProgress()[1].DailyCurrentValue, c.reset ? 0 : 200) << c.lastTimePlay;
    EXPECT_EQ(StoredProgress()[1].Value1, 500) << c.lastTimePlay;
  }
}

TEST_F(QuestClaimsTest, AnEmptyProgressTableLeavesTheListAsItIs) {
  PlayerManager* manager = Started("", "", "05/01/2026 10:00:00");
  // Puts one row into the in-memory list. The table is then emptied, and since the last play was
  // on an earlier day, a load that replaced the list with the empty result would show as size 0.
  manager->SaveKillQuestData({{2, 1}});
  Db().DeleteAll<PlayerQuestData>();
  manager->UpdateQuestDatabase();
  EXPECT_EQ(manager->_questData.size(), 1u);
}

TEST_F(QuestClaimsTest, ProgressIsLoadedWithThePlayerRowsAtStartUp) {
  Started("", "", "05/13/2026 09:00:00");
  StoreProgress("Kill", 1, 3, 3, "05/13/2026");
  PlayerManager* manager = PlayerManager::GetInstance();
  manager->GetPlayerData();
  ASSERT_EQ(manager->_questData.size(), 1u);
  // The last start was on an earlier day, so loading has already reset today's count while the
  // total of 3 stays.
  EXPECT_EQ(manager->GetCurrentKillQuest(QuestSequenceType::Daily, 1), 0);
  EXPECT_EQ(manager->GetCurrentKillQuest(QuestSequenceType::Complete, 1), 3);
}

TEST_F(QuestClaimsTest, TheNewDayResetClearsDailyClaimsCountsAndTodaysStatistics) {
  PlayerManager* manager = Started("3.1", "1.1_1.2", "05/14/2026 08:00:00");
  Db().DeleteAll<data::GameStatsDBModel>();
  manager->SaveKillQuestData({{6, 5}});
  manager->SaveCurrentChestQuest(2, 1);
  ASSERT_EQ(manager->_questData.size(), 2u);
  // The statistics must not be loaded yet in this test's first session; the later check that the
  // reset fetches them itself builds on a fresh manager.
  ASSERT_EQ(manager->_gameStatsDBModel, nullptr);

  // The player returns the next day; the start-up's daily check resets the daily side.
  engine::Clock::Advance(std::chrono::hours(24));
  PlayerManager::_instance = nullptr;
  PlayerManager* next = PlayerManager::GetInstance();
  next->SetPlayerData(next->GetSavePlayerDataModel());
  data::GameStatsDBModel stats;
  stats.id = 1;
  stats.todayBossKill = 2;
  stats.todayenemyKill = 40;
  stats.todayLevelPass = 3;
  stats.todayLevelHardPass = 1;
  stats.enemyKill = 900;
  Db().Insert(stats);
  // Replaces the list with copies of the stored rows. Being copies, they can only change the table
  // through the manager's own save, which the last loop checks.
  next->_questData.clear();
  for (auto& row : StoredProgress()) next->_questData.push_back(std::make_shared<PlayerQuestData>(row));
  // Empties the text alone. The list that SetPlayerData parsed from it is left for ResetDailyQuest
  // to clear.
  next->_playerdata->DailyQuest = "";
  next->ResetDailyQuest();

  EXPECT_TRUE(next->_dailyQuestClaimedData.empty());
  EXPECT_FALSE(next->CheckQuestClaimState(true, 1, 1));
  EXPECT_TRUE(next->CheckQuestClaimState(false, 3, 1));  // story claims last
  ASSERT_NE(next->_gameStatsDBModel, nullptr);           // fetched since it was not loaded
  EXPECT_EQ(next->_gameStatsDBModel->todayenemyKill, 0);
  // The table still holds 40 while the manager already shows 0: the reset's save waits for the
  // next Step.
  EXPECT_EQ(Db().Table<data::GameStatsDBModel>().First().todayenemyKill, 40);  // saved at the next frame
  host_.Step();
  auto saved = Db().Table<data::GameStatsDBModel>().First();
  EXPECT_EQ(saved.todayBossKill, 0);
  EXPECT_EQ(saved.todayenemyKill, 0);
  EXPECT_EQ(saved.todayLevelPass, 0);
  EXPECT_EQ(saved.todayLevelHardPass, 0);
  // Only the counters for today are reset; the lifetime kill count stays at 900, as does the
  // quest's total of 5 below.
  EXPECT_EQ(saved.enemyKill, 900);
  for (const auto& row : StoredProgress()) {
    EXPECT_EQ(row.DailyCurrentValue, 0) << row.Type;
    EXPECT_EQ(row.DailyDate, "05/15/2026") << row.Type;
  }
  EXPECT_EQ(StoredProgress()[0].Value1, 5);
}

// With no statistics row to reset, the manager must create one, numbered 1 and counting its first
// active day, instead of failing on the empty table.
TEST_F(QuestClaimsTest, TheNewDayResetMakesAStatisticsRowWhenTheTableIsEmpty) {
  PlayerManager* manager = Started("", "");
  Db().DeleteAll<data::GameStatsDBModel>();
  manager->ResetDailyQuest();
  host_.Step();
  auto stats = Db().Table<data::GameStatsDBModel>().ToList();
  ASSERT_EQ(stats.size(), 1u);
  EXPECT_EQ(stats[0].id, 1);
  EXPECT_EQ(stats[0].dayActive, 1);
}

TEST_F(QuestClaimsTest, AFreshStartForgetsAllProgressAndClaims) {
  PlayerManager* manager = Started("3.1", "1.1");
  manager->SaveKillQuestData({{6, 5}});
  manager->ResetQuestAsNew();
  // No Step comes before this check: unlike the queued saves, the deletion reaches the table at
  // once.
  EXPECT_FALSE(Db().Table<PlayerQuestData>().Any());
  EXPECT_TRUE(manager->_questClaimedData.empty());
  EXPECT_TRUE(manager->_dailyQuestClaimedData.empty());
  EXPECT_EQ(manager->_questData.size(), 1u);  // the in-memory rows are not touched
}

}  // namespace
}  // namespace game::campaign
