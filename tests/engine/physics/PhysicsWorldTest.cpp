#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/test/TestHost.h"

namespace engine {
namespace {

// Writes every trigger call its object gets as "enter:Other", "stay:Other", "exit:Other".
class TriggerLog : public ComponentOf<TriggerLog> {
 public:
  std::vector<std::string> calls;
  void OnTriggerEnter2D(Collider2D* other) override { calls.push_back("enter:" + other->gameObject()->name); }
  void OnTriggerStay2D(Collider2D* other) override { calls.push_back("stay:" + other->gameObject()->name); }
  void OnTriggerExit2D(Collider2D* other) override { calls.push_back("exit:" + other->gameObject()->name); }
  int Count(const std::string& call) const {
    return static_cast<int>(std::count(calls.begin(), calls.end(), call));
  }
};

// Walks right by `speed` units a frame.
class Walker : public ComponentOf<Walker> {
 public:
  float speed = 0.1f;
  void Update() override { transform()->Translate({speed, 0.0f}); }
};

GameObject* Circle(const std::string& name, Vector2 at, float radius) {
  GameObject* object = GameObject::Create(name);
  object->transform()->SetPosition(at);
  object->AddComponent<CircleCollider2D>()->radius = radius;
  return object;
}

class PhysicsWorldTest : public ::testing::Test {
 protected:
  TestHost host;
};

TEST_F(PhysicsWorldTest, CrossingColliderEntersAndExitsOnceEach) {
  GameObject* gate = Circle("Gate", {0.0f, 0.0f}, 0.5f);
  auto* gateLog = gate->AddComponent<TriggerLog>();
  GameObject* runner = GameObject::Create("Runner");
  runner->transform()->SetPosition({-3.0f, 0.2f});
  runner->AddComponent<BoxCollider2D>()->size = {0.4f, 0.4f};
  auto* runnerLog = runner->AddComponent<TriggerLog>();
  runner->AddComponent<Walker>();

  host.Step(60);  // 6 units: from x = -3 to x = 3, through the gate

  EXPECT_EQ(gateLog->Count("enter:Runner"), 1);
  EXPECT_EQ(gateLog->Count("exit:Runner"), 1);
  EXPECT_EQ(runnerLog->Count("enter:Gate"), 1);
  EXPECT_EQ(runnerLog->Count("exit:Gate"), 1);
  // Overlap lasts while the box's centre is within 0.7 of the gate's centre: about 14 frames.
  EXPECT_GE(gateLog->Count("stay:Runner"), 10);
  ASSERT_FALSE(gateLog->calls.empty());
  EXPECT_EQ(gateLog->calls.front(), "enter:Runner");
  EXPECT_EQ(gateLog->calls.back(), "exit:Runner");
}

TEST_F(PhysicsWorldTest, ContactSeenInTheFrameTheObjectArrives) {
  GameObject* castle = Circle("Castle", {0.0f, 0.0f}, 1.0f);
  auto* log = castle->AddComponent<TriggerLog>();
  GameObject* enemy = Circle("Enemy", {5.0f, 0.0f}, 0.5f);
  host.Step();
  EXPECT_TRUE(log->calls.empty());
  enemy->transform()->SetPosition({1.2f, 0.0f});
  host.Step();
  EXPECT_EQ(log->calls, std::vector<std::string>{"enter:Enemy"});
}

TEST_F(PhysicsWorldTest, DisabledColliderEndsItsContactWithOneExit) {
  GameObject* area = Circle("BuffArea", {0.0f, 0.0f}, 2.0f);
  GameObject* enemy = Circle("Enemy", {0.5f, 0.0f}, 0.5f);
  auto* enemyLog = enemy->AddComponent<TriggerLog>();
  host.Step(3);
  ASSERT_EQ(enemyLog->Count("enter:BuffArea"), 1);

  area->GetComponent<CircleCollider2D>()->enabled = false;
  host.Step(3);
  EXPECT_EQ(enemyLog->Count("exit:BuffArea"), 1);
  EXPECT_EQ(enemyLog->calls.back(), "exit:BuffArea");
  const std::size_t afterExit = enemyLog->calls.size();
  host.Step(3);
  EXPECT_EQ(enemyLog->calls.size(), afterExit);  // nothing more while it is off

  area->GetComponent<CircleCollider2D>()->enabled = true;
  host.Step();
  EXPECT_EQ(enemyLog->Count("enter:BuffArea"), 2);
}

TEST_F(PhysicsWorldTest, DeactivatedObjectEndsContactAndGetsNoCallsItself) {
  GameObject* area = Circle("BuffArea", {0.0f, 0.0f}, 2.0f);
  auto* areaLog = area->AddComponent<TriggerLog>();
  GameObject* enemy = Circle("Enemy", {0.5f, 0.0f}, 0.5f);
  auto* enemyLog = enemy->AddComponent<TriggerLog>();
  host.Step(2);
  enemy->SetActive(false);
  host.Step(2);
  EXPECT_EQ(areaLog->Count("exit:Enemy"), 1);
  EXPECT_EQ(enemyLog->Count("exit:BuffArea"), 0);  // an inactive object gets no calls
}

TEST_F(PhysicsWorldTest, DestroyedColliderExitReachesTheSurvivorWhileItCanStillBeRead) {
  GameObject* area = Circle("BuffArea", {0.0f, 0.0f}, 2.0f);
  area->tag = "EnemyBuff";
  GameObject* enemy = Circle("Enemy", {0.5f, 0.0f}, 0.5f);
  std::vector<std::string> seen;
  struct Reader : ComponentOf<Reader> {
    std::vector<std::string>* seen = nullptr;
    void OnTriggerExit2D(Collider2D* other) override { seen->push_back(other->gameObject()->tag); }
  };
  enemy->AddComponent<Reader>()->seen = &seen;
  host.Step(2);
  Destroy(area);
  host.Step(2);
  EXPECT_EQ(seen, std::vector<std::string>{"EnemyBuff"});
}

TEST_F(PhysicsWorldTest, ChildColliderContactsReachTheRigidbodyObject) {
  GameObject* hero = GameObject::Create("Hero");
  hero->AddComponent<Rigidbody2D>();
  auto* heroLog = hero->AddComponent<TriggerLog>();
  GameObject* hitBox = GameObject::Create("HitBox", hero->transform());
  hitBox->AddComponent<CircleCollider2D>()->radius = 0.5f;
  GameObject* other = GameObject::Create("HitBoxToo", hero->transform());
  other->AddComponent<BoxCollider2D>();  // same body: never touches the first
  Circle("Bullet", {0.3f, 0.0f}, 0.1f);
  host.Step();
  EXPECT_EQ(heroLog->Count("enter:Bullet"), 2);  // one per child collider
  EXPECT_EQ(heroLog->Count("enter:HitBox"), 0);
  EXPECT_EQ(heroLog->Count("enter:HitBoxToo"), 0);
}

TEST_F(PhysicsWorldTest, IgnoredLayersNeverTouch) {
  Physics2D::IgnoreLayerCollision(8, 9);
  GameObject* a = Circle("A", {0.0f, 0.0f}, 1.0f);
  a->layer = 8;
  auto* log = a->AddComponent<TriggerLog>();
  GameObject* b = Circle("B", {0.5f, 0.0f}, 1.0f);
  b->layer = 9;
  GameObject* c = Circle("C", {-0.5f, 0.0f}, 1.0f);
  c->layer = 10;
  host.Step();
  EXPECT_EQ(log->calls, std::vector<std::string>{"enter:C"});
  Physics2D::ResetLayerCollisions();
}

TEST_F(PhysicsWorldTest, ResizedColliderKeepsALastingContact) {
  GameObject* ball = Circle("Ball", {0.0f, 0.0f}, 0.15f);
  GameObject* enemy = Circle("Enemy", {0.2f, 0.0f}, 0.2f);
  auto* log = enemy->AddComponent<TriggerLog>();
  host.Step();
  ball->GetComponent<CircleCollider2D>()->radius = 0.3f;  // the fire ball widens after its first hit
  host.Step(2);
  EXPECT_EQ(log->Count("enter:Ball"), 1);
  EXPECT_EQ(log->Count("exit:Ball"), 0);
  EXPECT_EQ(log->Count("stay:Ball"), 2);
}

TEST_F(PhysicsWorldTest, CallToADestroyedReceiverIsDropped) {
  GameObject* bullet = Circle("Bullet", {0.0f, 0.0f}, 0.2f);
  // The bullet destroys the enemy on contact; the enemy's own calls of that step go nowhere.
  struct Killer : ComponentOf<Killer> {
    void OnTriggerEnter2D(Collider2D* other) override { Destroy(other->gameObject()); }
  };
  bullet->AddComponent<Killer>();
  GameObject* enemy = Circle("Enemy", {0.1f, 0.0f}, 0.2f);
  auto* log = enemy->AddComponent<TriggerLog>();
  ObjectRef<TriggerLog> logRef(log);
  EXPECT_NO_THROW(host.Step(3));
  EXPECT_FALSE(logRef);
  EXPECT_EQ(host.app().activeScene().GetSystem<PhysicsWorld>()->colliderCount(), 1);
}

TEST_F(PhysicsWorldTest, CapsuleTouchesAlongItsLength) {
  GameObject* beam = GameObject::Create("Beam");
  auto* capsule = beam->AddComponent<CapsuleCollider2D>();
  capsule->size = {0.5f, 6.0f};
  auto* log = beam->AddComponent<TriggerLog>();
  Circle("Far", {0.0f, 3.5f}, 0.2f);   // beyond the round end
  Circle("Top", {0.0f, 2.8f}, 0.2f);   // inside the upper round end
  Circle("Side", {0.6f, 0.0f}, 0.2f);  // beside the straight part
  host.Step();
  EXPECT_EQ(log->Count("enter:Top"), 1);
  EXPECT_EQ(log->Count("enter:Far"), 0);
  EXPECT_EQ(log->Count("enter:Side"), 0);
}

TEST_F(PhysicsWorldTest, ColliderKeptAcrossASceneSwitchGoesOnTouching) {
  SceneManager::RegisterScene("PhysicsTestNext", [](Scene&) { Circle("Newcomer", {0.0f, 0.0f}, 0.5f); });
  GameObject* keeper = Circle("Keeper", {0.2f, 0.0f}, 0.5f);
  auto* log = keeper->AddComponent<TriggerLog>();
  DontDestroyOnLoad(keeper);
  Circle("Local", {-0.2f, 0.0f}, 0.5f);
  host.Step();
  EXPECT_EQ(log->Count("enter:Local"), 1);
  host.LoadScene("PhysicsTestNext");
  host.Step(2);
  EXPECT_EQ(log->Count("enter:Newcomer"), 1);
  EXPECT_EQ(log->Count("stay:Newcomer"), 1);
}

}  // namespace
}  // namespace engine
