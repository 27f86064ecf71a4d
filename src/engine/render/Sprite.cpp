/*
 * Builds a sprite either as a labelled shape or as a picture; fields not set here keep the
 * struct's defaults.
 */
#include "engine/render/Sprite.h"

#include <utility>

namespace engine {

Sprite Sprite::Make(SpriteShape shape, Color color, std::string label) {
  Sprite s;
  s.name = label;
  s.shape = shape;
  s.color = color;
  s.label = std::move(label);
  // Dark labels on light fills, light labels on dark fills.
  float luma = 0.299f * color.r + 0.587f * color.g + 0.114f * color.b;
  // Pure green (0.587) gets a black label, pure red (0.299) a white one; the fill's alpha plays no
  // part.
  s.labelColor = luma > 0.55f ? Color::Black() : Color::White();
  return s;
}

Sprite Sprite::FromPicture(std::shared_ptr<const PixelImage> picture, std::string name) {
  Sprite s;
  s.name = std::move(name);
  s.shape = SpriteShape::Rect;
  s.outline = 0.0f;
  s.picture = std::move(picture);
  return s;
}

}  // namespace engine
