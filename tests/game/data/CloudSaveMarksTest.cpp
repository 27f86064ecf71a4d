/*
 * Runs each listed game write against a fresh player database and compares the tables flagged in
 * SaveGameTavrelManager's listTableDataName with the expected ones. AllCases flattens MarkedWrites
 * and UnmarkedWrites into MarkCase values, and each of them becomes one parameterized test. The
 * fixture builds a returning player and hands the writes a World of references to it. The test
 * body then prepares the scene, steps a frame, snapshots the expected tables, clears the marks and
 * runs the write, so marks left by the preparation can't be taken for the write's own. A last test
 * holds the rows of MarkedWrites to kCloudSaveTables.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/test/TestHost.h"
#include "game/data/GameDataManager.h"
#include "game/data/GameStageManager.h"
#include "game/data/PlayerManager.h"
#include "game/data/PlayerModel.h"
#include "game/data/database/DatabaseTestSupport.h"
#include "game/data/database/GameTables.h"
#include "game/management/CastleManager.h"
#include "game/online/SaveGameTavrelManager.h"
#include "support/GameReset.h"

// Which writes mark which table for the cloud save. Every write of a cloud-saved table must mark it,
// or the next upload leaves the cloud copy behind and a later download brings back old data; the
// writes of the tables that are not cloud-saved, and the wipes of a full reset, mark nothing.
//
// To cover a new writer, add a `Write` to the row of the table it changes (or to `kUnmarkedWrites`).

namespace game::data {
namespace {

using online::SaveGameTavrelManager;

/// What a write works on: the run's managers, its player model and the database.
struct World {
  // These are references, so a World owns nothing: the fixture keeps the model alive beside it and
  // drops the World in TearDown, before its other members are destroyed.
  PlayerManager& players;
  GameStageManager& stages;
  PlayerModel& model;
  SQLiteConnection& db;
};

/// One game call that writes. `prepare` sets the scene (its marks are cleared before `write` runs);
/// `queued` writes reach the database, and must mark, only when the next frame runs; `alsoMarks` are
/// the other tables the same call changes.
struct Write {
  const char* name;
  bool queued;
  std::function<void(World&)> write;
  // When this is null the test also skips the frame that follows the preparation.
  std::function<void(World&)> prepare = nullptr;
  // AllCases adds the row's own table, so it need not be repeated here.
  std::vector<std::string> alsoMarks = {};
};

// One cloud-saved table with its writes. An empty list gives no test case, but the row still
// counts for the test that compares the tables with kCloudSaveTables.
struct TableWrites {
  std::string table;
  std::vector<Write> writes;
};

constexpr bool kQueued = true;
constexpr bool kAtOnce = false;

// Each call makes a new object, so a case that saves AllyRow(4) and then removes AllyRow(4) passes
// two different objects with equal values. The removal therefore has to find the stored row by its
// values and not by the pointer.
std::shared_ptr<AllyHeroesDBModel> AllyRow(int indexHero, int weapon = 0) {
  auto row = std::make_shared<AllyHeroesDBModel>();
  row->indexHero = indexHero;
  row->charID = 2;
  row->level = 1;
  row->evolutionLevel = 1;
  row->itemWeapon = weapon;
  return row;
}

// Rows from here differ only in counterID, since id stays 201; items 5 and 7 are told apart by
// that number alone.
std::shared_ptr<ItemsDBModel> ItemRow(int counterID) {
  auto row = std::make_shared<ItemsDBModel>();
  row->counterID = counterID;
  row->id = 201;
  row->numb = 1;
  return row;
}

std::shared_ptr<MainHeroesDBModel> HeroRow(int charID) {
  auto row = std::make_shared<MainHeroesDBModel>();
  row->charID = charID;
  row->level = 2;
  return row;
}

// An ally worn item 7, held by the player model, saved with its wearer.
void AllyWearingItemSeven(World& w) {
  // The same item object goes into the model's map and to SaveItems, and the ally's itemWeapon is
  // 7, the item's counterID. That link, with equip at 1, gives the removal of the ally an item to
  // take off and so a stored item row to change.
  auto item = ItemRow(7);
  item->equip = 1;
  w.model.listAllItemsDB[7] = item;
  w.players.SaveItems(item);
  w.players.SaveAllyHeroes(AllyRow(4, 7));
}

// The writes of the cloud-saved tables, one row per table in upload order.
const std::vector<TableWrites>& MarkedWrites() {
  // Built on the first call, so the order in which other static objects are set up doesn't matter.
  // The order of the rows does: it must be that of kCloudSaveTables.
  static const std::vector<TableWrites> rows = {
      {"AllyHeroesDBModel",
       {
           {"SaveAllyHeroes", kQueued, [](World& w) { w.players.SaveAllyHeroes(AllyRow(4)); }},
           {"TheRowsOwnEquipSave", kQueued, [](World&) { AllyRow(4)->EquipItem(nullptr, nullptr); }},
           {"RemoveAllyHeroes", kQueued, [](World& w) { w.players.RemoveAllyHeroes(AllyRow(4)); },
            [](World& w) { w.players.SaveAllyHeroes(AllyRow(4)); }},
           {"RenumberingOnLoad", kAtOnce, [](World& w) { w.players.GetListAllyHeroes(); },
            [](World& w) {
              // Plain SQL goes round SaveAllyHeroes and leaves a row with indexHero 0. The load in
              // the write step then has a row to renumber, which is why a mere read is listed
              // among the writes.
              w.db.Execute(
                  "insert into \"AllyHeroesDBModel\" (\"indexHero\", \"charID\", \"level\", "
                  "\"evolutionLevel\") "
                  "values (0, 2, 1, 1)");
            }},
           {"ResetAllyDataAsNew", kAtOnce, [](World& w) { w.players.ResetAllyDataAsNew(); },
            [](World& w) { w.players.SaveAllyHeroes(AllyRow(4)); }},
       }},
      {"CastleDBModel",
       {
           {"UpdateCastle", kAtOnce,
            [](World& w) {
              // A local manager that shares the players' ds, so its update lands in the same
              // database that Rows reads for the comparison.
              management::CastleManager castle;
              castle.ds = w.players.ds;
              CastleDBModel row = w.db.Table<CastleDBModel>().First();
              // The new level has to differ from the stored one, or the row stays the same and the
              // before-and-after check fails.
              row.level = 3;
              castle.UpdateCastle(row);
            }},
           {"ResetData", kAtOnce,
            [](World& w) {
              management::CastleManager castle;
              castle.ds = w.players.ds;
              // Copied from the stored row after the preparation has run, so the manager starts
              // from level 3 and rightHero1 2, the values the reset has to replace.
              castle.curCastleDBModel = std::make_shared<CastleDBModel>(w.db.Table<CastleDBModel>().First());
              castle.ResetData();
            },
            [](World& w) {
              CastleDBModel row = w.db.Table<CastleDBModel>().First();
              // Moves the row away from its starting values; resetting a castle that is already as
              // new could store an identical row, and the case would fail for want of a change.
              row.level = 3;
              row.rightHero1 = 2;
              w.db.Update(row);
            }},
       }},
      {"CraftDBModel",
       {
           {"SaveCraft", kQueued,
            [](World& w) {
              auto craft = std::make_shared<CraftDBModel>();
              craft->id = 3;
              craft->craftID = 3;
              craft->craftNumb = 1;
              w.players.SaveCraft(craft);
            }},
       }},
      {"GameStageDBModel",
       {
           {"FirstSaveOfAStage", kAtOnce,
            [](World& w) { w.stages.SaveGameStage(w.stages.GetGameStage(2, 3)); }},
           {"LaterSaveWithoutStars", kAtOnce,
            [](World& w) {
              // Only dailyPlay moves and no stars are set, so the zone row is left alone and
              // GameStageDBModel is the one mark expected. Compare AStarredSaveRaisesTheZone,
              // where the same stage marks two tables.
              auto stage = w.stages.GetGameStage(2, 3);
              stage->dailyPlay += 1;
              w.stages.SaveGameStage(stage);
            },
            [](World& w) { w.stages.SaveGameStage(w.stages.GetGameStage(2, 3)); }},
       }},
      {"ItemsDBModel",
       {
           {"SaveItems", kQueued, [](World& w) { w.players.SaveItems(ItemRow(5)); }},
           {"AddNewItems", kQueued,
            [](World& w) {
              // Enters through the player model instead of SaveItems; the row still reaches the
              // database, and the mark appears, with the next frame.
              ItemModel armour;
              armour.itemID = 201;
              armour.itemType = ItemType::Armor;
              w.model.AddNewItems(armour);
            }},
           {"RemovingAnAllyTakesOffItsItems",
            kQueued,
            [](World& w) { w.players.RemoveAllyHeroes(AllyRow(4, 7)); },
            AllyWearingItemSeven,
            {"AllyHeroesDBModel"}},
       }},
      {"MainHeroesDBModel",
       {
           {"SaveMainHeroes", kQueued, [](World& w) { w.players.SaveMainHeroes(HeroRow(1)); }},
           {"TheRowsOwnEquipSave", kQueued, [](World&) { HeroRow(1)->UnEquipItem(nullptr); }},
       }},
      {"PlayerDataModel",
       {
           {"SavePlayerData", kQueued,
            [](World& w) {
              w.players._playerdata->money += 5;
              w.players.SavePlayerData();
            }},
           {"FirstRowOfANewPlayer", kAtOnce,
            [](World& w) {
              // The preparation has emptied the table, so this player is stored as a first row and
              // must mark. The same call for a player who is already stored is in UnmarkedWrites.
              auto player = std::make_shared<PlayerDataModel>();
              player->id = 1;
              w.players.SetPlayerData(player);
            },
            [](World& w) { w.db.DeleteAll<PlayerDataModel>(); }},
           {"AQuestClaim", kQueued, [](World& w) { w.players.AddQuestClaimList(3, 2); }},
       }},
      {"PlayerQuestData",
       {
           {"SaveKillQuestData", kAtOnce,
            [](World& w) {
              // The map needs an entry: an empty one is listed in UnmarkedWrites as a call that
              // marks nothing.
              w.players.SaveKillQuestData({{3, 2}});
            }},
           {"SaveCompleteStage", kAtOnce, [](World& w) { w.players.SaveCompleteStage(12); }},
           {"ASecondCountOnTheSameRow", kAtOnce, [](World& w) { w.players.SaveCompleteStage(12); },
            [](World& w) { w.players.SaveCompleteStage(12); }},
           {"SaveCurrentUsingQuest", kAtOnce,
            [](World& w) {
              w.players.SaveCurrentUsingQuest(campaign::UsingQuestTarget::Coin, CurrencyDestination::Castle,
                                              50);
            }},
           {"ACoinSpend", kAtOnce,
            [](World& w) { w.players._playerdata->DecreaseMoney(30, CurrencyDestination::Shop); },
            [](World& w) { w.players._playerdata->money = 100; }},
           {"SaveCurrentShopQuest", kAtOnce,
            [](World& w) {
              w.players.SaveCurrentShopQuest(campaign::ShopQuestTarget::Gem, campaign::ShopQuestAction::Buy,
                                             10);
            }},
           {"SaveCurrentUpgradeQuest", kAtOnce,
            [](World& w) { w.players.SaveCurrentUpgradeQuest(campaign::UpgradeQuestTarget::Items, 1); }},
           {"SaveCurrentEvovleQuest", kAtOnce,
            [](World& w) { w.players.SaveCurrentEvovleQuest(campaign::DevEvolveQuestTarget::Heroes, 1); }},
           {"SaveCurrentChestQuest", kAtOnce, [](World& w) { w.players.SaveCurrentChestQuest(2, 1); }},
           {"SaveCurrentLuckySpinQuest", kAtOnce,
            [](World& w) { w.players.SaveCurrentLuckySpinQuest(0, 1); }},
           {"ResetQuestAsNew", kAtOnce, [](World& w) { w.players.ResetQuestAsNew(); },
            [](World& w) { w.players.SaveCompleteStage(12); }},
       }},
      {"ZoneDBModel",
       {
           {"AStarredSaveRaisesTheZone",
            kAtOnce,
            [](World& w) {
              // Two stars make this save change the stage row and the zone row together, hence the
              // extra table in alsoMarks. The preparation has saved the stage without stars, so
              // the stars are what is new.
              auto stage = w.stages.GetGameStage(2, 3);
              stage->numbStar = 2;
              w.stages.SaveGameStage(stage);
            },
            [](World& w) { w.stages.SaveGameStage(w.stages.GetGameStage(2, 3)); },
            {"GameStageDBModel"}},
           {"ASaveInAZoneWithoutARow",
            kAtOnce,
            [](World& w) {
              // No stars are set here, so the zone mark comes from the missing zone row and not
              // from progress in the zone.
              auto stage = w.stages.GetGameStage(2, 3);
              stage->dailyPlay += 1;
              w.stages.SaveGameStage(stage);
            },
            [](World& w) {
              w.stages.SaveGameStage(w.stages.GetGameStage(2, 3));
              w.db.Execute("delete from \"ZoneDBModel\" where \"zoneID\" = 2");
              // The zone must go from the map in memory as well as from the table, so that neither
              // still holds zone 2 when the write runs.
              w.stages.listZoneID.erase(2);
            },
            {"GameStageDBModel"}},
           {"SaveZoneDbModel", kAtOnce,
            [](World& w) {
              // Relies on the stage manager having zone 1 in its map already; at() throws if it is
              // missing.
              auto zone = w.stages.listZoneID.at(1);
              zone->treasureClaim = 1;
              w.stages.SaveZoneDbModel(zone);
            }},
       }},
      {"BossHunterDBModel", {}},      // no game code writes the boss-hunter rows yet
      {"BossHunterDetailModel", {}},  // no game code writes the boss-hunter rows yet
  };
  return rows;
}

// Writes that never mark: the tables outside the cloud save, a returning player's row, the daily
// resets of the quest rows and the wipes of a full reset.
const std::vector<Write>& UnmarkedWrites() {
  // These cases expect an empty list of marks, so the test checks that no table is flagged but
  // does not compare any rows. The preparations give the resets and wipes stored data to work on.
  static const std::vector<Write> writes = {
      {"SaveGameStats", kQueued, [](World& w) { w.players.SaveGameStats(); }},
      {"SavePlayerSaveLoginDBModel", kQueued, [](World& w) { w.players.SavePlayerSaveLoginDBModel(); }},
      {"FirstLoginRow", kAtOnce, [](World& w) { w.players.GetPlayerSaveLoginDBModel(); },
       [](World& w) { w.db.DeleteAll<PlayerSaveLoginDBModel>(); }},
      {"FirstStatisticsRow", kAtOnce, [](World& w) { w.players.GetGameStatsDBModel(); },
       [](World& w) { w.db.DeleteAll<GameStatsDBModel>(); }},
      {"SetPlayerDataOfAStoredPlayer", kAtOnce,
       [](World& w) { w.players.SetPlayerData(w.players.GetSavePlayerDataModel()); }},
      {"AnEmptyKillMap", kAtOnce, [](World& w) { w.players.SaveKillQuestData({}); }},
      {"ResetDailyQuest", kQueued, [](World& w) { w.players.ResetDailyQuest(); },
       [](World& w) { w.players.SaveCompleteStage(12); }},
      {"ANewDayResetsTheDailyCounts", kQueued, [](World& w) { w.players.UpdateQuestDatabase(); },
       [](World& w) {
         w.players.SaveCompleteStage(12);
         // The fixture fixes the clock at 14 May 2026, so a last visit on 13 May makes
         // UpdateQuestDatabase see a new day. The count saved just before gives it something to
         // reset.
         w.players._playerdata->lastTimePlay = "05/13/2026 10:00:00";
       }},
      {"PlayerManagerResetData", kQueued, [](World& w) { w.players.ResetData(); },
       [](World& w) {
         w.players.SaveMainHeroes(HeroRow(1));
         w.players.SaveAllyHeroes(AllyRow(4));
       }},
      {"GameStageManagerResetData", kAtOnce, [](World& w) { w.stages.ResetData(); },
       [](World& w) { w.stages.SaveGameStage(w.stages.GetGameStage(2, 3)); }},
  };
  return writes;
}

// One parameter of the test. The name also becomes part of the test's name, so it must be unique
// and hold only letters, digits and underscores. The Write is a copy, independent of the list it
// came from.
struct MarkCase {
  std::string name;
  Write write;
  /// The tables the write must mark, in upload order.
  std::vector<std::string> marks;
};

// GoogleTest finds this by argument-dependent lookup; without it a failing case would be printed
// as raw bytes.
void PrintTo(const MarkCase& c, std::ostream* out) { *out << c.name; }

// Walks kCloudSaveTables and not the argument, so {ZoneDBModel, GameStageDBModel} comes back with
// the stage table first. Duplicates collapse into one entry, and a name that is not cloud-saved,
// such as a misspelt one in alsoMarks, is dropped without a message.
std::vector<std::string> InUploadOrder(std::vector<std::string> tables) {
  std::vector<std::string> ordered;
  for (std::string_view table : SaveGameTavrelManager::kCloudSaveTables)
    if (std::find(tables.begin(), tables.end(), table) != tables.end()) ordered.emplace_back(table);
  return ordered;
}

std::vector<MarkCase> AllCases() {
  std::vector<MarkCase> cases;
  for (const TableWrites& row : MarkedWrites()) {
    for (const Write& write : row.writes) {
      std::vector<std::string> marks = write.alsoMarks;
      marks.push_back(row.table);
      // The table prefix keeps names unique: TheRowsOwnEquipSave is used for both the ally and the
      // main hero table.
      cases.push_back({row.table + "_" + write.name, write, InUploadOrder(marks)});
    }
  }
  for (const Write& write : UnmarkedWrites())
    cases.push_back({std::string("Unmarked_") + write.name, write, {}});
  return cases;
}

class CloudSaveMarksTest : public ::testing::TestWithParam<MarkCase> {
 protected:
  void SetUp() override {
    // The same day as the player's lastTimePlay below, so the scene starts without a change of
    // day; the new-day case moves lastTimePlay back instead.
    engine::Clock::SetFixed(testing::LocalTime(2026, 5, 14, 18, 30));
    // Created before any player data is written, as ClearMarks and Marked reach the marks through
    // its Instance.
    engine::GameObject::Create("SaveGameTavrelManager")->AddComponent<SaveGameTavrelManager>();

    // A returning player, loaded as start-up loads one.
    PlayerManager* players = PlayerManager::GetInstance();
    auto player = std::make_shared<PlayerDataModel>();
    player->id = 1;
    player->Tutorial = 1;
    player->lastTimePlay = "05/14/2026 08:00:00";
    players->SetPlayerData(player);
    players->GetPlayerData();
    // Put in place directly and given just the player model; with no instance set, GetInstance
    // would build the whole hub from the content files.
    GameDataManager::instance = std::make_unique<GameDataManager>();
    model_ = std::make_shared<PlayerModel>();
    model_->_playerdata = player;
    GameDataManager::instance->playerData = model_;
    world_ = std::make_unique<World>(
        World{*players, *GameStageManager::GetInstance(), *model_, players->ds->_connection});
    // Lets writes queued during set-up reach the database now. A case without a preparation runs
    // no other frame before its marks are cleared, so a late write would count as its own.
    host_.Step();
  }
  void TearDown() override {
    // Runs whatever the case left queued while the managers and the database still exist.
    host_.Step();
    world_.reset();
  }

  // Sets the flags to false in place and keeps the entries, since the table names are the keys of
  // that container.
  static void ClearMarks() {
    for (auto& [name, changed] : SaveGameTavrelManager::Instance->listTableDataName) changed = false;
  }
  /// Every row of a table, as stored now.
  nlohmann::json Rows(const std::string& table) {
    // An unknown name fails the test without ending it; the null JSON returned lets the remaining
    // checks run.
    for (const TableMapping* mapping : GameTables())
      if (mapping->TableName() == table) return world_->db.QueryJson(*mapping);
    ADD_FAILURE() << "no table " << table;
    return nullptr;
  }
  // Names come in the iteration order of listTableDataName. The test compares them as a sequence
  // with marks in upload order, so where a write marks two tables both orders must agree.
  static std::vector<std::string> Marked() {
    std::vector<std::string> marked;
    for (const auto& [name, changed] : SaveGameTavrelManager::Instance->listTableDataName)
      if (changed) marked.push_back(name);
    return marked;
  }

  // First, so the game is reset before the folders and the host are made and after they are gone.
  stonewatch::test::GameReset reset_;
  testing::TempGameFolders folders_;
  engine::TestHost host_;
  std::shared_ptr<PlayerModel> model_;
  std::unique_ptr<World> world_;
};

TEST_P(CloudSaveMarksTest, MarksExactlyTheTablesItChanges) {
  const MarkCase& c = GetParam();
  if (c.write.prepare) {
    c.write.prepare(*world_);
    // Queued writes of the preparation must be stored before the snapshot, or they would show up
    // later as changes made by the case.
    host_.Step();
  }
  std::map<std::string, nlohmann::json> before;
  for (const std::string& table : c.marks) before[table] = Rows(table);
  ClearMarks();

  c.write.write(*world_);
  if (c.write.queued) {
    // Catches a mark set when the write is merely queued: an upload between the two would clear
    // nothing useful, as the database would still hold the old row.
    EXPECT_EQ(Marked(), std::vector<std::string>{}) << "marked before the write reached the database";
    host_.Step();
  }
  // Compares the whole list, so a mark too many fails just as a missing one does. A write that is
  // not queued gets no frame first and must have marked by the time it returns.
  EXPECT_EQ(Marked(), c.marks);
  // The case really writes what it claims to, so a mark it gets is a mark of a real change.
  for (const std::string& table : c.marks)
    EXPECT_NE(Rows(table), before[table]) << table << " did not change";
}

// Names each test after its case, for example
// EveryWrite/CloudSaveMarksTest.MarksExactlyTheTablesItChanges/CastleDBModel_UpdateCastle.
INSTANTIATE_TEST_SUITE_P(EveryWrite, CloudSaveMarksTest, ::testing::ValuesIn(AllCases()),
                         [](const ::testing::TestParamInfo<MarkCase>& info) { return info.param.name; });

// Compares both lists in order, so a table that is missing, extra or out of place fails. This is
// why the two boss-hunter tables have rows without writes.
TEST(CloudSaveMarksTableTest, HasARowForEveryCloudSavedTableInUploadOrder) {
  std::vector<std::string> listed;
  for (const TableWrites& row : MarkedWrites()) listed.push_back(row.table);
  std::vector<std::string> cloudSaved(SaveGameTavrelManager::kCloudSaveTables.begin(),
                                      SaveGameTavrelManager::kCloudSaveTables.end());
  EXPECT_EQ(listed, cloudSaved);
}

}  // namespace
}  // namespace game::data
