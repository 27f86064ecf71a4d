#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Fonts.h"
#include "engine/render/TextLayout.h"

namespace engine {
namespace {

TEST(TextLayoutTest, AlignmentPlacesTextInTheBox) {
  auto runs = PlainRuns("Hi", Color::White(), 20);
  RectF box{0, 0, 200, 100};
  auto left = LayoutText(runs, box, TextAnchor::UpperLeft, false, 1.0f);
  auto center = LayoutText(runs, box, TextAnchor::MiddleCenter, false, 1.0f);
  auto right = LayoutText(runs, box, TextAnchor::LowerRight, false, 1.0f);
  ASSERT_EQ(left.runs.size(), 1u);
  EXPECT_EQ(left.runs[0].x, 0);
  EXPECT_EQ(left.runs[0].y, 0);
  EXPECT_NEAR(center.runs[0].x + center.runs[0].w / 2, 100, 0.5f);
  EXPECT_NEAR(center.runs[0].y + center.height / 2, 50, 0.5f);
  EXPECT_NEAR(right.runs[0].x + right.runs[0].w, 200, 0.5f);
  EXPECT_NEAR(right.runs[0].y + right.height, 100, 0.5f);
}

TEST(TextLayoutTest, WrapBreaksBetweenWordsAndNewlinesAlwaysBreak) {
  auto runs = PlainRuns("one two three four five six", Color::White(), 20);
  float oneLine = LayoutText(runs, {0, 0, 10000, 100}, TextAnchor::UpperLeft, true, 1.0f).width;
  auto wrapped = LayoutText(runs, {0, 0, oneLine / 2, 100}, TextAnchor::UpperLeft, true, 1.0f);
  EXPECT_GE(wrapped.lines, 2);
  EXPECT_LE(wrapped.width, oneLine / 2 + 0.5f);
  auto unwrapped = LayoutText(runs, {0, 0, oneLine / 2, 100}, TextAnchor::UpperLeft, false, 1.0f);
  EXPECT_EQ(unwrapped.lines, 1);
  EXPECT_EQ(LayoutText(PlainRuns("a\nb\n\nc", Color::White(), 20), {0, 0, 100, 100}, TextAnchor::UpperLeft,
                       false, 1.0f)
                .lines,
            4);
}

TEST(TextLayoutTest, ScaleMultipliesFontSize) {
  auto runs = PlainRuns("Score", Color::White(), 40);
  auto half = LayoutText(runs, {0, 0, 1000, 1000}, TextAnchor::UpperLeft, false, 0.5f);
  ASSERT_EQ(half.runs.size(), 1u);
  EXPECT_EQ(half.runs[0].pixelSize, 20);
}

// Japanese and Chinese put no spaces between words: a line breaks between any two letters, except
// before a closing mark or a small kana and after an opening bracket. Each line stays one run.
TEST(TextLayoutTest, HanAndKanaBreakBetweenLettersButNotBeforeClosingMarks) {
  if (!Fonts::Available(FontFace::NotoSansCjk)) GTEST_SKIP() << "the CJK font is not installed";
  const float letter = Fonts::Measure("設", 20).w;
  const struct {
    const char* text;
    float letters;  // width of the box, in letters
    std::vector<std::string> lines;
  } cases[] = {
      {"デイリーギフト", 3.5f, {"デイ", "リーギ", "フト"}},  // ー never starts a line: リ goes with it
      {"設定。設定", 2.5f, {"設", "定。", "設定"}},
      {"「設定」を開く", 3.5f, {"「設", "定」を", "開く"}},
      {"ちょっと待って", 2.5f, {"ちょっ", "と", "待っ", "て"}},
      {"7日間ギフト", 3.2f, {"7日間", "ギフト"}},
      // Hangul keeps its words whole, as Latin does.
      {"높은 프레임 속도", 4.5f, {"높은", "프레임", "속도"}},
  };
  for (const auto& c : cases) {
    const auto layout = LayoutText(PlainRuns(c.text, Color::White(), 20), {0, 0, letter * c.letters, 400},
                                   TextAnchor::UpperLeft, true, 1.0f);
    std::vector<std::string> lines;
    for (const PlacedRun& run : layout.runs) lines.push_back(run.text);
    EXPECT_EQ(lines, c.lines) << c.text;
    EXPECT_EQ(layout.lines, static_cast<int>(c.lines.size())) << c.text;
  }
  // Unwrapped, the text is one run on one line.
  const auto one = LayoutText(PlainRuns("デイリーギフト", Color::White(), 20), {0, 0, letter, 400},
                              TextAnchor::UpperLeft, false, 1.0f);
  ASSERT_EQ(one.runs.size(), 1u);
  EXPECT_EQ(one.runs[0].text, "デイリーギフト");
  EXPECT_EQ(one.width, Fonts::Measure("デイリーギフト", 20).w);
}

}  // namespace
}  // namespace engine
