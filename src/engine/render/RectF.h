#pragma once

namespace engine {

/// A point in pixels or units.
struct PointF {
  float x = 0.0f;
  float y = 0.0f;
  bool operator==(const PointF&) const = default;
};

/// An axis-aligned rectangle in screen pixels: (x, y) is the top-left corner, y grows downward.
struct RectF {
  float x = 0.0f;
  float y = 0.0f;
  float w = 0.0f;
  float h = 0.0f;

  /// True when (px, py) lies inside; the left and top edges are inside, the right and bottom are not.
  bool Contains(float px, float py) const { return px >= x && py >= y && px < x + w && py < y + h; }
  /// The overlap of two rectangles (empty when they don't meet).
  RectF Intersect(const RectF& o) const {
    float l = x > o.x ? x : o.x;
    float t = y > o.y ? y : o.y;
    float r = (x + w) < (o.x + o.w) ? (x + w) : (o.x + o.w);
    float b = (y + h) < (o.y + o.h) ? (y + h) : (o.y + o.h);
    return {l, t, r > l ? r - l : 0.0f, b > t ? b - t : 0.0f};
  }
  float CenterX() const { return x + w * 0.5f; }
  float CenterY() const { return y + h * 0.5f; }
  bool operator==(const RectF&) const = default;
};

}  // namespace engine
