/*
 * Ties zone rows to their table and picks an id for a row by querying that table.
 */
#include "game/data/database/ZoneDBModel.h"

#include <algorithm>

#include "game/data/database/DataService.h"

namespace game::data {

const TableMapping& ZoneDBModel::Mapping() {
  // Built once and kept for the whole run, since queries hold a pointer to it.
  static const TableMapping mapping =
      TableMapping::Of<ZoneDBModel>("ZoneDBModel")
          .Column("id", &ZoneDBModel::id, columns::PrimaryKey | columns::Unique)
          .Column("stageID", &ZoneDBModel::stageID)
          .Column("zoneID", &ZoneDBModel::zoneID)
          .Column("numbStage", &ZoneDBModel::numbStage)
          .Column("treasureClaim", &ZoneDBModel::treasureClaim)
          .Build();
  return mapping;
}

int ZoneDBModel::FreeId(DataService& ds, int id) {
  SQLiteConnection& connection = ds._connection;
  if (!connection.Table<ZoneDBModel>().Where(&ZoneDBModel::id, id).Any()) return id;
  // With ids 1, 2 and 5 stored, asking for 2 gives 6; the gap at 3 is not reused.
  int highest = 0;
  for (const auto& held : connection.Table<ZoneDBModel>().ToList()) highest = std::max(highest, held.id);
  return highest + 1;
}

}  // namespace game::data
