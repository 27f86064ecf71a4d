/*
 * Runs a table of drag vectors through SwipeDirection::GetDragDirection, where the part with the
 * larger absolute value picks the axis and its sign picks the direction.
 */
#include <gtest/gtest.h>

#include "engine/core/Vector3.h"
#include "game/shell/home/SwipeDirection.h"

namespace game::shell {
namespace {

using Direction = SwipeDirection::DraggedDirection;

TEST(SwipeDirectionTest, ADragGoesAlongItsLongerAxis) {
  struct Case {
    engine::Vector3 drag;
    Direction expected;
  };
  const Case cases[] = {
      {{3, -5, 0}, Direction::Down},
      {{5, -3, 0}, Direction::Right},
      {{0, 1, 0}, Direction::Up},
      {{-5, 3, 0}, Direction::Left},
      {{-1, -4, 0}, Direction::Down},
      {{2, 7, 0}, Direction::Up},
      // Equal parts are not more horizontal than vertical.
      {{4, 4, 0}, Direction::Up},
      {{-4, -4, 0}, Direction::Down},
      // Depth plays no part.
      {{1, 0, 9}, Direction::Right},
  };
  for (const Case& c : cases) {
    // The trace puts the drag's three parts into a failure message, because the two directions
    // alone would not tell which row failed.
    SCOPED_TRACE(testing::Message() << "(" << c.drag.x << ", " << c.drag.y << ", " << c.drag.z << ")");
    EXPECT_EQ(c.expected, SwipeDirection::GetDragDirection(c.drag));
  }
}

}  // namespace
}  // namespace game::shell
