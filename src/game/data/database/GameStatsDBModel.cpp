/*
 * Maps the battle counters to their table and supplies the single row that holds them.
 * TodayStatsRow is the cached way in and falls back on FirstOrCreate, which in turn inserts a
 * starting row into an empty table.
 */
#include "game/data/database/GameStatsDBModel.h"

#include "game/data/database/DataService.h"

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

std::shared_ptr<GameStatsDBModel> GameStatsDBModel::FirstOrCreate(DataService& ds) {
  GameStatsDBModel fresh;
  // The id has no auto-increment, so it is set here. These values count only when the table is
  // empty; otherwise the stored row is returned and they are discarded.
  fresh.id = 1;
  fresh.dayActive = 1;
  return ds.FirstOrInsert(std::move(fresh));
}

std::shared_ptr<GameStatsDBModel> GameStatsDBModel::TodayStatsRow(DataService& ds,
                                                                  std::shared_ptr<GameStatsDBModel>& held) {
  // Once held is set the database is not asked again; reset it to force a new read.
  if (!held) held = FirstOrCreate(ds);
  return held;
}

}  // namespace game::data
