#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/test/TestHost.h"
#include "game/data/GameDataManager.h"
#include "game/data/GameStageManager.h"
#include "game/data/PlayerManager.h"
#include "game/data/database/CraftDBModel.h"
#include "game/data/database/DatabaseTestSupport.h"
#include "game/online/SaveGameTavrelManager.h"
#include "support/GameTest.h"

namespace game::data {
namespace {

class GameStageManagerTest : public stonewatch::test::GameTest {
 protected:
  void SetUp() override {
    players_ = PlayerManager::GetInstance();
    player_ = std::make_shared<PlayerDataModel>();
    player_->id = 1;
    player_->zoneID = 1;
    player_->stamina = 40;
    players_->SetPlayerData(player_);
  }
  // The writes still queued reach this test's database in a frame of their own.
  void TearDown() override { host_.Step(); }

  SQLiteConnection& Db() { return players_->ds->_connection; }
  void StoreStage(int zone, int stage, int stars) {
    GameStageDBModel row;
    row.zoneID = zone;
    row.stageID = stage;
    row.numbStar = stars;
    Db().Insert(row);
  }
  void StoreZone(int id, int zone, int stage) {
    ZoneDBModel row;
    row.id = id;
    row.zoneID = zone;
    row.stageID = stage;
    Db().Insert(row);
  }
  std::vector<ZoneDBModel> Zones() {
    return Db().Table<ZoneDBModel>().Where(&ZoneDBModel::zoneID, 2).ToList();
  }
  /// The level index of a campaign whose zones 1 to `zones` each list stages 1 to 10.
  void LevelIndex(int zones) {
    GameDataManager::instance = std::make_unique<GameDataManager>();
    auto& entries = GameDataManager::instance->_listLevelSave->listLevelSaveModel;
    for (int zone = 1; zone <= zones; ++zone) {
      for (int stage = 1; stage <= 10; ++stage) {
        auto entry = std::make_shared<LevelSaveModel>();
        entry->zoneID = zone;
        entry->id = stage;
        entries.push_back(entry);
      }
    }
  }

  engine::TestHost host_;
  testing::TempGameFolders folders_;
  PlayerManager* players_ = nullptr;
  std::shared_ptr<PlayerDataModel> player_;
};

TEST_F(GameStageManagerTest, LoadingHoldsTheRowsOfTheTenZonesAndSumsEveryStar) {
  // The packaged file may hold zone rows of its own; this test's zones are 2 and 3.
  Db().DeleteAll<ZoneDBModel>();
  StoreStage(1, 1, 3);
  StoreStage(1, 2, 2);
  StoreStage(10, 10, 1);
  StoreStage(11, 1, 3);  // no such zone: counted, never held
  StoreZone(1, 2, 4);
  StoreZone(2, 3, 0);
  GameStageManager* stages = GameStageManager::GetInstance();
  EXPECT_EQ(stages, GameStageManager::GetInstance());
  EXPECT_EQ(stages->TotalStar, 9);
  EXPECT_EQ(stages->listStage1.size(), 2u);
  EXPECT_EQ(stages->listStage10.at(10)->numbStar, 1);
  EXPECT_EQ(stages->GetStarOnZone(1), 5);
  EXPECT_EQ(stages->GetStarOnZone(11), 0);
  EXPECT_EQ(stages->GetStarOnZone(0), 0);
  EXPECT_EQ(stages->listZoneID.at(2)->stageID, 4);
  EXPECT_EQ(stages->curZonePlay, 0);

  auto held = stages->GetGameStage(1, 2);
  EXPECT_EQ(held, stages->GetGameStage(1, 2));
  auto fresh = stages->GetGameStage(4, 7);
  EXPECT_EQ(fresh->id, 0);
  EXPECT_EQ(fresh->numbStar, 0);
  EXPECT_EQ(stages->listStage4.at(7), fresh);
  auto outside = stages->GetGameStage(11, 1);
  EXPECT_NE(outside, stages->GetGameStage(11, 1));  // a zone past the campaign is never held
  EXPECT_EQ(Db().Table<GameStageDBModel>().Count(), 4);
}

TEST_F(GameStageManagerTest, AFirstWinInsertsTheStageThenMakesAndRaisesTheZoneRow) {
  Db().DeleteAll<ZoneDBModel>();
  engine::GameObject::Create("CloudSave")->AddComponent<online::SaveGameTavrelManager>();
  GameStageManager* stages = GameStageManager::GetInstance();

  auto stage = stages->GetGameStage(2, 5);
  stages->SaveGameStage(stage);  // entering the stage
  EXPECT_GT(stage->id, 0);
  EXPECT_TRUE(Zones().empty());  // the insert path does not look at the zone

  stage->dailyPlay += 1;
  stages->SaveGameStage(stage);  // the win counts the play: the zone row is made, whatever the stars
  ASSERT_EQ(Zones().size(), 1u);
  EXPECT_EQ(Zones()[0].stageID, 5);
  EXPECT_EQ(Zones()[0].id, 1);

  stage->numbStar = 2;
  stage->easyMode = 1;
  stages->SaveGameStage(stage);  // the better result: the zone already says 5
  EXPECT_EQ(Db().Table<GameStageDBModel>().Count(), 1);
  EXPECT_EQ(Db().Table<GameStageDBModel>().First().numbStar, 2);
  EXPECT_EQ(Db().Table<GameStageDBModel>().First().dailyPlay, 1);
  EXPECT_EQ(Zones()[0].stageID, 5);

  auto later = stages->GetGameStage(2, 8);
  stages->SaveGameStage(later);
  stages->SaveGameStage(later);  // no stars: the zone row is left alone
  EXPECT_EQ(Zones()[0].stageID, 5);
  later->numbStar = 1;
  stages->SaveGameStage(later);
  EXPECT_EQ(Zones()[0].stageID, 8);
  auto earlier = stages->GetGameStage(2, 3);
  stages->SaveGameStage(earlier);
  earlier->numbStar = 3;
  stages->SaveGameStage(earlier);  // a replay of an earlier stage never lowers the zone
  EXPECT_EQ(Zones()[0].stageID, 8);
  EXPECT_EQ(stages->GetTotalStar(2), 6);

  bool stageMarked = false, zoneMarked = false;
  for (const auto& [name, changed] : online::SaveGameTavrelManager::Instance->listTableDataName) {
    if (name == "GameStageDBModel") stageMarked = changed;
    if (name == "ZoneDBModel") zoneMarked = changed;
  }
  EXPECT_TRUE(stageMarked);
  EXPECT_TRUE(zoneMarked);
}

TEST_F(GameStageManagerTest, ASaveOfAStageWithSeveralRowsUpdatesOneOfThemInsteadOfAddingAnother) {
  StoreStage(3, 4, 1);
  StoreStage(3, 4, 0);
  GameStageManager* stages = GameStageManager::GetInstance();
  auto stage = stages->GetGameStage(3, 4);  // the later row is the one held
  stage->numbStar = 3;
  stages->SaveGameStage(stage);
  auto rows = Db().Table<GameStageDBModel>().ToList();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[1].numbStar, 3);
  EXPECT_EQ(rows[0].numbStar, 1);

