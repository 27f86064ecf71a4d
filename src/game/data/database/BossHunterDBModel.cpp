/*
 * Ties the boss result row's fields to its table columns. The key is id alone, so the mapping
 * itself doesn't stop two rows from sharing a bossID and star.
 */
#include "game/data/database/BossHunterDBModel.h"

namespace game::data {

const TableMapping& BossHunterDBModel::Mapping() {
  // Built once, on the first call.
  static const TableMapping mapping =
      TableMapping::Of<BossHunterDBModel>("BossHunterDBModel")
          .Column("id", &BossHunterDBModel::id, columns::PrimaryKey | columns::Unique)
          .Column("bossID", &BossHunterDBModel::bossID)
          .Column("star", &BossHunterDBModel::star)
          .Column("win", &BossHunterDBModel::win)
          .Column("lose", &BossHunterDBModel::lose)
          .Column("numbPlay", &BossHunterDBModel::numbPlay)
          .Column("unlock", &BossHunterDBModel::unlock)
          .Build();
  return mapping;
}

}  // namespace game::data
