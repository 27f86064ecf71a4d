/*
 * Ties the castle row's fields to its table columns, with id as a unique primary key and the four
 * hero places as separate columns.
 */
#include "game/data/database/CastleDBModel.h"

namespace game::data {

const TableMapping& CastleDBModel::Mapping() {
  // Built on first use, then shared by reference with every caller.
  static const TableMapping mapping =
      TableMapping::Of<CastleDBModel>("CastleDBModel")
          .Column("id", &CastleDBModel::id, columns::PrimaryKey | columns::Unique)
          .Column("level", &CastleDBModel::level)
          .Column("heroes", &CastleDBModel::heroes)
          .Column("equip", &CastleDBModel::equip)
          .Column("leftHero1", &CastleDBModel::leftHero1)
          .Column("leftHero2", &CastleDBModel::leftHero2)
          .Column("rightHero1", &CastleDBModel::rightHero1)
          .Column("rightHero2", &CastleDBModel::rightHero2)
          .Build();
  return mapping;
}

}  // namespace game::data
