/*
 * Builds a capsule from simpler pieces, a box capped by two circles, after AppendShapes has
 * applied the object's scale to offset and size.
 */
#include "engine/physics/CapsuleCollider2D.h"

#include <cmath>

namespace engine {

void CapsuleCollider2D::AppendCapsule(Vector2 center, Vector2 size, CapsuleDirection2D direction,
                                      std::vector<ColliderShape>& out) {
  // A mirrored scale can make the size negative; only its magnitude matters.
  const float w = std::abs(size.x);
  const float h = std::abs(size.y);
  const bool vertical = direction == CapsuleDirection2D::Vertical;
  const float across = vertical ? w : h;  // the diameter of the round ends
  const float along = vertical ? h : w;
  const float r = across * 0.5f;

  ColliderShape circle;
  circle.kind = ColliderShape::Kind::Circle;
  circle.radius = r;
  // With no straight part left, a single circle of the across diameter is enough.
  if (along <= across) {
    circle.center = center;
    out.push_back(circle);
    return;
  }
  // A vertical 1 by 3 capsule has r 0.5 and reach 1: the box is 1 by 2, and circles at y +1 and -1
  // bring the height to 3.
  const float reach = along * 0.5f - r;  // from the centre to each end's circle centre
  const Vector2 axis = vertical ? Vector2{0.0f, reach} : Vector2{reach, 0.0f};
  ColliderShape box;
  box.kind = ColliderShape::Kind::Box;
  box.center = center;
  box.halfSize = vertical ? Vector2{r, reach} : Vector2{reach, r};
  out.push_back(box);
  circle.center = center + axis;
  out.push_back(circle);
  circle.center = center - axis;
  out.push_back(circle);
}

void CapsuleCollider2D::AppendShapes(Vector2 scale, std::vector<ColliderShape>& out) const {
  AppendCapsule({offset.x * scale.x, offset.y * scale.y}, {size.x * scale.x, size.y * scale.y}, direction,
                out);
}

}  // namespace engine
