#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/test/TestHost.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "game/shell/devtools/CurveScenes.h"
#include "game/shell/devtools/MapLineDrawer.h"
#include "support/ControlSweep.h"

namespace game::shell {
namespace {

using engine::Vector2;
using engine::VectorLine;

constexpr float kNear = 1e-3f;

class MapLineDrawerTest : public ::testing::Test {
 public:
  void SetUp() override { Open(); }

  /// A fresh curve editor scene, started.
  engine::GameObject* Open() {
    CurveScenes::Register();
    host.LoadScene(CurveScenes::kCurveEditor);
    host.Step();
    return host.Find("Canvas");
  }

  MapLineDrawer& drawer() { return *host.Get("MapLineDrawer")->GetComponent<MapLineDrawer>(); }
  VectorLine& curve() { return *drawer().line.get(); }
  VectorLine& controls() { return *drawer().controlLine.get(); }

  /// Where marker `name` is drawn, in screen pixels.
  Vector2 MarkerOnScreen(const std::string& name) {
    return engine::Camera::main()->WorldToScreenPoint(host.Get(name)->transform()->position());
  }

  /// A press on `from`, dragged to `to` in a few moves, and released there.
  void Drag(Vector2 from, Vector2 to) {
    host.PointerDown(from.x, from.y);
    host.Step();
    for (int i = 1; i <= 4; ++i) {
      const Vector2 at = from + (to - from) * (static_cast<float>(i) / 4.0f);
      host.PointerMove(at.x, at.y);
      host.Step();
    }
    host.PointerUp(to.x, to.y);
    host.Step();
  }

  static void ExpectNear(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, kNear);
    EXPECT_NEAR(actual.y, expected.y, kNear);
  }

  /// The host's window takes another size, as a resized window or a turned phone does.
  void ResizeWindow(int width, int height) {
    dynamic_cast<engine::NullRenderer&>(host.app().GetSystem<engine::RenderSystem>()->renderer())
        .Resize(width, height);
  }

