#include "game/enemies/kinds/EnemyOrcRider.h"

#include <optional>

#include "engine/anim/SkeletonAnimation.h"
#include "game/enemies/MoveObject.h"
#include "game/enemies/kinds/CastleDistance.h"

namespace game::enemies {

void EnemyOrcRider::Update() {
  if (_moveObj && _moveObj->UseHighSpeed) CheckDistance();
}

void EnemyOrcRider::EnemyMove() {
  Enemy::EnemyMove();
  // The charge check goes with the walk animation: a rider without one never re-checks here.
  if (skeletonAnimation && !move.empty()) CheckDistance();
}

void EnemyOrcRider::ResetFromPool() {
  // Set-up resets after starting the walk, so every rider taken from the pool charges again.
  if (_moveObj) _moveObj->UseHighSpeed = true;
  Enemy::ResetFromPool();
}

void EnemyOrcRider::CheckDistance() {
  if (!_moveObj) return;
  const std::optional<float> distance = DistanceToCastle(*this);
  if (distance && *distance <= _distanceToStopRun) _moveObj->UseHighSpeed = false;
}

}  // namespace game::enemies
