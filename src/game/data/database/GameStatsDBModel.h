#pragma once

#include <memory>
#include <string>

#include "game/data/database/TableMapping.h"

namespace game::data {

class DataService;

/// Lifetime and today's battle counters; one row, id 1.
struct GameStatsDBModel {
  int id = 0;
  int enemyKill = 0;
  int bossKill = 0;
  std::string totalCP;
  int todayenemyKill = 0;
  int todayBossKill = 0;
  int todayLevelPass = 0;
  int todayLevelHardPass = 0;
  int dayActive = 0;
  int userSubGroup = 0;

  /// The table "GameStatsDBModel", a column per field.
  static const TableMapping& Mapping();

  /// Reads the first statistics row; inserts one with id 1 and `dayActive` 1 when the table has none.
  static std::shared_ptr<GameStatsDBModel> FirstOrCreate(DataService& ds);
  /// Reads (or makes) the statistics row once: `held` keeps it, and later calls return that same row.
  static std::shared_ptr<GameStatsDBModel> TodayStatsRow(DataService& ds,
                                                         std::shared_ptr<GameStatsDBModel>& held);
};

}  // namespace game::data
