/*
 * Pins the easing curves to known numbers: a table of sample points checks their shapes, and a
 * loop over the enum checks their ends. EaseValue is called with just a curve and a time, and
 * EaseName only labels failures.
 */
#include <gtest/gtest.h>

#include "engine/tween/Ease.h"

namespace engine {
namespace {

struct EaseCase {
  Ease ease;
  float t;
  float expected;
};

class EaseValueTest : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseValueTest, MatchesTheStandardCurve) {
  const EaseCase& c = GetParam();
  EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 1e-4f) << EaseName(c.ease) << " at " << c.t;
}

// InOutQuad at 0.25 is 2 * 0.25 * 0.25 = 0.125, and InBounce at 0.5 mirrors OutBounce: 1 -
// 0.765625 = 0.234375. Back and elastic curves may leave the 0 to 1 range midway, so results must
// not be clamped. Unset gives the same 0.75 as OutQuad.
INSTANTIATE_TEST_SUITE_P(
    HalfAndQuarterPoints, EaseValueTest,
    ::testing::Values(EaseCase{Ease::Linear, 0.3f, 0.3f}, EaseCase{Ease::InQuad, 0.5f, 0.25f},
                      EaseCase{Ease::OutQuad, 0.5f, 0.75f}, EaseCase{Ease::InOutQuad, 0.25f, 0.125f},
                      EaseCase{Ease::InCubic, 0.5f, 0.125f}, EaseCase{Ease::OutCubic, 0.5f, 0.875f},
                      EaseCase{Ease::InOutCubic, 0.75f, 0.9375f}, EaseCase{Ease::InQuart, 0.5f, 0.0625f},
                      EaseCase{Ease::OutQuart, 0.5f, 0.9375f}, EaseCase{Ease::InOutQuart, 0.25f, 0.03125f},
                      EaseCase{Ease::InQuint, 0.5f, 0.03125f}, EaseCase{Ease::OutQuint, 0.5f, 0.96875f},
                      EaseCase{Ease::InSine, 0.5f, 0.2928932f}, EaseCase{Ease::OutSine, 0.5f, 0.7071068f},
                      EaseCase{Ease::InOutSine, 0.5f, 0.5f}, EaseCase{Ease::InExpo, 0.5f, 0.03125f},
                      EaseCase{Ease::OutExpo, 0.5f, 0.96875f}, EaseCase{Ease::InCirc, 0.5f, 0.1339746f},
                      EaseCase{Ease::OutCirc, 0.5f, 0.8660254f}, EaseCase{Ease::InBack, 0.5f, -0.0876975f},
                      EaseCase{Ease::OutBack, 0.5f, 1.0876975f}, EaseCase{Ease::OutBounce, 0.5f, 0.765625f},
                      EaseCase{Ease::InBounce, 0.5f, 0.234375f}, EaseCase{Ease::OutElastic, 0.5f, 1.015625f},
                      EaseCase{Ease::InElastic, 0.5f, -0.015625f}, EaseCase{Ease::Unset, 0.5f, 0.75f}));

TEST(EaseTest, EveryCurveStartsAtZeroAndEndsAtOne) {
  // Relies on the enum values running without gaps from Unset to InOutBounce; a curve placed after
  // InOutBounce would not be tested.
  for (int i = static_cast<int>(Ease::Unset); i <= static_cast<int>(Ease::InOutBounce); ++i) {
    const Ease ease = static_cast<Ease>(i);
    EXPECT_EQ(EaseValue(ease, 0.0f), 0.0f) << EaseName(ease);
    EXPECT_EQ(EaseValue(ease, 1.0f), 1.0f) << EaseName(ease);
    // Times outside 0 to 1 give the exact end values, not a continuation of the curve.
    EXPECT_EQ(EaseValue(ease, -0.5f), 0.0f) << EaseName(ease);
    EXPECT_EQ(EaseValue(ease, 1.5f), 1.0f) << EaseName(ease);
    // Continuous at the ends: just inside them the curve is close to them.
    EXPECT_NEAR(EaseValue(ease, 1e-6f), 0.0f, 0.01f) << EaseName(ease);
    // The tolerance leaves room for steep ends: InCirc at 1 - 1e-6 is still about 0.0014 short of
    // 1.
    EXPECT_NEAR(EaseValue(ease, 1.0f - 1e-6f), 1.0f, 0.01f) << EaseName(ease);
  }
}

}  // namespace
}  // namespace engine
