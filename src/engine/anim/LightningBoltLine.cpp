/*
 * Draws a bolt as straight pieces between two objects, each inner point pushed sideways off the
 * direct line. Update only counts time and steps the shape number; Draw computes the points anew
 * from that number and the objects' present positions. The bolt therefore follows its ends while
 * its jags hold still between two shapes.
 */
#include "engine/anim/LightningBoltLine.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace engine {

void LightningBoltLine::Update() {
  clock_ += Time::deltaTime();
  // An interval of 0 or less keeps one shape for good.
  if (refreshInterval > 0.0f && clock_ >= refreshInterval) {
    clock_ = 0.0f;
    ++shape_;
  }
}

void LightningBoltLine::Draw(Renderer& renderer, const Camera& camera) const {
  GameObject* from = startObject.Get();
  GameObject* to = endObject.Get();
  if (!from || !to || segments < 1) return;
  const Vector2 a = from->transform()->position();
  const Vector2 b = to->transform()->position();
  const Vector2 d = b - a;
  const float length = d.magnitude();
  // Ends at the same spot have no direction, and the next line would divide by zero.
  if (length <= 0.0f) return;
  const Vector2 side{-d.y / length, d.x / length};
  const float ppu = camera.PixelsPerUnit();
  const float w = std::max(1.0f, width * ppu);
  Vector2 previous = camera.WorldToDrawPoint(a);
  for (int i = 1; i <= segments; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(segments);
    // A fixed pseudo-random jag per point and shape: effects never draw on the game's random numbers.
    const float wave = std::sin(static_cast<float>(i * 12.9898 + shape_ * 78.233)) * 43758.5453f;
    // The fraction of wave, 0 to 1, becomes an offset from -jitter to jitter: 0.9 with a jitter of
    // 0.25 gives 0.2. The last point gets none, so the bolt meets its end object.
    const float jag = i == segments ? 0.0f : (wave - std::floor(wave) - 0.5f) * 2.0f * jitter;
    const Vector2 point = camera.WorldToDrawPoint(a + d * t + side * jag);
    renderer.DrawLine(previous.x, previous.y, point.x, point.y, color, w);
    previous = point;
  }
}

}  // namespace engine
