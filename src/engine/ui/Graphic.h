#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/render/Color.h"
#include "engine/render/RectF.h"

namespace engine {
class Renderer;
}

namespace engine::ui {

class RectTransform;

/// What a graphic needs to draw itself this frame.
struct DrawContext {
  RectF screenRect;         ///< the element's pixel rectangle (the same one hit testing uses)
  float pixelScale = 1.0f;  ///< screen pixels per canvas unit at this element (canvas scale x object scale)
  float alpha = 1.0f;       ///< product of the canvas groups above
  float rotation = 0.0f;    ///< the element's rotation in degrees relative to its canvas
  float width = 0.0f;       ///< the element's size in pixels before rotation
  float height = 0.0f;
};

/// Base of drawn UI elements (Image, Text). `raycastTarget` makes the element catch touches within
/// its rectangle, which also stops them reaching anything drawn beneath it.
class Graphic : public Component {
 public:
  Color color = Color::White();
  bool raycastTarget = true;
  /// Engine use: the pressed or disabled tint a control puts on its graphic, multiplied into `color`
  /// when drawing (so `color` always reads back as the game set it).
  Color stateTint = Color::White();

  /// Draws the element (engine use: called by the UI pass in hierarchy order).
  virtual void Draw(Renderer& renderer, const DrawContext& context) const = 0;
  /// The pixels `Draw` may touch, or more: what lies wholly outside the screen or the clip by this
  /// rectangle is not drawn at all. By default the element's rectangle with room for a shape's outline
  /// and a label wider than the shape.
  virtual RectF PaintBounds(const DrawContext& context) const;
  /// The size the element would like in canvas units (layouts and size fitters read it); negative
  /// when it has no preference.
  virtual float PreferredWidth() const { return -1.0f; }
  virtual float PreferredHeight() const { return -1.0f; }
  /// A digest of everything the preferred size depends on, so the layout can tell when it may have
  /// changed without measuring it again; 0 for a graphic with no preference.
  virtual uint64_t PreferredSizeInputs() const { return 0; }

  /// The element's RectTransform (added on first use).
  RectTransform* rectTransform() const;
  void Awake() override;
};

}  // namespace engine::ui
