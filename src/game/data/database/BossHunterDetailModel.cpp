/*
 * Ties the boss's level row to its table columns; bossId is the key, so a boss has at most one
 * row.
 */
#include "game/data/database/BossHunterDetailModel.h"

namespace game::data {

const TableMapping& BossHunterDetailModel::Mapping() {
  static const TableMapping mapping =
      TableMapping::Of<BossHunterDetailModel>("BossHunterDetailModel")
          .Column("bossId", &BossHunterDetailModel::bossId, columns::PrimaryKey | columns::Unique)
          .Column("star", &BossHunterDetailModel::star)
          .Build();
  return mapping;
}

}  // namespace game::data
