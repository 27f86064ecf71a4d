// The fallback chain of faces: which face draws which letters, how a text of several scripts is
// measured, and where the software renderer puts each stretch's ink.

#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/Fonts.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/TextLayout.h"

namespace engine {
namespace {

// Latin, Han, Hangul and Thai in one line, so that all three faces take part and the text breaks
// into six segments.
constexpr const char* kMixed = "Level 5 更改 변화 เปลี่ยนแปลง";
constexpr int kSize = 24;

// Names a face in messages. The switch has no default, which lets a compiler warn when an
// enumerator is added; the return after it covers values outside the enum.
const char* FaceName(FontFace face) {
  switch (face) {
    case FontFace::DejaVuSans:
      return "DejaVu Sans";
    case FontFace::NotoSansCjk:
      return "Noto Sans CJK";
    case FontFace::Loma:
      return "Loma";
  }
  return "?";
}

class FontsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (FontFace face : {FontFace::DejaVuSans, FontFace::NotoSansCjk, FontFace::Loma}) {
      // A skip in SetUp keeps the test body from running, so a machine without these fonts reports
      // a skip and not a failure.
      if (!Fonts::Available(face)) GTEST_SKIP() << FaceName(face) << " is not installed";
    }
  }
  // The face file and the regional forms are static settings. They are put back here even when a
  // test stops early, and TearDown runs after a skip as well.
  void TearDown() override {
    Fonts::SetFaceFile(FontFace::NotoSansCjk, "");
    Fonts::SetCjkGlyphs(CjkGlyphs::SimplifiedChinese);
  }

  // Each segment of `text` as its text and face.
  static std::vector<std::pair<std::string, FontFace>> Split(std::string_view text) {
    std::vector<std::pair<std::string, FontFace>> out;
    // begin and end are byte offsets into the UTF-8 text, not counts of letters, so they fit
    // substr directly.
    for (const FaceSegment& s : Fonts::Segments(text))
      out.emplace_back(std::string(text.substr(s.begin, s.end - s.begin)), s.face);
    return out;
  }

  // Width of `text` as SDL_ttf measures it with the one face `face`.
  static int WidthIn(FontFace face, const std::string& text) {
    int w = 0;
    int h = 0;
    TTF_SizeUTF8(Fonts::Get(face, kSize), text.c_str(), &w, &h);
    return w;
  }
};

using Segments = std::vector<std::pair<std::string, FontFace>>;

TEST_F(FontsTest, EachCodePointGoesToTheFirstFaceThatHasIt) {
  // Neighbouring code points of the same face form one segment, and an empty text has none. A
  // space goes to DejaVu Sans even between two CJK words, as the first face that has it. The
  // literals with "b\xFF" are written in two pieces because a hex escape would otherwise swallow
  // the b as a further digit.
  const struct {
    const char* text;
    Segments expected;
  } cases[] = {
      {kMixed,
       {{"Level 5 ", FontFace::DejaVuSans},
        {"更改", FontFace::NotoSansCjk},
        {" ", FontFace::DejaVuSans},
        {"변화", FontFace::NotoSansCjk},
        {" ", FontFace::DejaVuSans},
        {"เปลี่ยนแปลง", FontFace::Loma}}},
      {"", {}},
      {"{4} {0}{1}/{2}{3}", {{"{4} {0}{1}/{2}{3}", FontFace::DejaVuSans}}},
      // Accented Latin and Vietnamese stay with DejaVu Sans, which has them.
      {"Paramètres Cài đặt Настройки", {{"Paramètres Cài đặt Настройки", FontFace::DejaVuSans}}},
      // Kana, full-width punctuation and Hangul are the CJK face's; the space between is DejaVu's.
      {"設定。「ゲーム」 설정",
       {{"設定。「ゲーム」", FontFace::NotoSansCjk},
        {" ", FontFace::DejaVuSans},
        {"설정", FontFace::NotoSansCjk}}},
      // A code point no face has, and a malformed byte, stay with the first face.
      {"a\xF4\x8F\xBF\xBD"
       "b\xFF",
       {{"a\xF4\x8F\xBF\xBD"
         "b\xFF",
         FontFace::DejaVuSans}}},
      {"ไทย\xF4\x8F\xBF\xBD", {{"ไทย", FontFace::Loma}, {"\xF4\x8F\xBF\xBD", FontFace::DejaVuSans}}},
  };
  for (const auto& c : cases) EXPECT_EQ(Split(c.text), c.expected) << c.text;

  EXPECT_EQ(Fonts::FaceOf(U'A'), FontFace::DejaVuSans);
  EXPECT_EQ(Fonts::FaceOf(U'更'), FontFace::NotoSansCjk);
  EXPECT_EQ(Fonts::FaceOf(U'ก'), FontFace::Loma);
  // Asked for a single code point, the answer is that no face has it; Segments has to give it to
  // some face and takes the first.
  EXPECT_EQ(Fonts::FaceOf(U'\U0010FFFD'), std::nullopt);
}

