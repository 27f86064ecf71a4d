// Fuzz target: rows of the player database taken from JSON, as a cloud restore writes them back. The
// first input byte picks one of the game's tables, the rest is the row as a JSON object. The row is
// mapped onto its row class (`TableMapping::FromJson`) and written by `InsertOrReplaceJson` into an
// in-memory database holding the game's tables; whatever the database then holds must read back as
// rows. A row of the wrong shape must fail with `std::invalid_argument` or an SQLite error. A whole
// number keeps its sign on the way in and out: a stored number wider than its field saturates.

#include <cstddef>
#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <variant>

#include "FuzzSupport.h"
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

namespace {

using namespace game::data;
using stonewatch::fuzz::Fail;
using Json = nlohmann::json;

bool IsWholeNumberColumn(const TableMapping::Column& column) {
  return column.Type() == ColumnType::Integer || column.Type() == ColumnType::BigInt;
}

// A whole number of the row's JSON and the value that came of it must not lie on opposite sides of 0.
void CheckSign(const TableMapping& table, const TableMapping::Column& column, const Json& given,
               std::int64_t stored, const char* where) {
  if (!given.is_number_integer()) return;
  const bool givenNegative = !given.is_number_unsigned() && given.get<std::int64_t>() < 0;
  if (givenNegative != (stored < 0)) {
    Fail(table.TableName() + "." + column.Name() + ": " + given.dump() + " came " + where + " as " +
         std::to_string(stored));
  }
}

// Checks every whole-number column of a row object against the JSON it was made from.
void CheckRowSigns(const TableMapping& table, const Json& row, const void* object, const char* where) {
  for (const auto& column : table.Columns()) {
    const auto given = row.find(column.Name());
    if (given == row.end() || !IsWholeNumberColumn(column)) continue;
    const DbValue value = column.GetValue(object);
    if (const auto* number = std::get_if<std::int64_t>(&value))
      CheckSign(table, column, *given, *number, where);
  }
}

template <class T>
void Restore(SQLiteConnection& database, const Json& row) {
  const TableMapping& table = T::Mapping();
  T mapped = T();
  bool fits = true;
  try {
    table.FromJson(row, &mapped);
  } catch (const std::invalid_argument&) {
    fits = false;
  }
  if (fits) CheckRowSigns(table, row, &mapped, "into the row");

  try {
    database.InsertOrReplaceJson(table, row);
  } catch (const std::invalid_argument&) {
  } catch (const SQLiteException&) {
  }
  if (fits) {
    try {
      database.InsertOrReplace(mapped);
    } catch (const SQLiteException&) {
    }
  }

  // Whatever was written reads back, as rows and as JSON, without wrapping a number round.
  for (const T& stored : database.Table<T>().ToList())
    CheckRowSigns(table, row, &stored, "back from the table");
  for (const Json& stored : database.QueryJson(table)) {
    for (const auto& column : table.Columns()) {
      const auto given = row.find(column.Name());
      if (given == row.end() || !IsWholeNumberColumn(column)) continue;
      CheckSign(table, column, *given, stored.at(column.Name()).get<std::int64_t>(), "back as JSON");
    }
  }
  database.DeleteAll(table);
}

using RestoreRow = void (*)(SQLiteConnection& database, const Json& row);

template <class T>
std::pair<const TableMapping*, RestoreRow> Entry() {
  return {&T::Mapping(), &Restore<T>};
}

// The restore of each of the game's tables; a table the game gains without an entry here stops the
// run at once rather than going unfuzzed.
const std::map<const TableMapping*, RestoreRow>& Restores() {
  static const std::map<const TableMapping*, RestoreRow> restores = [] {
    std::map<const TableMapping*, RestoreRow> all = {
        Entry<GameStageDBModel>(),    Entry<ZoneDBModel>(),
        Entry<MainHeroesDBModel>(),   Entry<ItemsDBModel>(),
        Entry<CraftDBModel>(),        Entry<CastleDBModel>(),
        Entry<BlackMarketDBModel>(),  Entry<BonusPackDBModel>(),
        Entry<SpecialOfferDBModel>(), Entry<LootBoxDBModel>(),
        Entry<PlayerQuestData>(),     Entry<AllyHeroesDBModel>(),
        Entry<PlayerDataModel>(),     Entry<PlayerSaveLoginDBModel>(),
        Entry<GameStatsDBModel>(),    Entry<PackSaleOffDBModel>(),
        Entry<EventDBModel>(),        Entry<BossHunterDetailModel>(),
        Entry<BossHunterDBModel>(),
    };
    for (const TableMapping* table : GameTables()) {
      if (all.count(table) == 0) Fail("no restore for the game table " + table->TableName());
    }
    return all;
  }();
  return restores;
}

// An in-memory database with every table of the game and no rows.
SQLiteConnection& Database() {
  static SQLiteConnection database(":memory:");
  static const bool created = [] {
    for (const TableMapping* table : GameTables()) database.CreateTable(*table);
    return true;
  }();
  (void)created;
  return database;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const TableMapping* table = GameTables()[data[0] % GameTables().size()];
  // The document itself is the restore's input, not the code under test: text that is not JSON ends here.
  const Json row = Json::parse(stonewatch::fuzz::Text(data + 1, size - 1), nullptr, false);
  if (row.is_discarded()) return 0;
  Restores().at(table)(Database(), row);
  return 0;
}
