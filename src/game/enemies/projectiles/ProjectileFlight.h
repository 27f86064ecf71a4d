#pragma once

#include <string>

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game::enemies {

/// What the enemy projectiles share: the aim, the straight flight, the pool they go back to and the
/// explosion copies they leave behind.
class ProjectileFlight {
 public:
  /// The pool every enemy projectile comes from and goes back to.
  static constexpr const char* kPool = "Bullet";
  /// Seconds an explosion copy stays before it is destroyed.
  static constexpr float kExplosionLifetime = 3.0f;

  /// The flight direction for an aim along `dir`: its planar part scaled to length `velocity`, z kept.
  /// False (and `direction` left alone) when `dir` has no usable planar length (zero or not finite),
  /// which would give a direction that is not a number.
  static bool Aim(engine::Vector3 dir, float velocity, engine::Vector3& direction);
  /// Turns `transform` so the sprite's upward axis points along `direction`.
  static void FaceAlong(engine::Transform& transform, engine::Vector3 direction);
  /// Moves `transform` one frame of flight at `speed` along `direction`; false (and nothing moved)
  /// when the new position would not be a number.
  static bool Advance(engine::Transform& transform, float speed, engine::Vector3 direction);
  /// Returns `projectile` to the pool "Bullet"; throws `std::logic_error` when the scene has none.
  static void ReturnToPool(engine::GameObject* projectile);
  /// A copy of the template `templateName` at `projectile`'s position, switched on and destroyed 3 s
  /// later; throws `std::logic_error` naming the projectile when the name is empty, and
  /// `std::out_of_range` naming the template when it is not registered.
  static void Explode(const std::string& templateName, const engine::GameObject& projectile);
};

}  // namespace game::enemies