TEST_F(FontsTest, MissingGlyphsAreTheCodePointsNoFaceDraws) {
  // The missing code points are listed in the order in which they stand in the text: U+10FFFD,
  // then U+E000 from the bytes EE 80 80.
  const struct {
    const char* text;
    std::vector<char32_t> missing;
  } cases[] = {
      {kMixed, {}},
      // Line breaks and tabs are laid out, never drawn.
      {"one\ntwo\tthree", {}},
      {"x\xF4\x8F\xBF\xBDy\xEE\x80\x80", {U'\U0010FFFD', U'\uE000'}},
      {"", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(Fonts::MissingGlyphs(c.text), c.missing) << c.text;
}

TEST_F(FontsTest, MixedTextMeasuresAsTheSumOfItsSegmentsInTheirFaces) {
  // Each stretch is measured on its own in its own face, so nothing is kerned across a change of
  // face.
  int expected = 0;
  for (const FaceSegment& s : Fonts::Segments(kMixed))
    expected += WidthIn(s.face, std::string(kMixed).substr(s.begin, s.end - s.begin));
  const TextSize size = Fonts::Measure(kMixed, kSize);
  EXPECT_EQ(size.w, static_cast<float>(expected));
  // Guards the sum above against passing by chance: measured with DejaVu Sans alone, the text must
  // come out at another width.
  EXPECT_NE(size.w, static_cast<float>(WidthIn(FontFace::DejaVuSans, kMixed)))
      << "measured as DejaVu Sans' boxes";
  EXPECT_EQ(size.h, Fonts::LineHeight(kSize)) << "lines keep DejaVu Sans' height whatever the script";
}

TEST_F(FontsTest, LatinTextMeasuresExactlyAsDejaVuSansAlone) {
  TTF_Font* dejaVu = Fonts::Get(kSize);
  for (const char* text : {"Level 5", "Buy {0} coins for {1} gems?", " ", "Paramètres", "Cài đặt"}) {
    int w = 0;
    int h = 0;
    TTF_SizeUTF8(dejaVu, text, &w, &h);
    const TextSize size = Fonts::Measure(text, kSize);
    EXPECT_EQ(size.w, static_cast<float>(w)) << text;
    // The height is the font's line skip, not the height TTF_SizeUTF8 returns, so lines of text
    // stack evenly.
    EXPECT_EQ(size.h, static_cast<float>(TTF_FontLineSkip(dejaVu))) << text;
  }
}

// The software renderer's frame after drawing `text` in white at (x, y) on black.
void DrawWhite(SoftwareRenderer& r, const std::string& text, float x, float y) {
  PlacedRun run;
  run.text = text;
  // x and y give the top left of the line, not its baseline; the checks below add the ascent
  // themselves.
  run.x = x;
  run.y = y;
  run.pixelSize = kSize;
  run.color = Color::White();
  r.BeginFrame(Color::Black());
  r.DrawTextRun(run, Color::White());
  r.EndFrame();
}

// top and bottom are the first and last rows with ink, both inclusive, and stay -1 when there is
// none.
struct Ink {
  long pixels = 0;
  int top = -1;
  int bottom = -1;
};

// The lit pixels of columns [x0, x1) of the frame.
Ink InkOf(const SoftwareRenderer& r, int x0, int x1) {
  Ink ink;
  for (int y = 0; y < r.Height(); ++y) {
    for (int x = x0; x < x1; ++x) {
      if (r.ReadPixel(x, y) == Color::Black()) continue;
      ++ink.pixels;
      // Rows are scanned downwards, so the first hit fixes the top and the latest one is the
      // bottom so far.
      if (ink.top < 0) ink.top = y;
      ink.bottom = y;
    }
  }
  return ink;
}

// The inked pixels of `text` drawn by SDL_ttf with `font` alone.
Ink InkOf(TTF_Font* font, const std::string& text) {
  Ink ink;
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> s(
      TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255}), &SDL_FreeSurface);
  // SDL_ttf returns null when it can't render the text; that counts as no ink.
  if (!s) return ink;
  for (int y = 0; y < s->h; ++y) {
    for (int x = 0; x < s->w; ++x) {
      Uint8 r, g, b, a;
      // The pitch is in bytes, so the row is found through a byte pointer before the cast to
      // 32-bit pixels.
      SDL_GetRGBA(reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch)[x],
                  s->format, &r, &g, &b, &a);
      // Blended text keeps its shape in alpha; the colour is white even where nothing is drawn, so
      // it can't tell ink from ground.
      if (a == 0) continue;
      ++ink.pixels;
      if (ink.top < 0) ink.top = y;
      ink.bottom = y;
    }
  }
  return ink;
}

