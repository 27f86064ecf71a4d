#pragma once

#include <string>

#include "engine/render/TextLayout.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

/// A label in DejaVu Sans. `text` is what the game set, tags included (tests read it back as it is);
/// with `supportRichText` the tags `<color=...>`, `<size=...>`, `<b>`, `<i>` and `<sprite=n>` style it.
/// `fontSize` is in canvas units. Text wraps at the rectangle's width unless `wrap` is off, and never
/// hides what doesn't fit (it overflows, so nothing the player must read is lost).
class Text : public ComponentOf<Text, Graphic> {
 public:
  Text() { raycastTarget = false; }

  std::string text;
  int fontSize = 36;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool supportRichText = true;
  bool wrap = true;
  bool bold = false;

  void Draw(Renderer& renderer, const DrawContext& context) const override;
  /// Text overflows its rectangle rather than hide what doesn't fit: the laid-out lines' box.
  RectF PaintBounds(const DrawContext& context) const override;
  float PreferredWidth() const override;
  float PreferredHeight() const override;
  uint64_t PreferredSizeInputs() const override;
  /// The text as the player reads it (tags removed when rich text is on).
  std::string displayedText() const;

 private:
  std::vector<TextRun> Runs() const;
};

}  // namespace engine::ui
