#pragma once

#include <cstdint>
#include <map>

#include "engine/core/Component.h"

namespace game::battle {

/// The kills of the running battle by enemy kind, handed to the kill quests when the battle ends,
/// and the main hero's current damage per second. The first one made lives for the whole run; later
/// ones (a battle scene carrying its own) destroy their object.
class GameStats : public engine::ComponentOf<GameStats> {
 public:
  /// The run's statistics; null before the first one is made.
  static GameStats* Instance();
  /// Forgets the run's statistics (tests: a new run).
  static void ResetInstance();

  /// Registers itself and survives scene switches, or destroys its object when one is registered.
  void Awake() override;
  /// Forgets the instance when it is this one.
  void OnDestroy() override;

  /// Adds `amount` kills of enemy kind `eId`.
  void AddNewKillStat(int eId, int amount);
  /// Hands the collected kills to the quest progress and empties the map.
  void SaveKillStats();
  /// What the end popups call: the kills go to the quests.
  void SaveIngameStats();

  /// The main hero's damage per second, written by the main hero.
  int64_t mainHeroDPS = 0;
  std::map<int, int> _dicKilledEnemy;
};

}  // namespace game::battle
