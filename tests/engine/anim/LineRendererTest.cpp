/*
 * Checks that a line keeps the points it was given and that useWorldSpace decides whether
 * WorldPoints adds the object's position to them.
 */
#include <gtest/gtest.h>

#include "engine/anim/LineRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/test/TestHost.h"

namespace engine {
namespace {

TEST(LineRendererTest, PointsInWorldOrObjectSpace) {
  TestHost host;
  GameObject* object = GameObject::Create("Beam");
  object->transform()->SetPosition({1.0f, 2.0f});
  auto* line = object->AddComponent<LineRenderer>();
  line->SetPositionCount(2);
  line->SetPosition(0, {0.0f, 0.0f});
  line->SetPosition(1, {0.0f, 5.0f});
  // With a count of 2 the valid indices are 0 and 1; this write must not grow the line.
  line->SetPosition(7, {9.0f, 9.0f});  // outside: ignored
  EXPECT_EQ(line->positionCount(), 2);
  EXPECT_EQ(line->GetPosition(1), Vector2(0.0f, 5.0f));
  EXPECT_EQ(line->WorldPoints()[1], Vector2(0.0f, 5.0f));
  line->useWorldSpace = false;
  // The stored point (0, 5) is now relative to the object at (1, 2), which gives (1, 7).
  EXPECT_EQ(line->WorldPoints()[1], Vector2(1.0f, 7.0f));
  line->SetPositions({{0.0f, 0.0f}, {1.0f, 0.0f}, {2.0f, 0.0f}});
  EXPECT_EQ(line->positionCount(), 3);
}

}  // namespace
}  // namespace engine
