#pragma once

namespace engine {

/// For components of objects that react to being pressed: a press of the pointer on a collider of
/// the object (through the world camera, where no UI element takes it) calls `OnMouseDown` on every
/// switched-on component of that object deriving from this as well as from `Component`. See
/// `ColliderPressSystem`.
class IMouseDownHandler {
 public:
  virtual ~IMouseDownHandler() = default;
  /// The pointer went down on one of this object's colliders.
  virtual void OnMouseDown() = 0;
};

}  // namespace engine
