/*
 * Tests the connection layer on a fresh in-memory database per test. Tables come from the row
 * mappings, and inserts, updates, deletes, queries and JSON rows all go through them. EventLog
 * turns the connection's events into text lines, so a test can compare what was raised, and in
 * which order, with what the table holds. Other tests cover migration of older tables, nested
 * transactions, the refusal of unknown table and column names, and keeping the session key out of
 * log and error texts.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/data/database/GameStageDBModel.h"
#include "game/data/database/ItemsDBModel.h"
#include "game/data/database/PlayerDataModel.h"
#include "game/data/database/PlayerQuestData.h"
#include "game/data/database/PlayerSaveLoginDBModel.h"
#include "game/data/database/SQLiteConnection.h"
#include "game/data/database/SQLiteException.h"
#include "game/data/database/SQLiteTransaction.h"

namespace game::data {
namespace {

// Records events as lines such as "insert 1 row ItemsDBModel 2": the success flag, whether a row
// was passed, the table and the key. The handlers keep a pointer to this object, so it must stay
// in place while the connection raises events.
struct EventLog {
  std::vector<std::string> lines;
  void Watch(SQLiteConnection& db) {
    // The row pointer is noted as present or null and never dereferenced, because its type is not
    // known here.
    db.OnInsertDataListener.Subscribe([this](bool ok, const void* row, const std::string& table,
                                             const std::string& pk) {
      lines.push_back("insert " + std::to_string(ok) + " " + (row ? "row" : "null") + " " + table + " " + pk);
    });
    db.OnUpdateDataListener.Subscribe([this](bool ok, const void* row, const std::string& table,
                                             const std::string& pk) {
      lines.push_back("update " + std::to_string(ok) + " " + (row ? "row" : "null") + " " + table + " " + pk);
    });
    // A delete event passes no row; it ends with a flag for deleting the whole table.
    db.OnDeleteDataListener.Subscribe([this](bool ok, const std::string& table, const std::string& pk,
                                             bool all) {
      lines.push_back("delete " + std::to_string(ok) + " " + table + " " + pk + " " + std::to_string(all));
    });
  }
};

class SQLiteConnectionTest : public ::testing::Test {
 protected:
  // The database lives in memory and vanishes with the connection, so no test sees another's rows.
  SQLiteConnection db_{":memory:"};
};

TEST_F(SQLiteConnectionTest, AnOlderTableGainsTheMissingColumnsAndKeepsItsRows) {
  // Stands for an older save: most columns are missing and one differs from the mapping in case.
  db_.Execute(
      "create table \"PlayerDataModel\"(\"id\" integer primary key, \"money\" integer, \"NAME\" varchar)");
  db_.Execute("insert into \"PlayerDataModel\"(\"id\", \"money\", \"NAME\") values (1, 250, 'Guest 7')");

  EXPECT_EQ(db_.CreateTable<PlayerDataModel>(), CreateTableResult::Migrated);

  auto columns = db_.TableColumns("PlayerDataModel");
  // Equal sizes also show that NAME was taken as the existing name column and not added a second
  // time.
  ASSERT_EQ(columns.size(), PlayerDataModel::Mapping().Columns().size());
  // The old columns keep positions 0 to 2, so the first added one is at index 3, and the rest
  // follow in mapping order.
  EXPECT_EQ(columns[3].first, "diamond");
  EXPECT_EQ(columns.back().first, "numbAdsBossHunter");
  auto player = db_.Table<PlayerDataModel>().First();
  EXPECT_EQ(player.money, 250);
  EXPECT_EQ(player.name, "Guest 7");  // column names match without regard to case
  // The old row never had a value for the added columns; they read back as 0 and as empty text.
  EXPECT_EQ(player.diamond, 0);
  EXPECT_EQ(player.lastTimePlay, "");
  // The hand-written table had no such index, so CreateTable must have added it during the
  // migration.
  EXPECT_EQ(db_.ExecuteScalar(
                "select count(*) from sqlite_master where type = 'index' and name = 'PlayerDataModel_id'"),
            DbValue(std::int64_t{1}));
  // Running it again changes nothing.
  EXPECT_EQ(db_.CreateTable<PlayerDataModel>(), CreateTableResult::Migrated);
  EXPECT_EQ(db_.TableColumns("PlayerDataModel").size(), columns.size());
}

TEST_F(SQLiteConnectionTest, InsertsWriteTheAutoIncrementKeyBackAndRaiseTheirEvent) {
  db_.CreateTable<PlayerQuestData>();
  EventLog events;
  events.Watch(db_);
  PlayerQuestData a(campaign::QuestType::Kill, 3, -1, 12);
  PlayerQuestData b(campaign::QuestType::Shop, 1, 0, 0);
  EXPECT_EQ(db_.Insert(a), 1);
  EXPECT_EQ(db_.Insert(b), 1);
  EXPECT_EQ(a.questID, 1);
  EXPECT_EQ(b.questID, 2);
  // A null row inserts nothing, returns 0 and raises no event, which is why the log below has two
  // lines.
  EXPECT_EQ(db_.Insert(static_cast<PlayerQuestData*>(nullptr)), 0);
  EXPECT_EQ(events.lines,
            (std::vector<std::string>{"insert 1 row PlayerQuestData 1", "insert 1 row PlayerQuestData 2"}));
}

TEST_F(SQLiteConnectionTest, ADuplicateKeyFailsWithTheConstraintErrorAfterAFailedEvent) {
  db_.CreateTable<ItemsDBModel>();
  ItemsDBModel item;
  item.counterID = 4;
  // Inserted before the log starts watching, so the log holds the failed attempt alone.
  db_.Insert(item);
  EventLog events;
  events.Watch(db_);
  // Caught by hand instead of with EXPECT_THROW, because the result code is examined too.
  try {
    db_.Insert(item);
    FAIL() << "second insert with the same key succeeded";
  } catch (const SQLiteException& e) {
    // SQLite's extended codes keep the basic code in the low 8 bits. A primary key clash, for
    // example, is 1555, and 1555 & 0xff = 19, which is SQLITE_CONSTRAINT.
    EXPECT_EQ(e.Result() & 0xff, SQLITE_CONSTRAINT);
  }
  // A failed insert reports no row, table or key. The two spaces at the end are the separators
  // around the empty names.
  EXPECT_EQ(events.lines, std::vector<std::string>{"insert 0 null  "});
  // The connection is still usable afterwards.
  item.counterID = 5;
  EXPECT_EQ(db_.Insert(item), 1);
}

TEST_F(SQLiteConnectionTest, UpdateOfAMissingKeyChangesNothingButStillReportsSuccess) {
  db_.CreateTable<ItemsDBModel>();
  EventLog events;
  events.Watch(db_);
  ItemsDBModel item;
  item.counterID = 9;
  item.numb = 3;
  // The return value is the number of rows changed, while the event's flag says that the statement
  // ran. A caller who needs to know whether the row existed must look at the return value.
  EXPECT_EQ(db_.Update(item), 0);
  EXPECT_EQ(db_.Table<ItemsDBModel>().Count(), 0);
  EXPECT_EQ(events.lines, std::vector<std::string>{"update 1 row ItemsDBModel 9"});
}

TEST_F(SQLiteConnectionTest, UpdateOrInsertCountsTheRowsWithTheKey) {
  db_.CreateTable<ItemsDBModel>();
  ItemsDBModel item;
  item.counterID = 2;
  item.id = 201;
  item.numb = 1;
  EventLog events;
  events.Watch(db_);
  db_.UpdateOrInsert(item);  // no row: insert
  item.numb = 5;
  db_.UpdateOrInsert(item);  // exactly one: update
  EXPECT_EQ(db_.Table<ItemsDBModel>().Count(), 1);
  EXPECT_EQ(db_.Table<ItemsDBModel>().First().numb, 5);
  // One event per call: the method chooses one of the two statements and does not try an update
  // before the insert.
  EXPECT_EQ(events.lines,
            (std::vector<std::string>{"insert 1 row ItemsDBModel 2", "update 1 row ItemsDBModel 2"}));
}

TEST_F(SQLiteConnectionTest, InsertOrReplaceReplacesTheRowWithTheSameKey) {
  db_.CreateTable<GameStageDBModel>();
  GameStageDBModel stage;
  stage.zoneID = 1;
  stage.stageID = 3;
  db_.Insert(stage);
  // Insert has already written the generated key into stage, so the replace below hits the same
  // row. With the key still unset, a second row would appear.
  stage.numbStar = 2;
  db_.InsertOrReplace(stage);
  auto rows = db_.Table<GameStageDBModel>().ToList();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].id, stage.id);
  EXPECT_EQ(rows[0].numbStar, 2);
}

TEST_F(SQLiteConnectionTest, DeleteAllRaisesItsEventBeforeTheRowsGo) {
  db_.CreateTable<ItemsDBModel>();
  for (int i = 1; i <= 3; ++i) {
    ItemsDBModel item;
    item.counterID = i;
    db_.Insert(item);
  }
  // Starts at -1, so a handler that never ran cannot be mistaken for an empty table.
  int rowsSeen = -1;
  // The handler queries the same connection while DeleteAll is still running. Seeing 3 rows shows
  // that a listener can still read what is about to go.
  db_.OnDeleteDataListener.Subscribe([&](bool, const std::string&, const std::string&, bool) {
    rowsSeen = db_.Table<ItemsDBModel>().Count();
  });
  EXPECT_EQ(db_.DeleteAll("ItemsDBModel"), 3);
  EXPECT_EQ(rowsSeen, 3);
  EXPECT_EQ(db_.Table<ItemsDBModel>().Count(), 0);
}

TEST_F(SQLiteConnectionTest, DeleteAllByNameAcceptsOnlyTheGamesTables) {
  db_.CreateTable<ItemsDBModel>();
  ItemsDBModel item;
  item.counterID = 1;
  db_.Insert(item);
  // A table name cannot be a bound parameter in SQL, so it is checked against the known names
  // instead. The list tries a system table, the wrong case, a name with a statement attached, an
  // empty name and an unknown one. The match is by exact case, although SQLite itself ignores case
  // in table names.
  for (const char* name :
       {"sqlite_master", "itemsdbmodel", "ItemsDBModel\"; drop table \"ItemsDBModel", "", "Foo"}) {
    SCOPED_TRACE(name);
    EXPECT_THROW(db_.DeleteAll(std::string(name)), std::invalid_argument);
  }
  // The row is still there, so none of the refused calls reached the table.
  EXPECT_EQ(db_.Table<ItemsDBModel>().Count(), 1);
}

TEST_F(SQLiteConnectionTest, QueriesNarrowByEqualitiesAndRunOnlyWhenRead) {
  db_.CreateTable<GameStageDBModel>();
  auto query =
      db_.Table<GameStageDBModel>().Where(&GameStageDBModel::zoneID, 2).Where(&GameStageDBModel::stageID, 5);
  for (int zone = 1; zone <= 3; ++zone) {
    for (int stage = 4; stage <= 6; ++stage) {
      GameStageDBModel row;
      row.zoneID = zone;
      row.stageID = stage;
      // Encodes the position in the value: zone 2, stage 5 gives 25, so the result shows which row
      // was found.
      row.numbStar = zone * 10 + stage;
      db_.Insert(row);
    }
  }
  // The query was built before the rows existed and still sees them.
  EXPECT_EQ(query.Count(), 1);
  EXPECT_EQ(query.First().numbStar, 25);
  EXPECT_EQ(db_.Table<GameStageDBModel>().Count(&GameStageDBModel::zoneID, 3), 3);
  auto zone1 = db_.Table<GameStageDBModel>().Where("zoneID", std::int64_t{1}).ToList();
  ASSERT_EQ(zone1.size(), 3u);
  EXPECT_EQ(zone1[0].stageID, 4);  // table order
  // The two lookups differ when nothing matches: FirstOrDefault returns something that tests
  // false, while First throws.
  EXPECT_FALSE(db_.Table<GameStageDBModel>().Where(&GameStageDBModel::zoneID, 9).FirstOrDefault());
  EXPECT_THROW(db_.Table<GameStageDBModel>().Where(&GameStageDBModel::zoneID, 9).First(), std::out_of_range);
  EXPECT_THROW(db_.Table<GameStageDBModel>().Where("zoneID = 1 or 1", std::int64_t{1}),
               std::invalid_argument);
}

TEST_F(SQLiteConnectionTest, TextsAreBoundValuesNeverSql) {
  db_.CreateTable<PlayerDataModel>();
  PlayerDataModel player;
  player.id = 1;
  // The quote would end an SQL string literal early if the text were pasted into a statement.
  player.name = "Robert'); drop table \"PlayerDataModel\";--";
  db_.Insert(player);
  // The text is used twice, as a stored value and as a filter, so both paths have to bind it.
  EXPECT_EQ(db_.Table<PlayerDataModel>().Where(&PlayerDataModel::name, player.name).First().name,
            player.name);
}

TEST_F(SQLiteConnectionTest, ATransactionRollsBackUnlessCommitted) {
  db_.CreateTable<ItemsDBModel>();
  {
    SQLiteTransaction tx(db_);
    ItemsDBModel item;
    item.counterID = 1;
    db_.Insert(item);
    {
      // Opened while the outer transaction is still active. Its end must undo item 2 alone and
      // leave item 1 for the outer commit.
      SQLiteTransaction inner(db_);
      item.counterID = 2;
      db_.Insert(item);
    }  // inner rolled back
    tx.Commit();
  }
  {
    // Ends its scope without Commit, so item 3 is undone and item 1 remains as the single row.
    SQLiteTransaction tx(db_);
    ItemsDBModel item;
    item.counterID = 3;
    db_.Insert(item);
  }
  auto rows = db_.Table<ItemsDBModel>().ToList();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].counterID, 1);
}

TEST_F(SQLiteConnectionTest, RowsTravelAsJsonThroughTheMappingAlone) {
  // From here to the query the row class itself is not used; the mapping supplies the table, the
  // columns and their types.
  const TableMapping& mapping = PlayerSaveLoginDBModel::Mapping();
  db_.CreateTable(mapping);
  nlohmann::json row = {
      {"id", 0}, {"login", 1}, {"sessionKey", "s3cr3t"}, {"userId", "u-17"}, {"fbId", "g42"}};
  EXPECT_EQ(db_.InsertOrReplaceJson(mapping, row), 1);
  auto rows = db_.QueryJson(mapping);
  ASSERT_EQ(rows.size(), 1u);
  nlohmann::json expected = row;
  // The JSON row left this column out, and it comes back as empty text rather than missing or
  // null.
  expected["userName"] = "";
  EXPECT_EQ(rows[0], expected);

  PlayerSaveLoginDBModel login;
  mapping.FromJson(rows[0], &login);
  EXPECT_EQ(login.userId, "u-17");
  // Types are not converted: text for an integer column is refused, both when filling a row and
  // when writing JSON to the table.
  EXPECT_THROW(mapping.FromJson(nlohmann::json{{"login", "yes"}}, &login), std::invalid_argument);
  EXPECT_THROW(db_.InsertOrReplaceJson(mapping, nlohmann::json{{"id", "zero"}}), std::invalid_argument);
}

TEST_F(SQLiteConnectionTest, TheSessionKeyNeverAppearsInALogText) {
  PlayerSaveLoginDBModel login;
  login.sessionKey = "s3cr3t";
  login.userId = "u-17";
  std::string text = PlayerSaveLoginDBModel::Mapping().ToLogText(&login);
  EXPECT_EQ(text.find("s3cr3t"), std::string::npos) << text;
  // The other columns must still be printed; an empty text would pass the check above as well.
  EXPECT_NE(text.find("u-17"), std::string::npos) << text;
  try {
    PlayerSaveLoginDBModel::Mapping().FromJson(nlohmann::json{{"sessionKey", 987654}}, &login);
    FAIL() << "a number was taken as the session key";
  } catch (const std::invalid_argument& e) {
    // The error may name the problem but must not quote the rejected value, since exception texts
    // can end up in a log.
    EXPECT_EQ(std::string(e.what()).find("987654"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace game::data
