#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/shell/components/LineSmoother.h"

namespace game::shell {
namespace {

using engine::Vector3;
using Points = std::vector<Vector3>;

void ExpectPoints(const Points& expected, const Points& actual) {
  ASSERT_EQ(expected.size(), actual.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE("point " + std::to_string(i));
    EXPECT_NEAR(expected[i].x, actual[i].x, 1e-5f);
    EXPECT_NEAR(expected[i].y, actual[i].y, 1e-5f);
    EXPECT_NEAR(expected[i].z, actual[i].z, 1e-5f);
  }
}

TEST(LineSmootherTest, CurvePointsFillSpansOfTwoSegmentsOrMore) {
  struct Case {
    const char* name;
    Points input;
    float segment;
    Points expected;
  };
  const Case cases[] = {
      // k = 6: the five curve points sit at 1/6 .. 5/6, on the straight line a two-point chain makes.
      {"1.0 apart, segment 0.15",
       {{0, 0, 0}, {1, 0, 0}},
       0.15f,
       {{0, 0, 0},
        {1 / 6.0f, 0, 0},
        {2 / 6.0f, 0, 0},
        {3 / 6.0f, 0, 0},
        {4 / 6.0f, 0, 0},
        {5 / 6.0f, 0, 0},
        {1, 0, 0}}},
      {"0.25 apart: k = 1", {{2, 3, 0}, {2, 3.25f, 0}}, 0.15f, {{2, 3, 0}, {2, 3.25f, 0}}},
      {"exactly two segments apart: one point",
       {{0, 0, 0}, {0.5f, 0, 0}},
       0.25f,
       {{0, 0, 0}, {0.25f, 0, 0}, {0.5f, 0, 0}}},
      // 5 apart only with z counted (3 without it, which would make k = 1).
      {"the distance counts every coordinate",
       {{0, 0, 0}, {0, 3, 4}},
       2.5f,
       {{0, 0, 0}, {0, 1.5f, 2}, {0, 3, 4}}},
      {"one point", {{4, -1, 2}}, 0.15f, {{4, -1, 2}}},
      {"no point", {}, 0.15f, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectPoints(c.expected, LineSmoother::SmoothLine(c.input, c.segment));
  }
}

// A chain 0, 1, 3 along one axis: slopes 1 and 2, so the tangents are 1 at the first key (its one
// slope), 1.5 at the middle key (the mean of both) and 2 at the last. With segment 0.5 the first span
// gets one curve point and the second three, each the cubic Hermite value for those tangents.
TEST(LineSmootherTest, EachCoordinateFollowsAHermiteCurveWithSmoothedTangents) {
  const std::vector<float> along{0.0f, 0.4375f, 1.0f, 1.4296875f, 1.9375f, 2.4765625f, 3.0f};
  float Vector3::*const axes[] = {&Vector3::x, &Vector3::y, &Vector3::z};
  for (int a = 0; a < 3; ++a) {
    SCOPED_TRACE("axis " + std::to_string(a));
    // The other two coordinates stand still at values of their own.
    auto at = [&](float value) {
      Vector3 p{5.0f, -2.0f, 7.0f};
      p.*axes[a] = value;
      return p;
    };
    Points expected;
    for (float v : along) expected.push_back(at(v));
    ExpectPoints(expected, LineSmoother::SmoothLine({at(0.0f), at(1.0f), at(3.0f)}, 0.5f));
  }
}

TEST(LineSmootherTest, ABendIsCurvedNotCut) {
  // Up 1 then right 1: the corner's tangent is (0.5, 0.5), so the curve swings out past both straight
  // legs: halfway up the first span it stands at x = -0.0625, halfway along the second at y = 1.0625.
  const Points out = LineSmoother::SmoothLine({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}}, 0.5f);
  ExpectPoints({{0, 0, 0}, {-0.0625f, 0.5625f, 0}, {0, 1, 0}, {0.4375f, 1.0625f, 0}, {1, 1, 0}}, out);
}

TEST(LineSmootherTest, ASegmentSizeThatIsNotPositiveIsRefused) {
  const Points chain{{0, 0, 0}, {1, 0, 0}};
  for (float segment : {0.0f, -0.15f, std::numeric_limits<float>::quiet_NaN()}) {
    SCOPED_TRACE(segment);
    EXPECT_THROW(LineSmoother::SmoothLine(chain, segment), std::invalid_argument);
  }
}

}  // namespace
}  // namespace game::shell
