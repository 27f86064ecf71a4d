/*
 * Checks that seeding makes Random repeatable and that draws respect their bounds. Tests set the
 * seed first, as the generator is shared static state.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Random.h"

namespace engine {
namespace {

TEST(RandomTest, SameSeedReplaysTheSameDraws) {
  Random::InitState(42);
  const float a = Random::value();
  const int b = Random::Range(0, 1000);
  Random::InitState(42);
  EXPECT_EQ(a, Random::value());
  EXPECT_EQ(b, Random::Range(0, 1000));
}

TEST(RandomTest, IntegerRangeExcludesTheUpperBoundAndCollapsesToTheLowerOne) {
  Random::InitState(7);
  std::set<int> seen;
  // 2000 draws over three values make a missing one practically impossible, and the fixed seed
  // repeats the same draws.
  for (int i = 0; i < 2000; ++i) seen.insert(Random::Range(3, 6));
  EXPECT_EQ((std::set<int>{3, 4, 5}), seen);
  EXPECT_EQ(9, Random::Range(9, 9));
  // An upper bound below the lower one gives the lower one.
  EXPECT_EQ(9, Random::Range(9, 2));
}

TEST(RandomTest, FloatDrawStaysInTheClosedUnitInterval) {
  Random::InitState(1);
  for (int i = 0; i < 10000; ++i) {
    const float v = Random::value();
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f);
  }
  const float r = Random::Range(2.0f, 4.0f);
  EXPECT_GE(r, 2.0f);
  EXPECT_LE(r, 4.0f);
}

}  // namespace
}  // namespace engine
