/*
 * Gives a drawn element its RectTransform on waking or on request and pads its rectangle for the
 * cull.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/RectTransform.h"

namespace engine::ui {

RectTransform* Graphic::rectTransform() const { return EnsureRectTransform(gameObject()); }

void Graphic::Awake() { EnsureRectTransform(gameObject()); }

RectF Graphic::PaintBounds(const DrawContext& context) const {
  const RectF& r = context.screenRect;
  // A 100 by 40 rectangle grows by 54 pixels left and right and by 14 above and below.
  const float dx = r.w * 0.5f + 4.0f;
  const float dy = r.h * 0.25f + 4.0f;
  return {r.x - dx, r.y - dy, r.w + 2.0f * dx, r.h + 2.0f * dy};
}

}  // namespace engine::ui
