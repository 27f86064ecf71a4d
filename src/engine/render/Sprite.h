#pragma once

#include <memory>
#include <string>

#include "engine/render/Color.h"
#include "engine/render/PixelImage.h"

namespace engine {

/// The outline a sprite is drawn with. There are no picture files: every sprite is a coloured
/// shape with a short readable label, so any screen stays legible until real art replaces it.
enum class SpriteShape { Rect, RoundedRect, Circle, Diamond, Triangle, Star };

/// What a sprite looks like: its shape, fill colour, outline and label. Game code picks these by
/// kind and rarity; the renderer decides how to draw them.
struct Sprite {
  std::string name;  ///< identifies the sprite (lookup tables, tests)
  SpriteShape shape = SpriteShape::RoundedRect;
  Color color = Color::White();
  std::string label;  ///< short text drawn in the middle; empty for none
  Color labelColor = Color::Black();
  Color outlineColor = {0, 0, 0, 0.6f};
  float outline = 2.0f;  ///< outline thickness in reference pixels; 0 for none
  /// A picture drawn in place of the shape, stretched over the whole box (its pivot at the box's
  /// middle) and tinted like the shape; no outline or label is drawn over it. Shared, never changed.
  std::shared_ptr<const PixelImage> picture;

  /// A sprite of `shape` in `color` labelled `label`, named after the label.
  static Sprite Make(SpriteShape shape, Color color, std::string label = {});
  /// A sprite that shows the whole of `picture`, named `name`.
  static Sprite FromPicture(std::shared_ptr<const PixelImage> picture, std::string name = {});
  bool operator==(const Sprite&) const = default;
};

}  // namespace engine
