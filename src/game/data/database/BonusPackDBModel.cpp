/*
 * Ties the pack offer row's fields to its table columns, with id as a unique primary key.
 */
#include "game/data/database/BonusPackDBModel.h"

namespace game::data {

const TableMapping& BonusPackDBModel::Mapping() {
  // A function-local static, so it is built once, even if threads race on the first call.
  static const TableMapping mapping =
      TableMapping::Of<BonusPackDBModel>("BonusPackDBModel")
          .Column("id", &BonusPackDBModel::id, columns::PrimaryKey | columns::Unique)
          .Column("packName", &BonusPackDBModel::packName)
          .Column("timeOpen", &BonusPackDBModel::timeOpen)
          .Column("numbOpen", &BonusPackDBModel::numbOpen)
          .Column("packOpen", &BonusPackDBModel::packOpen)
          .Build();
  return mapping;
}

}  // namespace game::data
