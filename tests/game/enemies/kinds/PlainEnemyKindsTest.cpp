/*
 * Spawns a pooled child spider, gives it another name and steps the host one frame, after which
 * the component must have put its own name on the object. It then despawns and respawns it,
 * expecting the same object with the name intact.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/pool/SpawnPool.h"
#include "engine/test/TestHost.h"
#include "game/enemies/kinds/PlainEnemyKinds.h"
#include "support/GameTest.h"

namespace game::enemies {
namespace {

class PlainEnemyKindsTest : public stonewatch::test::GameTest {
 protected:
  static constexpr const char* kTemplate = "KindsTestChildSpider";

  void SetUp() override {
    engine::Templates::Register(kTemplate,
                                [](engine::GameObject& root) { root.AddComponent<EnemyChildSpider>(); });
  }
  void TearDown() override { engine::Templates::Unregister(kTemplate); }

  engine::TestHost host_;
};

TEST_F(PlainEnemyKindsTest, AChildSpiderTakenFromThePoolIsNamedForTheWaveDriverOnItsFirstFrame) {
  auto* pool = engine::GameObject::Create("Enemy")->AddComponent<engine::SpawnPool>();
  engine::GameObject* spider = pool->Spawn(kTemplate, {1.0f, 9.0f});
  ASSERT_NE(nullptr, spider);
  // Set by hand before the first step, so the check passes only if something in that frame renames
  // the object.
  spider->name = "Spider(Clone)";
  host_.Step();
  EXPECT_EQ("EnemyChildSpider", spider->name);

  // Back to the pool and out again: the object keeps the name.
  pool->Despawn(spider);
  engine::GameObject* again = pool->Spawn(kTemplate, {0.0f, 9.0f});
  ASSERT_EQ(spider, again);
  host_.Step();
  EXPECT_EQ("EnemyChildSpider", again->name);
}

}  // namespace
}  // namespace game::enemies
