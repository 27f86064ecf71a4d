/*
 * Keeps a list of aging points and draws it as line segments. LateUpdate ages and drops points
 * before noting a new one, so a fresh point starts at age 0, and Draw blends colour and width by
 * age.
 */
#include "engine/anim/TrailRenderer.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace engine {

void TrailRenderer::LateUpdate() {
  const float dt = Time::deltaTime();
  for (Point& p : points_) p.age += dt;
  std::erase_if(points_, [this](const Point& p) { return p.age >= time; });
  if (!emitting) return;
  const Vector2 here = transform()->position();
  // An object at rest adds nothing until its old points have expired; the empty list then takes
  // one new point.
  if (points_.empty() || Vector2::Distance(points_.back().position, here) >= minVertexDistance) {
    points_.push_back({here, 0.0f});
  }
}

void TrailRenderer::Draw(Renderer& renderer, const Camera& camera) const {
  if (points_.size() < 2 || time <= 0.0f) return;
  const float ppu = camera.PixelsPerUnit();
  for (std::size_t i = 1; i < points_.size(); ++i) {
    const Point& a = points_[i - 1];
    const Point& b = points_[i];
    // Ages 0.1 and 0.2 with time 0.3 give 0.5, halfway between the start and end looks.
    const float t = std::clamp((a.age + b.age) * 0.5f / time, 0.0f, 1.0f);  // 0 at the object, 1 at the end
    const Color c{
        startColor.r + (endColor.r - startColor.r) * t, startColor.g + (endColor.g - startColor.g) * t,
        startColor.b + (endColor.b - startColor.b) * t, startColor.a + (endColor.a - startColor.a) * t};
    // Thin ends stay at least one pixel wide, so fading out depends on alpha.
    const float width = std::max(1.0f, (startWidth + (endWidth - startWidth) * t) * ppu);
    if (c.a <= 0.0f) continue;
    const Vector2 pa = camera.WorldToDrawPoint(a.position);
    const Vector2 pb = camera.WorldToDrawPoint(b.position);
    renderer.DrawLine(pa.x, pa.y, pb.x, pb.y, c, width);
  }
}

}  // namespace engine
