/*
 * Runs DataService against a real SQLite file in a throwaway folder and checks its work on whole
 * tables: making the start-up tables, emptying a player's progress, and resetting the campaign.
 * Each test opens the service, which works on its own copy of the packaged database, stores rows
 * through it, and counts rows through the open connection. The two reset tests first drop one
 * table so that the reset throws, then check that rows in other tables are still there. They then
 * make the dropped table again and expect the same call to succeed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/data/database/AllyHeroesDBModel.h"
#include "game/data/database/BossHunterDBModel.h"
#include "game/data/database/BossHunterDetailModel.h"
#include "game/data/database/CastleDBModel.h"
#include "game/data/database/CraftDBModel.h"
#include "game/data/database/DataService.h"
#include "game/data/database/DatabaseTestSupport.h"
#include "game/data/database/GameStageDBModel.h"
#include "game/data/database/GameStatsDBModel.h"
#include "game/data/database/GameTables.h"
#include "game/data/database/ItemsDBModel.h"
#include "game/data/database/MainHeroesDBModel.h"
#include "game/data/database/PackSaleOffDBModel.h"
#include "game/data/database/PlayerDataModel.h"
#include "game/data/database/PlayerQuestData.h"
#include "game/data/database/PlayerSaveLoginDBModel.h"
#include "game/data/database/SQLiteException.h"
#include "game/data/database/ZoneDBModel.h"
#include "support/GameTest.h"

namespace game::data {
namespace {

class DataServiceTablesTest : public stonewatch::test::GameTest {
 protected:
  // Built before each test body, so the packaged database is in place when a test constructs its
  // DataService.
  testing::TempGameFolders folders_;
};

TEST_F(DataServiceTablesTest, TheStartupTablesAreMadeAndNoneIsThenMissing) {
  DataService ds("gamedata2.sqlite");
  // The packaged file ships only its own tables.
  std::string created;
  // Joins the names with ", " in the order of CreatedTables, so MissingTables must report the same
  // names in that same order.
  for (const TableMapping* mapping : CreatedTables())
    created += (created.empty() ? "" : ", ") + mapping->TableName();
  EXPECT_EQ(ds.MissingTables(), created);

  ds.CreateStartupTables();
  EXPECT_EQ(ds.MissingTables(), "");
  // CastleDBModel ships in the packaged file, so this shows that MissingTables looks for the
  // shipped tables as well as those made at start-up.
  ds._connection.DropTable<CastleDBModel>();
  EXPECT_EQ(ds.MissingTables(), "CastleDBModel");
  // Run again on a file that has them, it keeps their rows.
  PlayerDataModel player;
  player.id = 1;
  ds.Insert(player);
  ds.CreateStartupTables();
  EXPECT_EQ(ds._connection.Table<PlayerDataModel>().Count(), 1);
}

TEST_F(DataServiceTablesTest, DeletePlayerProgressEmptiesTheProgressTablesTogetherAndKeepsThePlayer) {
  DataService ds("gamedata2.sqlite");
  ds.CreateStartupTables();
  MainHeroesDBModel hero;
  hero.charID = 1;
  ds.Insert(hero);
  ItemsDBModel item;
  item.counterID = 1;
  ds.Insert(item);
  AllyHeroesDBModel ally;
  ally.indexHero = 1;
  ds.Insert(ally);
  CraftDBModel recipe;
  recipe.id = 1;
  ds.Insert(recipe);
  PlayerQuestData quest;
  ds.Insert(quest);
  GameStatsDBModel stats;
  stats.id = 1;
  ds.Insert(stats);
  PackSaleOffDBModel offer;
  offer.id = 1;
  ds.Insert(offer);
  BossHunterDBModel result;
  result.id = 1;
  ds.Insert(result);
  BossHunterDetailModel unlock;
  unlock.bossId = 1;
  ds.Insert(unlock);
  PlayerDataModel player;
  player.id = 1;
  ds.Insert(player);
  PlayerSaveLoginDBModel login;
  login.id = 1;
  ds.Insert(login);

  // A table that cannot be emptied takes the whole reset back.
  ds._connection.DropTable<BossHunterDetailModel>();
  EXPECT_THROW(ds.DeletePlayerProgress(), SQLiteException);
  // The reset had other tables to empty besides the dropped one, and their rows are back because
  // its deletes are undone as a unit.
  EXPECT_EQ(ds._connection.Table<MainHeroesDBModel>().Count(), 1);
  EXPECT_EQ(ds._connection.Table<BossHunterDBModel>().Count(), 1);
  ds.CreateStartupTables();

  ds.DeletePlayerProgress();
  EXPECT_EQ(ds._connection.Table<MainHeroesDBModel>().Count(), 0);
  EXPECT_EQ(ds._connection.Table<ItemsDBModel>().Count(), 0);
  EXPECT_EQ(ds._connection.Table<AllyHeroesDBModel>().Count(), 0);
  EXPECT_EQ(ds._connection.Table<CraftDBModel>().Count(), 0);
  EXPECT_EQ(ds._connection.Table<PlayerQuestData>().Count(), 0);
  EXPECT_EQ(ds._connection.Table<GameStatsDBModel>().Count(), 0);
  EXPECT_EQ(ds._connection.Table<PackSaleOffDBModel>().Count(), 0);
  EXPECT_EQ(ds._connection.Table<BossHunterDBModel>().Count(), 0);
  EXPECT_EQ(ds._connection.Table<BossHunterDetailModel>().Count(), 0);
  // The player row and the login row are not progress, so both outlive the reset that emptied the
  // nine tables above.
  EXPECT_EQ(ds._connection.Table<PlayerDataModel>().Count(), 1);
  EXPECT_EQ(ds._connection.Table<PlayerSaveLoginDBModel>().Count(), 1);
}

TEST_F(DataServiceTablesTest, ResetCampaignDeletesStagesAndRecipesAndWritesTheZonesTogether) {
  DataService ds("gamedata2.sqlite");
  GameStageDBModel stage;
  stage.zoneID = 1;
  stage.stageID = 2;
  stage.numbStar = 3;
  ds.Insert(stage);
  CraftDBModel recipe;
  recipe.id = 1;
  ds.Insert(recipe);
  std::vector<ZoneDBModel> zones = ds.ReadAll<ZoneDBModel>();
  ASSERT_FALSE(zones.empty());
  zones.front().stageID = 7;
  ds.Update(zones.front());
  // The file now holds 7 and the copy in memory 0, so reading 7 later means the reset wrote
  // nothing, and reading 0 means it wrote the zone.
  zones.front().stageID = 0;

  // A recipe table that cannot be emptied takes the stages back with it.
  ds._connection.DropTable<CraftDBModel>();
  EXPECT_THROW(ds.ResetCampaign(zones), SQLiteException);
  EXPECT_EQ(ds._connection.Table<GameStageDBModel>().Count(), 1);
  EXPECT_EQ(ds._connection.Table<ZoneDBModel>().Where(&ZoneDBModel::id, zones.front().id).First().stageID, 7);
  // Dropping the table lost its recipe, so the row is put in again to give the second reset
  // something to delete.
  ds._connection.CreateTable<CraftDBModel>();
  ds.Insert(recipe);

  ds.ResetCampaign({zones.front()});
  EXPECT_EQ(ds._connection.Table<GameStageDBModel>().Count(), 0);
  EXPECT_EQ(ds._connection.Table<CraftDBModel>().Count(), 0);
  EXPECT_EQ(ds._connection.Table<ZoneDBModel>().Where(&ZoneDBModel::id, zones.front().id).First().stageID, 0);
}

}  // namespace
}  // namespace game::data
