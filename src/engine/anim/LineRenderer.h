#pragma once

#include <vector>

#include "engine/core/Vector2.h"
#include "engine/render/Color.h"
#include "engine/render/Drawable2D.h"

namespace engine {

/// Draws a line through its points (a laser beam, an aiming line, a path on the map): in world space,
/// or relative to its object when `useWorldSpace` is off. Width and colour run from the start values
/// at the first point to the end values at the last. The texture scale and offset are kept for the
/// game to set (a dotted or scrolling look) and are drawn as dashes when the scale is above zero.
class LineRenderer : public ComponentOf<LineRenderer, Drawable2D> {
 public:
  /// Points are world positions (true) or positions relative to the object (false).
  bool useWorldSpace = true;
  /// Width at the first point, world units.
  float startWidth = 0.1f;
  /// Width at the last point, world units.
  float endWidth = 0.1f;
  /// Factor applied to both widths.
  float widthMultiplier = 1.0f;
  /// Colour at the first point.
  Color startColor = Color::White();
  /// Colour at the last point.
  Color endColor = Color::White();
  /// Repeats of the line's texture along it (x) and across it (y); 0 draws a solid line.
  Vector2 textureScale{0.0f, 1.0f};
  /// Shift of the texture along the line, in repeats (scrolling beams move it every frame).
  Vector2 textureOffset{0.0f, 0.0f};

  /// Number of points.
  int positionCount() const { return static_cast<int>(points_.size()); }
  /// Sets the number of points (new ones at the origin).
  void SetPositionCount(int count);
  /// Sets point `index` (ignored outside the points).
  void SetPosition(int index, Vector2 position);
  /// Point `index`, or (0, 0) outside the points.
  Vector2 GetPosition(int index) const;
  /// Replaces every point.
  void SetPositions(std::vector<Vector2> positions);
  /// The points, in world space.
  std::vector<Vector2> WorldPoints() const;

  void Draw(Renderer& renderer, const Camera& camera) const override;

 private:
  std::vector<Vector2> points_;
};

}  // namespace engine
