#pragma once

#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UIEvent.h"

namespace engine::ui {

class ScrollRect;
class RectTransform;

/// A list that comes to rest with one child centred in the viewport: on the `ScrollRect` of the same
/// object, along its one scrolling axis (horizontal when only horizontal is on, else vertical). After a
/// drag it glides to the child nearest the centre (a quick swipe goes on to the next child), and
/// `GoToChild` moves there from code. Events: `onStartMovement` when a drag or move begins,
/// `onItemChange` whenever the child nearest the centre changes, `onItemFoundToSnap` when the child
/// to settle on is chosen, `onSnappedToItem` when it is centred. Times are unscaled.
class ScrollSnap : public ComponentOf<ScrollSnap>, public IBeginDragHandler, public IEndDragHandler {
 public:
  /// Seconds the glide to a child takes.
  float snapDuration = 0.25f;
  /// Scale reported for children one item or more from the centre, and for the centred child.
  float minScale = 0.7f;
  float maxScale = 1.0f;
  /// Release speed (canvas units per second) above which a swipe moves on by one child.
  float swipeVelocityThreshold = 800.0f;

  UIEvent<> onStartMovement;
  UIEvent<int> onItemChange;
  UIEvent<int> onItemFoundToSnap;
  UIEvent<int> onSnappedToItem;

  /// Number of active children of the content.
  int ChildCount() const;
  /// Index of the child whose centre is nearest the viewport's centre (-1 without children).
  int ClosestChildIndex() const;
  /// The child the list rests on or is moving to.
  int currentIndex() const { return current_; }
  /// Moves the list so child `index` (clamped) is centred over `duration` seconds (negative: the
  /// default `snapDuration`; 0: at once, with the events).
  void GoToChild(int index, float duration = -1.0f);
  /// The scale for child `index` by its distance from the centre: `maxScale` centred, falling to
  /// `minScale` one item away.
  float ScaleOf(int index) const;
  /// True while dragging or gliding.
  bool isMoving() const { return moving_; }

  void OnBeginDrag(PointerEventData& data) override;
  void OnEndDrag(PointerEventData& data) override;
  void LateUpdate() override;

 private:
  ScrollRect* scroll() const;
  bool Horizontal() const;
  RectTransform* Child(int index) const;
  float Offset(int index) const;  // child centre minus viewport centre, along the axis
  float ItemDistance() const;
  void Settle(int index, float duration);
  void Finish();

  int current_ = 0;
  int lastClosest_ = -1;
  bool moving_ = false;
  bool gliding_ = false;
  float glideTime_ = 0.0f;
  float glideDuration_ = 0.0f;
  float glided_ = 0.0f;
  float glideTotal_ = 0.0f;
};

}  // namespace engine::ui
