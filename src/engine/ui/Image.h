#pragma once

#include <optional>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

/// A coloured rectangle, or a sprite (a labelled shape) tinted by `color`, optionally cut to a
/// fill amount for bars and cooldown dials.
class Image : public ComponentOf<Image, Graphic> {
 public:
  enum class Type { Simple, Filled };
  /// The drawn frame a button's plain image is drawn with, tinted by its colour.
  static constexpr const char* kButtonFrame = "button";
  /// The drawn frame the plain image of an object called `kPanelName` is drawn with, tinted likewise.
  static constexpr const char* kPanelFrame = "panel";
  static constexpr const char* kPanelName = "Panel";

  /// The sprite; none draws a plain rectangle of `color`.
  std::optional<Sprite> sprite;
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  /// 0..1: the part drawn when `type` is Filled.
  float fillAmount = 1.0f;
  /// Where a fill starts (see `Renderer::FillBar`).
  int fillOrigin = 0;
  bool fillClockwise = true;
  /// Keeps the sprite's square shape inside a non-square rectangle (circles stay round).
  bool preserveAspect = false;

  void Draw(Renderer& renderer, const DrawContext& context) const override;
  RectF PaintBounds(const DrawContext& context) const override;
};

}  // namespace engine::ui
