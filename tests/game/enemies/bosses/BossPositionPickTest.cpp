#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>

#include "engine/core/Random.h"
#include "game/enemies/bosses/BossPositionPick.h"

namespace game::enemies {
namespace {

struct PickCase {
  const char* name;
  int count;
  int curPos;
  std::set<int> possible;  // every index the pick may give
};

void PrintTo(const PickCase& c, std::ostream* os) { *os << c.name; }

class BossPositionPickTest : public ::testing::TestWithParam<PickCase> {};

TEST_P(BossPositionPickTest, ThePickNeverGivesTheLastNorTheCurrentPositionWhenAnotherCanBeDrawn) {
  const PickCase& c = GetParam();
  engine::Random::InitState(7);
  std::set<int> seen;
  for (int i = 0; i < 200; ++i) seen.insert(PickBossPosition(c.count, c.curPos));
  EXPECT_EQ(c.possible, seen);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, BossPositionPickTest,
    ::testing::Values(
        // No position at all: the boss stays where it is.
        PickCase{"None", 0, -1, {-1}}, PickCase{"NoneAfterSome", 0, 2, {-1}},
        // One position: always it, also when it is already held (drawing again would never end).
        PickCase{"OneFirst", 1, -1, {0}}, PickCase{"OneAgain", 1, 0, {0}},
        // Two: only the first can be drawn; held already, it is kept.
        PickCase{"TwoFirst", 2, -1, {0}}, PickCase{"TwoAgain", 2, 0, {0}},
        PickCase{"TwoFromTheLast", 2, 1, {0}},
        // Three and more: any but the last and the current one.
        PickCase{"ThreeFirst", 3, -1, {0, 1}}, PickCase{"ThreeFromTheFirst", 3, 0, {1}},
        PickCase{"ThreeFromTheSecond", 3, 1, {0}}, PickCase{"FourFirst", 4, -1, {0, 1, 2}},
        PickCase{"FourFromTheSecond", 4, 1, {0, 2}},
        PickCase{"FourFromAnIndexNoLongerThere", 4, 6, {0, 1, 2}}),
    [](const ::testing::TestParamInfo<PickCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game::enemies
