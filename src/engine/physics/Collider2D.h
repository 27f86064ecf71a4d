#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"

namespace engine {

class PhysicsWorld;
class Rigidbody2D;

/// One convex piece of a collider's outline, in the collider's body space: world units, already
/// scaled by the transform, not yet turned by its rotation (engine use).
struct ColliderShape {
  enum class Kind { Circle, Box };
  Kind kind = Kind::Circle;
  Vector2 center;    ///< centre relative to the transform's position
  float radius = 0;  ///< circle radius
  Vector2 halfSize;  ///< half width and height of a box
  bool operator==(const ColliderShape&) const = default;
};

/// A 2D trigger collider: an area on the object's layer that reports other colliders entering,
/// staying in and leaving it (`OnTriggerEnter2D`/`Stay2D`/`Exit2D` on the components of its object,
/// and of the object carrying the nearest `Rigidbody2D` above it when that is another object) and
/// that overlap queries find (`Physics2D`). Every collider is a trigger; none pushes another.
///
/// It follows its transform (position, rotation, scale) at each physics step, and before a query
/// when its transform or an ancestor's was changed since it was last read. Its size, radius and
/// offset are read at each physics step, before each query until its first step, and with a change
/// of its transform. Contacts found by a step are delivered after it. Switching a collider off (the
/// component or its object) ends its contacts: the Exit calls come with the next trigger calls, or
/// at once when the collider is destroyed, while it can still be read. Colliders on the same object
/// or under the same rigidbody never touch each other; `Physics2D::IgnoreLayerCollision` keeps
/// layers apart.
class Collider2D : public Component {
 public:
  ~Collider2D() override;

  /// Centre of the shape relative to the transform, in the object's local units.
  Vector2 offset;

  /// The nearest `Rigidbody2D` on this object or above it (inactive ones included), or null.
  Rigidbody2D* attachedRigidbody() const;
  /// True when the world point lies inside the collider (false while it is switched off).
  bool OverlapPoint(Vector2 point) const;

  /// Joins the scene's physics world.
  void OnEnable() override;
  /// Leaves the physics world, ending its contacts.
  void OnDisable() override;
  /// Delivers the Exit calls its switching off left pending.
  void OnDestroy() override;

  /// The collider's outline pieces for the given world scale (engine use).
  virtual void AppendShapes(Vector2 scale, std::vector<ColliderShape>& out) const = 0;

 protected:
  Collider2D() = default;
  /// Copies the shape settings; the copy joins a world when it is enabled.
  Collider2D(const Collider2D& other);

 private:
  friend class PhysicsWorld;
  std::weak_ptr<PhysicsWorld*> world_;       // the world it is registered with, while registered
  std::weak_ptr<PhysicsWorld*> exitsWorld_;  // the world holding its pending Exit calls
  int slot_ = -1;                            // its place in `world_`, while registered
  // The rigidbody found by the last lookup, good until the hierarchy above changes after `bodyMark_`.
  mutable Rigidbody2D* body_ = nullptr;
  mutable uint64_t bodyMark_ = 0;
  mutable bool bodyKnown_ = false;
};

/// Which way a capsule's long side runs.
enum class CapsuleDirection2D { Vertical, Horizontal };

}  // namespace engine
