#pragma once

#include "engine/core/Vector2.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

/// What a UI handler learns about a press: positions in screen pixels (origin top-left, y down).
struct PointerEventData {
  Vector2 position;                             ///< where the pointer is now
  Vector2 pressPosition;                        ///< where the press began
  Vector2 delta;                                ///< movement since the previous event of this press
  GameObject* pointerCurrentRaycast = nullptr;  ///< the object under the pointer (top-most hit)
  bool dragging = false;
  bool eligibleForClick = false;
};

/// Receives the press on it or on a child (the nearest handler above the hit object gets it).
class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& data) = 0;
};
/// Receives the release of a press that went down on it.
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& data) = 0;
};
/// Receives a click: down and up on it with no drag in between.
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& data) = 0;
};
/// Told when a drag that began on it starts.
class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& data) = 0;
};
/// Receives each movement of a drag (the nearest drag handler above the pressed object).
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEventData& data) = 0;
};
/// Told when its drag ends.
class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& data) = 0;
};

}  // namespace engine::ui
