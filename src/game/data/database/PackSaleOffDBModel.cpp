/*
 * Binds the sale-off row to its table by pairing column names with field pointers, so the generic
 * database code can read and write the struct without knowing it.
 */
#include "game/data/database/PackSaleOffDBModel.h"

namespace game::data {

const TableMapping& PackSaleOffDBModel::Mapping() {
  // Built on the first call and shared afterwards; the connection keys its prepared statements by
  // this object's address.
  static const TableMapping mapping =
      TableMapping::Of<PackSaleOffDBModel>("PackSaleOffDBModel")
          .Column("id", &PackSaleOffDBModel::id, columns::PrimaryKey | columns::Unique)
          .Column("packID", &PackSaleOffDBModel::packID)
          .Column("buy", &PackSaleOffDBModel::buy)
          .Column("dateCreate", &PackSaleOffDBModel::dateCreate)
          .Column("finish", &PackSaleOffDBModel::finish)
          .Column("userType", &PackSaleOffDBModel::userType)
          .Build();
  return mapping;
}

}  // namespace game::data
