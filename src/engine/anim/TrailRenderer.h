#pragma once

#include <vector>

#include "engine/core/Vector2.h"
#include "engine/render/Color.h"
#include "engine/render/Drawable2D.h"

namespace engine {

/// Draws a fading streak behind a moving object (a bullet's trail): every frame it notes where its
/// object stands, and each point fades out `time` seconds (game time) after it was noted.
class TrailRenderer : public ComponentOf<TrailRenderer, Drawable2D> {
 public:
  /// Seconds a point of the trail lasts.
  float time = 0.3f;
  /// Width at the object (world units).
  float startWidth = 0.15f;
  /// Width at the trail's old end.
  float endWidth = 0.0f;
  /// Colour at the object.
  Color startColor = Color::White();
  /// Colour at the old end.
  Color endColor = Color::White().WithAlpha(0.0f);
  /// Whether new points are noted.
  bool emitting = true;
  /// Points closer than this to the last one are not noted.
  float minVertexDistance = 0.05f;

  /// Forgets every point (a pooled bullet fired again starts a fresh trail).
  void Clear() { points_.clear(); }
  /// Number of points noted and not yet faded.
  int positionCount() const { return static_cast<int>(points_.size()); }

  void OnDisable() override {
    Drawable2D::OnDisable();
    Clear();
  }
  void LateUpdate() override;
  void Draw(Renderer& renderer, const Camera& camera) const override;

 private:
  struct Point {
    Vector2 position;
    float age = 0.0f;
  };
  std::vector<Point> points_;  // oldest first
};

}  // namespace engine
