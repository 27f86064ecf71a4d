/*
 * Turns an object's world position, rotation and scale into one draw call in pixels, and reports
 * the same size in world units as its bounds.
 */
#include "engine/render/SpriteRenderer.h"

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace engine {

Bounds SpriteRenderer::bounds() const {
  Vector2 s = transform()->lossyScale();
  // The absolute values keep the box's size positive when the object has a negative scale.
  return {transform()->position(), {std::fabs(size.x * s.x), std::fabs(size.y * s.y)}};
}

void SpriteRenderer::Draw(Renderer& renderer, const Camera& camera) const {
  Vector2 scale = transform()->lossyScale();
  float ppu = camera.PixelsPerUnit();
  float w = std::fabs(size.x * scale.x) * ppu;
  float h = std::fabs(size.y * scale.y) * ppu;
  // Nothing is drawn when either side is under half a pixel or the tint is fully transparent.
  if (w < 0.5f || h < 0.5f || color.a <= 0.0f) return;
  Vector2 p = camera.WorldToDrawPoint(transform()->position());
  float degrees = transform()->rotation();
  if (flipX) degrees = -degrees;
  // Outlines and labels keep a readable size whatever the camera's zoom.
  renderer.DrawSprite(sprite, p.x, p.y, w, h, color, degrees, std::max(0.5f, ppu / 54.0f));
}

}  // namespace engine