  // A row made in memory for a stage that already has rows goes onto the first of them.
  stages->listStage3.clear();
  auto unheld = stages->GetGameStage(3, 4);
  unheld->dailyPlay = 2;
  stages->SaveGameStage(unheld);
  rows = Db().Table<GameStageDBModel>().ToList();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(unheld->id, rows[0].id);
  EXPECT_EQ(rows[0].dailyPlay, 2);
}

TEST_F(GameStageManagerTest, ANewZoneRowNeverTakesTheNumberOfARowAlreadyThere) {
  Db().DeleteAll<ZoneDBModel>();
  StoreZone(1, 1, 10);
  StoreZone(3, 4, 2);  // numbering with a gap: two rows held, 3 is taken
  GameStageManager* stages = GameStageManager::GetInstance();
  auto stage = stages->GetGameStage(6, 1);
  stages->SaveGameStage(stage);
  stages->SaveGameStage(stage);
  ASSERT_EQ(stages->listZoneID.count(6), 1u);
  EXPECT_EQ(stages->listZoneID.at(6)->id, 4);
  EXPECT_EQ(Db().Table<ZoneDBModel>().Count(), 3);
}

TEST_F(GameStageManagerTest, TheNextLevelAfterAZonesLastStageOpensTheNextZoneWithItsStaminaOnce) {
  LevelIndex(10);
  player_->zoneID = 3;
  player_->stageID = 9;
  GameStageManager* stages = GameStageManager::GetInstance();

  auto next = stages->GetNextLevel(4, 3);
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->zoneID, 3);
  EXPECT_EQ(next->id, 5);
  EXPECT_EQ(player_->zoneID, 3);

  next = stages->GetNextLevel(10, 3);
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->zoneID, 4);
  EXPECT_EQ(next->id, 1);
  EXPECT_EQ(player_->zoneID, 4);
  EXPECT_EQ(player_->stageID, 0);
  EXPECT_EQ(player_->stamina, 140);
  EXPECT_EQ(Db().Table<PlayerDataModel>().First().zoneID, 1);  // the player row's save is queued
  host_.Step();
  EXPECT_EQ(Db().Table<PlayerDataModel>().First().zoneID, 4);
  EXPECT_EQ(Db().Table<PlayerDataModel>().First().stamina, 140);

  EXPECT_EQ(stages->GetNextLevel(10, 3), next);
  EXPECT_EQ(player_->stamina, 140);  // no second gift

  player_->zoneID = 10;
  EXPECT_EQ(stages->GetNextLevel(10, 10), nullptr);
  EXPECT_EQ(player_->zoneID, 10);
  EXPECT_EQ(player_->stamina, 140);
}

TEST_F(GameStageManagerTest, AZoneMissingFromTheLevelIndexIsPassedOver) {
  LevelIndex(2);
  GameStageManager* stages = GameStageManager::GetInstance();
  EXPECT_EQ(stages->GetNextLevel(10, 2), nullptr);  // zones 3 to 10 list nothing
  // Every zone passed opened in turn, as the player walked through them.
  EXPECT_EQ(player_->zoneID, 10);
  EXPECT_EQ(player_->stamina, 40 + 8 * 100);
  EXPECT_EQ(stages->GetNextLevel(42, 1)->zoneID,
            2);  // a stage the index does not list: the next zone's first
}

