#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/test/TestHost.h"

namespace engine {
namespace {

class Collider2DTest : public ::testing::Test {
 protected:
  // Body (rigidbody) > Arm > Hand (collider); Other stands apart.
  void SetUp() override {
    body = GameObject::Create("Body");
    bodyRb = body->AddComponent<Rigidbody2D>();
    arm = GameObject::Create("Arm", body->transform());
    hand = GameObject::Create("Hand", arm->transform());
    collider = hand->AddComponent<CircleCollider2D>();
    other = GameObject::Create("Other");
  }

  // The answer must stay the lookup it stands for, whatever it remembered.
  void ExpectBody(const Rigidbody2D* expected) {
    EXPECT_EQ(collider->attachedRigidbody(), expected);
    EXPECT_EQ(collider->attachedRigidbody(), hand->GetComponentInParent<Rigidbody2D>(true));
  }

  TestHost host;
  GameObject* body = nullptr;
  Rigidbody2D* bodyRb = nullptr;
  GameObject* arm = nullptr;
  GameObject* hand = nullptr;
  CircleCollider2D* collider = nullptr;
  GameObject* other = nullptr;
};

TEST_F(Collider2DTest, AttachedRigidbodyFollowsReparenting) {
  ExpectBody(bodyRb);
  hand->transform()->SetParent(other->transform());
  ExpectBody(nullptr);
  auto* otherRb = other->AddComponent<Rigidbody2D>();
  ExpectBody(otherRb);
  hand->transform()->SetParent(arm->transform());
  ExpectBody(bodyRb);
  arm->transform()->SetParent(other->transform());  // an ancestor moves, taking the hand along
  ExpectBody(otherRb);
  arm->transform()->SetParent(nullptr);
  ExpectBody(nullptr);
}

TEST_F(Collider2DTest, AttachedRigidbodyFollowsBodiesAddedAndDestroyedAboveAndOnTheObject) {
  ExpectBody(bodyRb);
  auto* armRb = arm->AddComponent<Rigidbody2D>();  // nearer than the body's
  ExpectBody(armRb);
  auto* handRb = hand->AddComponent<Rigidbody2D>();
  ExpectBody(handRb);
  Destroy(handRb);
  host.Flush();
  ExpectBody(armRb);
  Destroy(armRb);
  host.Flush();
  ExpectBody(bodyRb);
}

TEST_F(Collider2DTest, AttachedRigidbodyCountsInactiveObjectsAndBodiesDestroyedAsleep) {
  ExpectBody(bodyRb);
  arm->SetActive(false);
  ExpectBody(bodyRb);
  // A body on an inactive object was never woken; destroying it still counts.
  auto* armRb = arm->AddComponent<Rigidbody2D>();
  ExpectBody(armRb);
  Destroy(armRb);
  host.Flush();
  ExpectBody(bodyRb);
  body->SetActive(false);
  ExpectBody(bodyRb);
}

}  // namespace
}  // namespace engine
