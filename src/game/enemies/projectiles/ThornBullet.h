#pragma once

#include "engine/core/Component.h"

namespace game::enemies {

/// An enemy projectile. What it carries to the castle when it arrives: the hit, a stun of every hero
/// and a damage over time.
class ThornBullet : public engine::ComponentOf<ThornBullet> {
 public:
  float damage = 0;
  /// Seconds every hero is stunned; 0 for none.
  float stun = 0;
  /// Hit points a second, for `dpsTime` seconds; 0 for none.
  float dpsDamage = 0;
  float dpsTime = 0;
};

}  // namespace game::enemies
