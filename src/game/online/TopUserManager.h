#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace game::data {
class LevelModel;
class BossHunterModel;
}  // namespace game::data

namespace game::online {

/// The player's bests on the game service's three leaderboards (stars, level, combat power), posted
/// when they grow while the player is logged in, and the ranking sentences of the end-of-battle
/// popups.
class TopUserManager {
 public:
  /// The instance; the first call reads the stored bests.
  static TopUserManager* GetInstance();

  /// Posts the level number stageID + 10 × zoneID − 10 when above the best.
  void CheckTopLevel(int stageID, int zoneID);
  /// Posts the total of stars when not below the best.
  void CheckTopStar();
  /// Posts the combat power when above the best.
  void CheckTopCP(int64_t combatpower);
  /// The rank sentence of a stage win.
  std::string CheckTopOnWin(const data::LevelModel& currentLevel, float timePlay, float bloodPecent);
  /// The rank sentence of a stage loss.
  std::string CheckTopOnLose(const data::LevelModel& currentLevel, float timePlay, float bloodPecent);
  /// The rank sentence of a boss-hunter win.
  std::string CheckTopOnWinBoss(const data::BossHunterModel& curBossHunter);

  int topLevel = 0;
  int topStar = 0;
  int64_t topCombatPower = 0;
};

}  // namespace game::online
