/*
 * Parses strings with inline tags into styled text runs and compares their text, colour, size,
 * boldness and sprite number. ParseRichText starts from a base colour and size, and a new run
 * begins where a tag changes the style. StripRichText shows which tags were understood, because
 * those vanish from its result while the others stay as text. Color::Parse is tested directly at
 * the end for the colour forms.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/RichText.h"

namespace engine {
namespace {

// The colour passed as the base in these tests, so a run that compares equal to it has no colour
// tag in force.
const Color kBase = Color::White();

TEST(RichTextTest, ColorAndSizeTagsMakeStyledRuns) {
  auto runs = ParseRichText("Get <color=#ff0000>100</color> coins <size=50>now</size>!", kBase, 30);
  ASSERT_EQ(runs.size(), 5u);
  EXPECT_EQ(runs[0].text, "Get ");
  EXPECT_EQ(runs[0].color, kBase);
  EXPECT_EQ(runs[1].text, "100");
  EXPECT_EQ(runs[1].color, Color::FromBytes(255, 0, 0));
  EXPECT_EQ(runs[1].size, 30);
  EXPECT_EQ(runs[2].text, " coins ");
  EXPECT_EQ(runs[3].text, "now");
  EXPECT_EQ(runs[3].size, 50);
  EXPECT_EQ(runs[4].text, "!");
  EXPECT_EQ(runs[4].size, 30);
}

// Closing the colour brings back kBase but keeps size 40 for "c"; closing the size then brings "d"
// back to 20.
TEST(RichTextTest, NestedTagsCloseInnermostFirst) {
  auto runs = ParseRichText("<size=40>a<color=yellow>b</color>c</size>d", kBase, 20);
  ASSERT_EQ(runs.size(), 4u);
  EXPECT_EQ(runs[0].size, 40);
  EXPECT_EQ(runs[1].text, "b");
  EXPECT_EQ(runs[1].size, 40);
  EXPECT_EQ(runs[1].color, Color(1, 1, 0, 1));
  EXPECT_EQ(runs[2].text, "c");
  EXPECT_EQ(runs[2].color, kBase);
  EXPECT_EQ(runs[3].size, 20);
}

// Quotes around a colour name are dropped. Two tags opening side by side leave no empty run
// between them, so the count is three.
TEST(RichTextTest, QuotedColourNamesAreColours) {
  auto runs =
      ParseRichText("<color=\"yellow\">500</color> gems <b><color=\"orange\">Terms</color></b>", kBase, 20);
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_EQ(runs[0].text, "500");
  EXPECT_EQ(runs[0].color, Color(1, 1, 0, 1));
  EXPECT_EQ(runs[1].text, " gems ");
  EXPECT_EQ(runs[2].text, "Terms");
  EXPECT_EQ(runs[2].color, Color(1, 0.647f, 0, 1));
  EXPECT_TRUE(runs[2].bold);
}

// Tags may close out of order: each closing tag ends its own setting wherever it was opened. "b"
// loses the red but keeps size 40.
TEST(RichTextTest, OuterTagClosedFirstLeavesInnerSettingOnly) {
  auto runs = ParseRichText("<color=red><size=40>a</color>b</size>c", kBase, 20);
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_EQ(runs[1].text, "b");
  EXPECT_EQ(runs[1].size, 40);
  EXPECT_EQ(runs[1].color, kBase);
}

// A sprite takes a run of its own with empty text, and a text run carries -1 as its sprite number.
TEST(RichTextTest, SpriteTagIsItsOwnRun) {
  auto runs = ParseRichText("x<sprite=2> 500", kBase, 20);
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_EQ(runs[1].sprite, 2);
  EXPECT_TRUE(runs[1].text.empty());
  EXPECT_EQ(runs[2].text, " 500");
  EXPECT_EQ(runs[2].sprite, -1);
}

// A superscript is 0.6 of the size around it: 20 gives 12, and 40 gives 24. Left open, it lasts to
// the end of the text.
TEST(RichTextTest, SuperscriptIsASmallerRunOnItsOwnTag) {
  struct Case {
    const char* in;
    std::vector<float> sizes;
  } cases[] = {
      {"50%<sup>OFF", {20, 12}},
      {"a<sup>b</sup>c", {20, 12, 20}},
      {"<size=40>a<sup>b</sup></size>c", {40, 24, 20}},
      // A size closed inside the superscript leaves the superscript's own size.
      {"<sup>a<size=30>b</size>c</sup>d", {12, 30, 12, 20}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.in);
    std::vector<float> sizes;
    for (const TextRun& run : ParseRichText(c.in, kBase, 20)) sizes.push_back(run.size);
    EXPECT_EQ(sizes, c.sizes);
  }
  EXPECT_EQ(StripRichText("50%<sup>OFF"), "50%OFF");
  EXPECT_EQ(StripRichText("</sup>x"), "</sup>x");
}

TEST(RichTextTest, RelativeAndPercentSizes) {
  EXPECT_EQ(ParseRichText("<size=+10>a", kBase, 20)[0].size, 30);
  // 20 - 25 would be -5; the size stops at 0.
  EXPECT_EQ(ParseRichText("<size=-25>a", kBase, 20)[0].size, 0);
  EXPECT_EQ(ParseRichText("<size=150%>a", kBase, 20)[0].size, 30);
}

// A refused opening tag opens nothing, so its closing tag has nothing to close and stays literal
// too. A valid tag left open is still removed.
TEST(RichTextTest, UnknownOrMalformedTagsStayLiteral) {
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      {"a < b", "a < b"},
      {"<foo>x</foo>", "<foo>x</foo>"},
      {"</color>x", "</color>x"},
      {"<color=notacolor>x</color>", "<color=notacolor>x</color>"},
      {"<size=big>x", "<size=big>x"},
      {"<sprite=a>", "<sprite=a>"},
      {"5 <3", "5 <3"},
      {"<color=#00ff00>open to the end", "open to the end"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(StripRichText(c.in), c.out) << c.in;
  }
}

// Three digits are the short form of six, and eight digits end in alpha, so 80 gives 128. Quotes
// and letter case do not matter. Other lengths, digits that are not hexadecimal and empty text
// give no colour.
TEST(RichTextTest, ColorForms) {
  EXPECT_EQ(Color::Parse("#fff"), Color::White());
  EXPECT_EQ(Color::Parse("#00000080"), Color::FromBytes(0, 0, 0, 128));
  EXPECT_EQ(Color::Parse("\"#FF0000\""), Color::Red());
  EXPECT_EQ(Color::Parse("Red"), Color::Red());
  EXPECT_FALSE(Color::Parse("#12345"));
  EXPECT_FALSE(Color::Parse("#gg0000"));
  EXPECT_FALSE(Color::Parse(""));
}

}  // namespace
}  // namespace engine
