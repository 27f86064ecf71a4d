/*
 * Tests reading and replacing database tables by name for the cloud save. CloudSaveTables accepts
 * a fixed set of names and exchanges rows as JSON objects, so the tests compare its results with
 * typed reads through DataService. Replacing takes several tables in one call and must either
 * change all of them or none. Each test has its own database with the startup tables already
 * created.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "game/data/database/BossHunterDBModel.h"
#include "game/data/database/CloudSaveTables.h"
#include "game/data/database/DataService.h"
#include "game/data/database/DatabaseTestSupport.h"
#include "game/data/database/GameTables.h"
#include "game/data/database/ItemsDBModel.h"
#include "game/data/database/PlayerQuestData.h"
#include "game/data/database/PlayerSaveLoginDBModel.h"
#include "game/online/SaveGameTavrelManager.h"
#include "support/GameTest.h"

namespace game::data {
namespace {

using nlohmann::json;

class CloudSaveTablesTest : public stonewatch::test::GameTest {
 protected:
  CloudSaveTablesTest() : ds_("gamedata2.sqlite") { ds_.CreateStartupTables(); }

  void AddItem(int counterID, int id, int numb) {
    ItemsDBModel item;
    item.counterID = counterID;
    item.id = id;
    item.numb = numb;
    ds_.Insert(item);
  }

  // Declared before ds_ so that the folders exist when the database is opened and are removed only
  // after it is closed.
  testing::TempGameFolders folders_;
  DataService ds_;
};

TEST_F(CloudSaveTablesTest, TheElevenCloudTablesAndNoOtherAreKnownByName) {
  for (std::string_view name : online::SaveGameTavrelManager::kCloudSaveTables) {
    SCOPED_TRACE(std::string(name));
    EXPECT_TRUE(CloudSaveTables::Contains(name));
    // Each is a table of the game, so its rows can be read by name.
    EXPECT_NE(FindGameTable(std::string(name)), nullptr);
  }
  for (const char* name :
       {"PlayerSaveLoginDBModel", "GameStatsDBModel", "LootBoxDBModel", "", "itemsdbmodel"}) {
    // The first three are other tables, the last a known name in the wrong case: matching is
    // exact.
    SCOPED_TRACE(name);
    EXPECT_FALSE(CloudSaveTables::Contains(name));
    EXPECT_THROW(CloudSaveTables::ReadAll(ds_, name), std::invalid_argument);
  }
}

TEST_F(CloudSaveTablesTest, ReadAllGivesEveryRowInTableOrderWithEveryColumn) {
  // Drops whatever creating the tables may have put in, so that exactly the two rows below are
  // counted.
  ds_.DeleteAll<ItemsDBModel>();
  AddItem(7, 101, 1);
  AddItem(3, 102, 4);
  const CloudSaveTables::Rows rows = CloudSaveTables::ReadAll(ds_, "ItemsDBModel");
  // Table order: a whole-number key is the row's place in the table.
  ASSERT_EQ(rows.size(), 2u);
  // The row with key 3 was inserted second but comes first. level and equip were never set, yet
  // they appear with 0, so no column is left out.
  EXPECT_EQ(rows[0], (json{{"counterID", 3}, {"id", 102}, {"level", 0}, {"numb", 4}, {"equip", 0}}));
  EXPECT_EQ(rows[1]["counterID"], 7);
  std::vector<json> typed;
  for (const ItemsDBModel& item : ds_.ReadAll<ItemsDBModel>())
    typed.push_back(ItemsDBModel::Mapping().ToJson(&item));
  // Reading by name must give the same JSON as a typed read passed through the table's mapping.
  EXPECT_EQ(rows, typed);
}

TEST_F(CloudSaveTablesTest, SeveralTablesAreReplacedTogetherAndTheOthersKeepTheirRows) {
  ds_.DeleteAll<ItemsDBModel>();
  AddItem(1, 101, 1);
  AddItem(2, 102, 1);
  PlayerSaveLoginDBModel login;
  login.id = 1;
  login.fbId = "fb-1";
  ds_.Insert(login);
  const size_t questsBefore = ds_.ReadAll<PlayerQuestData>().size();

  // Three item rows go in and two come out, because key 9 is given twice: the row with id 203 and
  // numb 6 stays. Key 5 has no numb and reads back as 0. Items 1 and 2 from before must be gone,
  // since tables are replaced, not merged.
  CloudSaveTables::ReplaceAll(
      ds_, {{"ItemsDBModel",
             // The later row with key 9 replaces the earlier one; absent columns are empty.
             {json{{"counterID", 9}, {"id", 201}, {"numb", 2}}, json{{"counterID", 5}, {"id", 202}},
              json{{"counterID", 9}, {"id", 203}, {"numb", 6}}}},
            {"BossHunterDBModel", {json{{"id", 4}, {"bossID", 2}, {"star", 3}}}},
            // Keys are kept as given, also where the table numbers its own rows.
            {"PlayerQuestData", {json{{"questID", 77}, {"Type", "KillEnemy"}, {"Value1", 5}}}}});

  const std::vector<ItemsDBModel> items = ds_.ReadAll<ItemsDBModel>();
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].counterID, 5);
  EXPECT_EQ(items[0].numb, 0);
  EXPECT_EQ(items[1].counterID, 9);
  EXPECT_EQ(items[1].id, 203);
  EXPECT_EQ(items[1].numb, 6);
  const std::vector<BossHunterDBModel> bosses = ds_.ReadAll<BossHunterDBModel>();
  ASSERT_EQ(bosses.size(), 1u);
  EXPECT_EQ(bosses[0].star, 3);
  const std::vector<PlayerQuestData> quests = ds_.ReadAll<PlayerQuestData>();
  // The single row left is the given one, however many quests there were before; that number is
  // printed only on failure.
  ASSERT_EQ(quests.size(), 1u) << "before: " << questsBefore;
  EXPECT_EQ(quests[0].questID, 77);
  EXPECT_EQ(quests[0].Type, "KillEnemy");
  // Not a cloud table, not given: untouched.
  ASSERT_EQ(ds_.ReadAll<PlayerSaveLoginDBModel>().size(), 1u);
  EXPECT_EQ(ds_.ReadAll<PlayerSaveLoginDBModel>()[0].fbId, "fb-1");

  // A table given no rows ends empty.
  CloudSaveTables::ReplaceAll(ds_, {{"ItemsDBModel", {}}});
  EXPECT_TRUE(ds_.ReadAll<ItemsDBModel>().empty());
}

TEST_F(CloudSaveTablesTest, AReplacementThatCannotBeMadeWholeChangesNoTable) {
  // In each case a usable part comes before the faulty one, so a replacement that wrote as it went
  // would already have changed ItemsDBModel when the error is found. In the last case it would
  // have emptied it.
  struct Case {
    const char* name;
    std::vector<CloudSaveTables::Table> tables;
  };
  const Case cases[] = {
      {"a row of the wrong kind in the second table",
       {{"ItemsDBModel", {json{{"counterID", 9}}}}, {"BossHunterDBModel", {json{{"id", "four"}}}}}},
      {"a row that is not an object", {{"ItemsDBModel", {json{{"counterID", 9}}, json::array({1, 2})}}}},
      {"a table outside the cloud save",
       {{"ItemsDBModel", {json{{"counterID", 9}}}}, {"PlayerSaveLoginDBModel", {json{{"id", 1}}}}}},
      {"an unknown table", {{"ItemsDBModel", {}}, {"NoSuchModel", {}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both tables are reset for each case, so the outcome of one cannot hide or cause a failure in
    // the next.
    ds_.DeleteAll<ItemsDBModel>();
    AddItem(1, 101, 1);
    ds_.DeleteAll<BossHunterDBModel>();
    EXPECT_THROW(CloudSaveTables::ReplaceAll(ds_, c.tables), std::invalid_argument);
    const std::vector<ItemsDBModel> items = ds_.ReadAll<ItemsDBModel>();
    ASSERT_EQ(items.size(), 1u);
    // Key 1 is the row from before; 9 would mean that part of the failed replacement had stayed.
    EXPECT_EQ(items[0].counterID, 1);
    EXPECT_TRUE(ds_.ReadAll<BossHunterDBModel>().empty());
    // The transaction must be closed after the error as well, or the next case would start inside
    // it.
    EXPECT_FALSE(ds_.InTransaction());
  }
}

}  // namespace
}  // namespace game::data
