/*
 * Checks how pictures packed on pages are loaded, looked up and drawn in place of a sprite's own
 * shape. ArtLibrary is static state shared by the whole process, so the fixture loads it from its
 * own folder ahead of a test and clears it afterwards. The drawing tests follow a sprite's name
 * through the library to pixels: BeginFrame, a draw call, EndFrame, then ReadPixel at points
 * inside and outside the expected picture. The load tests rewrite or remove files in that folder
 * and load it again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/ArtFixture.h"
#include "engine/render/ArtLibrary.h"
#include "engine/render/Renderer.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/TextLayout.h"

namespace engine {
namespace {

using test::ArtFixture;

// Allows 0.08 of full scale per channel, about 20 steps of 255, so that filtering and rounding
// don't fail a check. Alpha is compared as well.
bool Near(Color a, Color b) {
  return std::abs(a.r - b.r) < 0.08f && std::abs(a.g - b.g) < 0.08f && std::abs(a.b - b.b) < 0.08f &&
         std::abs(a.a - b.a) < 0.08f;
}

class ArtLibraryTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(ArtLibrary::LoadFolder(art.folder())); }
  // The label switch is static like the library itself; left on, it would put labels over the art
  // of later tests.
  void TearDown() override {
    ArtLibrary::Clear();
    ArtLibrary::SetShowLabels(false);
  }

  // Built with the fixture object, before SetUp runs, so its folder can be handed to LoadFolder
  // there.
  ArtFixture art;
};

TEST_F(ArtLibraryTest, ReadsTheIndexAndFindsPicturesByNameOrAlias) {
  const ArtPicture* body = ArtLibrary::Find("Dummy/body");
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(body->region.x, 0);
  EXPECT_EQ(body->region.y, 24);
  EXPECT_EQ(body->canvasWidth, 40);
  // The body is stored trimmed: its region begins at y 24 on the page, while offsetY says it
  // belongs 30 down on its canvas. The two are independent, and drawing needs both.
  EXPECT_EQ(body->offsetY, 30);
  EXPECT_FALSE(body->hasPivot);
  const ArtPicture* arm = ArtLibrary::Find("Dummy/arm_front");
  ASSERT_NE(arm, nullptr);
  EXPECT_TRUE(arm->hasPivot);
  EXPECT_EQ(arm->pivot.x, 11);
  EXPECT_TRUE(ArtLibrary::Find("frame")->IsNineSlice());
  EXPECT_FALSE(ArtLibrary::Find("red")->IsNineSlice());
  // Compares pointers: an alias leads to the very same picture, not to a copy of it.
  EXPECT_EQ(ArtLibrary::Find("Red!"), ArtLibrary::Find("red"));
  EXPECT_EQ(ArtLibrary::Find("blue"), nullptr);
  EXPECT_EQ(ArtLibrary::Find(""), nullptr);
  // The names come in byte order, capitals before small letters, and the alias "Red!" is not among
  // them.
  EXPECT_EQ(ArtLibrary::Names(),
            (std::vector<std::string>{"Dummy/arm_front", "Dummy/body", "arrow", "frame", "red"}));
  // One 64 x 64 page at 4 bytes a pixel, 16384 bytes in all.
  EXPECT_EQ(ArtLibrary::TextureBytes(), 64u * 64u * 4u);
  const auto page = ArtLibrary::Page(0);
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->width, 64);
  EXPECT_EQ(ArtLibrary::Page(1), nullptr);
}

TEST_F(ArtLibraryTest, ABadIndexLeavesTheLibraryEmpty) {
  // Well-formed pieces shared by the cases below, so that a case has to spell out little more than
  // what is wrong with it.
  const std::string page = R"("pages": [{"file": "page_0.png", "width": 64, "height": 64}])";
  const std::string red = R"("red": {"page": 0, "x": 0, "y": 0, "w": 16, "h": 16, "cw": 16, "ch": 16})";
  struct Case {
    const char* what;
    std::string json;
  };
  // Page numbers count from 0, so page 3 is unlisted where one page is given. The last alias
  // points to "blue", which is not in its pictures table.
  const std::vector<Case> cases = {
      {"not JSON", "{pages"},
      {"no pictures table", "{" + page + "}"},
      {"a page file outside the folder",
       R"({"pages": [{"file": "../page_0.png"}], "pictures": {)" + red + "}}"},
      {"a page in a subfolder", R"({"pages": [{"file": "a/page_0.png"}], "pictures": {)" + red + "}}"},
      {"a picture on an unlisted page",
       "{" + page + R"(, "pictures": {"red": {"page": 3, "w": 16, "h": 16, "cw": 16, "ch": 16}}})"},
      {"a picture without size", "{" + page + R"(, "pictures": {"red": {"page": 0}}})"},
      {"a bad pivot", "{" + page + R"(, "pictures": {"red": {"page": 0, "w": 1, "h": 1, "cw": 1, "ch": 1,
         "pivot": [1]}}})"},
      {"an alias of nothing", "{" + page + ", \"pictures\": {" + red + R"(}, "aliases": {"x": "blue"}})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    art.WriteIndex(c.json);
    // SetUp has already loaded a good index. Without this, a "red" found below could be left over
    // from that load instead of coming from the one under test.
    ArtLibrary::Clear();
    EXPECT_FALSE(ArtLibrary::LoadFolder(art.folder()));
    EXPECT_EQ(ArtLibrary::Find("red"), nullptr);
    EXPECT_TRUE(ArtLibrary::Names().empty());
  }
  // A folder that doesn't exist fails the same way as a bad index, by returning false and not by
  // throwing.
  EXPECT_FALSE(ArtLibrary::LoadFolder(art.folder() + "/nowhere"));
  EXPECT_EQ(ArtLibrary::Find("red"), nullptr);
}

TEST_F(ArtLibraryTest, AMissingPageLeavesItsPicturesAsPlaceholders) {
  std::filesystem::remove(art.folder() + "/page_0.png");
  // Forgets what SetUp loaded, so that the page can only come from the file just removed.
  ArtLibrary::Clear();
  // Loading succeeds on the index alone; the missing page shows only when a sprite asks for its
  // picture.
  ASSERT_TRUE(ArtLibrary::LoadFolder(art.folder()));
  SoftwareRenderer r(40, 40);
  r.BeginFrame(Color::Black());
  Sprite sprite = Sprite::Make(SpriteShape::Rect, Color::White(), "R");
  sprite.name = "red";
  r.DrawSprite(sprite, 20, 20, 30, 30);
  r.EndFrame();
  EXPECT_EQ(r.stats().labelledPlaceholders, 1);
  EXPECT_FALSE(Near(r.ReadPixel(3, 20), ArtFixture::kRed));
}

TEST_F(ArtLibraryTest, ASpriteWithArtDrawsItsPictureWithoutTheLabel) {
  SoftwareRenderer r(100, 100);
  r.BeginFrame(Color::Black());
  Sprite red = Sprite::Make(SpriteShape::Circle, Color::White(), "R");
  red.name = "red";
  // A box of 40 centred on (30, 30) covers 10..50. Pixel (12, 12) is about 25 from the centre,
  // outside a circle of radius 20 but inside the picture.
  r.DrawSprite(red, 30, 30, 40, 40);
  // The picture fills the box, corners included, where the circle would not.
  EXPECT_EQ(r.stats().labelledPlaceholders, 0);
  // No picture has this name, so the sprite falls back to its shape and label and is counted as a
  // placeholder.
  Sprite missing = Sprite::Make(SpriteShape::Rect, Color::White(), "X");
  missing.name = "nothing";
  r.DrawSprite(missing, 80, 80, 20, 20);
  // A clear fill without an outline leaves only the text, which is the case the count must pass
  // over.
  Sprite bareLabel = Sprite::Make(SpriteShape::Rect, Color::Clear(), "12");
  bareLabel.outline = 0.0f;
  r.DrawSprite(bareLabel, 80, 20, 20, 20);
  r.EndFrame();
  EXPECT_TRUE(Near(r.ReadPixel(12, 12), ArtFixture::kRed));
  EXPECT_TRUE(Near(r.ReadPixel(30, 30), ArtFixture::kRed));
  EXPECT_TRUE(Near(r.ReadPixel(48, 48), ArtFixture::kRed));
  EXPECT_TRUE(Near(r.ReadPixel(55, 30), Color::Black()));
  // The missing picture counts; text riding on a bare sprite does not.
  EXPECT_EQ(r.stats().labelledPlaceholders, 1);
}

TEST_F(ArtLibraryTest, TheLabelShowsOverArtOnlyWithTheDeveloperSetting) {
  Sprite red = Sprite::Make(SpriteShape::Rect, Color::White(), "WWWW");
  red.name = "red";
  red.labelColor = Color::White();
  // Draws the sprite over the whole surface with a fresh renderer and counts pixels with strong
  // green. Red art and black ground have little green, so what is counted comes from the white
  // label. The setting is made before the draw that has to obey it.
  auto whiteIn = [&](bool shown) {
    ArtLibrary::SetShowLabels(shown);
    SoftwareRenderer r(100, 100);
    r.BeginFrame(Color::Black());
    r.DrawSprite(red, 50, 50, 100, 100);
    r.EndFrame();
    long white = 0;
    for (int y = 0; y < 100; ++y)
      for (int x = 0; x < 100; ++x) white += r.ReadPixel(x, y).g > 0.5f;
    return white;
  };
  EXPECT_EQ(whiteIn(false), 0);
  // Asks only for clearly more than stray pixels, since the exact number depends on the font.
  EXPECT_GT(whiteIn(true), 20);
}

TEST_F(ArtLibraryTest, ATrimmedPictureSitsWhereItWasDrawnOnItsCanvas) {
  SoftwareRenderer r(80, 120);
  r.BeginFrame(Color::Black());
  Sprite body;
  body.name = "Dummy/body";
  // The canvas (40 x 60) drawn twice its size over the whole surface: the body fills x 20..60, y 60..120.
  r.DrawSprite(body, 40, 60, 80, 120);
  r.EndFrame();
  // The offset of 30 at twice the size puts the body's top at y 60. Pixel (22, 62) sits just
  // inside its corner; the three black ones lie within the sprite's box but in the trimmed margin,
  // so a body stretched over the whole box would fail them.
  EXPECT_TRUE(Near(r.ReadPixel(40, 90), ArtFixture::kGrey));
  EXPECT_TRUE(Near(r.ReadPixel(22, 62), ArtFixture::kGrey));
  EXPECT_TRUE(Near(r.ReadPixel(40, 50), Color::Black()));
  EXPECT_TRUE(Near(r.ReadPixel(15, 90), Color::Black()));
  EXPECT_TRUE(Near(r.ReadPixel(65, 90), Color::Black()));
}

TEST_F(ArtLibraryTest, ANineSliceFrameKeepsItsCornersAndStretchesTheRest) {
  SoftwareRenderer r(120, 60);
  r.BeginFrame(Color::Black());
  Sprite frame;
  frame.name = "frame";
  r.DrawSprite(frame, 60, 30, 100, 40);  // x 10..110, y 10..50
  r.EndFrame();
  // Points 3 or 4 pixels in from the corners of the box, where the blue must remain although the
  // box is much wider than it is high.
  for (const auto& [x, y] : std::vector<std::pair<int, int>>{{13, 13}, {106, 13}, {13, 46}, {106, 46}}) {
    SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
    EXPECT_TRUE(Near(r.ReadPixel(x, y), ArtFixture::kBlue));
  }
  // Edges and middle. (60, 13) is on the same row as the upper corners, so green there shows that
  // the blue did not stretch along the edge.
  for (const auto& [x, y] : std::vector<std::pair<int, int>>{{60, 13}, {13, 30}, {60, 30}, {30, 46}}) {
    SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
    EXPECT_TRUE(Near(r.ReadPixel(x, y), ArtFixture::kGreen));
  }
  EXPECT_TRUE(Near(r.ReadPixel(5, 30), Color::Black()));
}

TEST_F(ArtLibraryTest, ATurnedSpriteTurnsItsPicture) {
  Sprite arrow;
  arrow.name = "arrow";
  // Upright, the box of 20 x 40 covers x 20..40 and y 10..50; a quarter turn makes it x 10..50 and
  // y 20..40. That is why (30, 15) is checked last: it is covered only while upright.
  auto draw = [&](float degrees) {
    auto r = std::make_unique<SoftwareRenderer>(60, 60);
    r->BeginFrame(Color::Black());
    r->DrawSprite(arrow, 30, 30, 20, 40, Color::White(), degrees);
    r->EndFrame();
    return r;
  };
  const auto upright = draw(0.0f);
  EXPECT_TRUE(Near(upright->ReadPixel(30, 20), ArtFixture::kYellow));
  EXPECT_TRUE(Near(upright->ReadPixel(30, 40), Color::White()));
  // A quarter turn counter-clockwise points the yellow tip to the left.
  const auto turned = draw(90.0f);
  EXPECT_TRUE(Near(turned->ReadPixel(20, 30), ArtFixture::kYellow));
  EXPECT_TRUE(Near(turned->ReadPixel(40, 30), Color::White()));
  EXPECT_TRUE(Near(turned->ReadPixel(30, 15), Color::Black()));
}

// The app's own back end lets a page's pixels go once it holds the page's texture, and keeps drawing
// from the texture; a passing back end (a screenshot's) gets the page decoded again, under the same id.
TEST_F(ArtLibraryTest, ABackEndThatHoldsAPagesTextureLetsItsPixelsGo) {
  Sprite red;
  red.name = "red";
  SoftwareRenderer window(40, 40);
  window.SetReleaseArtPixels(true);
  // Several frames, because the first still has pixels to build a texture from, while later ones
  // must manage once they are gone.
  for (int frame = 0; frame < 3; ++frame) {
    window.BeginFrame(Color::Black());
    window.DrawSprite(red, 20, 20, 30, 30);
    window.EndFrame();
    EXPECT_TRUE(Near(window.ReadPixel(20, 20), ArtFixture::kRed)) << "frame " << frame;
  }
  const auto held = ArtLibrary::HeldPage(0);
  ASSERT_NE(held, nullptr);
  EXPECT_TRUE(held->argb.empty());
  const uint64_t id = held->id;

  SoftwareRenderer shot(40, 40);
  shot.BeginFrame(Color::Black());
  shot.DrawSprite(red, 20, 20, 30, 30);
  shot.EndFrame();
  EXPECT_TRUE(Near(shot.ReadPixel(20, 20), ArtFixture::kRed));
  // Decoding again fills argb but keeps the id. This renderer was not told to release pixels, so
  // they remain after its frame.
  EXPECT_EQ(ArtLibrary::HeldPage(0)->id, id);
  EXPECT_FALSE(ArtLibrary::HeldPage(0)->argb.empty());
  // Draws once more with the first renderer, to show that the refilled page doesn't disturb the
  // one that had let the pixels go.
  window.BeginFrame(Color::Black());
  window.DrawSprite(red, 20, 20, 30, 30);
  window.EndFrame();
  EXPECT_TRUE(Near(window.ReadPixel(20, 20), ArtFixture::kRed));
}

TEST_F(ArtLibraryTest, InlineSpritesOfTextDrawTheirPicture) {
  SoftwareRenderer r(100, 40);
  r.BeginFrame(Color::Black());
  TextLayoutResult text;
  PlacedRun icon;
  icon.sprite = 0;
  icon.x = 10;
  icon.y = 5;
  icon.w = 30;
  icon.h = 30;
  text.runs.push_back(icon);
  // push_back took a copy, so the same run can be changed for the second icon; y, w and h carry
  // over. Its middle is then 60 + 15 = 75 across and 5 + 15 = 20 down.
  icon.sprite = 5;  // no art: the coloured dot
  icon.x = 60;
  text.runs.push_back(icon);
  r.DrawText(text);
  r.EndFrame();
  EXPECT_TRUE(Near(r.ReadPixel(25, 20), ArtFixture::kRed));
  EXPECT_TRUE(Near(r.ReadPixel(75, 20), InlineSpriteColor(5)));
}

}  // namespace
}  // namespace engine
