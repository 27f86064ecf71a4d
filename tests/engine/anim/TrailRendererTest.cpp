#include <gtest/gtest.h>

#include "engine/anim/TrailRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/test/TestHost.h"

namespace engine {
namespace {

TEST(TrailRendererTest, NotesMovingPointsFadesThemAndClears) {
  TestHost::Options options;
  options.step = 1.0 / 64.0;
  TestHost host(options);
  GameObject* bullet = GameObject::Create("Bullet");
  auto* trail = bullet->AddComponent<TrailRenderer>();
  trail->time = 0.25f;
  for (int i = 0; i < 8; ++i) {
    bullet->transform()->Translate({0.1f, 0.0f});
    host.Step();
  }
  EXPECT_EQ(trail->positionCount(), 8);
  host.Step(4);  // standing still notes nothing new
  EXPECT_EQ(trail->positionCount(), 8);
  host.Step(16);                         // every point of the path is older than a quarter second now
  EXPECT_LE(trail->positionCount(), 1);  // only where it stands: nothing to draw
  bullet->transform()->Translate({1.0f, 0.0f});
  host.Step();
  trail->Clear();  // re-armed from the pool
  EXPECT_EQ(trail->positionCount(), 0);
}

}  // namespace
}  // namespace engine
