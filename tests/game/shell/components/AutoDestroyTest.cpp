/*
 * Checks when a pooled effect returns to its pool and what cancels a pending return. The fixture
 * registers two templates and creates the pool. Each test then steps the host once, spawns from
 * that pool and moves the clock by hand, looking at the effect on one or both sides of the moment
 * it is due.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/pool/PoolManager.h"
#include "engine/pool/SpawnPool.h"
#include "engine/test/TestHost.h"
#include "game/shell/components/AutoDestroy.h"
#include "support/GameTest.h"

namespace game::shell {
namespace {

using engine::GameObject;

class AutoDestroyTest : public stonewatch::test::GameTest {
 protected:
  AutoDestroyTest() {
    // A tap effect that goes back by itself, and a hit effect that is sent back by its spawner.
    engine::Templates::Register("TestTapFX", [](GameObject& root) {
      // The trailing underscore is needed because auto is a keyword.
      auto* auto_ = root.AddComponent<AutoDestroy>();
      auto_->_poolName = "VFXPool";
      auto_->_autoDespawn = true;
    });
    engine::Templates::Register("TestHitFX", [](GameObject& root) { root.AddComponent<AutoDestroy>(); });
    pool = &engine::PoolManager::Create("VFXPool");
  }
  // Registration goes through static calls, so the names are removed here rather than left for the
  // next fixture to meet.
  ~AutoDestroyTest() override {
    engine::Templates::Unregister("TestTapFX");
    engine::Templates::Unregister("TestHitFX");
  }

  engine::TestHost host;
  engine::SpawnPool* pool = nullptr;
};

TEST_F(AutoDestroyTest, AnAutoEffectGoesBackToItsPoolAfterItsDurationAndAFifthOfASecond) {
  host.Step();
  GameObject* effect = pool->Spawn("TestTapFX", {1.0f, 2.0f});
  host.Advance(0.65);
  EXPECT_TRUE(pool->IsSpawned(effect));
  EXPECT_TRUE(effect->activeSelf());
  host.Advance(0.1);
  EXPECT_FALSE(pool->IsSpawned(effect));
  EXPECT_FALSE(effect->activeSelf());

  // Shown again from the pool, it goes back again; a longer duration waits longer.
  effect->GetComponent<AutoDestroy>()->_autoDespawnDuration = 1.0f;
  // Getting the same object back matters: the duration was set on its component, not on the
  // template. The return is now due at 1.0 + 0.2 = 1.2 s, between the checks at 1.15 and 1.25.
  ASSERT_EQ(effect, pool->Spawn("TestTapFX"));
  host.Advance(1.15);
  EXPECT_TRUE(pool->IsSpawned(effect));
  host.Advance(0.1);
  EXPECT_FALSE(pool->IsSpawned(effect));
}

TEST_F(AutoDestroyTest, TheDelayIsGameTime) {
  host.Step();
  GameObject* effect = pool->Spawn("TestTapFX");
  engine::Time::SetTimeScale(0.5f);
  host.Advance(1.3);  // 0.65 s of game time
  EXPECT_TRUE(pool->IsSpawned(effect));
  // At half speed this adds 0.1 s, for 0.75 s of game time in total.
  host.Advance(0.2);
  EXPECT_FALSE(pool->IsSpawned(effect));
}

TEST_F(AutoDestroyTest, StartDespawnSendsTheEffectToTheNamedPoolAfterTheDelay) {
  host.Step();
  GameObject* effect = pool->Spawn("TestHitFX");
  auto* auto_ = effect->GetComponent<AutoDestroy>();
  host.Advance(5.0);
  EXPECT_TRUE(pool->IsSpawned(effect));  // no return of its own
  auto_->StartDespawn("VFXPool", 2.0f);
  EXPECT_EQ("VFXPool", auto_->_poolName);
  // The checks at 1.95 and 2.05 s straddle the 2.0 passed in, so no extra fifth of a second is
  // added on this path.
  host.Advance(1.95);
  EXPECT_TRUE(pool->IsSpawned(effect));
  host.Advance(0.1);
  EXPECT_FALSE(pool->IsSpawned(effect));
}

TEST_F(AutoDestroyTest, AReturnDueForAnEarlierShowingDoesNotEndTheNextOne) {
  host.Step();
  GameObject* effect = pool->Spawn("TestHitFX");
  effect->GetComponent<AutoDestroy>()->StartDespawn("VFXPool", 2.0f);
  host.Advance(0.5);
  pool->Despawn(effect);
  // The reused object is the one that carried the pending return; with a different object the test
  // would prove nothing.
  ASSERT_EQ(effect, pool->Spawn("TestHitFX"));
  // The earlier return had 1.5 s left when the effect was despawned, so 3.0 s would expose it if
  // it were still pending.
  host.Advance(3.0);
  EXPECT_TRUE(pool->IsSpawned(effect));
}

TEST_F(AutoDestroyTest, AMissingPoolIsReportedByNameAndTheEffectIsHiddenAnyway) {
  host.Step();
  GameObject* effect = pool->Spawn("TestHitFX");
  effect->GetComponent<AutoDestroy>()->_poolName = "NoSuchPool";
  try {
    effect->GetComponent<AutoDestroy>()->Despawn();
    FAIL() << "no error for a missing pool";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("NoSuchPool"), std::string::npos) << e.what();
  }
  // The effect must end up inactive even though the call threw.
  EXPECT_FALSE(effect->activeSelf());
}

}  // namespace
}  // namespace game::shell
