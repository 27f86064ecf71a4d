/*
 * Moves the content under a finger, then lets it glide and brings it back inside the viewport. The
 * drag handlers place the content from positions recorded when the drag began, while LateUpdate
 * measures velocity during the drag and spends it after release. Limits are worked out in the
 * viewport's local space by ContentBoundsInView and OutOfBounds, and every shift goes through
 * MoveContent. An enabled ScrollSnap on the same object replaces the glide and spring, but the
 * change event is still raised here.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollSnap.h"

namespace engine::ui {

RectTransform* ScrollRect::viewRect() const {
  if (RectTransform* v = viewport.Get()) return v;
  return GetComponent<RectTransform>();
}

void ScrollRect::Awake() {
  RectTransform* view = viewRect();
  if (!view) view = EnsureRectTransform(gameObject());
  if (!view->GetComponent<Mask>()) view->gameObject()->AddComponent<Mask>();
}

// Takes the smallest upright box around the content's corners, so scale and rotation between the
// two objects are accounted for.
Rect ScrollRect::ContentBoundsInView() const {
  RectTransform* c = content.Get();
  RectTransform* v = viewRect();
  if (!c || !v) return {};
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  for (const Vector2& w : c->GetWorldCorners()) {
    Vector2 p = v->transform()->InverseTransformPoint(w);
    x0 = std::min(x0, p.x);
    y0 = std::min(y0, p.y);
    x1 = std::max(x1, p.x);
    y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

Vector2 ScrollRect::normalizedPosition() const {
  RectTransform* v = viewRect();
  if (!v || !content) return {};
  Rect cb = ContentBoundsInView();
  Rect vb = v->rect();
  auto axis = [](float cMin, float cSize, float vMin, float vSize) {
    // Content that fits has no scroll range to divide by, so the result is just one end or the
    // other; the tolerance also covers sizes that are nearly equal.
    if (cSize <= vSize + 1e-3f) return vMin > cMin + 1e-3f ? 1.0f : 0.0f;
    // A view starting at 0 and 400 wide, over content 1000 wide starting at -300, gives 300 / 600
    // = 0.5.
    return (vMin - cMin) / (cSize - vSize);
  };
  return {axis(cb.x, cb.width, vb.x, vb.width), axis(cb.y, cb.height, vb.y, vb.height)};
}

void ScrollRect::SetNormalizedPosition(Vector2 value) {
  RectTransform* v = viewRect();
  if (!v || !content) return;
  Rect cb = ContentBoundsInView();
  Rect vb = v->rect();
  Vector2 delta;
  // With the same sizes, value 0.25 puts the content's left edge at -150, so from -300 it moves by
  // 150. An axis whose content fits stays where it is.
  if (cb.width > vb.width) delta.x = (vb.x - value.x * (cb.width - vb.width)) - cb.x;
  if (cb.height > vb.height) delta.y = (vb.y - value.y * (cb.height - vb.height)) - cb.y;
  MoveContent(delta);
  StopMovement();
}

void ScrollRect::MoveContent(Vector2 delta) {
  RectTransform* c = content.Get();
  if (!c || (delta.x == 0 && delta.y == 0)) return;
  c->SetAnchoredPosition(c->anchoredPosition() + delta);
}

Vector2 ScrollRect::OutOfBounds() const {
  // How far the content must move so the viewport shows no empty space (or, when the content is the
  // smaller, so it sits at the start: left edge, top edge).
  RectTransform* v = viewRect();
  if (!v || !content) return {};
  Rect cb = ContentBoundsInView();
  Rect vb = v->rect();
  Vector2 off;
  if (horizontal) {
    if (cb.width <= vb.width)
      off.x = vb.x - cb.x;
    else if (cb.x > vb.x)
      off.x = vb.x - cb.x;
    else if (cb.xMax() < vb.xMax())
      off.x = vb.xMax() - cb.xMax();
  }
  // The upper edge is tested first here because the list starts at the top. With the view's top at
  // 400 and taller content ending at 350, the content must rise by 50.
  if (vertical) {
    if (cb.height <= vb.height)
      off.y = vb.yMax() - cb.yMax();
    else if (cb.yMax() < vb.yMax())
      off.y = vb.yMax() - cb.yMax();
    else if (cb.y > vb.y)
      off.y = vb.y - cb.y;
  }
  return off;
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
  dragging_ = true;
  velocity = {};
  RectTransform* c = content.Get();
  if (!c) return;
  contentStart_ = c->anchoredPosition();
  // Uses the press position, so the distance the finger covered before the drag was recognised is
  // included in the first move.
  pointerStart_ = PointerInContentParent(data.pressPosition);
}

// Measures in the space of the content's parent, which stays put while the content moves and
// shares its units with the anchored position.
Vector2 ScrollRect::PointerInContentParent(Vector2 screen) const {
  RectTransform* c = content.Get();
  Canvas* canvas = c ? c->canvas() : nullptr;
  if (!canvas) return {};
  Vector2 world = canvas->ScreenToWorld(screen);
  const Transform* parent = c->transform()->parent();
  return parent ? parent->InverseTransformPoint(world) : world;
}

void ScrollRect::OnDrag(PointerEventData& data) {
  RectTransform* c = content.Get();
  if (!c || !dragging_) return;
  // The content follows the finger from where the press began, as if stuck to it.
  Vector2 moved = PointerInContentParent(data.position) - pointerStart_;
  if (!horizontal) moved.x = 0;
  if (!vertical) moved.y = 0;
  // Goes back to the exact finger position on each event before limits apply, so corrections don't
  // pile up. With the finger 100 units past an elastic end, the content lands 50 past it however
  // many events arrive.
  MoveContent(contentStart_ + moved - c->anchoredPosition());
  Vector2 out = OutOfBounds();
  if (movementType == MovementType::Clamped) {
    MoveContent(out);
  } else if (movementType == MovementType::Elastic) {
    // Past the end the content lags the finger by half, a rubber band.
    MoveContent(out * 0.5f);
  }
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::LateUpdate() {
  RectTransform* c = content.Get();
  if (!c) return;
  float dt = Time::unscaledDeltaTime();
  auto* snap = GetComponent<ScrollSnap>();
  bool snapOwnsRest = snap && snap->enabled;
  Vector2 pos = c->anchoredPosition();
  if (dragging_) {
    if (dt > 0 && hasPrev_) {
      Vector2 v = (pos - prevContent_) / dt;
      float k = std::min(1.0f, dt * 10.0f);
      // Smooths the measured speed so one uneven frame doesn't decide the release speed: at 60
      // frames a second each frame moves it a sixth of the way to the new reading.
      velocity = velocity + (v - velocity) * k;
    }
  } else if (!snapOwnsRest && dt > 0) {
    Vector2 out = movementType == MovementType::Unrestricted ? Vector2{} : OutOfBounds();
    Vector2 move;
    if (movementType == MovementType::Elastic && (out.x != 0 || out.y != 0)) {
      // The exponential makes the spring independent of frame rate. With elasticity 0.1 and a
      // frame of 1/60 s, about 15% of the overshoot is removed; the lower bound of 0.01 prevents
      // division by zero.
      float k = 1.0f - std::exp(-dt / std::max(0.01f, elasticity));
      move = out * k;
      if (out.x != 0) velocity.x = 0;
      if (out.y != 0) velocity.y = 0;
    } else if (movementType == MovementType::Clamped) {
      move = out;
    }
    if (inertia && (velocity.x != 0 || velocity.y != 0)) {
      velocity *= std::pow(decelerationRate, dt);
      if (velocity.magnitude() < 1.0f) velocity = {};
      move += velocity * dt;
    } else {
      velocity = {};
    }
    MoveContent(move);
    // The glide may have carried the content past an end in this same frame, so the limit is
    // applied again.
    if (movementType == MovementType::Clamped) MoveContent(OutOfBounds());
  }
  // Taken after the move, so the next frame's velocity reading starts from where the content
  // really is.
  prevContent_ = c->anchoredPosition();
  hasPrev_ = true;
  Vector2 n = normalizedPosition();
  // Compares the fraction rather than the position, so a change in content or viewport size can
  // raise the event too.
  if (!(n == lastNormalized_)) {
    lastNormalized_ = n;
    onValueChanged.Invoke(n);
  }
}

}  // namespace engine::ui
