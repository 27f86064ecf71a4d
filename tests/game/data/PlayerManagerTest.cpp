/*
 * Runs the player manager against a real SQLite file in temporary folders and checks what reaches
 * the tables, and when. A test usually takes the manager singleton, changes row objects it shares
 * with the manager, asks for a save, steps the headless host and reads the table back. Saves wait
 * in a queue until that step, while loads act at once, so the place of each step decides what a
 * test sees. Clearing `_instance` stands for a restart: the next access builds a manager that
 * opens the file again. The later tests cover batches, the repair of old ally tables, the removal
 * of an ally and the reset, including writes that fail half way.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/test/TestHost.h"
#include "game/data/GameDataManager.h"
#include "game/data/PlayerManager.h"
#include "game/data/PlayerModel.h"
#include "game/data/database/BossHunterDetailModel.h"
#include "game/data/database/DatabaseTestSupport.h"
#include "game/data/database/GameTables.h"
#include "game/data/database/PlayerQuestData.h"
#include "game/online/SaveGameTavrelManager.h"
#include "support/GameTest.h"

namespace game::data {
namespace {

class PlayerManagerTest : public stonewatch::test::GameTest {
 protected:
  // gtest calls this after the members are built, so the host already exists when the clock is
  // fixed. Code that asks the engine clock during a test then gets the same moment in each run.
  void SetUp() override { engine::Clock::SetFixed(testing::LocalTime(2026, 5, 14, 18, 30)); }
  // The writes still queued reach this test's database in a frame of their own.
  void TearDown() override { host_.Step(); }

  // Asks for the manager at each call, so after `_instance` is cleared the next call builds a new
  // manager and gives the new connection. Keep no reference from before a restart or reset.
  SQLiteConnection& Db() { return PlayerManager::GetInstance()->ds->_connection; }
  /// Table names of the writes that reach the database, in the order they arrive.
  std::vector<std::string>& RecordWrites() {
    // The success flag is ignored, so the list shows attempts in order of arrival. The lambda
    // holds `this`; the frame run by TearDown may still call it, which works because `writes_` is
    // destroyed only afterwards.
    auto record = [this](bool, const void*, const std::string& table, const std::string&) {
      writes_.push_back(table);
    };
    // The subscription belongs to the present manager's connection. Deletes are not recorded, and
    // writes through a manager made later would not be either.
    Db().OnInsertDataListener.Subscribe(record);
    Db().OnUpdateDataListener.Subscribe(record);
    return writes_;
  }
  /// The cloud-save manager of the run, as the online services make it.
  online::SaveGameTavrelManager* CloudSave() {
    // A second call finds the instance set and makes no other object. The component is usable on
    // return, without a frame in between.
    if (!online::SaveGameTavrelManager::Instance)
      engine::GameObject::Create("CloudSave")->AddComponent<online::SaveGameTavrelManager>();
    return online::SaveGameTavrelManager::Instance;
  }
  // Call CloudSave() first, because the instance is used here without a null check. A table the
  // list does not name gives false, just like a listed one that is unchanged.
  static bool Marked(const std::string& table) {
    for (const auto& [name, changed] : online::SaveGameTavrelManager::Instance->listTableDataName)
      if (name == table) return changed;
    return false;
  }
  // The row is returned shared: a test that keeps the pointer can change it after the save call,
  // and the queued write takes the newer values.
  static std::shared_ptr<AllyHeroesDBModel> Ally(int index, int charID, int evolution = 1) {
    auto ally = std::make_shared<AllyHeroesDBModel>();
    ally->indexHero = index;
    ally->charID = charID;
    ally->level = 1;
    ally->evolutionLevel = evolution;
    return ally;
  }

  // Declared before `folders_`, so it is destroyed after them. That is why the queue is emptied in
  // TearDown, while the folders are still there.
  engine::TestHost host_;
  testing::TempGameFolders folders_;
  std::vector<std::string> writes_;
};

// Reading treats the tables differently: the player row is handed out empty and not stored, while
// the login and statistics rows are inserted by the first read.
TEST_F(PlayerManagerTest, AFreshDatabaseGetsItsTablesAndFirstRows) {
  PlayerManager* manager = PlayerManager::GetInstance();
  for (const TableMapping* table : GameTables())
    EXPECT_TRUE(Db().TableExists(table->TableName())) << table->TableName();
  EXPECT_EQ(manager, PlayerManager::GetInstance());

  auto player = manager->GetSavePlayerDataModel();
  EXPECT_EQ(player->id, 0);
  EXPECT_EQ(Db().Table<PlayerDataModel>().Count(), 0);  // an empty row is not inserted by reading

  auto login = manager->GetPlayerSaveLoginDBModel();
  EXPECT_EQ(Db().Table<PlayerSaveLoginDBModel>().Count(), 1);
  auto stats = manager->GetGameStatsDBModel();
  EXPECT_EQ(stats->id, 1);
  EXPECT_EQ(stats->dayActive, 1);
  EXPECT_EQ(stats->enemyKill, 0);
  EXPECT_EQ(Db().Table<GameStatsDBModel>().First().dayActive, 1);
  manager->GetGameStatsDBModel();
  EXPECT_EQ(Db().Table<GameStatsDBModel>().Count(), 1);  // the second read finds the first row

  player->id = 1;
  player->money = 300;
  manager->SetPlayerData(player);
  EXPECT_EQ(Db().Table<PlayerDataModel>().First().money, 300);  // inserted at once into an empty table
  // Only the row in memory changes. With a row already in the table SetPlayerData writes nothing,
  // so 300 stays stored even after the second call.
  player->money = 10;
  manager->SetPlayerData(player);
  EXPECT_EQ(Db().Table<PlayerDataModel>().Count(), 1);
  EXPECT_EQ(Db().Table<PlayerDataModel>().First().money, 300);
}

TEST_F(PlayerManagerTest, AFileThatLostAShippedTableIsSetAsideAndTheStartGoesOnFromThePackagedCopy) {
  {
    PlayerManager::GetInstance();
    // Start-up does not make this table again; it comes with the packaged file. Its loss is
    // therefore what sends the file aside, unlike the loss of the next one.
    Db().Execute("drop table \"GameStageDBModel\"");
    Db().Execute("drop table \"PlayerDataModel\"");  // made again at start-up
    PlayerManager::_instance = nullptr;
  }
  ::testing::internal::CaptureStderr();
  // The file is opened, checked and replaced inside this call, so the capture of stderr has to
  // begin before it.
  PlayerManager* manager = PlayerManager::GetInstance();
  const std::string log = ::testing::internal::GetCapturedStderr();
  ASSERT_NE(manager, nullptr);
  EXPECT_NE(log.find("GameStageDBModel"), std::string::npos) << log;
  EXPECT_NE(log.find("moved it to"), std::string::npos) << log;
  // The missing tables come as text; an empty text means that the copy now in use has them all.
  EXPECT_EQ(manager->ds->MissingTables(), "");
}

TEST_F(PlayerManagerTest, ATableThatCannotBeMadeDoesNotKeepTheLaterOnesFromBeingMade) {
  PlayerManager::GetInstance();
  // The first table of the creation order is taken by a view of the same name; the ones after it
  // are missing and must still be made.
  Db().Execute("drop table \"AllyHeroesDBModel\"");
  Db().Execute("drop table \"EventDBModel\"");
  Db().Execute("drop table \"BossHunterDBModel\"");
  // SQLite keeps tables and views under one set of names, so no ally table can exist beside this
  // view. The start must report it, yet go on to the tables that follow.
  Db().Execute("create view \"AllyHeroesDBModel\" as select 1 as \"indexHero\"");
  PlayerManager::_instance = nullptr;

  try {
    PlayerManager::GetInstance();
    FAIL() << "a view passed for the ally table";
  } catch (const PlayerDatabaseError& e) {
    EXPECT_NE(std::string(e.what()).find("AllyHeroesDBModel"), std::string::npos) << e.what();
  }
  EXPECT_EQ(PlayerManager::_instance, nullptr);  // the next call tries again
  // A connection of its own is needed here: Db() would ask for the manager, whose start fails
  // again as long as the view is there.
  SQLiteConnection check(folders_.DatabaseFile().string());
  EXPECT_TRUE(check.TableExists("EventDBModel"));
  EXPECT_TRUE(check.TableExists("BossHunterDBModel"));
}

TEST_F(PlayerManagerTest, AQueuedSaveThatFailsPartWayTakesBackItsWritesAndTheFrameKeepsTheOthers) {
  PlayerManager* manager = PlayerManager::GetInstance();
  auto player = std::make_shared<PlayerDataModel>();
  player->id = 1;
  manager->SetPlayerData(player);
  manager->GetPlayerData();
  host_.Step();
  // The item row is written, then its save fails.
  Db().OnInsertDataListener.Subscribe([](bool ok, const void*, const std::string& table, const std::string&) {
    // The listener is told of the insert after it succeeded, so the exception strikes when the
    // item row is already written. Only a rollback can remove it again.
    if (ok && table == "ItemsDBModel") throw std::runtime_error("the disk is full");
  });
  player->money = 77;
  // Queued before the item, so this save has finished when the failure comes and must survive it.
  manager->SavePlayerData();
  auto item = std::make_shared<ItemsDBModel>();
  item->counterID = 4;
  item->id = 201;
  manager->SaveItems(item);

  EXPECT_THROW(host_.Step(), std::runtime_error);
  // A second connection sees only what was committed. The manager's own connection would also show
  // changes of a transaction still open.
  SQLiteConnection file(folders_.DatabaseFile().string());
  EXPECT_EQ(file.Table<PlayerDataModel>().First().money, 77);
  EXPECT_FALSE(file.Table<ItemsDBModel>().Any());
}

// Saves made while a SaveBatch is alive form one unit. The first half checks nesting and an
// exception inside a nested batch, the second half a database error during the frame.
TEST_F(PlayerManagerTest, ABatchOfSavesIsWrittenTogetherOrNotAtAll) {
  PlayerManager* manager = PlayerManager::GetInstance();
  auto player = std::make_shared<PlayerDataModel>();
  player->id = 1;
  manager->SetPlayerData(player);
  manager->GetPlayerData();
  host_.Step();
  auto item = [](int counterID) {
    auto row = std::make_shared<ItemsDBModel>();
    row->counterID = counterID;
    row->id = 601;
    row->numb = 1;
    return row;
  };
  auto& writes = RecordWrites();

  {
    PlayerManager::SaveBatch batch;
    player->money = 5;
    manager->SavePlayerData();
    manager->SaveItems(item(1));
    {
      PlayerManager::SaveBatch inner;  // joins the open one
      manager->SaveAllyHeroes(Ally(1, 2));
    }
    // This batch is also nested in the open one. Leaving it by an exception drops its own save,
    // item 2, while the player, item 1 and the ally queued before it stay in the outer batch.
    try {
      PlayerManager::SaveBatch failed;
      manager->SaveItems(item(2));
      throw std::runtime_error("the grant stopped half made");
    } catch (const std::runtime_error&) {
    }
  }
  manager->SaveItems(item(3));  // after the batch: on its own again
  host_.Step();
  // Four writes: player, item 1 and ally from the batch, then item 3 on its own. Item 2 never
  // reached the database, hence two item rows.
  EXPECT_EQ(writes, (std::vector<std::string>{"PlayerDataModel", "ItemsDBModel", "AllyHeroesDBModel",
                                              "ItemsDBModel"}));
  EXPECT_EQ(Db().Table<ItemsDBModel>().Count(), 2);
  EXPECT_FALSE(Db().Table<ItemsDBModel>().Where(&ItemsDBModel::counterID, 2).Any());

  // One write of the batch fails: none of it is kept, while a save queued on its own is.
  Db().Execute(
      "create trigger \"full\" before insert on \"CraftDBModel\" begin select raise(abort, 'full'); end");
  // Queued before the batch opens, so it stands alone and has to be stored although the batch
  // behind it fails.
  manager->SaveItems(item(4));
  {
    PlayerManager::SaveBatch batch;
    player->money = 9;
    manager->SavePlayerData();
    manager->SaveItems(item(5));
    auto craft = std::make_shared<CraftDBModel>();
    craft->id = craft->craftID = 3;
    // The trigger refuses this row, the last of the batch. By then the player's 9 and item 5 have
    // been written and must be taken back.
    manager->SaveCraft(craft);
  }
  EXPECT_ANY_THROW(host_.Step());
  // This second frame must run without an exception, which shows that the failed batch is not left
  // in the queue to fail again.
  host_.Step();
  SQLiteConnection file(folders_.DatabaseFile().string());
  // The 5 comes from the first batch. The shared row in memory still says 9, since a rollback
  // concerns the file alone.
  EXPECT_EQ(file.Table<PlayerDataModel>().First().money, 5);
  EXPECT_TRUE(file.Table<ItemsDBModel>().Where(&ItemsDBModel::counterID, 4).Any());
  EXPECT_FALSE(file.Table<ItemsDBModel>().Where(&ItemsDBModel::counterID, 5).Any());
}

TEST_F(PlayerManagerTest, QueuedWritesReachTheDatabaseAtTheNextFrameInQueueOrder) {
  PlayerManager* manager = PlayerManager::GetInstance();
  auto player = std::make_shared<PlayerDataModel>();
  player->id = 1;
  manager->SetPlayerData(player);
  // Loads the statistics row too; `_gameStatsDBModel` is used below and has to be set by then.
  manager->GetPlayerData();
  CloudSave();
  // Subscribed after the first rows were inserted, so the list starts empty and holds only the
  // saves that follow.
  auto& writes = RecordWrites();

  player->money = 120;
  manager->SavePlayerData();
  auto item = std::make_shared<ItemsDBModel>();
  item->counterID = 4;
  item->id = 201;
  item->numb = 1;
  manager->SaveItems(item);
  manager->_gameStatsDBModel->enemyKill = 9;
  manager->SaveGameStats();
  auto craft = std::make_shared<CraftDBModel>();
  craft->id = 3;
  craft->craftID = 3;
  craft->craftNumb = 2;
  manager->SaveCraft(craft);
  manager->SavePlayerData();
  player->money = 150;  // changed after the calls: the writes carry the latest values

  EXPECT_TRUE(writes.empty());
  EXPECT_EQ(Db().Table<PlayerDataModel>().First().money, 0);
  EXPECT_FALSE(Db().Table<ItemsDBModel>().Any());
  // The cloud-save mark comes with the write, not with the call that queues it.
  EXPECT_FALSE(Marked("PlayerDataModel"));

  host_.Step();
  // The player appears twice because two saves of one row are not merged. Both write 150, as the
  // values are read when the write runs and not when it is queued.
  EXPECT_EQ(writes, (std::vector<std::string>{"PlayerDataModel", "ItemsDBModel", "GameStatsDBModel",
                                              "CraftDBModel", "PlayerDataModel"}));
  EXPECT_EQ(Db().Table<PlayerDataModel>().First().money, 150);
  EXPECT_EQ(Db().Table<GameStatsDBModel>().First().enemyKill, 9);
  EXPECT_EQ(Db().Table<CraftDBModel>().First().craftNumb, 2);
  EXPECT_TRUE(Marked("PlayerDataModel"));
  EXPECT_TRUE(Marked("ItemsDBModel"));
  EXPECT_TRUE(Marked("CraftDBModel"));
  EXPECT_FALSE(Marked("GameStatsDBModel"));

  // Loads act at once, before writes queued earlier in the same frame.
  manager->SaveAllyHeroes(Ally(1, 2));
  host_.Step();
  manager->SaveAllyHeroes(Ally(2, 3));
  manager->ResetAllyDataAsNew();
  EXPECT_FALSE(Db().Table<AllyHeroesDBModel>().Any());
  EXPECT_TRUE(manager->listAlliesHeroes.empty());
  host_.Step();
  EXPECT_EQ(Db().Table<AllyHeroesDBModel>().Count(), 1);  // the queued one arrives afterwards
}

TEST_F(PlayerManagerTest, UpsertsInsertANewKeyAndUpdateAKnownOne) {
  PlayerManager* manager = PlayerManager::GetInstance();
  auto item = std::make_shared<ItemsDBModel>();
  item->counterID = 11;
  item->id = 5;
  item->numb = 1;
  manager->SaveItems(item);
  host_.Step();
  item->level = 4;
  // The key is `counterID`, the number of the owned copy, not `id`. Finding 11 in the table, this
  // save updates the row instead of adding one.
  manager->SaveItems(item);
  host_.Step();
  ASSERT_EQ(Db().Table<ItemsDBModel>().Count(), 1);
  EXPECT_EQ(Db().Table<ItemsDBModel>().First().level, 4);

  auto hero = std::make_shared<MainHeroesDBModel>();
  hero->charID = 2;
  hero->level = 3;
  manager->SaveMainHeroes(hero);
  hero->level = 8;
  // Two saves of a new hero in one frame: the first inserts, and the second has to find that fresh
  // row and update it.
  manager->SaveMainHeroes(hero);
  auto ally = Ally(6, 4, 0);
  manager->SaveAllyHeroes(ally);
  host_.Step();
  EXPECT_EQ(Db().Table<MainHeroesDBModel>().Count(), 1);
  EXPECT_EQ(Db().Table<MainHeroesDBModel>().First().level, 8);
  EXPECT_EQ(Db().Table<AllyHeroesDBModel>().First().evolutionLevel, 1);  // tier 0 is saved as 1

  // A row's own save call goes through the manager too.
  hero->level = 9;
  // Even with two nulls the call queues a save of the row, which carries the level 9 set just
  // before.
  hero->EquipItem(nullptr, nullptr);
  host_.Step();
  EXPECT_EQ(Db().Table<MainHeroesDBModel>().First().level, 9);
}

TEST_F(PlayerManagerTest, ARestartReadsEveryRowBack) {
  {
    PlayerManager* manager = PlayerManager::GetInstance();
    auto player = std::make_shared<PlayerDataModel>();
    player->id = 1;
    player->name = "Guest 77";
    player->Tutorial = 2;
    player->Quest = "1.1_2.1";
    manager->SetPlayerData(player);
    manager->GetPlayerData();
    player->money = 420;
    player->zoneID = 2;
    manager->SavePlayerData();
    auto hero = std::make_shared<MainHeroesDBModel>();
    hero->charID = 1;
    hero->level = 12;
    hero->itemWeapon = 3;
    manager->SaveMainHeroes(hero);
    manager->SaveAllyHeroes(Ally(1, 7, 2));
    auto ally = Ally(2, 3);
    ally->itemArmor = 5;
    manager->SaveAllyHeroes(ally);
    // The hero above wears item 3 as its weapon and the second ally wears 5 as its armour. Nobody
    // wears 8, though all three are stored as worn.
    for (int counter : {3, 5, 8}) {
      auto item = std::make_shared<ItemsDBModel>();
      item->counterID = counter;
      item->id = counter * 10;
      item->numb = 1;
      item->equip = 1;  // only what a hero wears stays worn
      manager->SaveItems(item);
    }
    auto craft = std::make_shared<CraftDBModel>();
    craft->id = 1;
    craft->craftID = 1;
    craft->craftNumb = 4;
    manager->SaveCraft(craft);
    manager->_gameStatsDBModel->bossKill = 2;
    manager->SaveGameStats();
    // Until here the saves are only queued; they must be in the file before a new manager reads
    // it.
    host_.Step();
  }
  PlayerManager::_instance = nullptr;

  PlayerManager* manager = PlayerManager::GetInstance();
  auto player = manager->GetSavePlayerDataModel();
  EXPECT_EQ(player->name, "Guest 77");
  EXPECT_EQ(player->money, 420);
  EXPECT_EQ(player->zoneID, 2);
  manager->SetPlayerData(player);
  // The stored text is split at the underscore: "1.1_2.1" gives the two entries 1.1 and 2.1.
  EXPECT_EQ(manager->_questClaimedData, (std::vector<std::string>{"1.1", "2.1"}));
  manager->GetPlayerData();
  EXPECT_EQ(manager->_gameStatsDBModel->bossKill, 2);
  EXPECT_EQ(manager->listAlliesHeroes.size(), 2u);
  EXPECT_EQ(manager->listAlliesHeroes.at(1)->charID, 7);
  EXPECT_EQ(manager->GetNumbAlliesEpic(), 1);

  auto heroes = manager->GetListMainHeroes();
  ASSERT_EQ(heroes.count(1), 1u);
  EXPECT_EQ(heroes.at(1)->level, 12);
  // The worn mark is worked out again from the heroes' item slots, so the stored flag alone does
  // not keep item 8 worn.
  auto items = manager->GetListItemsDB();
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items.at(3)->equip, 1);  // worn by the main hero
  EXPECT_EQ(items.at(5)->equip, 1);  // worn by an ally
  EXPECT_EQ(items.at(8)->equip, 0);  // stored as worn, worn by nobody
  EXPECT_EQ(manager->listMainHeroes.size(), 1u);
  // The order counts: the ally's armour, 5, comes before the main hero's weapon, 3.
  EXPECT_EQ(manager->listItemEquip, (std::vector<int32_t>{5, 3}));
  auto crafts = manager->GetListCraft();
  ASSERT_TRUE(crafts.has_value());
  EXPECT_EQ(crafts->at(0)->craftNumb, 4);
}

TEST_F(PlayerManagerTest, EmptyTablesGiveEmptyListsAndNoRecipeListAtAll) {
  PlayerManager* manager = PlayerManager::GetInstance();
  // An empty recipe table gives no value at all, where the other loads give an empty list. Check
  // has_value() before using the result.
  EXPECT_FALSE(manager->GetListCraft().has_value());
  EXPECT_TRUE(manager->GetListItemsDB().empty());
  EXPECT_TRUE(manager->GetListAllyHeroes().empty());
  EXPECT_TRUE(manager->GetListMainHeroes().empty());
}

// Swaps the ally table for a keyless one under a running manager. GetListAllyHeroes does the
// repair, so no restart is needed after the swap.
class AllyRepairTest : public PlayerManagerTest {
 protected:
  /// An ally table from an older save: no key, so indices may repeat.
  void OldAllyTable(const std::vector<std::vector<int>>& rows) {
    Db().Execute("drop table \"AllyHeroesDBModel\"");
    Db().Execute(
        "create table \"AllyHeroesDBModel\" (\"indexHero\" integer, \"charID\" integer, \"level\" integer, "
        "\"evolutionLevel\" integer, \"items\" varchar, \"skillLevel\" varchar, \"itemWeapon\" integer, "
        "\"itemArmor\" integer, \"itemArtifact\" integer, \"skill1Level\" integer, \"skill2Level\" integer, "
        "\"skill3Level\" integer)");
    // Each entry is index, character and evolution tier, with the level fixed at 1. The order of
    // insertion matters, because the repair numbers rows in table order.
    for (const auto& r : rows)
      Db().Execute(
          "insert into \"AllyHeroesDBModel\" (\"indexHero\", \"charID\", \"level\", \"evolutionLevel\") "
          "values "
          "(?, ?, 1, ?)",
          {DbValue(std::int64_t{r[0]}), DbValue(std::int64_t{r[1]}), DbValue(std::int64_t{r[2]})});
  }
  /// (indexHero, charID, evolutionLevel) of the stored rows in index order.
  std::vector<std::vector<int>> Stored() {
    std::vector<std::vector<int>> rows;
    // Reads the table directly, because loading through the manager would itself start a repair
    // and hide what is stored.
    for (const auto& a :
         Db().Query<AllyHeroesDBModel>("select * from \"AllyHeroesDBModel\" order by \"indexHero\""))
      rows.push_back({a.indexHero, a.charID, a.evolutionLevel});
    return rows;
  }
};

TEST_F(AllyRepairTest, AllyCopiesWithoutAnIndexAreNumberedInTableOrder) {
  PlayerManager* manager = PlayerManager::GetInstance();
  // No index is above 0, so numbering starts at 1 and follows the table. The first row's tier 0 is
  // raised to 1 on the way.
  OldAllyTable({{0, 4, 0}, {0, 2, 3}, {0, 9, 1}});
  auto allies = manager->GetListAllyHeroes();
  ASSERT_EQ(allies.size(), 3u);
  EXPECT_EQ(allies.at(1)->charID, 4);
  EXPECT_EQ(allies.at(1)->evolutionLevel, 1);
  EXPECT_EQ(allies.at(2)->charID, 2);
  EXPECT_EQ(allies.at(3)->charID, 9);
  // No frame has run since the load, so the repaired rows were written at once and not queued.
  EXPECT_EQ(Stored(), (std::vector<std::vector<int>>{{1, 4, 1}, {2, 2, 3}, {3, 9, 1}}));
}

TEST_F(AllyRepairTest, ZeroAndRepeatedIndicesAreRenumberedAboveTheHighestSoNoAllyIsLost) {
  PlayerManager* manager = PlayerManager::GetInstance();
  // A zero first: numbering from 1 would collide with the copy at index 1 read later.
  OldAllyTable({{0, 4, 1}, {3, 5, 2}, {3, 6, 1}, {0, 7, 1}, {1, 8, 1}});
  auto allies = manager->GetListAllyHeroes();
  ASSERT_EQ(allies.size(), 5u);
  // The highest index is 3, so new numbers start at 4. Character 4 with index 0 gets 4; 5 is first
  // with index 3 and keeps it; 6 repeats 3 and gets 5; 7 gets 6; 8 keeps its 1.
  EXPECT_EQ(Stored(), (std::vector<std::vector<int>>{{1, 8, 1}, {3, 5, 2}, {4, 4, 1}, {5, 6, 1}, {6, 7, 1}}));

  // The rebuilt table has its key again and needs no more repair.
  EXPECT_THROW(Db().Execute("insert into \"AllyHeroesDBModel\" (\"indexHero\", \"charID\") values (3, 1)"),
               SQLiteException);
  auto again = manager->GetListAllyHeroes();
  EXPECT_EQ(again.size(), 5u);
  EXPECT_EQ(Stored().size(), 5u);
}

TEST_F(PlayerManagerTest, RemovingAnAllyTakesOffItsItemsThenDeletesItsRow) {
  PlayerManager* manager = PlayerManager::GetInstance();
  // The removal looks up worn items by their counter in the hub's player data, so a hub with a
  // player model must exist first.
  GameDataManager::instance = std::make_unique<GameDataManager>();
  auto model = std::make_shared<PlayerModel>();
  GameDataManager::instance->playerData = model;
  auto worn = std::make_shared<ItemsDBModel>();
  worn->counterID = 7;
  worn->id = 3;
  worn->numb = 1;
  worn->equip = 1;
  model->listAllItemsDB[7] = worn;
  auto copy = std::make_shared<ItemModel>();
  copy->counterID = 7;
  copy->equip = 1;
  // The item exists as a database row and as a model linked to it. Both carry a worn flag, and the
  // removal has to clear both.
  worn->_itemModel = copy;

  auto ally = Ally(4, 2);
  ally->itemWeapon = 7;
  ally->itemArmor = 99;  // not owned: passed over
  manager->SaveAllyHeroes(ally);
  manager->SaveAllyHeroes(Ally(5, 3));
  host_.Step();
  // Made only after the ally saves have run, so the mark checked below can come only from the
  // removal.
  CloudSave();

  manager->RemoveAllyHeroes(ally);
  // The removal is queued as well: both rows are still there until the next frame.
  EXPECT_EQ(Db().Table<AllyHeroesDBModel>().Count(), 2);
  host_.Step();
  EXPECT_EQ(worn->equip, 0);
  EXPECT_EQ(copy->equip, 0);
  EXPECT_EQ(Db().Table<AllyHeroesDBModel>().Count(), 1);
  EXPECT_EQ(Db().Table<AllyHeroesDBModel>().First().indexHero, 5);
  EXPECT_TRUE(Marked("AllyHeroesDBModel"));
  host_.Step();  // the item save was queued by the removal
  // The item was never saved before, so this row is an insert made by the removal, already with
  // the flag cleared.
  EXPECT_EQ(Db().Table<ItemsDBModel>().First().equip, 0);
}

TEST_F(PlayerManagerTest, AResetWipesTheOwnedDataTogetherAndMakesANewManager) {
  PlayerManager* manager = PlayerManager::GetInstance();
  auto player = std::make_shared<PlayerDataModel>();
  player->id = 1;
  player->name = "Guest 5";
  manager->SetPlayerData(player);
  manager->GetPlayerData();
  auto hero = std::make_shared<MainHeroesDBModel>();
  hero->charID = 1;
  manager->SaveMainHeroes(hero);
  manager->SaveAllyHeroes(Ally(1, 1));
  host_.Step();
  Db().Execute("insert into \"BossHunterDetailModel\" (\"bossId\") values (21)");

  manager->ResetData();
  // The wipe waits for the frame like a save does, and the old manager stays in place until it has
  // run.
  EXPECT_EQ(PlayerManager::_instance.get(), manager);  // queued
  host_.Step();
  EXPECT_EQ(PlayerManager::_instance, nullptr);
  PlayerManager* next = PlayerManager::GetInstance();
  EXPECT_NE(next->ds, nullptr);
  EXPECT_EQ(next->_playerdata, nullptr);
  EXPECT_FALSE(Db().Table<MainHeroesDBModel>().Any());
  EXPECT_FALSE(Db().Table<AllyHeroesDBModel>().Any());
  EXPECT_FALSE(Db().Table<GameStatsDBModel>().Any());
  EXPECT_FALSE(Db().Table<BossHunterDetailModel>().Any());
  // The reset leaves the player and login rows stored, although the new manager holds no player
  // data until it is set again.
  EXPECT_EQ(Db().Table<PlayerDataModel>().First().name, "Guest 5");
  EXPECT_EQ(Db().Table<PlayerSaveLoginDBModel>().Count(), 1);
}

TEST_F(PlayerManagerTest, AResetThatFailsPartWayLeavesEveryTableAsItWas) {
  PlayerManager* manager = PlayerManager::GetInstance();
  auto hero = std::make_shared<MainHeroesDBModel>();
  hero->charID = 1;
  manager->SaveMainHeroes(hero);
  host_.Step();
  Db().Execute("insert into \"BossHunterDetailModel\" (\"bossId\") values (21)");
  // The last table of the wipe refuses to lose its rows.
  Db().Execute(
      "create trigger keep before delete on \"BossHunterDetailModel\" begin select raise(abort, 'kept'); "
      "end");

  // The hero rows are deleted before the trigger stops the wipe, so their return shows that all
  // deletes share one transaction.
  manager->ResetData();
  EXPECT_ANY_THROW(host_.Step());
  EXPECT_EQ(Db().Table<MainHeroesDBModel>().Count(), 1);
  // Zero is the state from before the reset: this test never loads the player data, so no
  // statistics row was made.
  EXPECT_EQ(Db().Table<GameStatsDBModel>().Count(), 0);
  // The manager is dropped only once the wipe has succeeded; after a failure the same one stays in
  // use.
  EXPECT_EQ(PlayerManager::_instance.get(), manager);
}

TEST_F(PlayerManagerTest, LoadingThePlayerRowsKeepsTheActiveDaysAtTheLoginDay) {
  PlayerManager* manager = PlayerManager::GetInstance();
  std::string userId, sessionKey;
  // The hook is static and captures two locals by reference, so it is emptied below, before they
  // go out of scope and another test could call it.
  PlayerManager::onLoginRowLoaded = [&](const std::string& u, const std::string& s) {
    userId = u;
    sessionKey = s;
  };
  Db().Execute(
      "insert into \"PlayerSaveLoginDBModel\" (\"id\", \"userId\", \"sessionKey\") values (1, 'u9', 'k9')");
  auto player = std::make_shared<PlayerDataModel>();
  player->id = 1;
  // The statistics row made by the load starts at 1 active day. As the login day is 6, the count
  // in memory is raised to 6, while the table keeps 1.
  player->loginDay = 6;
  manager->SetPlayerData(player);
  manager->GetPlayerData();
  PlayerManager::onLoginRowLoaded = {};
  EXPECT_EQ(manager->_gameStatsDBModel->dayActive, 6);
  EXPECT_EQ(userId, "u9");
  EXPECT_EQ(sessionKey, "k9");
  EXPECT_EQ(Db().Table<GameStatsDBModel>().First().dayActive, 1);  // saved with the next statistics save
}

}  // namespace
}  // namespace game::data
