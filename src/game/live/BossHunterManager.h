#pragma once

#include <memory>

namespace game::data {
class BossHunterModel;
struct BossHunterDBModel;
}  // namespace game::data

namespace game::live {

/// The boss-hunter mode's data: the hunter bosses and their skills, the player's unlock and result
/// rows, and the boss chosen for the next battle.
class BossHunterManager {
 public:
  /// The instance; the first call loads the boss lists and the player's rows.
  static BossHunterManager* GetInstance();
  /// The result row of `bossID` at boss level `bossStar`, created (and saved) when missing.
  std::shared_ptr<data::BossHunterDBModel> GetBossHunterDBModel(int bossID, int bossStar);
  /// Writes a result row back and marks its table for the cloud save.
  void UpgradeBossDBModel(const data::BossHunterDBModel& bossDBModel);

  /// The boss chosen for the next battle; null until one is chosen.
  std::shared_ptr<data::BossHunterModel> curBossHunter;
};

}  // namespace game::live
