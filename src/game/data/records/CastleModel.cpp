/*
 * Copies castles and looks up the upgrade entry for the current castle level.
 */
#include "game/data/records/CastleModel.h"

#include <stdexcept>

namespace game::data {

void CastleModel::CopyFromOther(const CastleModel& other) { *this = other; }

const CastleLevelupModel& CastleModel::GetCurrentLevelUp() const {
  // A null list counts as empty, so it ends in the same exception as a level with no entry.
  const size_t count = listLevelUp ? listLevelUp->size() : 0;
  if (level < 1 || static_cast<size_t>(level) > count) {
    throw std::out_of_range("CastleModel " + std::to_string(castleId) + " (\"" + name + "\"): level " +
                            std::to_string(level) + " has no upgrade entry among its " +
                            std::to_string(count));
  }
  return (*listLevelUp)[static_cast<size_t>(level - 1)];
}

}  // namespace game::data
