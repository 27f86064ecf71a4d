#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Color.h"

namespace engine {

/// One stretch of text with a single style, or one inline sprite.
struct TextRun {
  std::string text;  ///< UTF-8; may hold '\n'; empty for a sprite run
  Color color;
  float size = 0.0f;  ///< font size in reference pixels
  int sprite = -1;    ///< index of the inline sprite, -1 for text
  bool bold = false;
  bool italic = false;
  bool operator==(const TextRun&) const = default;
};

/// Splits rich text into styled runs. Understood tags: `<color=#RRGGBB[AA]>` or `<color=name>`,
/// `<size=N>` (also `+N`, `-N`, `N%`), `<b>`, `<i>`, `<sup>` (a smaller run on the same line), their
/// closing tags, and `<sprite=n>`. Tags nest;
/// a tag left open runs to the end. Anything else in angle brackets (an unknown or malformed tag, a
/// closing tag with nothing open) is kept as literal text, so a stray '<' never eats a message.
std::vector<TextRun> ParseRichText(std::string_view text, Color baseColor, float baseSize);

/// The runs of `text` with no tag handling at all: one run, unless it is empty.
std::vector<TextRun> PlainRuns(std::string_view text, Color baseColor, float baseSize);

/// The text with the understood tags removed (sprites become nothing).
std::string StripRichText(std::string_view text);

}  // namespace engine
