/*
 * Places colliders at known points and checks that the Physics2D queries find exactly those the
 * geometry says they should, in creation order. Queries must answer from the present state of the
 * objects, so several tests move, switch off or reparent objects after a step and ask again before
 * the next one. A seeded crowd compares the queries with a plain distance check over many frames,
 * and a parameterised test tries different ways of moving one collider between two queries. Layer
 * names live in a static registry that the fixture fills.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/test/TestHost.h"

namespace engine {
namespace {

class Physics2DTest : public ::testing::Test {
 protected:
  // Runs before each test of the fixture; registering the same name and number again is accepted,
  // so the repetition does no harm.
  void SetUp() override {
    LayerMask::Register("Enemy", 8);
    LayerMask::Register("Hero", 9);
    enemy = LayerMask::NameToLayer("Enemy");
    hero = LayerMask::NameToLayer("Hero");
  }

  // Creates one circle. Layer and tag are set separately because queries filter by them
  // separately: the mask picks layers and the optional tag narrows the result.
  GameObject* Put(const std::string& name, Vector2 at, int layer, float radius = 0.5f,
                  const char* tag = "Enemy") {
    GameObject* object = GameObject::Create(name);
    object->layer = layer;
    object->tag = tag;
    object->transform()->SetPosition(at);
    object->AddComponent<CircleCollider2D>()->radius = radius;
    return object;
  }

  // Keeps the order of the result, so comparing names also checks the order in which colliders
  // were found.
  static std::vector<std::string> Names(const std::vector<Collider2D*>& found) {
    std::vector<std::string> names;
    for (Collider2D* c : found) names.push_back(c->gameObject()->name);
    return names;
  }

  TestHost host;
  int enemy = -1;
  int hero = -1;
};

TEST_F(Physics2DTest, OverlapBoxAllReturnsOnlyTheAskedLayerInCreationOrder) {
  Put("E1", {3.0f, 0.5f}, enemy);
  Put("H1", {0.0f, 0.0f}, hero);
  Put("E2", {-4.0f, -0.5f}, enemy);
  Put("E3", {0.0f, 0.0f}, enemy);
  // Its lowest point is at y = 2.5, while the box ends at y = 1.
  Put("FarEnemy", {0.0f, 3.0f}, enemy);  // outside the 12 x 2 box
  Put("D1", {1.0f, 0.0f}, 0);
  host.Step();

  const auto found =
      Physics2D::OverlapBoxAll({0.0f, 0.0f}, {12.0f, 2.0f}, 0.0f, LayerMask::GetMask({"Enemy"}));
  EXPECT_EQ(Names(found), (std::vector<std::string>{"E1", "E2", "E3"}));
  EXPECT_EQ(Names(Physics2D::OverlapBoxAll({0.0f, 0.0f}, {12.0f, 2.0f}, 0.0f, LayerMask::GetMask({"Hero"}))),
            std::vector<std::string>{"H1"});
  // Without a mask the layers no longer matter, and five of the six objects are found; FarEnemy is
  // still out of reach.
  EXPECT_EQ(Physics2D::OverlapBoxAll({0.0f, 0.0f}, {12.0f, 2.0f}, 0.0f).size(), 5u);
}

TEST_F(Physics2DTest, OverlapCircleAllMeasuresToTheColliderEdgeAndFiltersByTag) {
  Put("Near", {0.0f, 1.4f}, enemy, 0.5f);     // edge 0.9 from the centre
  Put("JustOut", {1.6f, 0.0f}, enemy, 0.5f);  // edge 1.1 away
  Put("Buff", {0.0f, -0.5f}, enemy, 0.5f, "EnemyBuff");
  const int mask = LayerMask::LayerBit(enemy);
  EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0.0f, 0.0f}, 1.0f, mask)),
            (std::vector<std::string>{"Near", "Buff"}));
  // Buff lies within the circle and on the right layer, so it is the tag alone that removes it.
  EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0.0f, 0.0f}, 1.0f, mask, "Enemy")),
            std::vector<std::string>{"Near"});
}

TEST_F(Physics2DTest, QueriesSeeMovesMadeEarlierInTheFrameAndSkipSwitchedOffColliders) {
  GameObject* walker = Put("Walker", {10.0f, 0.0f}, enemy);
  GameObject* stunned = Put("Off", {0.0f, 0.0f}, enemy);
  host.Step();
  // Walker was ten units away at the last step, so a query that used the positions of that step
  // would miss it.
  walker->transform()->SetPosition({0.2f, 0.0f});  // no physics step in between
  stunned->GetComponent<CircleCollider2D>()->enabled = false;
  EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0.0f, 0.0f}, 0.5f)), std::vector<std::string>{"Walker"});
}

TEST_F(Physics2DTest, TurnedBoxQueryAndBoxColliderTurnWithTheirObject) {
  GameObject* wall = GameObject::Create("Wall");
  wall->transform()->SetRotation(90.0f);
  wall->AddComponent<BoxCollider2D>()->size = {4.0f, 0.2f};  // turned upright
  // The box is 4 by 0.2, so after a quarter turn it reaches y = 2 but only x = 0.1: the point at
  // height 1.8 hits and the one 1.8 to the side does not.
  EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0.0f, 1.8f}, 0.1f)), std::vector<std::string>{"Wall"});
  EXPECT_TRUE(Physics2D::OverlapCircleAll({1.8f, 0.0f}, 0.1f).empty());
  // A thin query box turned 90 degrees reaches up, not sideways.
  Put("Up", {0.0f, 3.0f}, enemy, 0.2f);
  Put("Side", {3.0f, 0.0f}, enemy, 0.2f);
  // Turned, the 6.5 by 0.2 box reaches y = 3.25 and x = 0.1. Up begins at y = 2.8 and is hit; Side
  // begins at x = 2.8 and is not. The mask leaves out the wall, which also lies there.
  EXPECT_EQ(Names(Physics2D::OverlapBoxAll({0.0f, 0.0f}, {6.5f, 0.2f}, 90.0f, LayerMask::LayerBit(enemy))),
            std::vector<std::string>{"Up"});
}

TEST_F(Physics2DTest, CapsuleQueryIsCentredOnItsPointAndNotTurned) {
  Put("InBeam", {0.0f, 4.0f}, enemy, 0.3f);
  Put("Beside", {1.5f, 0.0f}, enemy, 0.3f);
  // The size is the full extent, so the capsule covers x from -0.5 to 0.5 and y from -5 to 5.
  // InBeam at height 4 is inside, while Beside starts at x = 1.2. Lying on its side, the capsule
  // would catch Beside instead.
  const auto found = Physics2D::OverlapCapsuleAll({0.0f, 0.0f}, {1.0f, 10.0f}, CapsuleDirection2D::Vertical,
                                                  0.0f, LayerMask::kAllLayers);
  EXPECT_EQ(Names(found), std::vector<std::string>{"InBeam"});
}

TEST_F(Physics2DTest, ScaledObjectScalesItsCollider) {
  GameObject* big = Put("Big", {0.0f, 0.0f}, enemy, 0.5f);
  big->transform()->SetLocalScale({3.0f, 3.0f});
  // The radius becomes 0.5 * 3 = 1.5, so 1.4 is inside and 1.6, asked below, is outside.
  EXPECT_EQ(Names(Physics2D::OverlapCircleAll({1.4f, 0.0f}, 0.01f)), std::vector<std::string>{"Big"});
  EXPECT_NE(Physics2D::OverlapPoint({1.4f, 0.0f}), nullptr);
  EXPECT_EQ(Physics2D::OverlapPoint({1.6f, 0.0f}), nullptr);
}

TEST(LayerMaskTest, NamesMasksAndConflicts) {
  // The registry is static and may hold names from tests that ran before, so it is put back to its
  // defaults first.
  LayerMask::ResetToDefaults();
  EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
  EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
  EXPECT_EQ(LayerMask::NameToLayer("Castle"), -1);
  LayerMask::Register("Castle", 10);
  LayerMask::Register("Castle", 10);  // the same pair again is fine
  // A name cannot move to another number, and below, a number cannot take a second name.
  EXPECT_THROW(LayerMask::Register("Castle", 11), std::invalid_argument);
  EXPECT_THROW(LayerMask::Register("Tower", 10), std::invalid_argument);
  // Layers are bits of a 32-bit mask, so 31 is the highest number.
  EXPECT_THROW(LayerMask::Register("Sky", 32), std::invalid_argument);
  // An unknown name adds no bit: 1024 for Castle plus 32 for UI, and nothing for Nowhere.
  EXPECT_EQ(LayerMask::GetMask({"Castle", "UI", "Nowhere"}), (1 << 10) | (1 << 5));
  EXPECT_EQ(LayerMask::LayerToName(10), "Castle");
}

// A crowd that churns every frame (walkers move, some switch off and on, some change layer, some are
// destroyed and new ones take their places) answers every query the way the geometry does: the
// walkers a circle reaches, on the asked layer, in creation order.
TEST_F(Physics2DTest, AChurningCrowdAnswersEveryQueryAsTheGeometryDoes) {
  // A fixed seed gives the same crowd and the same queries on each run, so a failure can be
  // repeated from the frame and query numbers in its message.
  Random::InitState(7);
  constexpr float kRadius = 0.3f;
  std::vector<GameObject*> crowd;
  auto spawn = [&] {
    crowd.push_back(Put("W", {Random::Range(-6.0f, 6.0f), Random::Range(-6.0f, 6.0f)}, enemy, kRadius));
  };
  for (int i = 0; i < 60; ++i) spawn();
  host.Step();

  for (int frame = 0; frame < 40; ++frame) {
    std::vector<GameObject*> doomed;  // destroyed at the end of the frame, after the queries
    // Taken by reference to the pointer, so that a doomed walker's slot can be cleared in place
    // and erased after the loop.
    for (GameObject*& walker : crowd) {
      const int roll = Random::Range(0, 20);
      if (roll == 0) {
        walker->SetActive(!walker->activeSelf());
      } else if (roll == 1) {
        walker->layer = walker->layer == enemy ? hero : enemy;
      } else if (roll == 2) {
        // Not destroyed yet: it stays alive through this frame's queries and must still be found
        // by them.
        doomed.push_back(walker);
        walker = nullptr;
      } else {
        walker->transform()->SetPosition(walker->transform()->position() +
                                         Vector2{Random::Range(-0.4f, 0.4f), Random::Range(-0.4f, 0.4f)});
      }
    }
    std::erase(crowd, nullptr);
    while (crowd.size() < 60) spawn();

    // Asked before the frame's step, so the moves and changes above are read by the queries themselves.
    for (int q = 0; q < 6; ++q) {
      const Vector2 centre{Random::Range(-6.0f, 6.0f), Random::Range(-6.0f, 6.0f)};
      const float radius = Random::Range(0.5f, 3.0f);
      std::vector<Collider2D*> expected;
      std::vector<GameObject*> living = crowd;
      // The doomed walkers have left the crowd list but still exist, so they belong in the
      // expected answer.
      living.insert(living.end(), doomed.begin(), doomed.end());
      // Appending the doomed walkers broke the order. Sorting by instance ID restores the creation
      // order, in which the query returns its results.
      std::sort(living.begin(), living.end(),
                [](GameObject* a, GameObject* b) { return a->GetInstanceID() < b->GetInstanceID(); });
      for (GameObject* walker : living) {
        if (!walker || !walker->activeInHierarchy() || walker->layer != enemy) continue;
        const float distance = (walker->transform()->position() - centre).magnitude();
        // Pairs within a hair of touching are left out: rounding may tell them either way.
        if (std::abs(distance - (radius + kRadius)) < 1e-3f) continue;
        // Two circles overlap when their centres are closer than the sum of the radii: a query of
        // radius 2 reaches walkers up to 2.3 away.
        if (distance < radius + kRadius) expected.push_back(walker->GetComponent<CircleCollider2D>());
      }
      std::vector<Collider2D*> found = Physics2D::OverlapCircleAll(centre, radius, 1 << enemy);
      // Applies the same margin to the result as to the expectation; otherwise a borderline pair
      // would be missing from one list only.
      std::erase_if(found, [&](Collider2D* c) {
        const float distance = (c->transform()->position() - centre).magnitude();
        return std::abs(distance - (radius + kRadius)) < 1e-3f;
      });
      // Compares pointers, so both the members and their order have to match. The assertion ends
      // the test at the first difference.
      ASSERT_EQ(found, expected) << "frame " << frame << ", query " << q;
    }
    // Comes after the queries, so the doomed walkers could still be found in this frame.
    for (GameObject* walker : doomed) Destroy(walker);
    host.Step();
  }
}

// ---- Queries between moves in one frame

struct MoveCase {
  // Also serves as the name of the test instance, so it has to be unique and made of letters,
  // digits or underscores.
  const char* what;
  // Moves the collider of `walker` (a unit circle whose parent is `carrier`) from the origin so that
  // it covers (5, 0) and no longer the origin.
  void (*move)(GameObject* carrier, GameObject* walker);
};

class QueryAfterMoveTest : public Physics2DTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(QueryAfterMoveTest, SecondQueryOfTheFrameFindsTheMovedColliderAtItsNewPlace) {
  GameObject* carrier = GameObject::Create("Carrier");
  GameObject* walker = GameObject::Create("Walker", carrier->transform());
  walker->layer = enemy;
  walker->AddComponent<CircleCollider2D>()->radius = 0.5f;
  // One circle stays put at either place, so the lists are never empty and a query that simply
  // lost its colliders would be noticed. Walker was created earlier and therefore comes first.
  Put("Still", {5.0f, 0.3f}, enemy, 0.5f);
  Put("StillHome", {0.0f, -0.3f}, enemy, 0.5f);

  // Queries, moves and queries again inside one frame's Update, with no physics step in between.
  struct Probe : ComponentOf<Probe> {
    // Null means there is nothing to do. The test sets it once and Update clears it after use, so
    // the four queries are recorded a single time.
    void (*move)(GameObject*, GameObject*) = nullptr;
    std::vector<std::vector<std::string>> seen;
    void Update() override {
      if (!move) return;
      // Asking before the move matters: whatever the queries keep about positions is in place by
      // then and has to be brought up to date by the move.
      seen.push_back(Names(Physics2D::OverlapCircleAll({5.0f, 0.0f}, 0.2f)));
      seen.push_back(Names(Physics2D::OverlapCircleAll({0.0f, 0.0f}, 0.2f)));
      // Looked up by name, because a local struct cannot use the local variables of the function
      // around it.
      move(GameObject::Find("Carrier"), GameObject::Find("Walker"));
      seen.push_back(Names(Physics2D::OverlapCircleAll({5.0f, 0.0f}, 0.2f)));
      seen.push_back(Names(Physics2D::OverlapCircleAll({0.0f, 0.0f}, 0.2f)));
      move = nullptr;
    }
  };
  host.Step();
  auto* probe = GameObject::Create("Probe")->AddComponent<Probe>();
  probe->move = GetParam().move;
  host.Step();
  // Before the move Walker is at the origin with StillHome; after it, Walker is at (5, 0) with
  // Still and gone from the origin.
  EXPECT_EQ(probe->seen, (std::vector<std::vector<std::string>>{
                             {"Still"}, {"Walker", "StillHome"}, {"Walker", "Still"}, {"StillHome"}}));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, QueryAfterMoveTest,
    ::testing::Values(MoveCase{"OwnPosition",
                               [](GameObject*, GameObject* w) {
                                 w->transform()->SetPosition({5.0f, 0.0f});
                               }},
                      MoveCase{"OwnLocalPosition",
                               [](GameObject*, GameObject* w) {
                                 w->transform()->SetLocalPosition({5.0f, 0.0f});
                               }},
                      MoveCase{"ParentPosition",
                               [](GameObject* c, GameObject*) {
                                 // Only the parent is moved. The walker's local position stays
                                 // zero, so its world position changes without a call on the
                                 // walker itself.
                                 c->transform()->SetPosition({5.0f, 0.0f});
                               }},
                      MoveCase{"ParentTurned",
                               [](GameObject* c, GameObject* w) {
                                 // Put the walker 2.5 left of a carrier at (2.5, 0), then turn the carrier
                                 // half round.
                                 c->transform()->SetPosition({2.5f, 0.0f});
                                 w->transform()->SetPosition({0.0f, 0.0f});
                                 // Makes the queries read the halfway state, so the turn that
                                 // follows has to count as a change of its own.
                                 Physics2D::OverlapCircleAll({0.0f, 0.0f}, 0.2f);  // read in between
                                 // The walker's offset of -2.5 from the carrier turns into +2.5,
                                 // which puts it at 2.5 + 2.5 = 5.
                                 c->transform()->SetRotation(180.0f);
                               }},
                      MoveCase{
                          "ParentScaled",
                          [](GameObject* c, GameObject* w) {
                            // Scaling the parent moves a child only if it has an offset, hence the
                            // 1 here, which the scale of 5 turns into 5.
                            w->transform()->SetLocalPosition({1.0f, 0.0f});
                            Physics2D::OverlapCircleAll({0.0f, 0.0f}, 0.2f);  // read in between
                            c->transform()->SetLocalScale({5.0f, 1.0f});  // the walker to (5, 0), radius 2.5
                          }},
                      MoveCase{"Reparented",
                               [](GameObject*, GameObject* w) {
                                 GameObject* post = GameObject::Create("Post");
                                 post->transform()->SetPosition({5.0f, 0.0f});
                                 // With false the local position is kept, so the walker lands on
                                 // Post at (5, 0). Keeping its world position would leave it at
                                 // the origin.
                                 w->transform()->SetParent(post->transform(), false);
                               }}),
    [](const ::testing::TestParamInfo<MoveCase>& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace engine
