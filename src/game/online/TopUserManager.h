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
/// when they grow while the player is logged in and kept once the service has taken them, and the
/// ranking sentences of the end-of-battle popups.
class TopUserManager {
 public:
  /// The instance; the first call reads the stored bests.
  static TopUserManager* GetInstance();
  /// Forgets the instance, so the next `GetInstance` reads the stored bests again (a new run, tests).
  static void ResetInstance();

  /// Posts the level number stageID + 10 × zoneID − 10 when above the best (and above a post still on
  /// its way); it becomes the best once the service takes it.
  void CheckTopLevel(int stageID, int zoneID);
  /// Posts the total of stars when not below the best; it becomes the best once the service takes it.
  void CheckTopStar();
  /// Posts the combat power when above the best (and above a post still on its way); it becomes the
  /// best once the service takes it.
  void CheckTopCP(int64_t combatpower);
  /// The rank sentence of a stage win.
  std::string CheckTopOnWin(const data::LevelModel& currentLevel, float timePlay, float bloodPecent);
  /// The rank sentence of a stage loss.
  std::string CheckTopOnLose(const data::LevelModel& currentLevel, float timePlay, float bloodPecent);
  /// The rank sentence of a boss-hunter win.
  std::string CheckTopOnWinBoss(const data::BossHunterModel& curBossHunter);

  /// The place term of a stage: its id + 1 in zone 1; elsewhere (id − 1) × 0.5 + 10 × zone, held at
  /// 90 + zone / 2 above 90.
  static float PlaceTerm(const data::LevelModel& level);
  /// The mode term: 10 hard, 5 normal, 0 easy.
  static float ModeTerm(const data::LevelModel& level);
  /// A percentage as shown in the sentences: at most two decimals, no trailing zeros, the device's
  /// decimal mark.
  static std::string FormatPercent(float value);

  int topLevel = 0;
  int topStar = 0;
  int64_t topCombatPower = 0;

 private:
  /// The win sentence of score `score`.
  static std::string WinRankText(float score);
  /// Logged out: the bests in memory go back to 0 (the stored ones stay), so the first check after a
  /// log-in posts the current value. True when logged in.
  bool CheckLoggedIn();
  void LoadBests();

  // The highest value on its way to the service and not yet answered (0: none), so a check does not
  // post it again meanwhile.
  int postingLevel_ = 0;
  int64_t postingCombatPower_ = 0;
};

}  // namespace game::online
