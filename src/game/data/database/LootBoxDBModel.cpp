/*
 * Maps the opening counters of loot boxes to their table, one row per id. The id has no
 * auto-increment, so the code that inserts a row must choose it.
 */
#include "game/data/database/LootBoxDBModel.h"

namespace game::data {

const TableMapping& LootBoxDBModel::Mapping() {
  static const TableMapping mapping =
      TableMapping::Of<LootBoxDBModel>("LootBoxDBModel")
          .Column("id", &LootBoxDBModel::id, columns::PrimaryKey | columns::Unique)
          .Column("numbOpen", &LootBoxDBModel::numbOpen)
          .Column("numbMediumOpen", &LootBoxDBModel::numbMediumOpen)
          .Column("numbHardOpen", &LootBoxDBModel::numbHardOpen)
          .Column("numbSuperHardOpen", &LootBoxDBModel::numbSuperHardOpen)
          .Build();
  return mapping;
}

}  // namespace game::data
