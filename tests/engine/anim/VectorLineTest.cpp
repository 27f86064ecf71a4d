#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/anim/VectorLine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/test/TestHost.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIFactory.h"

namespace engine {
namespace {

float Area(const std::vector<Vertex>& v) {
  float sum = 0.0f;
  for (size_t i = 0; i + 2 < v.size(); i += 3) {
    sum += std::fabs((v[i + 1].x - v[i].x) * (v[i + 2].y - v[i].y) -
                     (v[i + 2].x - v[i].x) * (v[i + 1].y - v[i].y)) *
           0.5f;
  }
  return sum;
}

// Each piece of a line is two triangles: its x extent, piece by piece.
std::vector<std::pair<float, float>> PieceSpans(const std::vector<Vertex>& v) {
  std::vector<std::pair<float, float>> spans;
  for (size_t i = 0; i + 5 < v.size(); i += 6) {
    float lo = v[i].x;
    float hi = v[i].x;
    for (size_t k = i; k < i + 6; ++k) {
      lo = std::min(lo, v[k].x);
      hi = std::max(hi, v[k].x);
    }
    spans.emplace_back(lo, hi);
  }
  return spans;
}

std::unique_ptr<SoftwareRenderer> Rendered(const VectorLine& line, int w, int h) {
  auto r = std::make_unique<SoftwareRenderer>(w, h);
  r->BeginFrame(Color::Black());
  line.Render(*r);
  r->EndFrame();
  return r;
}

TEST(VectorLineTest, MakeCurveFillsTheBezierFromItsIndexWithExactEnds) {
  VectorLine line("Curve", std::vector<Vector2>(8, Vector2{-1, -1}), LineTexture::Solid(), 5.0f);
  const Vector2 a1{0, 0}, c1{0, 80}, a2{160, 0}, c2{160, 80};
  line.MakeCurve(a1, c1, a2, c2, 5, 2);
  EXPECT_EQ(line.points2[0], (Vector2{-1, -1}));
  EXPECT_EQ(line.points2[1], (Vector2{-1, -1}));
  EXPECT_EQ(line.points2[2], a1);
  EXPECT_EQ(line.points2[6], a2);
  EXPECT_EQ(line.points2[7], (Vector2{-1, -1}));
  // t = 0.5: (a1 + 3 c1 + 3 c2 + a2) / 8 = (0 + 0 + 480 + 160, 0 + 240 + 240 + 0) / 8.
  EXPECT_NEAR(line.points2[4].x, 80.0f, 1e-4f);
  EXPECT_NEAR(line.points2[4].y, 60.0f, 1e-4f);
  // t = 0.25: 27/64 a1 + 27/64 c1 + 9/64 c2 + 1/64 a2.
  EXPECT_NEAR(line.points2[3].x, (9.0f * 160 + 160) / 64.0f, 1e-4f);
  EXPECT_NEAR(line.points2[3].y, (27.0f * 80 + 9.0f * 80) / 64.0f, 1e-4f);
}

TEST(VectorLineTest, MakeCurveRefusesPointsItDoesNotHave) {
  VectorLine line("Curve", std::vector<Vector2>(10), LineTexture::Solid(), 5.0f);
  EXPECT_THROW(line.MakeCurve({}, {}, {}, {}, 6, 5), std::out_of_range);
  EXPECT_THROW(line.MakeCurve({}, {}, {}, {}, 1, 0), std::invalid_argument);
  EXPECT_THROW(line.MakeCurve({}, {}, {}, {}, 3, -1), std::out_of_range);
  EXPECT_THROW(line.Resize(-1), std::invalid_argument);
  line.Resize(3);
  EXPECT_EQ(line.pointCount(), 3);
}

TEST(VectorLineTest, JointsAtARightAngleCorner) {
  // From (20, 20) right to (120, 20), then down to (120, 120), 10 px wide: the outer corner is the
  // square x 120..125, y 15..20. Without joints it is missing; a fill covers its half nearest the
  // corner point; a weld fills it to the exact corner (125, 15) and no further.
  struct Case {
    const char* name;
    Joins joins;
    bool nearCorner;  // pixel (121, 18)
    bool farCorner;   // pixel (124, 16)
  } cases[] = {
      {"none", Joins::None, false, false},
      {"fill", Joins::Fill, true, false},
      {"weld", Joins::Weld, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    VectorLine line("Corner", {{20, 20}, {120, 20}, {120, 120}}, LineTexture::Solid(), 10.0f,
                    LineType::Continuous, c.joins);
    auto rendered = Rendered(line, 160, 160);
    const SoftwareRenderer& r = *rendered;
    EXPECT_EQ(r.ReadPixel(121, 18) == Color::White(), c.nearCorner);
    EXPECT_EQ(r.ReadPixel(124, 16) == Color::White(), c.farCorner);
    EXPECT_EQ(r.ReadPixel(126, 14), Color::Black());  // no spike past the corner
    EXPECT_EQ(r.ReadPixel(70, 18), Color::White());
    EXPECT_EQ(r.ReadPixel(122, 70), Color::White());
  }
}

TEST(VectorLineTest, AWeldedCornerNeitherLeavesAGapNorOverlaps) {
  VectorLine line("Corner", {{20, 20}, {120, 20}, {120, 120}}, LineTexture::Solid(), 10.0f,
                  LineType::Continuous, Joins::Weld);
  const std::vector<Vertex> v = line.Triangles();
  ASSERT_EQ(v.size(), 12u);
  // Two pieces of 100 x 10 along the centre line: the mitred corner adds exactly what the inner one loses.
  EXPECT_NEAR(Area(v), 2000.0f, 0.01f);
  // Both pieces end on the same two corner points: the inner one (115, 25) and the mitred outer one
  // (125, 15). A piece is {a+, b+, b-, a+, b-, a-}.
  EXPECT_NEAR(v[1].x, 115.0f, 1e-4f);
  EXPECT_NEAR(v[1].y, 25.0f, 1e-4f);
  EXPECT_NEAR(v[2].x, 125.0f, 1e-4f);
  EXPECT_NEAR(v[2].y, 15.0f, 1e-4f);
  EXPECT_EQ(v[6].x, v[1].x);
  EXPECT_EQ(v[6].y, v[1].y);
  EXPECT_EQ(v[11].x, v[2].x);
  EXPECT_EQ(v[11].y, v[2].y);
}

TEST(VectorLineTest, ARepeatedPointIsNotAPieceOfTheWeld) {
  // A curve that continues from its last anchor repeats it; the weld there must still be exact.
  VectorLine line("Corner", {{20, 20}, {120, 20}, {120, 20}, {120, 120}}, LineTexture::Solid(), 10.0f,
                  LineType::Continuous, Joins::Weld);
  EXPECT_NEAR(Area(line.Triangles()), 2000.0f, 0.01f);
}

TEST(VectorLineTest, TextureScaleTurnsADottedTextureIntoDashes) {
  struct Case {
    const char* name;
    LineTexture texture;
    float textureScale;
    std::vector<std::pair<float, float>> spans;
  } cases[] = {
      // A dotted texture at scale 1 on an 8 px line repeats every 8 px: 4 drawn, 4 blank.
      {"dotted", LineTexture::Dotted(), 1.0f, {{0, 4}, {8, 12}, {16, 20}, {24, 28}, {32, 34}}},
      // Three parts drawn of four, every 16 px.
      {"long dashes", LineTexture::Dotted(3, 1), 2.0f, {{0, 12}, {16, 28}, {32, 34}}},
      {"stretched", LineTexture::Dotted(), 0.0f, {{0, 34}}},
      {"solid", LineTexture::Solid(), 1.0f, {{0, 34}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    VectorLine line("Dots", {{0, 10}, {34, 10}}, c.texture, 8.0f, LineType::Continuous, Joins::Weld);
    line.textureScale = c.textureScale;
    const auto spans = PieceSpans(line.Triangles());
    ASSERT_EQ(spans.size(), c.spans.size());
    for (size_t i = 0; i < spans.size(); ++i) {
      EXPECT_NEAR(spans[i].first, c.spans[i].first, 1e-3f) << i;
      EXPECT_NEAR(spans[i].second, c.spans[i].second, 1e-3f) << i;
    }
  }
}

TEST(VectorLineTest, DashesRunOnAcrossThePointsOfAContinuousLine) {
  VectorLine line("Dots", {{0, 10}, {6, 10}, {20, 10}}, LineTexture::Dotted(), 8.0f, LineType::Continuous);
  line.textureScale = 1.0f;
  const auto spans = PieceSpans(line.Triangles());
  const std::vector<std::pair<float, float>> expected = {{0, 4}, {8, 12}, {16, 20}};
  ASSERT_EQ(spans.size(), expected.size());
  for (size_t i = 0; i < spans.size(); ++i) {
    EXPECT_NEAR(spans[i].first, expected[i].first, 1e-3f);
    EXPECT_NEAR(spans[i].second, expected[i].second, 1e-3f);
  }
}

TEST(VectorLineTest, DiscreteLinesDrawEachPairAsItsOwnSegment) {
  const std::vector<Vector2> points = {{10, 10}, {40, 10}, {60, 50}, {60, 80}, {90, 90}};
  VectorLine discrete("Pairs", points, LineTexture::Solid(), 4.0f, LineType::Discrete);
  VectorLine continuous("Path", points, LineTexture::Solid(), 4.0f, LineType::Continuous);
  EXPECT_EQ(discrete.Triangles().size(), 12u);  // two pairs; the fifth point has no partner
  EXPECT_EQ(continuous.Triangles().size(), 24u);
  auto rendered = Rendered(discrete, 100, 100);
  const SoftwareRenderer& r = *rendered;
  EXPECT_EQ(r.ReadPixel(25, 10), Color::White());
  EXPECT_EQ(r.ReadPixel(60, 65), Color::White());
  EXPECT_EQ(r.ReadPixel(50, 30), Color::Black());  // between the pairs
  EXPECT_EQ(r.ReadPixel(75, 85), Color::Black());
}

TEST(VectorLineTest, AShownLineIsDrawnOverTheWorldAndUnderTheCanvasUntilHidden) {
  TestHost::Options options;
  options.screenWidth = 200;
  options.screenHeight = 200;
  TestHost host(options);
  GameObject* cam = GameObject::Create("Main Camera");
  cam->tag = "MainCamera";
  cam->AddComponent<Camera>()->backgroundColor = Color::Black();
  GameObject* figure = GameObject::Create("Figure");
  auto* sprite = figure->AddComponent<SpriteRenderer>();
  sprite->sprite = Sprite::Make(SpriteShape::Rect, Color::Blue());
  sprite->sprite.outline = 0;
  sprite->size = {6, 6};  // 60 px around the centre
  GameObject* canvas = ui::UIFactory::CreateCanvas();
  ui::Image* cover =
      ui::UIFactory::CreateImage("Cover", canvas->transform(), {540, 0}, {1080, 1080}, Color::Green());
  (void)cover;
  host.Step();

  VectorLine line("Across", {{0, 100}, {200, 100}}, LineTexture::Solid(), 10.0f);
  line.SetColor(Color::Red());
  auto pixel = [&](int x, int y) {
    SoftwareRenderer r(200, 200);
    RenderSystem::DrawFrame(r);
    return r.ReadPixel(x, y);
  };
  EXPECT_EQ(pixel(80, 100), Color::Blue());  // not drawn before Draw
  line.Draw();
  EXPECT_EQ(pixel(80, 100), Color::Red());     // over the sprite
  EXPECT_EQ(pixel(150, 100), Color::Green());  // under the canvas's right half
  line.Hide();
  EXPECT_EQ(pixel(80, 100), Color::Blue());
}

}  // namespace
}  // namespace engine
