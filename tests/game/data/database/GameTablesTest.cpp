/*
 * Runs one round trip over the row classes in AllRows and compares the registry of game tables
 * with that list. RoundTrip works through the TableMapping of a class: it creates the table,
 * inserts a row built by DistinctRow, reads it back, checks the column list and then updates the
 * row. A second test pins the key names and markers of selected tables. A new row class has to be
 * added to AllRows and the expected counts raised.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <tuple>

#include "game/data/database/AllyHeroesDBModel.h"
#include "game/data/database/BlackMarketDBModel.h"
#include "game/data/database/BonusPackDBModel.h"
#include "game/data/database/BossHunterDBModel.h"
#include "game/data/database/BossHunterDetailModel.h"
#include "game/data/database/CastleDBModel.h"
#include "game/data/database/CraftDBModel.h"
#include "game/data/database/EventDBModel.h"
#include "game/data/database/GameStageDBModel.h"
#include "game/data/database/GameStatsDBModel.h"
#include "game/data/database/GameTables.h"
#include "game/data/database/ItemsDBModel.h"
#include "game/data/database/LootBoxDBModel.h"
#include "game/data/database/MainHeroesDBModel.h"
#include "game/data/database/PackSaleOffDBModel.h"
#include "game/data/database/PlayerDataModel.h"
#include "game/data/database/PlayerQuestData.h"
#include "game/data/database/PlayerSaveLoginDBModel.h"
#include "game/data/database/SQLiteConnection.h"
#include "game/data/database/SpecialOfferDBModel.h"
#include "game/data/database/ZoneDBModel.h"

namespace game::data {
namespace {

using AllRows =
    std::tuple<AllyHeroesDBModel, BlackMarketDBModel, BonusPackDBModel, BossHunterDBModel,
               BossHunterDetailModel, CastleDBModel, CraftDBModel, EventDBModel, GameStageDBModel,
               GameStatsDBModel, ItemsDBModel, LootBoxDBModel, MainHeroesDBModel, PackSaleOffDBModel,
               PlayerDataModel, PlayerQuestData, PlayerSaveLoginDBModel, SpecialOfferDBModel, ZoneDBModel>;

// A value per column that differs from every other column's and from the defaults.
nlohmann::json DistinctRow(const TableMapping& mapping) {
  nlohmann::json row = nlohmann::json::object();
  // Position of the column, counted from 1, which keeps the generated numbers apart.
  int n = 0;
  for (const auto& c : mapping.Columns()) {
    ++n;
    if (c.Type() == ColumnType::Varchar) {
      // The column name makes the text unique, and the accented letter shows that text beyond
      // ASCII survives the trip.
      row[c.Name()] = "text of " + c.Name() + " é#_";
    } else {
      // A key in column 1 becomes 41. Other integers alternate by position: column 3 gives 3007
      // and column 4 gives -4, so a swap of two columns shows up and negative numbers are covered
      // too.
      row[c.Name()] = c.IsPK() ? 40 + n : (n % 2 ? 1000 * n + 7 : -n);
    }
  }
  return row;
}

// Takes one row class through create, insert, read and update on a connection shared with the
// other classes, and records its table name in seen.
template <class T>
void RoundTrip(SQLiteConnection& db, std::set<std::string>& seen) {
  const TableMapping& mapping = T::Mapping();
  SCOPED_TRACE(mapping.TableName());
  seen.insert(mapping.TableName());
  // Compares addresses: the lookup by name must return the very mapping object the class uses, not
  // an equal one.
  EXPECT_EQ(FindGameTable(mapping.TableName()), &mapping);
  EXPECT_EQ(db.CreateTable<T>(), CreateTableResult::Created);

  T row = T();
  mapping.FromJson(DistinctRow(mapping), &row);
  ASSERT_EQ(db.Insert(row), 1);
  nlohmann::json written = mapping.ToJson(&row);  // an auto-increment key is the database's now
  auto back = db.Table<T>().First();
  EXPECT_EQ(mapping.ToJson(&back), written);

  // Every column of the table is a mapped column, in declaration order, with its type.
  auto columns = db.TableColumns(mapping.TableName());
  ASSERT_EQ(columns.size(), mapping.Columns().size());
  for (std::size_t i = 0; i < columns.size(); ++i) {
    const auto& c = mapping.Columns()[i];
    EXPECT_EQ(columns[i].first, c.Name());
    std::string type = columns[i].second;
    // SQL type names are compared without regard to case. The cast matters because tolower is
    // undefined for a negative char.
    for (auto& ch : type) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    EXPECT_EQ(type, c.Type() == ColumnType::Varchar ? "varchar" : "integer");
  }

  // A changed row writes back whole.
  mapping.FromJson(DistinctRow(mapping), &back);
  // The key keeps its value, since Update finds the row by it.
  for (const auto& c : mapping.Columns()) {
    if (!c.IsPK())
      c.SetValue(&back, c.Type() == ColumnType::Varchar ? DbValue(std::string("changed"))
                                                        : DbValue(std::int64_t{5}));
  }
  // FromJson has just put 40 + n into the key, but an auto-increment row is stored under the
  // number the database chose. Without copying that number from row, Update would match nothing
  // and return 0.
  if (mapping.PK()->IsAutoInc()) mapping.PK()->SetValue(&back, mapping.PK()->GetValue(&row));
  EXPECT_EQ(db.Update(back), 1);
  auto again = db.Table<T>().First();
  EXPECT_EQ(mapping.ToJson(&again), mapping.ToJson(&back));
  EXPECT_EQ(db.QueryJson(mapping), nlohmann::json::array({mapping.ToJson(&back)}));
}

TEST(GameTablesTest, EveryRowClassRoundTripsThroughItsTable) {
  SQLiteConnection db(":memory:");
  std::set<std::string> seen;
  // The tuple serves to carry the types; the fold over the comma operator calls RoundTrip for them
  // one after another.
  std::apply([&](auto... rows) { (RoundTrip<decltype(rows)>(db, seen), ...); }, AllRows{});
  EXPECT_EQ(seen.size(), 19u);
  std::set<std::string> listed;
  for (const auto* m : GameTables()) listed.insert(m->TableName());
  // Set equality works both ways: a class missing from GameTables fails, and so does a registered
  // table missing from AllRows.
  EXPECT_EQ(listed, seen);
  EXPECT_EQ(ShippedTables().size(), 11u);
  // The two groups add up to the full list: 11 + 8 = 19.
  EXPECT_EQ(CreatedTables().size(), 8u);
}

TEST(GameTablesTest, KeysAndMarkersAreTheOnesTheSavesRelyOn) {
  struct Case {
    const TableMapping& mapping;
    const char* key;
    bool autoInc;
    bool unique;
  };
  // Among these keys, indexHero is the one expected not to be unique, and questID and the stage id
  // are the two the database numbers itself.
  const Case cases[] = {
      {PlayerDataModel::Mapping(), "id", false, true},
      {PlayerSaveLoginDBModel::Mapping(), "id", false, true},
      {PlayerQuestData::Mapping(), "questID", true, true},
      {MainHeroesDBModel::Mapping(), "charID", false, true},
      {AllyHeroesDBModel::Mapping(), "indexHero", false, false},
      {ItemsDBModel::Mapping(), "counterID", false, true},
      {GameStageDBModel::Mapping(), "id", true, true},
      {BossHunterDetailModel::Mapping(), "bossId", false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mapping.TableName());
    // An assertion that stops the test, because the next lines dereference the key.
    ASSERT_NE(c.mapping.PK(), nullptr);
    EXPECT_EQ(c.mapping.PK()->Name(), c.key);
    EXPECT_EQ(c.mapping.PK()->IsAutoInc(), c.autoInc);
    EXPECT_EQ(c.mapping.PK()->IsUnique(), c.unique);
  }
  // The exact SQL matters: with autoincrement SQLite does not reuse the key of a deleted row,
  // which a plain integer primary key may do.
  EXPECT_EQ(PlayerQuestData::Mapping().PK()->Declaration(), "\"questID\" integer primary key autoincrement");
}

}  // namespace
}  // namespace game::data
