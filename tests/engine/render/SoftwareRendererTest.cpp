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

TEST(SoftwareRendererTest, HalfTransparentFillBlends) {
  SoftwareRenderer r(4, 4);
  r.BeginFrame(Color::Black());
  r.FillRect({0, 0, 4, 4}, Color{1, 1, 1, 0.5f});
  r.EndFrame();
  Color c = r.ReadPixel(1, 1);
  EXPECT_NEAR(c.r, 0.5f, 0.02f);
}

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
    long lit = r.CountPixelsUnlike(c.outsideX, c.outsideY);
    EXPECT_NEAR(lit, 5000, 300);
  }
}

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
  if (Fonts::Available()) {
    // The label is drawn in white over the middle.
    long white = 0;
    for (int y = 45; y < 75; ++y)
      for (int x = 30; x < 90; ++x)
        if (r.ReadPixel(x, y).r > 0.9f) ++white;
    EXPECT_GT(white, 20);
  }
}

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
    SoftwareRenderer r(200, 40);
    ReleaseTexts();
    ReleaseTexts();  // closes the sizes earlier code opened
    DrawFrame(r, {"Home", "Play"});
    const long play = DrawFrame(r, {"Play"});
    EXPECT_EQ(1, ReleaseTexts()) << "\"Home\" goes, \"Play\" is on screen";
    EXPECT_EQ(0, ReleaseTexts());
    EXPECT_EQ(play, DrawFrame(r, {"Play"})) << "a kept text draws as before";
    const long home = DrawFrame(r, {"Home"});
    EXPECT_GT(home, 0) << "a dropped text is drawn again";
    EXPECT_EQ(1, ReleaseTexts()) << "now \"Play\" goes";

    r.Resize(220, 40);  // a new surface starts with an empty cache
    DrawFrame(r, {"Home"});
    DrawFrame(r, {});
    EXPECT_EQ(1, ReleaseTexts());
  }
  // The renderer is gone: releasing must not reach into it.
  ReleaseTexts();
}

}  // namespace
}  // namespace engine
