#include <gtest/gtest.h>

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

}  // namespace
}  // namespace engine
