/*
 * Turns anchors, pivot and size delta into a rectangle around the pivot and a local position for
 * the transform. The setters for those inputs store the value and mark the element dirty;
 * ApplyLayout later computes rect_ and anchorRef_ from the parent's rectangle. Position takes a
 * shorter path: SetAnchoredPosition writes the transform at once, and Sync reads direct transform
 * moves back. The two sides agree through lastLocal_, the local position last seen or written
 * here.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UILayout.h"

namespace engine::ui {

RectTransform::RectTransform() {
  // Elements exist: the layout hears of the changes to the tree that reach them.
  GameObject::structureListener = &UILayout::NoteStructureChanged;
}

// The layout bookkeeping is left out on purpose of the list: the copy starts dirty and unwatched,
// since watchIndex_ is the other element's place in the watch list and two elements can't share
// it.
RectTransform::RectTransform(const RectTransform& other)
    : ComponentOf<RectTransform>(other),
      anchorMin_(other.anchorMin_),
      anchorMax_(other.anchorMax_),
      pivot_(other.pivot_),
      sizeDelta_(other.sizeDelta_),
      rect_(other.rect_),
      anchorRef_(other.anchorRef_),
      anchored_(other.anchored_),
      lastLocal_(other.lastLocal_),
      synced_(other.synced_) {}

RectTransform::~RectTransform() { UILayout::Unwatch(*this); }

// Without a game object there is nothing to mark; layoutDirty_ starts true, so the element still
// counts as needing its first layout.
void RectTransform::Changed() {
  if (gameObject()) UILayout::MarkDirty(*this);
}

void RectTransform::SetAnchorMin(Vector2 value) {
  if (value == anchorMin_) return;
  anchorMin_ = value;
  Changed();
}

void RectTransform::SetAnchorMax(Vector2 value) {
  if (value == anchorMax_) return;
  anchorMax_ = value;
  Changed();
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
  if (min == anchorMin_ && max == anchorMax_) return;
  anchorMin_ = min;
  anchorMax_ = max;
  Changed();
}

void RectTransform::SetPivot(Vector2 value) {
  if (value == pivot_) return;
  pivot_ = value;
  Changed();
}

void RectTransform::SetSizeDelta(Vector2 value) {
  if (value == sizeDelta_) return;
  sizeDelta_ = value;
  Changed();
}

// Adds the distance the transform moved since lastLocal_ to the anchored position. The first call
// has no earlier position to compare with, so it derives the offset from the transform itself.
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
  const Vector2 before = sizeDelta_;
  const Rect beforeRect = rect_;
  if (axis == Axis::Horizontal) {
    // The bracket is the anchors' span as of the last layout. With width 300 and sizeDelta -20 the
    // span is 320, so a size of 400 gives a sizeDelta of 80. rect_ is updated too, so readers
    // needn't wait for the next layout.
    sizeDelta_.x = size - (rect_.width - sizeDelta_.x);
    rect_.x = -pivot_.x * size;
    rect_.width = size;
  } else {
    sizeDelta_.y = size - (rect_.height - sizeDelta_.y);
    rect_.y = -pivot_.y * size;
    rect_.height = size;
  }
  if (!(before == sizeDelta_) || !(beforeRect == rect_)) Changed();
}

void RectTransform::Stretch() {
  SetAnchors({0, 0}, {1, 1});
  SetSizeDelta({0, 0});
  SetAnchoredPosition({0, 0});
}

void RectTransform::Set(Vector2 anchorMinValue, Vector2 anchorMaxValue, Vector2 pivotValue,
                        Vector2 sizeDeltaValue, Vector2 anchoredPositionValue) {
  SetAnchors(anchorMinValue, anchorMaxValue);
  SetPivot(pivotValue);
  SetSizeDelta(sizeDeltaValue);
  SetAnchoredPosition(anchoredPositionValue);
}

void RectTransform::ApplyLayout(const Rect& p) {
  // Must come before anchorRef_ and lastLocal_ are replaced, or a direct move made since the last
  // layout would be overwritten below.
  Sync();
  Vector2 aMin{p.x + anchorMin_.x * p.width, p.y + anchorMin_.y * p.height};
  Vector2 aMax{p.x + anchorMax_.x * p.width, p.y + anchorMax_.y * p.height};
  // In a parent 1080 wide, anchors 0 and 1 with sizeDelta -40 give 1040; anchors that meet give
  // sizeDelta alone.
  Vector2 size{aMax.x - aMin.x + sizeDelta_.x, aMax.y - aMin.y + sizeDelta_.y};
  rect_ = {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
  anchorRef_ = {aMin.x + (aMax.x - aMin.x) * pivot_.x, aMin.y + (aMax.y - aMin.y) * pivot_.y};
  lastLocal_ = anchorRef_ + anchored_;
  transform()->SetLocalPosition(lastLocal_);
}

std::array<Vector2, 4> RectTransform::GetWorldCorners() const {
  const Transform* t = transform();
  return {t->TransformPoint({rect_.xMin(), rect_.yMin()}), t->TransformPoint({rect_.xMin(), rect_.yMax()}),
          t->TransformPoint({rect_.xMax(), rect_.yMax()}), t->TransformPoint({rect_.xMax(), rect_.yMin()})};
}

// Bounds of all four corners, so a rotated element yields the upright box around it. Empty without
// a canvas.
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
