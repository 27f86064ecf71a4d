#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/ArtLibrary.h"
#include "engine/ui/Button.h"

namespace engine::ui {

void Image::Draw(Renderer& renderer, const DrawContext& ctx) const {
  Color c = color * stateTint;
  c.a *= ctx.alpha;
  if (c.a <= 0.0f) return;
  const RectF& r = ctx.screenRect;
  if (r.w <= 0 || r.h <= 0) return;
  if (type == Type::Filled) {
    if (sprite) {
      // A filled sprite draws its colour over the filled part only, as a bar or dial would.
      renderer.FillBar(r, fillAmount, sprite->color * c, fillMethod, fillOrigin, fillClockwise,
                       sprite->shape == SpriteShape::Circle);
    } else {
      renderer.FillBar(r, fillAmount, c, fillMethod, fillOrigin, fillClockwise);
    }
    return;
  }
  if (!sprite) {
    // A button or a panel without a picture of its own wears the drawn frame in its colour.
    if (ctx.rotation == 0.0f) {
      const char* frameName = gameObject()->GetComponent<Button>() != nullptr ? kButtonFrame
                              : gameObject()->name == kPanelName              ? kPanelFrame
                                                                              : nullptr;
      const ArtPicture* frame = frameName ? ArtLibrary::Find(frameName) : nullptr;
      if (frame && renderer.DrawArt(*frame, r.CenterX(), r.CenterY(), r.w, r.h, c, 0.0f, ctx.pixelScale))
        return;
    }
    if (ctx.rotation == 0.0f) {
      renderer.FillRect(r, c);
    } else {
      Sprite plain = Sprite::Make(SpriteShape::Rect, Color::White());
      plain.outline = 0;
      renderer.DrawSprite(plain, r.CenterX(), r.CenterY(), ctx.width, ctx.height, c, ctx.rotation);
    }
    return;
  }
  // A colour that only repeats the placeholder's fill would tint the drawn picture: the picture keeps its
  // own colours then, and only the alpha and the button's state tint are applied.
  if (color == sprite->color && ArtLibrary::Has(sprite->name)) {
    c = Color{1.0f, 1.0f, 1.0f, color.a} * stateTint;
    c.a *= ctx.alpha;
  }
  float w = ctx.width;
  float h = ctx.height;
  if (preserveAspect) w = h = std::min(w, h);
  renderer.DrawSprite(*sprite, r.CenterX(), r.CenterY(), w, h, c, ctx.rotation, ctx.pixelScale);
}

RectF Image::PaintBounds(const DrawContext& context) const {
  // A plain rectangle or bar covers its rectangle exactly; a sprite may have an outline and a label.
  if (!sprite) return context.screenRect;
  return Graphic::PaintBounds(context);
}

}  // namespace engine::ui
