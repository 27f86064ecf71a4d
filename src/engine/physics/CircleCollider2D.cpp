/*
 * Builds the circle's single outline piece, scaled but not rotated.
 */
#include "engine/physics/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

namespace engine {

void CircleCollider2D::AppendShapes(Vector2 scale, std::vector<ColliderShape>& out) const {
  ColliderShape piece;
  piece.kind = ColliderShape::Kind::Circle;
  piece.center = {offset.x * scale.x, offset.y * scale.y};
  // Signs are dropped, so scale (-2, 1) turns radius 0.5 into 1.
  piece.radius = radius * std::max(std::abs(scale.x), std::abs(scale.y));
  out.push_back(piece);
}

}  // namespace engine
