/*
 * Checks how world position, rotation and scale follow from a parent, and how moving a transform
 * within the tree changes its values, its order and its active state. The tests set values on one
 * side, local or world, and read the other side back, so both directions of the conversion are
 * covered. Refused moves and out-of-range indices are checked alongside.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/test/TestHost.h"

namespace engine {
namespace {

// Allows 0.0001 per component, because values that pass through a rotation carry float rounding.
void ExpectNear(Vector2 expected, Vector2 actual) {
  EXPECT_NEAR(expected.x, actual.x, 1e-4f);
  EXPECT_NEAR(expected.y, actual.y, 1e-4f);
}

class TransformTest : public ::testing::Test {
 protected:
  TestHost host;
};

TEST_F(TransformTest, WorldPositionFollowsParentPositionRotationAndScale) {
  Transform* parent = GameObject::Create("Parent")->transform();
  parent->SetPosition({10.0f, 0.0f});
  parent->SetLocalRotation(90.0f);
  parent->SetLocalScale({2.0f, 2.0f});
  Transform* child = GameObject::Create("Child", parent)->transform();
  child->SetLocalPosition({1.0f, 0.0f});
  // The local (1, 0) is scaled by 2 to (2, 0), turned by 90 degrees to (0, 2), then moved by (10,
  // 0) to (10, 2).
  ExpectNear({10.0f, 2.0f}, child->position());
  EXPECT_FLOAT_EQ(90.0f, child->rotation());
  ExpectNear({2.0f, 2.0f}, child->lossyScale());
  child->SetPosition({10.0f, -4.0f});
  // The same path backwards: (10, -4) less (10, 0) is (0, -4), turned back it is (-4, 0), and
  // halved it is (-2, 0).
  ExpectNear({-2.0f, 0.0f}, child->localPosition());
  ExpectNear({10.0f, -4.0f}, child->position());
}

TEST_F(TransformTest, SetParentKeepsWorldValuesUnlessToldOtherwise) {
  Transform* a = GameObject::Create("A")->transform();
  a->SetPosition({5.0f, 5.0f});
  Transform* b = GameObject::Create("B")->transform();
  b->SetPosition({6.0f, 7.0f});
  b->SetParent(a);
  ExpectNear({6.0f, 7.0f}, b->position());
  // The world position is held, so the local one is rewritten: (6, 7) less (5, 5).
  ExpectNear({1.0f, 2.0f}, b->localPosition());
  Transform* c = GameObject::Create("C")->transform();
  c->SetLocalPosition({1.0f, 1.0f});
  c->SetParent(a, false);
  // With false the local (1, 1) is held instead, and the object jumps to (6, 6) in the world.
  ExpectNear({6.0f, 6.0f}, c->position());
  // b is already a child of a, so this would close a loop in the tree.
  EXPECT_THROW(a->SetParent(b), std::invalid_argument);
  EXPECT_THROW(a->SetParent(a), std::invalid_argument);
  b->SetParent(nullptr);
  EXPECT_EQ(nullptr, b->parent());
  ExpectNear({6.0f, 7.0f}, b->position());
}

TEST_F(TransformTest, SiblingOrderMoves) {
  Transform* list = GameObject::Create("List")->transform();
  Transform* a = GameObject::Create("A", list)->transform();
  Transform* b = GameObject::Create("B", list)->transform();
  Transform* c = GameObject::Create("C", list)->transform();
  auto order = [&] {
    std::string s;
    for (Transform* t : list->children()) s += t->gameObject()->name;
    return s;
  };
  EXPECT_EQ("ABC", order());
  a->SetAsLastSibling();
  EXPECT_EQ("BCA", order());
  a->SetAsFirstSibling();
  EXPECT_EQ("ABC", order());
  c->SetSiblingIndex(1);
  EXPECT_EQ("ACB", order());
  EXPECT_EQ(2, b->GetSiblingIndex());
  // A negative index counts as 0, while GetChild below throws when its index is out of range.
  b->SetSiblingIndex(-5);
  EXPECT_EQ("BAC", order());
  EXPECT_EQ(b, list->GetChild(0));
  EXPECT_THROW(list->GetChild(3), std::out_of_range);
}

TEST_F(TransformTest, ReparentingUnderAnInactiveObjectDeactivates) {
  GameObject* hidden = GameObject::Create("Hidden");
  hidden->SetActive(false);
  GameObject* item = GameObject::Create("Item");
  item->transform()->SetParent(hidden->transform());
  // The object's own flag is untouched; only the state that takes in its ancestors changes, so
  // moving back to the root restores it without a SetActive call.
  EXPECT_TRUE(item->activeSelf());
  EXPECT_FALSE(item->activeInHierarchy());
  item->transform()->SetParent(nullptr);
  EXPECT_TRUE(item->activeInHierarchy());
}

}  // namespace
}  // namespace engine
