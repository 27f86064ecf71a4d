#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/Vector2.h"

namespace engine {

class GameObject;

/// Where a game object sits: 2D position, rotation (degrees, counter-clockwise) and scale relative to
/// its parent, and its place among the parent's ordered children. Every game object has exactly one.
/// Children are kept in order: the order is the drawing and layout order of UI and the search order
/// of `Find` and `GetComponentInChildren`.
class Transform {
 public:
  /// The game object this transform belongs to.
  GameObject* gameObject() const { return gameObject_; }

  /// World position.
  Vector2 position() const;
  /// Moves the object so its world position is `value`.
  void SetPosition(Vector2 value);
  /// Position relative to the parent (world position for a root).
  Vector2 localPosition() const { return localPosition_; }
  /// Sets the position relative to the parent.
  void SetLocalPosition(Vector2 value) {
    localPosition_ = value;
    MarkMoved();
  }
  /// World rotation in degrees.
  float rotation() const;
  /// Sets the world rotation in degrees.
  void SetRotation(float degrees);
  /// Rotation relative to the parent, in degrees.
  float localRotation() const { return localRotation_; }
  /// Sets the rotation relative to the parent, in degrees.
  void SetLocalRotation(float degrees) {
    localRotation_ = degrees;
    MarkMoved();
  }
  /// Scale relative to the parent.
  Vector2 localScale() const { return localScale_; }
  /// Sets the scale relative to the parent.
  void SetLocalScale(Vector2 value) {
    localScale_ = value;
    MarkMoved();
  }
  /// Product of the scales up to the root.
  Vector2 lossyScale() const;
  /// Moves by `delta` in world space.
  void Translate(Vector2 delta) { SetPosition(position() + delta); }

  /// Maps a point from this transform's local space to world space.
  Vector2 TransformPoint(Vector2 local) const;
  /// Maps a world point into this transform's local space.
  Vector2 InverseTransformPoint(Vector2 world) const;

  /// The parent, or null for a root.
  Transform* parent() const { return parent_; }
  /// The topmost ancestor (itself for a root).
  Transform* root();
  /// Re-parents under `parent` (null: make it a root of its scene), appended as the last child.
  /// With `worldPositionStays` the world position, rotation and scale are kept; otherwise the local
  /// values are kept. Moving under an object of another scene moves the whole branch there.
  /// Throws `std::invalid_argument` when `parent` is this transform or one of its descendants.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  /// True when this transform is `other` or lies below it.
  bool IsChildOf(const Transform* other) const;

  /// Number of direct children.
  int childCount() const { return static_cast<int>(children_.size()); }
  /// The child at `index`; throws `std::out_of_range` outside [0, childCount).
  Transform* GetChild(int index) const;
  /// The children in order.
  const std::vector<Transform*>& children() const { return children_; }
  /// Index among the parent's children (or the scene's roots).
  int GetSiblingIndex() const;
  /// Moves to `index` among its siblings (clamped to the valid range).
  void SetSiblingIndex(int index);
  /// Moves to the end of its siblings (drawn last, on top).
  void SetAsLastSibling();
  /// Moves to the front of its siblings (drawn first, underneath).
  void SetAsFirstSibling();
  /// A descendant by name or by path ("Popup/Button"), inactive objects included; null if none.
  Transform* Find(std::string_view path) const;

  // ---- Change marks (engine use) ----
  // Every change below takes the next number of one app-wide count, so "changed since mark m" is a
  // comparison: the physics re-reads only the colliders that moved since they were last read, and a
  // collider keeps the rigidbody it belongs to until the hierarchy above it changes. Transforms with
  // no collider pay one increment per change.

  /// The latest mark handed out; anything changed from now on gets a greater one (engine use).
  static uint64_t LatestMark() { return latestMark_; }
  /// True when this transform or an ancestor was moved, turned, scaled or re-parented after `mark`
  /// (engine use).
  bool MovedSince(uint64_t mark) const;
  /// True when this transform or an ancestor was re-parented, or had what it carries for the objects
  /// below changed (see `MarkHierarchyChanged`), after `mark` (engine use).
  bool HierarchyChangedSince(uint64_t mark) const;
  /// Notes that this object's components changed in a way the objects below it see (a component
  /// added, a rigidbody destroyed) (engine use).
  void MarkHierarchyChanged() { hierarchyMark_ = ++latestMark_; }

 private:
  friend class GameObject;
  friend class Scene;
  friend class App;
  friend struct App::State;
  explicit Transform(GameObject* owner)
      : gameObject_(owner), movedMark_(++latestMark_), hierarchyMark_(movedMark_) {}
  void MarkMoved() { movedMark_ = ++latestMark_; }

  static inline uint64_t latestMark_ = 0;

  GameObject* gameObject_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  Vector2 localPosition_{};
  float localRotation_ = 0.0f;
  Vector2 localScale_{1.0f, 1.0f};
  uint64_t movedMark_;      // last change of position, rotation, scale or parent
  uint64_t hierarchyMark_;  // last change of parent or of the components the branch below sees
};

}  // namespace engine
