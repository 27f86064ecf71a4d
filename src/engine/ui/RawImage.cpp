#include "engine/ui/RawImage.h"

#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void RawImage::SetNativeSize() {
  if (!texture) return;
  // The anchors meet at one point, so the size is the picture's whatever the parent's size.
  RectTransform* rect = rectTransform();
  rect->SetAnchorMax(rect->anchorMin());
  rect->SetSizeDelta({static_cast<float>(texture->width()), static_cast<float>(texture->height())});
}

void RawImage::Draw(Renderer& renderer, const DrawContext& ctx) const {
  if (!texture) return;
  Color c = color * stateTint;
  c.a *= ctx.alpha;
  if (c.a <= 0.0f || ctx.screenRect.w <= 0 || ctx.screenRect.h <= 0) return;
  renderer.DrawImage(texture->applied(), ctx.screenRect, c);
}

}  // namespace engine::ui
