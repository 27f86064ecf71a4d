#pragma once

#include <memory>

#include "engine/render/Texture2D.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

/// Shows a picture in memory (a `Texture2D`, as last applied) stretched over its rectangle, tinted by
/// `color`; without a picture it draws nothing.
class RawImage : public ComponentOf<RawImage, Graphic> {
 public:
  /// The picture shown (shared with whoever made it).
  std::shared_ptr<Texture2D> texture;

  /// Makes the rectangle the picture's size, one canvas unit a pixel, its anchors joined at the lower-left
  /// one (nothing without a picture).
  void SetNativeSize();

  void Draw(Renderer& renderer, const DrawContext& context) const override;
  RectF PaintBounds(const DrawContext& context) const override { return context.screenRect; }
};

}  // namespace engine::ui
