#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

/// A rectangular trigger area, turned with its object.
class BoxCollider2D : public ComponentOf<BoxCollider2D, Collider2D> {
 public:
  /// Width and height in the object's local units.
  Vector2 size{1.0f, 1.0f};

  /// The box's piece (engine use).
  void AppendShapes(Vector2 scale, std::vector<ColliderShape>& out) const override;
};

}  // namespace engine
