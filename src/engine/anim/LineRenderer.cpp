/*
 * Stores a list of points and draws the segments between them, solid or dashed. Draw first brings
 * the points into world space and measures the whole line, because width, colour and dash length
 * all depend on the distance covered relative to that total. Each segment is then drawn with a
 * single width and colour.
 */
#include "engine/anim/LineRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

Color Mix(const Color& a, const Color& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace

void LineRenderer::SetPositionCount(int count) {
  // A negative count empties the line; growing or shrinking keeps the points that still fit.
  points_.resize(static_cast<std::size_t>(std::max(count, 0)));
}

void LineRenderer::SetPosition(int index, Vector2 position) {
  if (index < 0 || index >= positionCount()) return;
  points_[static_cast<std::size_t>(index)] = position;
}

Vector2 LineRenderer::GetPosition(int index) const {
  if (index < 0 || index >= positionCount()) return {};
  return points_[static_cast<std::size_t>(index)];
}

void LineRenderer::SetPositions(std::vector<Vector2> positions) { points_ = std::move(positions); }

std::vector<Vector2> LineRenderer::WorldPoints() const {
  if (useWorldSpace) return points_;
  std::vector<Vector2> world;
  world.reserve(points_.size());
  for (const Vector2& p : points_) world.push_back(transform()->TransformPoint(p));
  return world;
}

void LineRenderer::Draw(Renderer& renderer, const Camera& camera) const {
  const std::vector<Vector2> world = WorldPoints();
  if (world.size() < 2) return;
  float total = 0.0f;
  for (std::size_t i = 1; i < world.size(); ++i) total += Vector2::Distance(world[i - 1], world[i]);
  // Points that all coincide would make the division by total below meaningless.
  if (total <= 0.0f) return;
  const float ppu = camera.PixelsPerUnit();
  const float repeats = textureScale.x;
  float along = 0.0f;
  for (std::size_t i = 1; i < world.size(); ++i) {
    const Vector2 a = world[i - 1];
    const Vector2 b = world[i];
    const float length = Vector2::Distance(a, b);
    // Sampled at the segment's middle: two equal segments get 0.25 and 0.75, and a line of one
    // segment gets 0.5, the average of its start and end values.
    const float t = (along + length * 0.5f) / total;
    const float width = std::max(1.0f, (startWidth + (endWidth - startWidth) * t) * widthMultiplier * ppu);
    const Color color = Mix(startColor, endColor, t);
    // More dashes than pixels would only cost time: such a line is drawn solid.
    if (repeats <= 0.0f || total / repeats * ppu < 2.0f) {
      const Vector2 pa = camera.WorldToDrawPoint(a);
      const Vector2 pb = camera.WorldToDrawPoint(b);
      renderer.DrawLine(pa.x, pa.y, pb.x, pb.y, color, width);
    } else {
      // A textured line reads as dashes: one dash per texture repeat, shifted by the offset.
      const float dash = total / repeats;
      // Whole repeats of offset look the same, so only the fraction counts. A line of 4 units with
      // 8 repeats has a dash period of 0.5; an offset of 0.5 shifts it by 0.25.
      const float shift = std::fmod(textureOffset.x, 1.0f) * dash;
      // Starting before the segment lets a dash cut by the shift show its remaining part. Here s
      // is measured from this segment's own start, so the pattern begins anew at each point.
      for (float s = -shift; s < length; s += dash) {
        const float from = std::clamp(s, 0.0f, length);
        // Half of each period is drawn and the other half is the gap.
        const float to = std::clamp(s + dash * 0.5f, 0.0f, length);
        // Skips dashes that fall wholly outside the segment; it also keeps a segment of zero
        // length from reaching the divisions by length.
        if (to <= from) continue;
        const Vector2 pa = camera.WorldToDrawPoint(a + (b - a) * (from / length));
        const Vector2 pb = camera.WorldToDrawPoint(a + (b - a) * (to / length));
        renderer.DrawLine(pa.x, pa.y, pb.x, pb.y, color, width);
      }
    }
    along += length;
  }
}

}  // namespace engine
