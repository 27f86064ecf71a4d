#pragma once

#include "game/data/database/GameStageDBModel.h"
#include "game/data/records/LevelModel.h"

namespace game::campaign {

/// A stage about to be offered: its stars from the best mode won (hard 3, normal 2, easy 1, none 0),
/// written on the row in memory only, and the mode to play next on the shared level definition, the
/// one above the best won (hard at the top, easy when none).
inline void PreselectStageMode(data::GameStageDBModel& row, data::LevelModel& level) {
  if (row.hardMode == 1) {
    row.numbStar = 3;
    level.leveMode = data::LevelMode::Hard;
  } else if (row.normalMode == 1) {
    row.numbStar = 2;
    level.leveMode = data::LevelMode::Hard;
  } else if (row.easyMode == 1) {
    row.numbStar = 1;
    level.leveMode = data::LevelMode::Normal;
  } else {
    row.numbStar = 0;
    level.leveMode = data::LevelMode::Easy;
  }
}

}  // namespace game::campaign
