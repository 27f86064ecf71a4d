#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace game::data {

/// One template of an `EnemyDataByID` table: the id it is found by and the template name.
struct EnemyDataWithID {
  int32_t enemyID = 0;
  std::string enemy;
};

/// A table of object templates by id: enemy (or popup) templates in `Enemys`, boss-hunter bosses in
/// `BossHunter`. Fixed data, never changed at run time.
class EnemyDataByID {
 public:
  /// Template of the first `Enemys` entry with `id`; throws `std::out_of_range` when there is none.
  const std::string& GetGameObjectByID(int id) const;
  /// Template of the first `BossHunter` entry with `id`; throws `std::out_of_range` when there is none.
  const std::string& GetBossHunterByID(int id) const;

  std::vector<EnemyDataWithID> Enemys;
  std::vector<EnemyDataWithID> BossHunter;
};

}  // namespace game::data
