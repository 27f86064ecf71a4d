/*
 * Turns a label's string into styled runs and lays them out for drawing, paint bounds and
 * preferred sizes. All of these begin with Runs(), so they agree on style. Drawing and bounds use
 * the screen rectangle and pixel scale, while preferred sizes are measured at scale 1. No layout
 * is kept between calls.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <functional>

#include "engine/render/Fonts.h"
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
  // The runs already hold the text's colour, so the tint adds just the state's tint and the
  // inherited alpha.
  Color tint = stateTint;
  tint.a *= ctx.alpha;
  renderer.DrawText(layout, tint);
}

RectF Text::PaintBounds(const DrawContext& ctx) const {
  RectF bounds = ctx.screenRect;
  if (text.empty()) return bounds;
  float x0 = bounds.x, y0 = bounds.y, x1 = bounds.x + bounds.w, y1 = bounds.y + bounds.h;
  for (const PlacedRun& run : LayoutText(Runs(), ctx.screenRect, alignment, wrap, ctx.pixelScale).runs) {
    // Room around each run for slanted and rising letters.
    const float pad = static_cast<float>(run.pixelSize) * 0.5f + 2.0f;
    x0 = std::min(x0, run.x - pad);
    y0 = std::min(y0, run.y - pad);
    x1 = std::max(x1, run.x + run.w + pad);
    y1 = std::max(y1, run.y + run.h + pad);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

float Text::PreferredWidth() const {
  return LayoutText(Runs(), {0, 0, 1e6f, 1e6f}, TextAnchor::UpperLeft, false, 1.0f).width;
}

float Text::PreferredHeight() const {
  // The height depends on the current width, so the width has to be settled first; a width of 0 or
  // less falls back to a practically unlimited one.
  float w = gameObject() ? rectTransform()->rect().width : 1e6f;
  return LayoutText(Runs(), {0, 0, w > 0 ? w : 1e6f, 1e6f}, TextAnchor::UpperLeft, wrap, 1.0f).height;
}

uint64_t Text::PreferredSizeInputs() const {
  // The letters, their size and style, and the faces that draw them (a fallback face taking over
  // some letters changes their widths).
  uint64_t h = std::hash<std::string>{}(text);
  h = h * 1099511628211ULL ^ static_cast<uint64_t>(fontSize);
  // Bit 0 is wrap, bit 1 bold, bit 2 rich text: wrap and rich text alone give 5. A new setting
  // that alters the measured size must be mixed in too, or the layout pass won't notice it change.
  h = h * 1099511628211ULL ^ (static_cast<uint64_t>(wrap) | static_cast<uint64_t>(bold) << 1 |
                              static_cast<uint64_t>(supportRichText) << 2);
  h = h * 1099511628211ULL ^ static_cast<uint64_t>(Fonts::Generation());
  return h;
}

std::string Text::displayedText() const { return supportRichText ? StripRichText(text) : text; }

}  // namespace engine::ui
