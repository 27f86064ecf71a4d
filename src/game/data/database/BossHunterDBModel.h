#pragma once

#include "game/data/database/TableMapping.h"

namespace game::data {

/// Results against one boss at one boss level.
struct BossHunterDBModel {
  int id = 0;
  int bossID = 0;
  int star = 0;
  int win = 0;
  int lose = 0;
  int numbPlay = 0;
  int unlock = 0;

  /// The table "BossHunterDBModel", a column per field.
  static const TableMapping& Mapping();
};

}  // namespace game::data
