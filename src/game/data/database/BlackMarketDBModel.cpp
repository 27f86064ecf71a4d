/*
 * Ties the black market row's fields to its table columns, with id as a unique primary key.
 */
#include "game/data/database/BlackMarketDBModel.h"

namespace game::data {

const TableMapping& BlackMarketDBModel::Mapping() {
  // Built on the first call only; later calls return the same object, so callers may keep the
  // reference.
  static const TableMapping mapping =
      TableMapping::Of<BlackMarketDBModel>("BlackMarketDBModel")
          .Column("id", &BlackMarketDBModel::id, columns::PrimaryKey | columns::Unique)
          .Column("openTime", &BlackMarketDBModel::openTime)
          .Column("numbOpen", &BlackMarketDBModel::numbOpen)
          .Column("slotExpand", &BlackMarketDBModel::slotExpand)
          .Column("numbReset", &BlackMarketDBModel::numbReset)
          .Column("listItemID", &BlackMarketDBModel::listItemID)
          .Build();
  return mapping;
}

}  // namespace game::data
