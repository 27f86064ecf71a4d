/*
 * Runs followers, line points and a curved line together over host steps. A follower jumps to its
 * target once when it starts, finds the curved line above it, and from then on has that line
 * redrawn when its own position changes. Later moves of the target have no effect on it.
 */
#include <gtest/gtest.h>

#include "engine/anim/LineRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/test/TestHost.h"
#include "game/shell/components/CurvedLinePoint.h"
#include "game/shell/components/CurvedLineRenderer.h"
#include "game/shell/components/FollowTransform.h"
#include "support/GameTest.h"

namespace game::shell {
namespace {

using engine::GameObject;
using engine::Vector2;

class FollowTransformTest : public stonewatch::test::GameTest {
 protected:
  GameObject* Target(const char* name, Vector2 at) {
    GameObject* target = GameObject::Create(name);
    target->transform()->SetPosition(at);
    return target;
  }
  FollowTransform* Point(GameObject* lineObject, GameObject* target) {
    GameObject* point = GameObject::Create("Point", lineObject->transform());
    point->AddComponent<CurvedLinePoint>();
    auto* follow = point->AddComponent<FollowTransform>();
    // Set after AddComponent but before the first step, so the follower can read its target no
    // earlier than its start.
    follow->_target = target;
    return follow;
  }
  engine::TestHost host;
};

TEST_F(FollowTransformTest, PointsStartOnTheirTargetsAndKeepTheLineFitted) {
  GameObject* lineObject = GameObject::Create("Line");
  auto* line = lineObject->AddComponent<engine::LineRenderer>();
  auto* curved = lineObject->AddComponent<CurvedLineRenderer>();
  FollowTransform* first = Point(lineObject, Target("Castle", {0.0f, -8.0f}));
  FollowTransform* second = Point(lineObject, Target("Gate", {0.0f, -7.0f}));
  host.Step();

  // The test never assigns the line, so the follower must have found it through its parents.
  EXPECT_EQ(curved, first->line.Get());
  EXPECT_EQ((Vector2{0.0f, -8.0f}), first->transform()->position());
  EXPECT_EQ((Vector2{0.0f, -7.0f}), second->transform()->position());
  // The targets are 1.0 apart, which gives five curve points between the two ends; index 6 is
  // therefore the last point.
  ASSERT_EQ(7, line->positionCount());
  EXPECT_EQ((Vector2{0.0f, -7.0f}), line->GetPosition(6));

  // The target moving later does not carry the point; the point moving redraws the line.
  first->_target->transform()->SetPosition({3.0f, 3.0f});
  host.Step();
  EXPECT_EQ((Vector2{0.0f, -8.0f}), first->transform()->position());
  second->transform()->SetPosition({0.0f, -7.75f});
  host.Step();
  // From -8 to -7.75 is 0.25, too short for a curve point. A first point that had followed its
  // target to (3, 3) would give a longer line with more positions.
  EXPECT_EQ(2, line->positionCount());
}

TEST_F(FollowTransformTest, WithoutATargetOrALineNothingIsRefreshed) {
  GameObject* lineObject = GameObject::Create("Line");
  auto* line = lineObject->AddComponent<engine::LineRenderer>();
  lineObject->AddComponent<CurvedLineRenderer>();
  FollowTransform* loose = Point(lineObject, nullptr);
  // A chain lying wholly at the origin is not drawn even when refreshed, so the point is moved
  // away to make the zero count below mean something.
  loose->transform()->SetPosition({0.0f, 2.0f});
  // A follower with a target but no curved line above it stays put and draws nothing.
  GameObject* orphan = GameObject::Create("Orphan");
  orphan->AddComponent<FollowTransform>()->_target = Target("Flag", {1.0f, 1.0f});
  host.Step(2);
  EXPECT_EQ(0, line->positionCount());
  // The jump to the target needs no line: the orphan reaches (1, 1) although its line stays null.
  EXPECT_EQ((Vector2{1.0f, 1.0f}), orphan->transform()->position());
  EXPECT_EQ(nullptr, orphan->GetComponent<FollowTransform>()->line.Get());
}

}  // namespace
}  // namespace game::shell
