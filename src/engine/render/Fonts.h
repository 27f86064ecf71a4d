#pragma once

#include <string_view>

typedef struct _TTF_Font TTF_Font;

namespace engine {

/// Size of a measured piece of text in pixels.
struct TextSize {
  float w = 0.0f;
  float h = 0.0f;
};

/// The game's one typeface (DejaVu Sans, at STONEWATCH_FONT_PATH) opened once per pixel size and
/// weight. Measuring needs no window, so headless layout is the same as on screen. When the font
/// file can't be opened the cache warns once and measures with a fixed-width estimate instead.
class Fonts {
 public:
  /// The font at `pixelSize` (at least 1), or null when the font file is unavailable.
  static TTF_Font* Get(int pixelSize, bool bold = false);
  /// Width and line height of UTF-8 `text` at `pixelSize`.
  static TextSize Measure(std::string_view text, int pixelSize, bool bold = false);
  /// Distance between two baselines at `pixelSize`.
  static float LineHeight(int pixelSize);
  /// True when the font file opened.
  static bool Available();
  /// Closes every open font (at exit, or before TTF shuts down).
  static void CloseAll();
  /// Closes the fonts not asked for since the last call (a size no text uses any more) and returns
  /// how many; the others stay open. A closed size opens again when it is next asked for.
  static int CloseUnused();
};

}  // namespace engine