TEST_F(FontsTest, EachSegmentIsDrawnByItsFaceOnDejaVuSansBaseline) {
  constexpr int kX = 10;
  constexpr int kY = 20;
  SoftwareRenderer r(500, 80);
  DrawWhite(r, kMixed, kX, kY);
  const std::string text = kMixed;
  // Every face is set on this one baseline, taken from DejaVu Sans' ascent below the top of the
  // line.
  const int baseline = kY + TTF_FontAscent(Fonts::Get(kSize));
  int x = kX;
  for (const FaceSegment& s : Fonts::Segments(text)) {
    const std::string piece = text.substr(s.begin, s.end - s.begin);
    const int width = WidthIn(s.face, piece);
    TTF_Font* font = Fonts::Get(s.face, kSize);
    const Ink own = InkOf(font, piece);
    // Only the columns belonging to this segment. x moves on by each measured width, so a wrong
    // advance would put ink in the neighbour's columns and upset both counts.
    const Ink drawn = InkOf(r, x, x + width);
    EXPECT_EQ(drawn.pixels, own.pixels) << piece << " in " << FaceName(s.face);
    // A space has no ink and its top is still -1, so there is no row to compare.
    if (own.pixels > 0) {
      // A face's own surface begins at its ascent above the baseline. One with an ascent 4 greater
      // than DejaVu Sans' therefore starts 4 rows above kY.
      EXPECT_EQ(drawn.top, baseline - TTF_FontAscent(font) + own.top) << piece;
      EXPECT_EQ(drawn.bottom, baseline - TTF_FontAscent(font) + own.bottom) << piece;
    }
    x += width;
  }
  EXPECT_EQ(InkOf(r, x, r.Width()).pixels, 0) << "nothing right of the measured width";
}

TEST_F(FontsTest, LatinTextDrawsExactlyAsDejaVuSansAlone) {
  SoftwareRenderer r(300, 60);
  for (const char* text : {"Level 5", "Cài đặt"}) {
    DrawWhite(r, text, 4, 8);
    const Ink own = InkOf(Fonts::Get(kSize), text);
    const Ink drawn = InkOf(r, 0, r.Width());
    EXPECT_EQ(drawn.pixels, own.pixels) << text;
    // With DejaVu Sans alone the ascents cancel out, so the ink is simply moved down by the y of
    // 8.
    EXPECT_EQ(drawn.top, 8 + own.top) << text;
  }
}

