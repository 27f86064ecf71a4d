#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace engine {

/// Size of a measured piece of text in pixels.
struct TextSize {
  float w = 0.0f;
  float h = 0.0f;
};

/// The typefaces of the fallback chain, in the order a glyph is looked for.
enum class FontFace {
  DejaVuSans,   ///< Latin, Greek, Cyrillic, Vietnamese, symbols (STONEWATCH_FONT_PATH)
  NotoSansCjk,  ///< Chinese, Japanese, Korean (STONEWATCH_CJK_FONT_PATH, one face of the collection)
  Loma,         ///< Thai (STONEWATCH_THAI_FONT_PATH)
};

/// Which regional glyph forms the CJK face draws: the same Han character is written differently in
/// Japan, Korea and mainland China, and the collection holds one face for each.
enum class CjkGlyphs {
  Japanese,
  Korean,
  SimplifiedChinese,
};

/// A stretch of a text that one face draws: bytes [begin, end) of the text.
struct FaceSegment {
  size_t begin = 0;
  size_t end = 0;
  FontFace face = FontFace::DejaVuSans;
  bool operator==(const FaceSegment&) const = default;
};

/// The game's typefaces opened once per face, pixel size and weight. Text is drawn by DejaVu Sans
/// where it has the glyph, else by the first face of the chain that has it; a code point no face has
/// stays with DejaVu Sans (it shows as its missing-glyph box). Text of ASCII only never looks further
/// than DejaVu Sans. Measuring needs no window, so headless layout is the same as on screen. When
/// DejaVu Sans can't be opened the cache warns once and measures with a fixed-width estimate instead;
/// a fallback face that can't be opened is skipped with one warning.
class Fonts {
 public:
  /// The DejaVu Sans font at `pixelSize` (at least 1), or null when its file is unavailable.
  static TTF_Font* Get(int pixelSize, bool bold = false);
  /// The font of `face` at `pixelSize`, or null when that face's file is unavailable.
  static TTF_Font* Get(FontFace face, int pixelSize, bool bold = false);
  /// Width and line height of UTF-8 `text` at `pixelSize`: the widths of its face segments added up,
  /// and DejaVu Sans' line height whatever faces the text uses, so lines of every script sit alike.
  static TextSize Measure(std::string_view text, int pixelSize, bool bold = false);
  /// Distance between two baselines at `pixelSize`.
  static float LineHeight(int pixelSize);
  /// True when the DejaVu Sans file opened.
  static bool Available();
  /// True when the file of `face` opened.
  static bool Available(FontFace face);

  /// `text` cut into runs of consecutive code points that the same face draws, in order; one segment
  /// for text of ASCII only, none for empty text.
  static std::vector<FaceSegment> Segments(std::string_view text);
  /// The first face of the chain that has a glyph for `codePoint`, or nothing when none has.
  static std::optional<FontFace> FaceOf(char32_t codePoint);
  /// The code points of UTF-8 `text` that no face of the chain draws, in order of appearance (a
  /// malformed byte counts as U+FFFD). Control characters are left out: layout breaks lines and
  /// spaces at them, they are never drawn.
  static std::vector<char32_t> MissingGlyphs(std::string_view text);

  /// Chooses the regional forms the CJK face draws (Simplified Chinese until set). Texts already
  /// drawn are drawn again with the new face (see `Generation`).
  static void SetCjkGlyphs(CjkGlyphs glyphs);
  /// The regional forms in use.
  static CjkGlyphs GetCjkGlyphs();
  /// Takes `face` from the font file at `path` from now on (a copy packaged with the app, or a
  /// test's missing file); an empty path puts back the built-in one.
  static void SetFaceFile(FontFace face, const std::string& path);
  /// Counts the changes to the chain's faces; a drawn text cached under another count is stale.
  static long Generation();

  /// Closes every open font (at exit, or before TTF shuts down).
  static void CloseAll();
  /// Closes the fonts not asked for since the last call (a size no text uses any more) and returns
  /// how many; the others stay open. A closed size opens again when it is next asked for.
  static int CloseUnused();
};

}  // namespace engine
