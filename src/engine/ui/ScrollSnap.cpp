/*
 * Brings a list to rest with one child centred. Releasing a drag or calling GoToChild picks a
 * target, and Settle starts a glide that LateUpdate advances until Finish places the child
 * exactly. Content is moved through the ScrollRect on the same object, whose velocity is read at
 * release and then cleared. The moving_ flag spans drag and glide, while gliding_ covers the glide
 * alone.
 */
#include "engine/ui/ScrollSnap.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace engine::ui {

ScrollRect* ScrollSnap::scroll() const { return GetComponent<ScrollRect>(); }

bool ScrollSnap::Horizontal() const {
  ScrollRect* s = scroll();
  return s && s->horizontal && !s->vertical;
}

// Indices count only active children that have a RectTransform and aren't being destroyed, so they
// can differ from sibling positions.
RectTransform* ScrollSnap::Child(int index) const {
  ScrollRect* s = scroll();
  RectTransform* content = s ? s->content.Get() : nullptr;
  if (!content) return nullptr;
  int i = 0;
  for (Transform* t : content->transform()->children()) {
    GameObject* o = t->gameObject();
    if (!o->activeSelf() || o->destroyRequested()) continue;
    auto* rt = o->GetComponent<RectTransform>();
    if (!rt) continue;
    if (i == index) return rt;
    ++i;
  }
  return nullptr;
}

int ScrollSnap::ChildCount() const {
  int n = 0;
  while (Child(n)) ++n;
  return n;
}

float ScrollSnap::Offset(int index) const {
  ScrollRect* s = scroll();
  RectTransform* child = Child(index);
  RectTransform* view = s ? s->viewRect() : nullptr;
  if (!child || !view) return 0.0f;
  // Uses the centre of the rectangle, not the pivot, so children with other pivots are still
  // centred.
  Vector2 world = child->transform()->TransformPoint(child->rect().center());
  Vector2 local = view->transform()->InverseTransformPoint(world) - view->rect().center();
  return Horizontal() ? local.x : local.y;
}

// Falls back from the spacing of the first two children to the first child's size, then to 1, so
// ScaleOf never divides by zero.
float ScrollSnap::ItemDistance() const {
  if (ChildCount() >= 2) {
    float d = std::fabs(Offset(1) - Offset(0));
    if (d > 1e-3f) return d;
  }
  RectTransform* c = Child(0);
  if (!c) return 1.0f;
  float size = Horizontal() ? c->rect().width : c->rect().height;
  return size > 1e-3f ? size : 1.0f;
}

int ScrollSnap::ClosestChildIndex() const {
  int n = ChildCount();
  int best = -1;
  float bestDist = 0.0f;
  for (int i = 0; i < n; ++i) {
    float d = std::fabs(Offset(i));
    // The strict comparison gives a tie to the lower index.
    if (best < 0 || d < bestDist) {
      best = i;
      bestDist = d;
    }
  }
  return best;
}

float ScrollSnap::ScaleOf(int index) const {
  if (!Child(index)) return minScale;
  float t = std::clamp(std::fabs(Offset(index)) / ItemDistance(), 0.0f, 1.0f);
  // With the default scales and items 400 apart, a child 100 off centre has t = 0.25 and scale
  // 0.925.
  return maxScale + (minScale - maxScale) * t;
}

void ScrollSnap::OnBeginDrag(PointerEventData&) {
  // Ends a running glide, which would otherwise keep pulling the content away from the finger.
  gliding_ = false;
  moving_ = true;
  onStartMovement.Invoke();
}

void ScrollSnap::OnEndDrag(PointerEventData&) {
  ScrollRect* s = scroll();
  int n = ChildCount();
  if (!s || n == 0) {
    moving_ = false;
    return;
  }
  int target = ClosestChildIndex();
  float v = Horizontal() ? s->velocity.x : s->velocity.y;
  // Applies only if the nearest child is still the current one, so a drag that already reached
  // another child doesn't skip a further one. At -1200 horizontally, child 2 goes on to 3, and the
  // last child stays.
  if (std::fabs(v) > swipeVelocityThreshold && target == current_) {
    // A quick swipe that hasn't carried the list past the middle still turns one page.
    int dir = Horizontal() ? (v < 0 ? 1 : -1) : (v > 0 ? 1 : -1);
    target = std::clamp(target + dir, 0, n - 1);
  }
  s->StopMovement();
  onItemFoundToSnap.Invoke(target);
  Settle(target, snapDuration);
}

void ScrollSnap::GoToChild(int index, float duration) {
  int n = ChildCount();
  if (n == 0) return;
  index = std::clamp(index, 0, n - 1);
  if (ScrollRect* s = scroll()) s->StopMovement();
  moving_ = true;
  onStartMovement.Invoke();
  onItemFoundToSnap.Invoke(index);
  Settle(index, duration < 0 ? snapDuration : duration);
}

void ScrollSnap::Settle(int index, float duration) {
  current_ = index;
  // The content moves opposite to the child's offset: a child 300 right of centre needs a move of
  // -300.
  glideTotal_ = -Offset(index);
  glided_ = 0.0f;
  glideTime_ = 0.0f;
  glideDuration_ = duration;
  gliding_ = true;
  // Finishing here keeps a zero duration from reaching the division in LateUpdate.
  if (duration <= 0.0f) Finish();
}

void ScrollSnap::Finish() {
  ScrollRect* s = scroll();
  gliding_ = false;
  if (s) {
    // Measures the remaining offset afresh, which removes rounding and any shift of the child
    // during the glide.
    float rest = -Offset(current_);
    s->MoveContent(Horizontal() ? Vector2{rest, 0} : Vector2{0, rest});
  }
  moving_ = false;
  int closest = ClosestChildIndex();
  if (closest != lastClosest_) {
    lastClosest_ = closest;
    onItemChange.Invoke(closest);
  }
  onSnappedToItem.Invoke(current_);
}

void ScrollSnap::LateUpdate() {
  ScrollRect* s = scroll();
  if (!s) return;
  if (gliding_) {
    glideTime_ += Time::unscaledDeltaTime();
    float t = std::clamp(glideTime_ / glideDuration_, 0.0f, 1.0f);
    float eased = 1.0f - (1.0f - t) * (1.0f - t) * (1.0f - t);
    // Moves only by what this frame adds. Halfway through the time, eased is 0.875, so a glide of
    // -400 has covered -350.
    float step = glideTotal_ * eased - glided_;
    glided_ += step;
    s->MoveContent(Horizontal() ? Vector2{step, 0} : Vector2{0, step});
    if (t >= 1.0f) {
      Finish();
      return;
    }
  }
  if (moving_) {
    int closest = ClosestChildIndex();
    if (closest != lastClosest_) {
      lastClosest_ = closest;
      onItemChange.Invoke(closest);
    }
  }
}

}  // namespace engine::ui
