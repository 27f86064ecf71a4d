#pragma once

#include "engine/render/Color.h"
#include "engine/render/Drawable2D.h"
#include "engine/render/Sprite.h"

namespace engine {

/// Draws a sprite (a labelled coloured shape) at its object's position, turned and scaled with it.
class SpriteRenderer : public ComponentOf<SpriteRenderer, Drawable2D> {
 public:
  /// What is drawn.
  Sprite sprite;
  /// Tint multiplied into the sprite's colours (alpha fades it).
  Color color = Color::White();
  /// Size in world units before the object's scale.
  Vector2 size{1.0f, 1.0f};
  /// Mirrors the sprite left to right.
  bool flipX = false;

  void Draw(Renderer& renderer, const Camera& camera) const override;
  /// World-space box of the drawn sprite (its centre is where allies aim).
  Bounds bounds() const override;
};

}  // namespace engine
