#include "game/data/database/GameStatsDBModel.h"

namespace game::data {

const TableMapping& GameStatsDBModel::Mapping() {
  static const TableMapping mapping =
      TableMapping::Of<GameStatsDBModel>("GameStatsDBModel")
          .Column("id", &GameStatsDBModel::id, columns::PrimaryKey | columns::Unique)
          .Column("enemyKill", &GameStatsDBModel::enemyKill)
          .Column("bossKill", &GameStatsDBModel::bossKill)
          .Column("totalCP", &GameStatsDBModel::totalCP)
          .Column("todayenemyKill", &GameStatsDBModel::todayenemyKill)
          .Column("todayBossKill", &GameStatsDBModel::todayBossKill)
          .Column("todayLevelPass", &GameStatsDBModel::todayLevelPass)
          .Column("todayLevelHardPass", &GameStatsDBModel::todayLevelHardPass)
          .Column("dayActive", &GameStatsDBModel::dayActive)
          .Column("userSubGroup", &GameStatsDBModel::userSubGroup)
          .Build();
  return mapping;
}

}  // namespace game::data
