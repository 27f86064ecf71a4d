#pragma once

#include "game/data/database/TableMapping.h"

namespace game::data {

/// The highest boss level unlocked for one hunted boss.
struct BossHunterDetailModel {
  int bossId = 0;
  int star = 0;

  /// The table "BossHunterDetailModel", a column per field.
  static const TableMapping& Mapping();
};

}  // namespace game::data
