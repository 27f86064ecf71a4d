#pragma once

#include "game/enemies/Enemy.h"

namespace game::enemies {

/// An orc rider: charges at its high speed from set-up until it first comes within
/// `_distanceToStopRun` of the castle, then walks on at its normal speed.
class EnemyOrcRider : public engine::ComponentOf<EnemyOrcRider, Enemy> {
 public:
  /// Planar distance to the castle at which the charge ends.
  float _distanceToStopRun = 6.0f;

  /// Ends the charge once within reach of the castle.
  void Update() override;
  /// The base walk, then the charge check (for a rider with a walk animation).
  void EnemyMove() override;
  /// Charges again, then the base reset.
  void ResetFromPool() override;

 private:
  /// Ends the charge once within reach of the castle.
  void CheckDistance();
};

}  // namespace game::enemies
