/*
 * Checks that an ObjectRef notices the end of its target, and that instance IDs resolve to an
 * object just while it lives. Tests destroy an object, step the host to complete that, and then
 * ask again through the handle or the ID.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/test/TestHost.h"

namespace engine {
namespace {

class Target : public ComponentOf<Target> {
 public:
  int hp = 10;
};

TEST(ObjectRefTest, DestroyedObjectReadsAbsentAndReachingThroughThrows) {
  TestHost host;
  GameObject* enemy = GameObject::Create("Enemy");
  Target* t = enemy->AddComponent<Target>();
  ObjectRef<GameObject> objectRef = enemy;
  ObjectRef<Target> targetRef = t;
  // A handle to the base type follows the same target, so it turns absent together with targetRef.
  ObjectRef<Component> asBase = targetRef;
  EXPECT_EQ(10, targetRef->hp);
  EXPECT_TRUE(asBase == targetRef);
  Destroy(enemy);
  host.Step();
  EXPECT_FALSE(objectRef);
  EXPECT_FALSE(targetRef);
  EXPECT_EQ(nullptr, targetRef.Get());
  EXPECT_TRUE(targetRef == nullptr);
  EXPECT_FALSE(asBase);
  EXPECT_THROW((void)targetRef->hp, MissingObjectError);
}

TEST(ObjectRefTest, FoundByInstanceIdOnlyWhileAlive) {
  TestHost host;
  GameObject* enemy = GameObject::Create("Enemy");
  Target* t = enemy->AddComponent<Target>();
  // Copied out now, since the objects cannot be asked for their IDs once freed.
  const uint64_t objectId = enemy->GetInstanceID();
  const uint64_t componentId = t->GetInstanceID();
  EXPECT_EQ(enemy, host.app().FindObject<GameObject>(objectId));
  EXPECT_EQ(t, host.app().FindObject<Target>(componentId));
  // The ID is valid but belongs to a component, so asking for it as a GameObject gives null.
  EXPECT_EQ(nullptr, host.app().FindObject<GameObject>(componentId));
  Destroy(enemy);
  host.Step();
  EXPECT_EQ(nullptr, host.app().FindObject(objectId));
  EXPECT_EQ(nullptr, host.app().FindObject(componentId));
}

TEST(ObjectRefTest, EmptyHandleIsAbsent) {
  ObjectRef<GameObject> empty;
  EXPECT_FALSE(empty);
  EXPECT_THROW((void)*empty, MissingObjectError);
}

}  // namespace
}  // namespace engine
