/*
 * Checks the basic life of pooled objects: spawning, taking back, reuse, delayed return and the
 * end of the pool itself. Each test makes its pools through PoolManager or by adding a SpawnPool
 * to an object, then reads the result from counts, parents and the calls recorded by a small
 * component. Game time moves only when a test advances the host, so delays are checked by stepping
 * to just before and just after they are due.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Templates.h"
#include "engine/pool/IPoolable.h"
#include "engine/pool/PoolManager.h"
#include "engine/pool/SpawnPool.h"
#include "engine/test/TestHost.h"

namespace engine {
namespace {

// Counts the calls a pooled bullet gets.
class Bullet : public ComponentOf<Bullet>, public IPoolable {
 public:
  int enables = 0;
  int spawns = 0;
  int despawns = 0;
  // Taken inside OnEnable, so it shows whether the pool had placed the object before switching it
  // on; reading the position after Spawn could not tell.
  Vector2 positionAtEnable;
  void OnEnable() override {
    ++enables;
    positionAtEnable = transform()->position();
  }
  void OnSpawned(SpawnPool*) override { ++spawns; }
  void OnDespawned(SpawnPool*) override { ++despawns; }
};

// The bullet template carries the counting component, while the coin template is bare for tests
// that need only an object.
class SpawnPoolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Templates::Register("TestBullet", [](GameObject& root) { root.AddComponent<Bullet>(); });
    Templates::Register("TestCoin", [](GameObject&) {});
  }
  void TearDown() override {
    Templates::Unregister("TestBullet");
    Templates::Unregister("TestCoin");
  }
  TestHost host;
};

TEST_F(SpawnPoolTest, ReusesADespawnedObjectAndEnablesItAgain) {
  SpawnPool& pool = PoolManager::Create("Bullet");
  GameObject* first = pool.Spawn("TestBullet", {1.0f, 2.0f}, 90.0f);
  auto* bullet = first->GetComponent<Bullet>();
  // One enable for a new object: making and placing it must not switch it on twice.
  EXPECT_EQ(bullet->enables, 1);
  EXPECT_EQ(bullet->positionAtEnable, Vector2(1.0f, 2.0f));
  EXPECT_FLOAT_EQ(first->transform()->rotation(), 90.0f);
  EXPECT_TRUE(pool.IsSpawned(first));

  pool.Despawn(first);
  EXPECT_FALSE(first->activeSelf());
  EXPECT_FALSE(pool.IsSpawned(first));
  EXPECT_EQ(bullet->despawns, 1);

  // Position and rotation differ from the first use, so values left over from it would be noticed.
  GameObject* again = pool.Spawn("TestBullet", {-3.0f, 5.0f}, 0.0f);
  EXPECT_EQ(again, first);
  EXPECT_TRUE(again->activeSelf());
  EXPECT_EQ(bullet->enables, 2);
  EXPECT_EQ(bullet->positionAtEnable, Vector2(-3.0f, 5.0f));  // placed before it wakes up again
  EXPECT_EQ(bullet->spawns, 2);

  GameObject* second = pool.Spawn("TestBullet");  // the first is out: a new one is made
  EXPECT_NE(second, first);
  GameObject* coin = pool.Spawn("TestCoin");  // templates never stand in for each other
  EXPECT_NE(coin, first);
  // Out are `first`, `second` and `coin`; the reuse of `first` does not count twice.
  EXPECT_EQ(pool.SpawnedCount(), 3);
}

TEST_F(SpawnPoolTest, SpawnsUnderTheGivenParentAndComesBackUnderThePool) {
  SpawnPool& pool = PoolManager::Create("VFXPool");
  GameObject* enemy = GameObject::Create("Enemy");
  enemy->transform()->SetPosition({4.0f, 4.0f});
  GameObject* effect = pool.Spawn("TestCoin", {4.0f, 5.0f}, 0.0f, enemy->transform());
  EXPECT_EQ(effect->transform()->parent(), enemy->transform());
  // Spawn takes a world position even with a parent: (4, 5) under an enemy at (4, 4) becomes the
  // local offset (0, 1).
  EXPECT_EQ(effect->transform()->localPosition(), Vector2(0.0f, 1.0f));
  pool.Despawn(effect);
  EXPECT_EQ(effect->transform()->parent(), pool.transform());
}

TEST_F(SpawnPoolTest, DelayedDespawnRunsInGameTimeAndSparesALaterUse) {
  SpawnPool& pool = PoolManager::Create("IngameItems");
  GameObject* text = pool.Spawn("TestCoin");
  pool.Despawn(text, 0.5f);
  // The delay is 0.5: at 0.45 the object is still out, and at 0.45 + 0.1 = 0.55 it has been taken
  // back.
  host.Advance(0.45);
  EXPECT_TRUE(pool.IsSpawned(text));
  host.Advance(0.1);
  EXPECT_FALSE(pool.IsSpawned(text));

  // Taken back early and handed out again: the old delayed call must not end the new use.
  GameObject* reused = pool.Spawn("TestCoin");
  ASSERT_EQ(reused, text);
  pool.Despawn(reused, 1.0f);
  // The immediate return comes while the delayed one is still pending. The next Spawn hands out
  // the same object, and 1.5 then runs past the delay of 1.0.
  pool.Despawn(reused);
  pool.Spawn("TestCoin");
  host.Advance(1.5);
  EXPECT_TRUE(pool.IsSpawned(reused));
}

TEST_F(SpawnPoolTest, DespawningWhatThePoolDidNotSpawnChangesNothing) {
  SpawnPool& pool = PoolManager::Create("Enemy");
  GameObject* stranger = GameObject::Create("Stranger");
  pool.Despawn(stranger);
  EXPECT_TRUE(stranger->activeSelf());
  GameObject* enemy = pool.Spawn("TestCoin");
  pool.Despawn(enemy);
  pool.Despawn(enemy);  // twice: the second is ignored
  // Counting the second return would give 2 and could let one object be handed out twice.
  EXPECT_EQ(pool.DespawnedCount(), 1);
}

TEST_F(SpawnPoolTest, SpawnsCopiesOfALiveTemplateObject) {
  SpawnPool& pool = PoolManager::Create("Enemy");
  GameObject* prototype = GameObject::Create("Orc");
  prototype->AddComponent<Bullet>();
  prototype->SetActive(false);  // scene templates stand switched off
  GameObject* orc = pool.Spawn(prototype, {0.0f, 9.0f});
  // The copy is switched on although its prototype is off, so Spawn has to activate it and not
  // just copy the state.
  EXPECT_TRUE(orc->activeSelf());
  EXPECT_EQ(orc->name, "Orc");
  EXPECT_EQ(orc->GetComponent<Bullet>()->positionAtEnable, Vector2(0.0f, 9.0f));
  pool.Despawn(orc);
  // A live prototype works as a template key like a registered name: asking with the same pointer
  // finds the waiting copy.
  EXPECT_EQ(pool.Spawn(prototype), orc);
}

TEST_F(SpawnPoolTest, DestroyingThePoolTakesItsObjectsWithIt) {
  SpawnPool& pool = PoolManager::Create("Enemy");
  GameObject* holder = GameObject::Create("Field");
  // One object is out under another parent and one waits in the pool, so both ways of belonging to
  // the pool are covered.
  ObjectRef<GameObject> outside = pool.Spawn("TestCoin", {}, 0.0f, holder->transform());
  ObjectRef<GameObject> waiting = pool.Spawn("TestCoin");
  pool.Despawn(waiting.Get());
  EXPECT_TRUE(PoolManager::Contains("Enemy"));
  // Destruction is due after 1.0: at 0.5 the object still lives, and at 0.5 + 0.6 = 1.1 the pool
  // and both objects are gone.
  PoolManager::Destroy("Enemy", 1.0f);
  host.Advance(0.5);
  EXPECT_TRUE(outside);
  host.Advance(0.6);
  EXPECT_FALSE(outside);
  EXPECT_FALSE(waiting);
  EXPECT_FALSE(PoolManager::Contains("Enemy"));
  EXPECT_EQ(PoolManager::Get("Enemy"), nullptr);
}

TEST_F(SpawnPoolTest, PoolOnASceneObjectRegistersByItsName) {
  GameObject* object = GameObject::Create("Bullet");
  // Adding the component is enough to register the pool; the key is the name the object already
  // has.
  object->AddComponent<SpawnPool>();
  ASSERT_NE(PoolManager::Get("Bullet"), nullptr);
  EXPECT_EQ(PoolManager::Get("Bullet")->gameObject(), object);
  // Compares the whole list, so a pool left registered by an earlier test in the same process
  // would fail here.
  EXPECT_EQ(PoolManager::Names(), std::vector<std::string>{"Bullet"});
}

}  // namespace
}  // namespace engine
