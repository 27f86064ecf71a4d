#include "engine/ui/Text.h"

#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

std::vector<TextRun> Text::Runs() const {
  auto runs = supportRichText ? ParseRichText(text, color, static_cast<float>(fontSize))
                              : PlainRuns(text, color, static_cast<float>(fontSize));
  if (bold) {
    for (auto& r : runs) r.bold = true;
  }
  return runs;
}

void Text::Draw(Renderer& renderer, const DrawContext& ctx) const {
  if (text.empty() || ctx.alpha <= 0.0f) return;
  auto layout = LayoutText(Runs(), ctx.screenRect, alignment, wrap, ctx.pixelScale);
  Color tint = stateTint;
  tint.a *= ctx.alpha;
  renderer.DrawText(layout, tint);
}

float Text::PreferredWidth() const {
  return LayoutText(Runs(), {0, 0, 1e6f, 1e6f}, TextAnchor::UpperLeft, false, 1.0f).width;
}

float Text::PreferredHeight() const {
  float w = gameObject() ? rectTransform()->rect().width : 1e6f;
  return LayoutText(Runs(), {0, 0, w > 0 ? w : 1e6f, 1e6f}, TextAnchor::UpperLeft, wrap, 1.0f).height;
}

std::string Text::displayedText() const { return supportRichText ? StripRichText(text) : text; }

}  // namespace engine::ui
