/*
 * Reads and replaces whole cloud-saved tables as JSON rows. Both operations turn a name into its
 * mapping through one lookup, which throws before the database is touched. Replacement then runs
 * under the service's lock, in one transaction.
 */
#include "game/data/database/CloudSaveTables.h"

#include <algorithm>
#include <mutex>
#include <stdexcept>

#include "game/data/database/DataService.h"
#include "game/data/database/GameTables.h"
#include "game/online/SaveGameTavrelManager.h"

namespace game::data {
namespace {

const TableMapping& CloudTable(const std::string& tableName) {
  // The cloud list is tested first, so a game table outside it is refused just like an unknown
  // name.
  const TableMapping* mapping = CloudSaveTables::Contains(tableName) ? FindGameTable(tableName) : nullptr;
  if (mapping == nullptr) throw std::invalid_argument("\"" + tableName + "\" is not a cloud-saved table");
  return *mapping;
}

}  // namespace

bool CloudSaveTables::Contains(std::string_view tableName) {
  const auto& names = online::SaveGameTavrelManager::kCloudSaveTables;
  return std::find(names.begin(), names.end(), tableName) != names.end();
}

CloudSaveTables::Rows CloudSaveTables::ReadAll(DataService& ds, const std::string& tableName) {
  const TableMapping& mapping = CloudTable(tableName);
  nlohmann::json rows = ds._connection.QueryJson(mapping);
  return Rows(std::make_move_iterator(rows.begin()), std::make_move_iterator(rows.end()));
}

void CloudSaveTables::ReplaceAll(DataService& ds, const std::vector<Table>& tables) {
  // Every name is checked before anything is written.
  std::vector<const TableMapping*> mappings;
  for (const auto& [name, rows] : tables) mappings.push_back(&CloudTable(name));

  // Taken before the transaction, so a rollback still runs under the lock. The mutex is not
  // recursive: the caller must not hold it already.
  std::lock_guard lock(ds);
  SQLiteTransaction transaction = ds.BeginTransaction();
  for (size_t i = 0; i < tables.size(); ++i) {
    // A table given twice ends with its last entry's rows, since the second pass deletes the
    // first's.
    ds._connection.DeleteAll(*mappings[i]);
    for (const nlohmann::json& row : tables[i].second) ds._connection.InsertOrReplaceJson(*mappings[i], row);
  }
  transaction.Commit();
}

}  // namespace game::data
