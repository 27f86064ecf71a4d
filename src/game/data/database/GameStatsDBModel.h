#pragma once

#include <string>

#include "game/data/database/TableMapping.h"

namespace game::data {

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
};

}  // namespace game::data
