/*
 * Draws small frames with SoftwareRenderer and reads single pixels or pixel counts back to check
 * shapes, blending, clipping, outlines, PNG output and the text cache. Drawing sits between
 * BeginFrame and EndFrame, and the pixels are read after EndFrame. CountPixelsUnlike counts the
 * pixels that differ from the one at the given point, so that point must lie on the background.
 * NullRenderer stands in where only the calls matter. The final test counts what AssetCaches
 * releases, which depends on the texts drawn in the latest frame.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/io/AssetCaches.h"
#include "engine/render/Fonts.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/SoftwareRenderer.h"

namespace engine {
namespace {

// The left and top edges are included, the right and bottom ones are not: x runs from 10 to 17 and
// y from 5 to 10. That makes 8 x 6 = 48 lit pixels.
TEST(SoftwareRendererTest, FilledRectCoversExactlyItsPixels) {
  SoftwareRenderer r(40, 30);
  r.BeginFrame(Color::Black());
  r.FillRect({10, 5, 8, 6}, Color::FromBytes(200, 30, 40));
  r.EndFrame();
  EXPECT_EQ(r.ReadPixel(10, 5), Color::FromBytes(200, 30, 40));
  EXPECT_EQ(r.ReadPixel(17, 10), Color::FromBytes(200, 30, 40));
  EXPECT_EQ(r.ReadPixel(9, 5), Color::Black());
  EXPECT_EQ(r.ReadPixel(18, 10), Color::Black());
  EXPECT_EQ(r.ReadPixel(10, 11), Color::Black());
  EXPECT_EQ(r.CountPixelsUnlike(0, 0), 48);
}

// White at half alpha over black gives about 0.5; the tolerance leaves room for rounding to whole
// colour steps.
TEST(SoftwareRendererTest, HalfTransparentFillBlends) {
  SoftwareRenderer r(4, 4);
  r.BeginFrame(Color::Black());
  r.FillRect({0, 0, 4, 4}, Color{1, 1, 1, 0.5f});
  r.EndFrame();
  Color c = r.ReadPixel(1, 1);
  EXPECT_NEAR(c.r, 0.5f, 0.02f);
}

// The clip covers columns 0 to 9, so column 10 stays black although the rectangle reaches it.
TEST(SoftwareRendererTest, ClipLimitsDrawing) {
  SoftwareRenderer r(20, 20);
  r.BeginFrame(Color::Black());
  r.SetClip(RectF{0, 0, 10, 20});
  r.FillRect({0, 0, 20, 20}, Color::White());
  r.SetClip(std::nullopt);
  r.EndFrame();
  EXPECT_EQ(r.ReadPixel(9, 9), Color::White());
  EXPECT_EQ(r.ReadPixel(10, 9), Color::Black());
}

// Origin 0 fills from the left or the bottom, origin 1 from the right or the top. Since y grows
// downwards, a bottom fill is lit at y 95 and dark at y 40.
TEST(SoftwareRendererTest, FillBarCoversItsShare) {
  struct Case {
    FillMethod method;
    int origin;
    int insideX, insideY, outsideX, outsideY;
  } cases[] = {
      {FillMethod::Horizontal, 0, 5, 50, 60, 50},
      {FillMethod::Horizontal, 1, 95, 50, 40, 50},
      {FillMethod::Vertical, 0, 50, 95, 50, 40},
      {FillMethod::Vertical, 1, 50, 5, 50, 60},
      // A clockwise radial fill from the bottom, half full, covers the left half.
      {FillMethod::Radial360, 0, 20, 50, 80, 50},
  };
  for (const auto& c : cases) {
    SoftwareRenderer r(100, 100);
    r.BeginFrame(Color::Black());
    r.FillBar({0, 0, 100, 100}, 0.5f, Color::White(), c.method, c.origin, true);
    r.EndFrame();
    EXPECT_EQ(r.ReadPixel(c.insideX, c.insideY), Color::White())
        << static_cast<int>(c.method) << "/" << c.origin;
    EXPECT_EQ(r.ReadPixel(c.outsideX, c.outsideY), Color::Black())
        << static_cast<int>(c.method) << "/" << c.origin;
    // The outside point is the background reference, so this counts the filled pixels. Half of 100
    // x 100 is 5000, with slack for the slanted edges of a radial fill.
    long lit = r.CountPixelsUnlike(c.outsideX, c.outsideY);
    EXPECT_NEAR(lit, 5000, 300);
  }
}

// The last argument makes the dial round. A full circle of radius 50 covers about 3.1416 x 2500 =
// 7854 pixels, where a square fill would cover 10000.
TEST(SoftwareRendererTest, RoundRadialFillStaysInsideTheCircle) {
  SoftwareRenderer r(100, 100);
  r.BeginFrame(Color::Black());
  r.FillBar({0, 0, 100, 100}, 1.0f, Color::White(), FillMethod::Radial360, 0, true, true);
  r.EndFrame();
  EXPECT_EQ(r.ReadPixel(50, 50), Color::White());
  EXPECT_EQ(r.ReadPixel(50, 3), Color::White());
  EXPECT_EQ(r.ReadPixel(3, 3), Color::Black());  // a corner lies outside the dial
  EXPECT_NEAR(r.CountPixelsUnlike(3, 3), 7854, 150);
}

TEST(SoftwareRendererTest, SpriteDrawsShapeAndLabel) {
  SoftwareRenderer r(120, 120);
  r.BeginFrame(Color::Black());
  Sprite s = Sprite::Make(SpriteShape::Circle, Color::FromBytes(0, 0, 255), "Orc");
  r.DrawSprite(s, 60, 60, 100, 100);
  r.EndFrame();
  EXPECT_EQ(r.ReadPixel(2, 2), Color::Black());                 // outside the circle
  EXPECT_EQ(r.ReadPixel(60, 20), Color::FromBytes(0, 0, 255));  // inside, above the label
  // The shape is checked without a font, the label only when one is present. The circle's blue has
  // no red in it, so a high red value inside this area comes from the lettering.
  if (Fonts::Available()) {
    // The label is drawn in white over the middle.
    long white = 0;
    for (int y = 45; y < 75; ++y)
      for (int x = 30; x < 90; ++x)
        if (r.ReadPixel(x, y).r > 0.9f) ++white;
    EXPECT_GT(white, 20);
  }
}

// A pixel is inside when its horizontal and vertical distances from the centre add up to at most
// 40. (60, 60) gives 20, and (15, 85) gives 70. One sample in each quarter shows that no part of
// the shape is left out.
TEST(SoftwareRendererTest, DiamondFillsAllFourQuarters) {
  SoftwareRenderer r(100, 100);
  r.BeginFrame(Color::Black());
  Sprite s = Sprite::Make(SpriteShape::Diamond, Color::FromBytes(255, 255, 0));
  s.outline = 0;
  r.DrawSprite(s, 50, 50, 80, 80);
  r.EndFrame();
  for (auto [x, y] : {std::pair{60, 60}, {40, 60}, {40, 40}, {60, 40}})
    EXPECT_EQ(r.ReadPixel(x, y), Color::FromBytes(255, 255, 0)) << x << "," << y;
  for (auto [x, y] : {std::pair{15, 85}, {85, 85}, {15, 15}, {85, 15}})
    EXPECT_EQ(r.ReadPixel(x, y), Color::Black()) << x << "," << y;
}

// An outline goes to the back end as one batch of its pieces, and looks exactly as its pieces drawn
// one by one: half-transparent corners blend twice either way.
TEST(SoftwareRendererTest, AnOutlineInOneBatchLooksAsItsPiecesDrawnOneByOne) {
  // Counts how often geometry reaches the back end. The stroke calls end in this virtual method,
  // so one call to it is one batch.
  struct Counting : NullRenderer {
    Counting() : NullRenderer(64, 64) {}
    void FillTriangles(const Vertex*, int) override { ++batches; }
    int batches = 0;
  };
  // Half alpha matters: a pixel covered twice looks different from one covered once, so an overlap
  // handled differently would show up in the comparison.
  const Color c = Color::FromBytes(200, 120, 40, 128);
  const std::vector<PointF> star = {{32, 4},  {40, 24}, {60, 26}, {44, 40}, {50, 60},
                                    {32, 48}, {14, 60}, {20, 40}, {4, 26},  {24, 24}};
  SoftwareRenderer whole(64, 64);
  SoftwareRenderer pieces(64, 64);
  for (SoftwareRenderer* r : {&whole, &pieces}) r->BeginFrame(Color::Black());
  whole.StrokePolygon(star, c, 3.0f);
  whole.StrokeRect({6, 6, 52, 52}, c, 4.0f);
  for (size_t i = 0; i < star.size(); ++i) {
    const PointF& a = star[i];
    // The modulo closes the outline: the edge after the last point leads back to point 0.
    const PointF& b = star[(i + 1) % star.size()];
    pieces.DrawLine(a.x, a.y, b.x, b.y, c, 3.0f);
  }
  // The four sides meet without overlapping. Top and bottom take the full width of 52, and the
  // left and right sides fill the 52 - 2 x 4 = 44 rows between them.
  for (const RectF& side :
       {RectF{6, 6, 52, 4}, RectF{6, 54, 52, 4}, RectF{6, 10, 4, 44}, RectF{54, 10, 4, 44}})
    pieces.FillRect(side, c);
  for (SoftwareRenderer* r : {&whole, &pieces}) r->EndFrame();
  int differing = 0;
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) differing += whole.ReadPixel(x, y) == pieces.ReadPixel(x, y) ? 0 : 1;
  }
  EXPECT_EQ(0, differing);
  // Two blank pictures would also be equal, so this makes sure that something was drawn.
  EXPECT_GT(whole.CountPixelsUnlike(0, 0), 400);

  Counting counting;
  counting.StrokePolygon(star, c, 3.0f);
  counting.StrokeRect({6, 6, 52, 52}, c, 4.0f);
  counting.StrokeCircle(32, 32, 20, c, 2.0f);
  // One batch for each of the three outlines, however many pieces each has.
  EXPECT_EQ(3, counting.batches);
}

// The file is read back through SDL_image, which shows that another reader accepts it and sees the
// same size. A folder that does not exist makes SavePng return false.
TEST(SoftwareRendererTest, WritesAReadablePng) {
  auto path = std::filesystem::temp_directory_path() / "stonewatch_sw_renderer_test.png";
  SoftwareRenderer r(16, 8);
  r.BeginFrame(Color::FromBytes(10, 20, 30));
  r.FillRect({0, 0, 4, 4}, Color::White());
  r.EndFrame();
  ASSERT_TRUE(r.SavePng(path.string()));
  SDL_Surface* s = IMG_Load(path.string().c_str());
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->w, 16);
  EXPECT_EQ(s->h, 8);
  SDL_FreeSurface(s);
  std::filesystem::remove(path);
  EXPECT_FALSE(r.SavePng("/nonexistent-dir/x.png"));
}

// The counters still move without a picture: a rectangle takes at least two triangles, and so does
// the sprite, hence at least 4. Saving fails because there are no pixels to write.
TEST(SoftwareRendererTest, NullRendererCountsButHasNoPixels) {
  NullRenderer n(100, 100);
  n.FillRect({0, 0, 10, 10}, Color::White());
  n.DrawSprite(Sprite::Make(SpriteShape::Rect, Color::Red()), 5, 5, 4, 4);
  EXPECT_EQ(n.stats().sprites, 1);
  EXPECT_GE(n.stats().triangles, 4);
  EXPECT_FALSE(n.ProducesPixels());
  EXPECT_FALSE(n.SavePng("x.png"));
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// The text starts at (4, 4), which leaves pixel (0, 0) as background for DrawFrame's count. The
// size of 20 must match the one ReleaseTexts keeps in use, or a released font would be added to
// its result.
PlacedRun Run(const std::string& text) {
  PlacedRun run;
  run.text = text;
  run.x = 4;
  run.y = 4;
  run.pixelSize = 20;
  run.color = Color::White();
  return run;
}

// Draws `texts` as one frame and returns how many pixels it lit.
long DrawFrame(SoftwareRenderer& r, const std::vector<std::string>& texts) {
  r.BeginFrame(Color::Black());
  for (const std::string& text : texts) r.DrawTextRun(Run(text), Color::White());
  r.EndFrame();
  return r.CountPixelsUnlike(0, 0);
}

// Releases with the texts' font size kept in use, so the count is of text textures alone.
int ReleaseTexts() {
  Fonts::LineHeight(20);
  return AssetCaches::UnloadUnusedAssets();
}

TEST(SoftwareRendererTest, ReleasingDropsTheTextsTheLastFrameDidNotDraw) {
  if (!Fonts::Available()) GTEST_SKIP() << "the font file is not installed";
  {
    // The renderer lives only in this block, so the release after the block runs once it has been
    // destroyed.
    SoftwareRenderer r(200, 40);
    ReleaseTexts();
    ReleaseTexts();  // closes the sizes earlier code opened
    DrawFrame(r, {"Home", "Play"});
    // This second frame leaves out "Home", which makes it the one text the next release may drop.
    // The count is kept to compare with a later drawing of "Play".
    const long play = DrawFrame(r, {"Play"});
    EXPECT_EQ(1, ReleaseTexts()) << "\"Home\" goes, \"Play\" is on screen";
    // "Play" belongs to the latest frame, so releasing again without drawing finds nothing to
    // drop.
    EXPECT_EQ(0, ReleaseTexts());
    EXPECT_EQ(play, DrawFrame(r, {"Play"})) << "a kept text draws as before";
    // Drawing "Home" alone makes its texture anew and leaves "Play" as the unused one.
    const long home = DrawFrame(r, {"Home"});
    EXPECT_GT(home, 0) << "a dropped text is drawn again";
    EXPECT_EQ(1, ReleaseTexts()) << "now \"Play\" goes";

    r.Resize(220, 40);  // a new surface starts with an empty cache
    DrawFrame(r, {"Home"});
    // An empty frame uses no text, so even "Home" can go. The count of 1 also shows that nothing
    // from before the resize is still held.
    DrawFrame(r, {});
    EXPECT_EQ(1, ReleaseTexts());
  }
  // The renderer is gone: releasing must not reach into it.
  ReleaseTexts();
}

}  // namespace
}  // namespace engine
