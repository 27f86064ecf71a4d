#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"
#include "engine/render/RectF.h"

namespace engine::ui {

class Canvas;
struct LayoutPass;

/// A rectangle in local units, y up: (x, y) is the lower-left corner.
struct Rect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;
  float xMin() const { return x; }
  float yMin() const { return y; }
  float xMax() const { return x + width; }
  float yMax() const { return y + height; }
  Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  Vector2 size() const { return {width, height}; }
  bool operator==(const Rect&) const = default;
};

/// Places a UI object in its parent's rectangle, in canvas units (reference pixels of the
/// 1080 x 1920 canvas), y up. Anchors are fractions of the parent's rectangle; the anchored position
/// is the pivot's offset from the anchor point; `sizeDelta` is the size beyond the anchors' span.
/// The object's `Transform` local position is kept in step with the anchored position, so tweens that
/// move the transform move the element, and the transform's scale and rotation apply about the pivot.
/// Sizes are computed by the UI layout pass (or at once by `Canvas::ForceUpdateCanvases`), which redoes
/// only what changed since it last ran: the setters below tell it.
class RectTransform : public ComponentOf<RectTransform> {
 public:
  enum class Axis { Horizontal, Vertical };

  RectTransform();
  RectTransform(const RectTransform& other);
  RectTransform& operator=(const RectTransform&) = delete;
  ~RectTransform() override;

  /// The lower-left anchor, as a fraction of the parent's rectangle.
  Vector2 anchorMin() const { return anchorMin_; }
  void SetAnchorMin(Vector2 value);
  /// The upper-right anchor, as a fraction of the parent's rectangle.
  Vector2 anchorMax() const { return anchorMax_; }
  void SetAnchorMax(Vector2 value);
  /// Both anchors at one point.
  void SetAnchors(Vector2 value) { SetAnchors(value, value); }
  void SetAnchors(Vector2 min, Vector2 max);
  /// The point the element turns, scales and is placed about, as a fraction of its own rectangle.
  Vector2 pivot() const { return pivot_; }
  void SetPivot(Vector2 value);
  /// The size beyond the anchors' span.
  Vector2 sizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vector2 value);

  /// The pivot's offset from the anchor point.
  Vector2 anchoredPosition() const;
  /// Moves the pivot to `value` from the anchor point (takes effect at once).
  void SetAnchoredPosition(Vector2 value);
  /// The rectangle in local space (relative to the pivot), as of the last layout.
  Rect rect() const { return rect_; }
  /// Sets the size along `axis` keeping the anchors (changes `sizeDelta`).
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  /// Anchors to the parent's four edges with no margin (fills the parent).
  void Stretch();
  /// Anchors, pivot and size in one call.
  void Set(Vector2 anchorMinValue, Vector2 anchorMaxValue, Vector2 pivotValue, Vector2 sizeDeltaValue,
           Vector2 anchoredPositionValue);

  /// The four corners in world (canvas) space: bottom-left, top-left, top-right, bottom-right.
  std::array<Vector2, 4> GetWorldCorners() const;
  /// The pixel rectangle this element covers on screen: what is drawn and what is hit.
  RectF ScreenRect() const;
  /// The canvas this element is drawn on, or null.
  Canvas* canvas() const;

  /// Engine use: computes the rectangle from the parent's rectangle (in the parent's local space).
  void ApplyLayout(const Rect& parentRect);

 private:
  friend class UILayout;
  friend struct LayoutPass;
  void Sync() const;
  void Changed();

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 sizeDelta_{100.0f, 100.0f};
  Rect rect_;
  Vector2 anchorRef_;
  mutable Vector2 anchored_;
  mutable Vector2 lastLocal_;
  mutable bool synced_ = false;
  // What the layout pass keeps: this element needs laying out again; something below it does; what
  // the layouts reading this element last saw of its contents; its place in the list of elements
  // whose contents are watched (-1 when not watched).
  bool layoutDirty_ = true;
  bool childLayoutDirty_ = false;
  uint64_t watchedInputs_ = 0;
  int watchIndex_ = -1;
};

/// The object's RectTransform, added when it has none.
RectTransform* EnsureRectTransform(GameObject* object);

}  // namespace engine::ui
