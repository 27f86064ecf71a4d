/*
 * Maps owned item stacks to their table, keyed by counterID rather than id, so rows 7 and 8 may
 * both hold item 3 as separate copies.
 */
#include "game/data/database/ItemsDBModel.h"

namespace game::data {

const TableMapping& ItemsDBModel::Mapping() {
  static const TableMapping mapping =
      TableMapping::Of<ItemsDBModel>("ItemsDBModel")
          .Column("counterID", &ItemsDBModel::counterID, columns::PrimaryKey | columns::Unique)
          .Column("id", &ItemsDBModel::id)
          .Column("level", &ItemsDBModel::level)
          .Column("numb", &ItemsDBModel::numb)
          .Column("equip", &ItemsDBModel::equip)
          .Build();
  return mapping;
}

}  // namespace game::data
