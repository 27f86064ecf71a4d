#pragma once

#include "engine/core/Component.h"

namespace game::enemies {

/// An enemy on the battle field, as the battle's castle and wave drivers reach it. Every enemy kind
/// derives from it.
class Enemy : public engine::Component {
 public:
  /// A hit of the castle's lava trap worth `bloodPercent` (a fraction) of the enemy's starting hit
  /// points, before armour; ignored when the enemy is already dead.
  virtual void AttackByLarvaTrap(float bloodPercent) = 0;
};

}  // namespace game::enemies
