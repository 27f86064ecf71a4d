#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

/// A round trigger area.
class CircleCollider2D : public ComponentOf<CircleCollider2D, Collider2D> {
 public:
  /// Radius in the object's local units (scaled by the larger of the object's x and y scale).
  float radius = 0.5f;

  /// The circle's piece (engine use).
  void AppendShapes(Vector2 scale, std::vector<ColliderShape>& out) const override;
};

}  // namespace engine
