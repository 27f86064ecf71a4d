#include "game/data/records/EnemyModel.h"

namespace game::data {

void EnemyModel::CopyByOther(const EnemyModel& other) {
  // The replay divisor belongs to the spawned copy, so it survives the copy.
  const float keptReplayValue = replayValue;
  *this = other;
  replayValue = keptReplayValue;
}

}  // namespace game::data
