#pragma once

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
  void SetLocalPosition(Vector2 value) { localPosition_ = value; }
  /// World rotation in degrees.
  float rotation() const;
  /// Sets the world rotation in degrees.
  void SetRotation(float degrees);
  /// Rotation relative to the parent, in degrees.
  float localRotation() const { return localRotation_; }
  /// Sets the rotation relative to the parent, in degrees.
  void SetLocalRotation(float degrees) { localRotation_ = degrees; }
  /// Scale relative to the parent.
  Vector2 localScale() const { return localScale_; }
  /// Sets the scale relative to the parent.
  void SetLocalScale(Vector2 value) { localScale_ = value; }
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

 private:
  friend class GameObject;
  friend class Scene;
  friend class App;
  friend struct App::State;
  explicit Transform(GameObject* owner) : gameObject_(owner) {}

  GameObject* gameObject_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  Vector2 localPosition_{};
  float localRotation_ = 0.0f;
  Vector2 localScale_{1.0f, 1.0f};
};

}  // namespace engine
