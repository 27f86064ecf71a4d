/*
 * Maps the three row fields to columns once, on the first call, and hands each caller a reference
 * to that same mapping.
 */
#include "game/data/database/SpecialOfferDBModel.h"

namespace game::data {

const TableMapping& SpecialOfferDBModel::Mapping() {
  static const TableMapping mapping =
      TableMapping::Of<SpecialOfferDBModel>("SpecialOfferDBModel")
          .Column("id", &SpecialOfferDBModel::id, columns::PrimaryKey | columns::Unique)
          .Column("timeCreate", &SpecialOfferDBModel::timeCreate)
          .Column("listItem", &SpecialOfferDBModel::listItem)
          .Build();
  return mapping;
}

}  // namespace game::data
