/*
 * Checks the line that DemoCurve builds from a list of scene points, where each full group of four
 * becomes one Bezier segment of 25 screen points. One test reads the registered preview scene, the
 * other assembles the component by hand with its own camera and line settings. In both, the host
 * has to step once before the curve is read, and expected positions are projected through the
 * camera the component should be using.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/test/TestHost.h"
#include "game/shell/devtools/CurveScenes.h"
#include "game/shell/devtools/DemoCurve.h"

namespace game::shell {
namespace {

using engine::Vector2;
using engine::VectorLine;

void ExpectNear(Vector2 actual, Vector2 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

TEST(DemoCurveTest, ThePreviewDrawsASegmentThroughEachGroupOfFourPoints) {
  engine::TestHost host;
  CurveScenes::Register();
  host.LoadScene(CurveScenes::kCurvePreview);
  host.Step();
  const DemoCurve& demo = *host.Get("DemoCurve")->GetComponent<DemoCurve>();
  ASSERT_EQ(demo._rectPoints.size(), 8u);
  std::vector<Vector2> screen;
  for (const auto& point : demo._rectPoints)
    screen.push_back(engine::Camera::main()->WorldToScreenPoint(point->transform()->position()));

  const VectorLine& curve = *demo.curve();
  EXPECT_EQ(curve.name, "Curve");
  EXPECT_FLOAT_EQ(curve.lineWidth, 2.0f);
  EXPECT_TRUE(curve.drawn());
  EXPECT_EQ(curve.lineType, engine::LineType::Continuous);
  EXPECT_EQ(curve.joins, engine::Joins::Weld);
  // Eight points make two groups, and 2 × 25 = 50.
  ASSERT_EQ(curve.pointCount(), 50);
  for (int group = 0; group < 2; ++group) {
    SCOPED_TRACE(group);
    const size_t i = static_cast<size_t>(group) * 4;
    // The second group reads scene points 4 to 7 and fills curve points 25 to 49.
    const size_t from = static_cast<size_t>(group) * 25;
    // Anchor, its control point, the next anchor, its control point.
    ExpectNear(curve.points2[from], screen[i]);
    ExpectNear(curve.points2[from + 24], screen[i + 2]);
    // Index 12 is halfway through the steps 0 to 24, so it matches the Bezier point at 12 / 24 =
    // 0.5.
    ExpectNear(curve.points2[from + 12],
               VectorLine::BezierPoint(screen[i], screen[i + 1], screen[i + 2], screen[i + 3], 0.5f));
  }
}

// Points that don't fill a group of four add nothing: six still give one segment of 25, and three
// give an empty curve.
TEST(DemoCurveTest, ItsOwnCameraLineKindAndLeftOverPoints) {
  struct Case {
    const char* name;
    int points;
    int expectedPoints;
  } cases[] = {
      {"one group", 4, 25},
      {"two left over", 6, 25},
      {"too few for a group", 3, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::TestHost host;
    engine::GameObject* main = engine::GameObject::Create("Main Camera");
    main->tag = "MainCamera";
    main->AddComponent<engine::Camera>();
    // A second camera looking elsewhere: the preview sees its points with this one.
    engine::GameObject* other = engine::GameObject::Create("Other Camera");
    other->transform()->SetPosition({5, 5});
    auto* camera = other->AddComponent<engine::Camera>();
    // Projection must work through cam even while that camera is disabled.
    camera->enabled = false;
    auto* demo = engine::GameObject::Create("DemoCurve")->AddComponent<DemoCurve>();
    demo->cam = camera;
    demo->_lineType = engine::LineType::Discrete;
    demo->_joinsType = engine::Joins::None;
    demo->lineTex = engine::LineTexture::Dotted();
    for (int i = 0; i < c.points; ++i) {
      engine::GameObject* point = engine::GameObject::Create("Point" + std::to_string(i));
      // Places the points at (0, 0), (1, 1), (2, 0), (3, 1) and so on, so the first group's
      // anchors are (0, 0) and (2, 0).
      point->transform()->SetPosition({static_cast<float>(i), static_cast<float>(i % 2)});
      demo->_rectPoints.emplace_back(point);
    }
    host.Step();
    const VectorLine& curve = *demo->curve();
    ASSERT_EQ(curve.pointCount(), c.expectedPoints);
    EXPECT_EQ(curve.lineType, engine::LineType::Discrete);
    EXPECT_EQ(curve.joins, engine::Joins::None);
    EXPECT_FLOAT_EQ(curve.texture.gap, engine::LineTexture::Dotted().gap);
    // An empty curve has no front or back to read.
    if (c.expectedPoints > 0) {
      ExpectNear(curve.points2.front(), camera->WorldToScreenPoint({0, 0}));
      ExpectNear(curve.points2.back(), camera->WorldToScreenPoint({2, 0}));
      // Proves the two cameras disagree; otherwise the checks above would also pass with the main
      // one.
      EXPECT_NE(camera->WorldToScreenPoint({2, 0}).x,
                main->GetComponent<engine::Camera>()->WorldToScreenPoint({2, 0}).x);
    }
  }
}

}  // namespace
}  // namespace game::shell
