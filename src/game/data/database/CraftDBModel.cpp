/*
 * Ties the recipe-count fields to their columns, with id as the unique primary key, in one mapping
 * built on the first call.
 */
#include "game/data/database/CraftDBModel.h"

namespace game::data {

const TableMapping& CraftDBModel::Mapping() {
  static const TableMapping mapping =
      TableMapping::Of<CraftDBModel>("CraftDBModel")
          .Column("id", &CraftDBModel::id, columns::PrimaryKey | columns::Unique)
          .Column("craftID", &CraftDBModel::craftID)
          .Column("craftNumb", &CraftDBModel::craftNumb)
          .Build();
  return mapping;
}

}  // namespace game::data
