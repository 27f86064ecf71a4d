#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/ui/Canvas.h"

namespace engine::ui {

void RectTransform::Sync() const {
  if (!gameObject()) return;
  Vector2 local = transform()->localPosition();
  if (!synced_) {
    synced_ = true;
    anchored_ = local - anchorRef_;
    lastLocal_ = local;
    return;
  }
  if (!(local == lastLocal_)) {
    // Something moved the transform directly (a tween, game code): adopt the move.
    anchored_ += local - lastLocal_;
    lastLocal_ = local;
  }
}

Vector2 RectTransform::anchoredPosition() const {
  Sync();
  return anchored_;
}

void RectTransform::SetAnchoredPosition(Vector2 value) {
  Sync();
  anchored_ = value;
  if (gameObject()) {
    lastLocal_ = anchorRef_ + anchored_;
    transform()->SetLocalPosition(lastLocal_);
  }
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  if (axis == Axis::Horizontal) {
    sizeDelta.x = size - (rect_.width - sizeDelta.x);
    rect_.x = -pivot.x * size;
    rect_.width = size;
  } else {
    sizeDelta.y = size - (rect_.height - sizeDelta.y);
    rect_.y = -pivot.y * size;
    rect_.height = size;
  }
}

void RectTransform::Stretch() {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  sizeDelta = {0, 0};
  SetAnchoredPosition({0, 0});
}

void RectTransform::Set(Vector2 anchorMinValue, Vector2 anchorMaxValue, Vector2 pivotValue,
                        Vector2 sizeDeltaValue, Vector2 anchoredPositionValue) {
  anchorMin = anchorMinValue;
  anchorMax = anchorMaxValue;
  pivot = pivotValue;
  sizeDelta = sizeDeltaValue;
  SetAnchoredPosition(anchoredPositionValue);
}

void RectTransform::ApplyLayout(const Rect& p) {
  Sync();
  Vector2 aMin{p.x + anchorMin.x * p.width, p.y + anchorMin.y * p.height};
  Vector2 aMax{p.x + anchorMax.x * p.width, p.y + anchorMax.y * p.height};
  Vector2 size{aMax.x - aMin.x + sizeDelta.x, aMax.y - aMin.y + sizeDelta.y};
  rect_ = {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
  anchorRef_ = {aMin.x + (aMax.x - aMin.x) * pivot.x, aMin.y + (aMax.y - aMin.y) * pivot.y};
  lastLocal_ = anchorRef_ + anchored_;
  transform()->SetLocalPosition(lastLocal_);
}

std::array<Vector2, 4> RectTransform::GetWorldCorners() const {
  const Transform* t = transform();
  return {t->TransformPoint({rect_.xMin(), rect_.yMin()}), t->TransformPoint({rect_.xMin(), rect_.yMax()}),
          t->TransformPoint({rect_.xMax(), rect_.yMax()}), t->TransformPoint({rect_.xMax(), rect_.yMin()})};
}

RectF RectTransform::ScreenRect() const {
  Canvas* c = canvas();
  if (!c) return {};
  auto corners = GetWorldCorners();
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  for (const auto& w : corners) {
    Vector2 s = c->WorldToScreen(w);
    x0 = std::min(x0, s.x);
    y0 = std::min(y0, s.y);
    x1 = std::max(x1, s.x);
    y1 = std::max(y1, s.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

Canvas* RectTransform::canvas() const { return GetComponentInParent<Canvas>(true); }

RectTransform* EnsureRectTransform(GameObject* object) {
  if (!object) return nullptr;
  if (auto* rt = object->GetComponent<RectTransform>()) return rt;
  return object->AddComponent<RectTransform>();
}

}  // namespace engine::ui