  engine::TestHost host;
};

TEST_F(MapLineDrawerTest, StartsWithOneSegmentBetweenTheQuarterPoints) {
  // 1080 x 1920: anchors at (270, 480) and (810, 1440), their control points at (135, 960) and (945, 960).
  const std::vector<Vector2> expected = {{270, 480}, {135, 960}, {810, 1440}, {945, 960}};
  EXPECT_EQ(controls().name, "Control Line");
  EXPECT_EQ(controls().points2, expected);
  EXPECT_EQ(controls().lineType, engine::LineType::Discrete);
  const engine::Color polyline = controls().color();
  EXPECT_FLOAT_EQ(polyline.r, 0.0f);
  EXPECT_FLOAT_EQ(polyline.g, 0.75f);
  EXPECT_FLOAT_EQ(polyline.b, 0.1f);
  EXPECT_FLOAT_EQ(polyline.a, 0.6f);
  EXPECT_TRUE(controls().drawn());

  EXPECT_EQ(curve().name, "Curve");
  EXPECT_EQ(curve().pointCount(), 60);
  EXPECT_FLOAT_EQ(curve().lineWidth, 5.0f);
  EXPECT_EQ(curve().lineType, engine::LineType::Continuous);
  EXPECT_EQ(curve().joins, engine::Joins::Weld);
  EXPECT_TRUE(curve().drawn());
  ExpectNear(curve().points2.front(), expected[0]);
  ExpectNear(curve().points2.back(), expected[2]);
  // Half-way along, the Bézier is (a1 + 3 c1 + 3 c2 + a2) / 8 at t = 29.5 / 59: between points 29 and 30.
  const Vector2 mid =
      VectorLine::BezierPoint(expected[0], expected[1], expected[2], expected[3], 30.0f / 59.0f);
  ExpectNear(curve().points2[30], mid);

  // Markers 0 to 3 on their points, anchors even, control points odd, all tagged.
  for (int n = 0; n < 4; ++n) {
    const std::string name = (n % 2 == 0 ? "Anchor" : "Control") + std::to_string(n);
    SCOPED_TRACE(name);
    engine::GameObject* marker = host.Get(name);
    EXPECT_EQ(marker->tag, "GameController");
    EXPECT_EQ(marker->GetComponent<CurvePointMarker>()->objectNumber, n);
    const Vector2 at = MarkerOnScreen(name);
    EXPECT_NEAR(at.x, expected[static_cast<size_t>(n)].x, 0.01f);
    EXPECT_NEAR(at.y, expected[static_cast<size_t>(n)].y, 0.01f);
  }
  EXPECT_EQ(drawer().pointIndex, 4);
  EXPECT_EQ(drawer().anchorObject.Get(), host.Get("Anchor2"));
  EXPECT_EQ(host.TextOf("Canvas/Curve resolution"), "Curve resolution: 60");
}

TEST_F(MapLineDrawerTest, AddPointContinuesFromTheLastAnchor) {
  ASSERT_TRUE(host.Click("Canvas/Add Point"));
  EXPECT_EQ(drawer().numberOfCurves, 2);
  ASSERT_EQ(controls().pointCount(), 8);
  const std::vector<Vector2>& p = controls().points2;
  // The new segment starts on the last anchor and leaves it smoothly: its control point lies on the
  // far side of the anchor from the one coming in, on the same line (pulled in from the screen's edge).
  EXPECT_EQ(p[4], p[2]);
  const Vector2 in = p[2] - p[3];
  const Vector2 out = p[5] - p[4];
  EXPECT_NEAR(in.x * out.y - in.y * out.x, 0.0f, 0.5f);
  EXPECT_GT(in.x * out.x + in.y * out.y, 0.0f);
  // Every new point stays on the screen.
  for (size_t i = 5; i < 8; ++i) {
    EXPECT_GT(p[i].x, 0.0f) << i;
    EXPECT_LT(p[i].x, 1080.0f) << i;
    EXPECT_GT(p[i].y, 0.0f) << i;
    EXPECT_LT(p[i].y, 1920.0f) << i;
  }
  EXPECT_EQ(curve().pointCount(), 120);
  ExpectNear(curve().points2[60], p[4]);
  ExpectNear(curve().points2[119], p[6]);
  // The first segment is untouched.
  ExpectNear(curve().points2[59], p[2]);
  // Markers for the three new points; the shared anchor keeps the one it has.
  EXPECT_EQ(host.Find("Anchor4"), nullptr);
  EXPECT_EQ(host.Get("Control5")->GetComponent<CurvePointMarker>()->objectNumber, 5);
  EXPECT_EQ(host.Get("Anchor6")->GetComponent<CurvePointMarker>()->objectNumber, 6);
  EXPECT_EQ(host.Get("Control7")->GetComponent<CurvePointMarker>()->objectNumber, 7);
  EXPECT_EQ(drawer().anchorObject.Get(), host.Get("Anchor6"));
  EXPECT_EQ(drawer().pointIndex, 8);
}

TEST_F(MapLineDrawerTest, AddPointIsRefusedAtTheVertexLimitAndLeavesTheCurveUnchanged) {
  struct Case {
    const char* name;
    int segments;
    // Curves the editor can hold: curve points + control points + one more segment + 4 stay below 16,384.
    int lastCurves;
  } cases[] = {
      // 64 (n + 1) < 16,384 up to n = 254: the 255th segment is the last one added.
      {"60 points a segment", 60, 255},
      // 7 n + 7 < 16,384 up to n = 2,339.
      {"3 points a segment", 3, 2340},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Open();
    drawer().sliderSegments->SetValue(static_cast<float>(c.segments));
    host.Step();
    ASSERT_EQ(drawer().segments, c.segments);
    while (drawer().numberOfCurves < c.lastCurves) {
      const int before = drawer().numberOfCurves;
      drawer().AddPoint();
      ASSERT_EQ(drawer().numberOfCurves, before + 1);
    }
    const std::vector<Vector2> curveBefore = curve().points2;
    const std::vector<Vector2> controlsBefore = controls().points2;
    const int markers = static_cast<int>(engine::GameObject::FindGameObjectsWithTag("GameController").size());
    ASSERT_TRUE(host.Click("Canvas/Add Point"));
    EXPECT_EQ(drawer().numberOfCurves, c.lastCurves);
    EXPECT_EQ(curve().points2, curveBefore);
    EXPECT_EQ(controls().points2, controlsBefore);
    EXPECT_EQ(static_cast<int>(engine::GameObject::FindGameObjectsWithTag("GameController").size()), markers);
  }
}

TEST_F(MapLineDrawerTest, TheSliderSetsThePointsOfEverySegmentWithinTheVertexLimit) {
  drawer().AddPoint();
  engine::ui::Slider& slider = *drawer().sliderSegments;
  EXPECT_FLOAT_EQ(slider.value(), 60.0f);
  EXPECT_FLOAT_EQ(slider.minValue, 3.0f);
  EXPECT_FLOAT_EQ(slider.maxValue, 60.0f);
  // A press a quarter along the slider: 3 + 57 / 4 = 17.25, rounded to 17.
  const engine::RectF track =
      host.Get("Canvas/Resolution")->GetComponent<engine::ui::RectTransform>()->ScreenRect();
  host.PointerDown(track.x + track.w * 0.25f, track.CenterY());
  host.PointerUp(track.x + track.w * 0.25f, track.CenterY());
  host.Step(2);
  EXPECT_EQ(drawer().segments, 17);
  EXPECT_EQ(host.TextOf("Canvas/Curve resolution"), "Curve resolution: 17");
  EXPECT_EQ(curve().pointCount(), 34);
  // Both segments were made again at the new count, each ending on its second anchor.
  const std::vector<Vector2>& p = controls().points2;
  ExpectNear(curve().points2[16], p[2]);
  ExpectNear(curve().points2[17], p[4]);
  ExpectNear(curve().points2[33], p[6]);
  ExpectNear(curve().points2[8], VectorLine::BezierPoint(p[0], p[1], p[2], p[3], 0.5f));

  // Near the limit: 4 × 7 × 2,340 = 65,520 is allowed, 4 × 8 × 2,340 = 74,880 is not.
  slider.SetValue(3);
  host.Step();
  while (drawer().numberOfCurves < 2340) drawer().AddPoint();
  slider.SetValue(7);
  host.Step();
  EXPECT_EQ(drawer().segments, 7);
  EXPECT_EQ(curve().pointCount(), 7 * 2340);
  slider.SetValue(8);
  host.Step();
  EXPECT_EQ(drawer().segments, 7);
  EXPECT_FLOAT_EQ(slider.value(), 7.0f);
  EXPECT_EQ(curve().pointCount(), 7 * 2340);
  EXPECT_EQ(host.TextOf("Canvas/Curve resolution"), "Curve resolution: 7");
}

TEST_F(MapLineDrawerTest, TheDottedSwitchChangesTextureColourWidthAndScale) {
  struct Look {
    const char* name;
    bool dotted;
    engine::LineTexture texture;
    engine::Color color;
    float width;
    float scale;
  } looks[] = {
      {"dotted", true, engine::LineTexture::Dotted(), engine::Color::Yellow(), 8.0f, 1.0f},
      {"solid again", false, engine::LineTexture::Solid(), engine::Color::White(), 5.0f, 0.0f},
  };
  EXPECT_FALSE(drawer().toggleDotted->isOn());
  for (const Look& look : looks) {
    SCOPED_TRACE(look.name);
    ASSERT_TRUE(host.Click("Canvas/Dotted line"));
    host.Step();
    EXPECT_EQ(drawer().toggleDotted->isOn(), look.dotted);
    EXPECT_EQ(drawer().useDottedLine, look.dotted);
    EXPECT_FLOAT_EQ(curve().texture.dash, look.texture.dash);
    EXPECT_FLOAT_EQ(curve().texture.gap, look.texture.gap);
    EXPECT_EQ(curve().color(), look.color);
    EXPECT_FLOAT_EQ(curve().lineWidth, look.width);
    EXPECT_FLOAT_EQ(curve().textureScale, look.scale);
  }
}

TEST_F(MapLineDrawerTest, DraggingAnAnchorTakesItsControlPointAndTheSharedAnchorAlong) {
  drawer().AddPoint();
  const std::vector<Vector2> before = controls().points2;
  const std::vector<Vector2> curveBefore = curve().points2;
  const Vector2 offset{-60, 40};
  Drag(MarkerOnScreen("Anchor2"), before[2] + offset);

  const std::vector<Vector2>& p = controls().points2;
  ExpectNear(p[2], before[2] + offset);
  ExpectNear(p[3], before[3] + offset);
  // The next segment starts on the same anchor, and its control point moves the same way.
  ExpectNear(p[4], before[4] + offset);
  ExpectNear(p[5], before[5] + offset);
  EXPECT_EQ(p[0], before[0]);
  EXPECT_EQ(p[1], before[1]);
  EXPECT_EQ(p[6], before[6]);
  EXPECT_EQ(p[7], before[7]);
  // Both segments were redrawn through the moved points.
  ExpectNear(curve().points2[59], p[2]);
  ExpectNear(curve().points2[60], p[4]);
  ExpectNear(curve().points2[30], VectorLine::BezierPoint(p[0], p[1], p[2], p[3], 30.0f / 59.0f));
  ExpectNear(curve().points2[90], VectorLine::BezierPoint(p[4], p[5], p[6], p[7], 30.0f / 59.0f));
  EXPECT_EQ(curve().points2[0], curveBefore[0]);
  // The markers stand on the moved points.
  for (const char* name : {"Anchor2", "Control3", "Control5"}) {
    SCOPED_TRACE(name);
    const int n = host.Get(name)->GetComponent<CurvePointMarker>()->objectNumber;
    const Vector2 at = MarkerOnScreen(name);
    EXPECT_NEAR(at.x, p[static_cast<size_t>(n)].x, 0.01f);
    EXPECT_NEAR(at.y, p[static_cast<size_t>(n)].y, 0.01f);
  }
}

TEST_F(MapLineDrawerTest, TheSharedAnchorsCopyMovesTheAnchorItCopies) {
  drawer().AddPoint();
  const Vector2 control = controls().points2[3];
  drawer().UpdateLine(4, {700, 1300});
  const std::vector<Vector2>& p = controls().points2;
  ExpectNear(p[2], {700, 1300});
  ExpectNear(p[4], {700, 1300});
  ExpectNear(p[3], control + (Vector2{700, 1300} - Vector2{810, 1440}));
  ExpectNear(curve().points2[59], p[2]);
  ExpectNear(curve().points2[60], p[4]);
}

TEST_F(MapLineDrawerTest, DraggingAControlPointMovesOnlyItAndItsSegment) {
  drawer().AddPoint();
  const std::vector<Vector2> before = controls().points2;
  const std::vector<Vector2> curveBefore = curve().points2;
  Drag(MarkerOnScreen("Control1"), {300, 1200});
  const std::vector<Vector2>& p = controls().points2;
  ExpectNear(p[1], {300, 1200});
  for (size_t i : {0u, 2u, 3u, 4u, 5u, 6u, 7u}) EXPECT_EQ(p[i], before[i]) << i;
  ExpectNear(curve().points2[30], VectorLine::BezierPoint(p[0], p[1], p[2], p[3], 30.0f / 59.0f));
  for (size_t i = 60; i < 120; ++i) EXPECT_EQ(curve().points2[i], curveBefore[i]) << i;
}

TEST_F(MapLineDrawerTest, APressAwayFromEveryMarkerMovesNothing) {
  const std::vector<Vector2> before = controls().points2;
  Drag({540, 300}, {600, 400});
  EXPECT_EQ(controls().points2, before);
}

TEST_F(MapLineDrawerTest, MarkersFollowAScreenWidthChange) {
  ResizeWindow(720, 1920);
  host.Step();
  // The points stay where they are on screen; the markers are placed on them again.
  const std::vector<Vector2>& p = controls().points2;
  ExpectNear(p[0], {270, 480});
  for (int n = 0; n < 4; ++n) {
    const std::string name = (n % 2 == 0 ? "Anchor" : "Control") + std::to_string(n);
    SCOPED_TRACE(name);
    const Vector2 at = MarkerOnScreen(name);
    EXPECT_NEAR(at.x, p[static_cast<size_t>(n)].x, 0.01f);
    EXPECT_NEAR(at.y, p[static_cast<size_t>(n)].y, 0.01f);
  }
  EXPECT_EQ(drawer().oldWidth, 720);
}

TEST_F(MapLineDrawerTest, ListPointsShowsEveryAnchorAndControlPointInWholePixels) {
  ASSERT_TRUE(host.Click("Canvas/Points/List points"));
  host.Step();
  EXPECT_EQ(host.TextOf("Canvas/Points/Hide points"), "Hide points");
  const std::vector<std::pair<const char*, const char*>> lines = {
      {"Anchor 0", "Anchor 0: (270, 480)"},
      {"Control 0", "Control 0: (135, 960)"},
      {"Anchor 1", "Anchor 1: (810, 1440)"},
      {"Control 1", "Control 1: (945, 960)"},
  };
  for (const auto& [name, text] : lines) {
    SCOPED_TRACE(name);
    EXPECT_EQ(host.TextOf(std::string("Canvas/Points/PointList/") + name), text);
  }
  // A point moved to a fraction of a pixel reads as its whole pixel, and the list follows it.
  drawer().UpdateLine(1, {100.75f, 700.5f});
  host.Step();
  EXPECT_EQ(host.TextOf("Canvas/Points/PointList/Control 0"), "Control 0: (100, 700)");

  ASSERT_TRUE(host.Click("Canvas/Points/Hide points"));
  host.Step();
  EXPECT_EQ(host.TextOf("Canvas/Points/List points"), "List points");
  EXPECT_FALSE(host.Get("Canvas/Points/PointList/Anchor 0")->activeSelf());
}

TEST_F(MapLineDrawerTest, EveryControlAnswersAPress) {
  // The curve and its markers are drawn outside the canvas; with the points listed, what Add Point
  // does shows on the canvas too.
  auto listed = [this]() -> engine::GameObject* {
    engine::GameObject* canvas = Open();
    if (!host.Click("Canvas/Points/List points")) return nullptr;
    return canvas;
  };
  const auto pressed = stonewatch::test::SweepControls(host, {"curve editor", listed, 0.5, {}});
  const std::vector<std::string> expected = {"/Canvas/Add Point", "/Canvas/Dotted line",
                                             "/Canvas/Points/Hide points"};
  EXPECT_EQ(pressed, expected);
}

}  // namespace
}  // namespace game::shell