TEST_F(FontsTest, TheCjkFaceDrawsTheRegionalFormsChosen) {
  // 直 and 骨 are written differently in Japan and in mainland China.
  SoftwareRenderer r(120, 60);
  // Takes the frame as one lit or unlit flag per pixel, row by row. The same renderer draws the
  // same text each time, so a stale cached text would show up as an equal frame.
  auto frame = [&] {
    DrawWhite(r, "直骨", 4, 8);
    std::vector<bool> lit;
    for (int y = 0; y < r.Height(); ++y)
      for (int x = 0; x < r.Width(); ++x) lit.push_back(!(r.ReadPixel(x, y) == Color::Black()));
    return lit;
  };
  Fonts::SetCjkGlyphs(CjkGlyphs::SimplifiedChinese);
  const auto chinese = frame();
  // The generation is the sign that text drawn earlier may no longer hold; it must change with the
  // forms.
  const long generation = Fonts::Generation();
  Fonts::SetCjkGlyphs(CjkGlyphs::Japanese);
  EXPECT_EQ(Fonts::GetCjkGlyphs(), CjkGlyphs::Japanese);
  EXPECT_NE(Fonts::Generation(), generation);
  const auto japanese = frame();
  EXPECT_NE(japanese, chinese) << "the cached text was drawn again with the Japanese face";
  Fonts::SetCjkGlyphs(CjkGlyphs::SimplifiedChinese);
  EXPECT_EQ(frame(), chinese);
  // The other direction: a choice that changes nothing must leave the generation alone, or cached
  // text would be redrawn for no gain.
  const long same = Fonts::Generation();
  Fonts::SetCjkGlyphs(CjkGlyphs::SimplifiedChinese);
  EXPECT_EQ(Fonts::Generation(), same) << "choosing the forms in use changes nothing";
}

TEST_F(FontsTest, AFaceWhoseFileIsMissingIsSkipped) {
  Fonts::SetFaceFile(FontFace::NotoSansCjk, "/nonexistent/NotoSansCJK.ttc");
  EXPECT_FALSE(Fonts::Available(FontFace::NotoSansCjk));
  // With the CJK face out of the chain its letters fall to DejaVu Sans and merge with the words
  // and spaces around them, leaving two segments instead of six.
  EXPECT_EQ(Split(kMixed),
            (Segments{{"Level 5 更改 변화 ", FontFace::DejaVuSans}, {"เปลี่ยนแปลง", FontFace::Loma}}));
  // The space between the words is not listed, since DejaVu Sans has it.
  EXPECT_EQ(Fonts::MissingGlyphs("更改 변화"), (std::vector<char32_t>{U'更', U'改', U'변', U'화'}));
  EXPECT_GT(Fonts::Measure(kMixed, kSize).w, 0.0f);
  SoftwareRenderer r(500, 80);
  DrawWhite(r, kMixed, 10, 20);
  EXPECT_GT(InkOf(r, 0, r.Width()).pixels, 0) << "the text is still drawn, the CJK letters as boxes";

  // The face must come back within the running process, so its absence can't have been remembered
  // for good.
  Fonts::SetFaceFile(FontFace::NotoSansCjk, "");
  EXPECT_TRUE(Fonts::Available(FontFace::NotoSansCjk));
  EXPECT_EQ(Fonts::FaceOf(U'更'), FontFace::NotoSansCjk);
}

TEST_F(FontsTest, LayoutWrapsMixedTextBetweenWordsWithItsMeasuredWidths) {
  const auto runs = PlainRuns(kMixed, Color::White(), kSize);
  // Wide enough for the whole text and without wrapping, so this is the natural width that the
  // second layout is cut down from.
  const float oneLine = LayoutText(runs, {0, 0, 10000, 100}, TextAnchor::UpperLeft, false, 1.0f).width;
  EXPECT_EQ(oneLine, Fonts::Measure(kMixed, kSize).w);
  // At 0.6 of that width the text can't fit on one line, so at least one break is needed.
  const auto wrapped = LayoutText(runs, {0, 0, oneLine * 0.6f, 200}, TextAnchor::UpperLeft, true, 1.0f);
  EXPECT_GE(wrapped.lines, 2);
  // Half a pixel of slack for rounding; a line that ran over by a letter would still fail.
  EXPECT_LE(wrapped.width, oneLine * 0.6f + 0.5f);
  EXPECT_EQ(wrapped.height, static_cast<float>(wrapped.lines) * Fonts::LineHeight(kSize));
}

}  // namespace
}  // namespace engine
