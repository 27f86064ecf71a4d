#pragma once

#include "engine/core/Component.h"

namespace engine {

/// How a rigidbody would move if it were simulated; our triggers never push, so it is only recorded.
enum class RigidbodyType2D { Dynamic, Kinematic, Static };

/// Axes a rigidbody is held on (flags, combined with `|`).
enum class RigidbodyConstraints2D : int {
  None = 0,
  FreezePositionX = 1,
  FreezePositionY = 2,
  FreezeRotation = 4,
  FreezePosition = 3,
  FreezeAll = 7,
};

/// Marks an object as one physical body: the colliders on it and below it (down to the next
/// rigidbody) belong to it, never touch each other, and their trigger calls reach this object's
/// components as well as their own object's. Our triggers never push anything, so the body type and
/// constraints are kept for the game to read and set, with no effect on movement.
class Rigidbody2D : public ComponentOf<Rigidbody2D> {
 public:
  /// The body type (recorded).
  RigidbodyType2D bodyType = RigidbodyType2D::Kinematic;
  /// The axes the body is held on (recorded).
  RigidbodyConstraints2D constraints = RigidbodyConstraints2D::None;

  Rigidbody2D() = default;
  Rigidbody2D(const Rigidbody2D&) = default;
  /// Lets the colliders below find their new body.
  ~Rigidbody2D() override;
  /// Lets the colliders below find their new body.
  void OnDestroy() override;
};

}  // namespace engine
