/*
 * Both lookups share one linear scan over their own table; the first match wins, so a later entry
 * with a repeated id is never returned.
 */
#include "game/data/assets/EnemyDataByID.h"

#include <stdexcept>

namespace game::data {

namespace {

const std::string& FirstWithId(const std::vector<EnemyDataWithID>& list, int id, const char* listName) {
  for (const auto& entry : list) {
    // The reference points into the table's own list, so it dangles once that list is changed or
    // destroyed.
    if (entry.enemyID == id) return entry.enemy;
  }
  throw std::out_of_range(std::string("EnemyDataByID: no template with id ") + std::to_string(id) + " in " +
                          listName);
}

}  // namespace

const std::string& EnemyDataByID::GetGameObjectByID(int id) const {
  return FirstWithId(Enemys, id, "Enemys");
}

const std::string& EnemyDataByID::GetBossHunterByID(int id) const {
  return FirstWithId(BossHunter, id, "BossHunter");
}

}  // namespace game::data
