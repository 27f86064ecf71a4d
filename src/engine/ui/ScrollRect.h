#pragma once

#include "engine/core/ObjectRef.h"
#include "engine/core/Vector2.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIEvent.h"

namespace engine::ui {

/// A scroll view: dragging inside it moves `content` within `viewport` (its own rectangle when
/// unset, clipped to it) along the enabled axes. Released content glides on (`inertia`) and is kept
/// inside the viewport (`Clamped` at once, `Elastic` springing back); a `ScrollSnap` on the same
/// object takes over the resting position. Times are unscaled, so scrolling works while paused.
class ScrollRect : public ComponentOf<ScrollRect>,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };

  ObjectRef<RectTransform> content;
  ObjectRef<RectTransform> viewport;
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  bool inertia = true;
  /// Fraction of the speed kept after one second of gliding.
  float decelerationRate = 0.135f;
  /// Seconds an elastic overscroll takes to spring back (roughly).
  float elasticity = 0.1f;
  /// Speed of the content in canvas units per second.
  Vector2 velocity;
  /// Raised with the normalized position whenever the content moves.
  UIEvent<Vector2> onValueChanged;

  /// Scroll position: 0 at the left/bottom end, 1 at the right/top end (per axis).
  Vector2 normalizedPosition() const;
  /// Moves the content to a scroll position (per axis, see `normalizedPosition`).
  void SetNormalizedPosition(Vector2 value);
  float horizontalNormalizedPosition() const { return normalizedPosition().x; }
  void SetHorizontalNormalizedPosition(float v) { SetNormalizedPosition({v, normalizedPosition().y}); }
  float verticalNormalizedPosition() const { return normalizedPosition().y; }
  void SetVerticalNormalizedPosition(float v) { SetNormalizedPosition({normalizedPosition().x, v}); }
  /// Stops any gliding.
  void StopMovement() { velocity = {}; }
  /// True while a drag is moving the content.
  bool isDragging() const { return dragging_; }
  /// The rectangle content moves in (viewport, else this object).
  RectTransform* viewRect() const;
  /// The content's rectangle in the viewport's local space.
  Rect ContentBoundsInView() const;
  /// Moves the content by `delta` in its parent's units (engine and scroll-snap use).
  void MoveContent(Vector2 delta);

  void Awake() override;
  void OnBeginDrag(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void OnEndDrag(PointerEventData& data) override;
  void LateUpdate() override;

 private:
  Vector2 OutOfBounds() const;
  Vector2 PointerInContentParent(Vector2 screen) const;
  Vector2 contentStart_;
  Vector2 pointerStart_;
  bool dragging_ = false;
  Vector2 prevContent_;
  bool hasPrev_ = false;
  Vector2 lastNormalized_{-1, -1};
};

}  // namespace engine::ui
