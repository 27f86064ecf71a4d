/*
 * Adds one box piece with offset and size scaled per axis; a negative scale mirrors the centre but
 * keeps half sizes non-negative.
 */
#include "engine/physics/BoxCollider2D.h"

#include <cmath>

namespace engine {

void BoxCollider2D::AppendShapes(Vector2 scale, std::vector<ColliderShape>& out) const {
  ColliderShape piece;
  piece.kind = ColliderShape::Kind::Box;
  piece.center = {offset.x * scale.x, offset.y * scale.y};
  piece.halfSize = {std::abs(size.x * scale.x) * 0.5f, std::abs(size.y * scale.y) * 0.5f};
  out.push_back(piece);
}

}  // namespace engine
