/*
 * Presses world objects through the pointer: a world position is turned into a screen point by the
 * camera, pointer down and up are sent there, and the object whose circle is hit runs its action.
 * A press on empty space or on an object with no action must change nothing.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/test/TestHost.h"
#include "game/shell/components/UIClickEvent.h"
#include "support/GameTest.h"

namespace game::shell {
namespace {

class UIClickEventTest : public stonewatch::test::GameTest {
 protected:
  UIClickEventTest() {
    engine::GameObject* cam = engine::GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    camera = cam->AddComponent<engine::Camera>();
  }
  UIClickEvent* Pressable(engine::Vector2 at) {
    engine::GameObject* object = engine::GameObject::Create("Flag");
    object->transform()->SetPosition(at);
    object->AddComponent<engine::CircleCollider2D>()->radius = 1.0f;
    return object->AddComponent<UIClickEvent>();
  }
  void Press(engine::Vector2 world) {
    const engine::Vector2 screen = camera->WorldToScreenPoint(world);
    host.PointerDown(screen.x, screen.y);
    // The step between down and up puts the press and the release in separate frames.
    host.Step();
    host.PointerUp(screen.x, screen.y);
    host.Step();
  }

  engine::TestHost host;
  engine::Camera* camera = nullptr;
};

TEST_F(UIClickEventTest, APressOnTheObjectRunsItsActionAndOneWithoutAnActionDoesNothing) {
  int runs = 0;
  UIClickEvent* withAction = Pressable({2.0f, 2.0f});
  withAction->_action = [&runs] { ++runs; };
  Pressable({-2.0f, -2.0f});
  host.Step();
  Press({2.0f, 2.0f});
  // The origin is about 2.83 from both objects, well outside their radius of 1, so this press hits
  // neither.
  Press({0.0f, 0.0f});
  EXPECT_EQ(1, runs);
  EXPECT_NO_THROW(Press({-2.0f, -2.0f}));
  EXPECT_EQ(1, runs);
}

}  // namespace
}  // namespace game::shell
