// The hero combat power: the documented formula in single precision and in its order, the floor of
// the hit-point term, the cut toward zero, and the number a bound stat calculator gives.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "HeroTestSupport.h"
#include "game/heroes/HeroData.h"
#include "game/management/heroes/HeroCombatPower.h"

namespace game::management {
namespace {

using hero_testing::HeroTestBed;

TEST(HeroCombatPowerTest, WorkedNumbers) {
  struct Case {
    const char* what;
    HeroCombatStats stats;  // damage, attack rate, critical chance, critical damage, armour, hit points
    int64_t power;
  };
  const std::vector<Case> cases = {
      // 50 × 1 × 1.15 × 1000: in double the critical factor's 1.1499999… gives 57499, the float
      // product rounds back to 57500.
      {"a tier-1 hero", {50, 1, 10, 150, 20, 500}, 57500},
      {"no hit points: the hit-point term counts as 1", {10, 2, 0, 0, 0, 0}, 20},
      {"negative hit points", {10, 2, 0, 0, 0, -100}, 20},
      {"armour that turns the hit points negative", {10, 2, 0, 0, -40, 500}, 20},
      {"a term just under 1 counts as 1", {10, 2, 0, 0, 0, 0.5f}, 20},
      {"a half cut toward zero", {10, 0.75f, 0, 0, 0, 1}, 7},
      {"a negative half cut toward zero", {-10, 0.75f, 0, 0, 0, 1}, -7},
      {"float order, above the double result", {155, 1.7f, 7, 135, 27, 333}, 225687},
      {"float order, below the double result", {155.7f, 2.2f, 21, 210, 3, 1234}, 700468},
      {"a staff of level 5 on tier 1: 88549.99 cut to 88549", {77, 1, 10, 150, 20, 500}, 88549},
      {"no damage", {0, 3, 50, 200, 10, 1000}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(HeroCombatPower(c.stats), c.power);
  }
}

TEST(HeroCombatPowerTest, NumbersOutsideTheRangeReadAsItsEndsAndNotANumberAsZero) {
  const float huge = std::numeric_limits<float>::max();
  EXPECT_EQ(HeroCombatPower({huge, huge, 0, 0, 0, 1}), std::numeric_limits<int64_t>::max());
  EXPECT_EQ(HeroCombatPower({-huge, huge, 0, 0, 0, 1}), std::numeric_limits<int64_t>::min());
  EXPECT_EQ(HeroCombatPower({std::nanf(""), 1, 0, 0, 0, 1}), 0);
}

TEST(HeroCombatPowerTest, ABoundCalculatorGivesThePowerOfTheHerosCurrentStats) {
  HeroTestBed bed;
  heroes::HeroData data;
  EXPECT_EQ(HeroCombatPower(data), 0) << "an unbound calculator";

  // Level 5 of tier 1: damage 50 + 4 × 5, rate 1 + 4 × 0.02, critical damage 150 + 4, armour
  // 20 + 4 × 2, hit points 500 + 4 × 50.
  data.SetHeroModel(bed.OwnHero(hero_testing::kRanger, 5));
  EXPECT_EQ(HeroCombatPower(data), 146567);
}

}  // namespace
}  // namespace game::management