TEST_F(GameStageManagerTest, TheStartUpCheckRepairsAPlayerRowBehindItsStageRows) {
  struct Case {
    int playerZone, playerStage;
    std::vector<std::pair<int, int>> stages;
    int zone, stage;
  } cases[] = {
      {1, 4, {{1, 10}, {2, 10}, {2, 3}}, 3, 0},  // the last stage of zone 2 entered: zone 3 is open
      {2, 7, {{1, 10}, {2, 10}}, 2, 7},          // already in that zone: left alone
      {1, 2, {{1, 10}, {3, 4}, {2, 9}}, 3, 4},
      {1, 0, {}, 1, 0},                 // no stage rows: nothing to repair from
      {4, 0, {{10, 10}}, 10, 10},       // there is no zone after the last
      {2, 0, {{12, 3}, {1, 5}}, 1, 5},  // rows outside the campaign place nobody
  };
  for (const auto& c : cases) {
    Db().DeleteAll<GameStageDBModel>();
    for (const auto& [zone, stage] : c.stages) StoreStage(zone, stage, 1);
    player_->zoneID = c.playerZone;
    player_->stageID = c.playerStage;
    GameStageManager::_instance = nullptr;
    GameStageManager::GetInstance()->CheckGameStage();
    EXPECT_EQ(player_->zoneID, c.zone) << c.playerZone << "/" << c.stages.size();
    EXPECT_EQ(player_->stageID, c.stage) << c.playerZone << "/" << c.stages.size();
  }
  EXPECT_EQ(Db().Table<PlayerDataModel>().First().zoneID, 1);  // in memory only
}

TEST_F(GameStageManagerTest, TotalsReadTheTableAfreshAndOnlyTheWholeSumIsKept) {
  StoreStage(1, 1, 3);
  StoreStage(4, 2, 2);
  GameStageManager* stages = GameStageManager::GetInstance();
  auto stage = stages->GetGameStage(4, 3);
  stage->numbStar = 1;
  stages->SaveGameStage(stage);
  EXPECT_EQ(stages->TotalStar, 5);
  EXPECT_EQ(stages->GetTotalStar(4), 3);
  EXPECT_EQ(stages->TotalStar, 5);
  EXPECT_EQ(stages->GetTotalStar(), 6);
  EXPECT_EQ(stages->TotalStar, 6);
}

TEST_F(GameStageManagerTest, AResetWipesStagesAndRecipesZeroesTheZonesAndMakesANewManager) {
  Db().DeleteAll<ZoneDBModel>();
  StoreStage(1, 1, 3);
  StoreStage(2, 1, 1);
  StoreZone(1, 1, 10);
  Db().Execute("update \"ZoneDBModel\" set \"treasureClaim\" = 2, \"numbStage\" = 4");
  CraftDBModel craft;
  craft.id = 2;
  craft.craftNumb = 3;
  Db().Insert(craft);
  GameStageManager* stages = GameStageManager::GetInstance();
  stages->ResetData();
  EXPECT_EQ(GameStageManager::_instance, nullptr);

  GameStageManager* next = GameStageManager::GetInstance();
  EXPECT_EQ(next->TotalStar, 0);
  EXPECT_TRUE(next->listStage1.empty());
  EXPECT_TRUE(next->listStage2.empty());
  EXPECT_FALSE(Db().Table<CraftDBModel>().Any());
  ASSERT_EQ(next->listZoneID.size(), 1u);
  const auto& zone = *next->listZoneID.at(1);
  EXPECT_EQ(zone.stageID, 0);
  EXPECT_EQ(zone.treasureClaim, 0);
  EXPECT_EQ(zone.numbStage, 0);
}

TEST_F(GameStageManagerTest, AResetThatFailsPartWayLeavesStagesRecipesAndZonesAsTheyWere) {
  Db().DeleteAll<ZoneDBModel>();
  StoreStage(1, 1, 3);
  StoreZone(1, 1, 10);
  CraftDBModel craft;
  craft.id = 2;
  craft.craftNumb = 3;
  Db().Insert(craft);
  GameStageManager* stages = GameStageManager::GetInstance();
  // The zone rows, zeroed last, refuse the change.
  Db().Execute("create trigger keep before update on \"ZoneDBModel\" begin select raise(abort, 'kept'); end");

  EXPECT_ANY_THROW(stages->ResetData());
  EXPECT_EQ(Db().Table<GameStageDBModel>().Count(), 1);
  EXPECT_EQ(Db().Table<CraftDBModel>().Count(), 1);
  EXPECT_EQ(Db().Table<ZoneDBModel>().First().stageID, 10);
  EXPECT_EQ(stages->listZoneID.at(1)->stageID, 10);  // the held row still shows what is stored
  EXPECT_EQ(GameStageManager::_instance.get(), stages);
}

}  // namespace
}  // namespace game::data
