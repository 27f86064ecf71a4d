/*
 * Finds the stat row for the chosen boss level, refusing levels outside the list.
 */
#include "game/data/records/BossHunterModel.h"

#include <stdexcept>

namespace game::data {

const BossModel& BossHunterModel::GetCurrentBossModel() const {
  // The test for values below 1 comes first, so a negative level is never cast to `size_t`.
  if (curLevel < 1 || static_cast<size_t>(curLevel) > listBossModel.size()) {
    throw std::out_of_range("BossHunterModel " + std::to_string(bossID) + " (\"" + bossName + "\"): level " +
                            std::to_string(curLevel) + " is not among its " +
                            std::to_string(listBossModel.size()) + " levels");
  }
  return listBossModel[static_cast<size_t>(curLevel - 1)];
}

}  // namespace game::data
