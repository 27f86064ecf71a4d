#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

/// A trigger area shaped like a pill: a rectangle with round ends, running up or across.
class CapsuleCollider2D : public ComponentOf<CapsuleCollider2D, Collider2D> {
 public:
  /// Width and height in the object's local units, round ends included.
  Vector2 size{0.5f, 1.0f};
  /// Which side is the long one; when the other side is as long or longer the capsule is a circle.
  CapsuleDirection2D direction = CapsuleDirection2D::Vertical;

  /// The capsule's pieces (engine use).
  void AppendShapes(Vector2 scale, std::vector<ColliderShape>& out) const override;
  /// Appends the pieces of a capsule centred at `center` of `size` (world units) running `direction`:
  /// a box and two circles, or one circle when it is no longer than wide (engine use).
  static void AppendCapsule(Vector2 center, Vector2 size, CapsuleDirection2D direction,
                            std::vector<ColliderShape>& out);
};

}  // namespace engine
