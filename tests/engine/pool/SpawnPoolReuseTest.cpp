// Which object a pool hands out, and how it keeps track of objects that end elsewhere.

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Templates.h"
#include "engine/pool/PoolManager.h"
#include "engine/pool/SpawnPool.h"
#include "engine/test/TestHost.h"

namespace engine {
namespace {

// Members are built in declaration order, so `host` exists before `PoolManager::Create` runs for
// `pool`, and both exist before SetUp registers the templates. GoogleTest builds a new fixture for
// each test, so counts start at zero. The two templates add nothing to their objects: the tests
// tell objects apart by pointer or instance ID.
class SpawnPoolReuseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Templates::Register("ReuseArrow", [](GameObject&) {});
    Templates::Register("ReuseStone", [](GameObject&) {});
  }
  void TearDown() override {
    Templates::Unregister("ReuseArrow");
    Templates::Unregister("ReuseStone");
  }
  TestHost host;
  SpawnPool& pool = PoolManager::Create("Reuse");
};

// The numbers index `made`, not the arrows or stones: {2, 0, 1} gives "taken back in the order 2 0
// 1", which means arrow 1, arrow 0, stone 0.
std::string Describe(const std::vector<int>& order) {
  std::string text = "taken back in the order";
  for (int i : order) text += " " + std::to_string(i);
  return text;
}

TEST_F(SpawnPoolReuseTest, TheOldestWaitingObjectOfATemplateGoesOutFirstWhateverOrderTheyCameBackIn) {
  // Made interleaved: arrow 0, stone 0, arrow 1, stone 1, arrow 2, arrow 3.
  std::vector<GameObject*> arrows;
  std::vector<GameObject*> stones;
  std::vector<GameObject*> made;
  for (int i = 0; i < 4; ++i) {
    made.push_back(arrows.emplace_back(pool.Spawn("ReuseArrow")));
    if (i < 2) made.push_back(stones.emplace_back(pool.Spawn("ReuseStone")));
  }
  std::vector<int> order(made.size());
  // `std::next_permutation` returns false after the last order in sorted sequence, so starting
  // from 0..5 makes the loop try all 6! = 720 orders.
  std::iota(order.begin(), order.end(), 0);
  do {
    // Each pass ends with the same six objects out again, so the next pass can take them back
    // through the same pointers.
    for (int i : order) pool.Despawn(made[static_cast<size_t>(i)]);
    ASSERT_EQ(pool.DespawnedCount(), 6) << Describe(order);
    // Asked for the other way round: stones first.
    for (size_t i = 0; i < arrows.size(); ++i) {
      // With 4 arrows and 2 stones the requests run stone 0, arrow 0, stone 1, arrow 1, arrow 2,
      // arrow 3. Mixing the templates shows that each has its own queue by age.
      if (i < stones.size()) ASSERT_EQ(pool.Spawn("ReuseStone"), stones[i]) << Describe(order);
      ASSERT_EQ(pool.Spawn("ReuseArrow"), arrows[i]) << Describe(order);
    }
  } while (std::next_permutation(order.begin(), order.end()));
  EXPECT_EQ(pool.SpawnedCount(), 6);
  EXPECT_EQ(pool.DespawnedCount(), 0);
  EXPECT_NE(pool.Spawn("ReuseArrow"), arrows.back());  // none waiting: a new one
}

TEST_F(SpawnPoolReuseTest, AnObjectDestroyedElsewhereLeavesThePoolAsSoonAsItIsGone) {
  struct Case {
    const char* name;
    bool waiting;        // taken back (with the others) before it is destroyed
    bool throughParent;  // out under a holder, and the holder is destroyed
  };
  const Case cases[] = {
      {"destroyed while out", false, false},
      {"destroyed while waiting between older and younger ones", true, false},
      {"its holder destroyed while it is out", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A pool for each case keeps the counts below free of objects left by the case before.
    SpawnPool& casePool = PoolManager::Create(c.name);
    GameObject* holder = GameObject::Create("Holder");
    GameObject* older = casePool.Spawn("ReuseArrow");
    // An ObjectRef tests false once its object is gone, which the raw pointers beside it cannot
    // show.
    ObjectRef<GameObject> doomed =
        casePool.Spawn("ReuseArrow", {}, 0.0f, c.throughParent ? holder->transform() : nullptr);
    // Read while the object lives. A later object may get the same address, so the check at the
    // end compares IDs instead of pointers.
    const uint64_t doomedId = doomed->GetInstanceID();
    GameObject* younger = casePool.Spawn("ReuseArrow");
    if (c.waiting) {
      // Taken back youngest first, so a pool that handed objects out in order of return would give
      // `younger` before `older` and fail below.
      casePool.Despawn(younger);
      casePool.Despawn(doomed.Get());
      casePool.Despawn(older);
    }
    engine::Destroy(c.throughParent ? holder : doomed.Get());
    host.Step();
    ASSERT_FALSE(doomed);
    // Three were made and one is gone. If they were waiting, 0 are out and 2 wait; otherwise 2 are
    // out and 0 wait.
    EXPECT_EQ(casePool.SpawnedCount(), c.waiting ? 0 : 2);
    EXPECT_EQ(casePool.DespawnedCount(), c.waiting ? 2 : 0);

    // Brings the cases to the same state, with `older` and `younger` waiting; where they already
    // wait, nothing is out to take back.
    casePool.DespawnAll();
    EXPECT_EQ(casePool.Spawn("ReuseArrow"), older);
    EXPECT_EQ(casePool.Spawn("ReuseArrow"), younger);
    // Both survivors are out by now, so this request has to make an object. It must not bring back
    // the destroyed one.
    GameObject* fresh = casePool.Spawn("ReuseArrow");
    EXPECT_NE(fresh->GetInstanceID(), doomedId);
    EXPECT_NE(fresh, older);
    EXPECT_NE(fresh, younger);
    EXPECT_TRUE(casePool.IsSpawned(fresh));
    EXPECT_EQ(casePool.SpawnedCount(), 3);
  }
}

TEST_F(SpawnPoolReuseTest, AnObjectMadeInAFreedPlaceTakesItsTurnByWhenItWasMade) {
  GameObject* first = pool.Spawn("ReuseArrow");
  GameObject* second = pool.Spawn("ReuseArrow");
  engine::Destroy(first);
  host.Step();
  GameObject* third = pool.Spawn("ReuseArrow");  // made after `second`, in the record `first` left
  pool.DespawnAll();
  // Looked at before the next Spawn, while the children still stand in the order DespawnAll took
  // them back.
  const std::vector<Transform*>& shelf = pool.transform()->children();
  ASSERT_EQ(shelf.size(), 2u);
  EXPECT_EQ(shelf[0], second->transform());  // taken back oldest first
  EXPECT_EQ(shelf[1], third->transform());
  EXPECT_EQ(pool.Spawn("ReuseArrow"), second);
  EXPECT_EQ(pool.Spawn("ReuseArrow"), third);
}

TEST_F(SpawnPoolReuseTest, DestroyingThePoolWithObjectsOutLeavesNothingThatPointsAtIt) {
  GameObject* holder = GameObject::Create("Holder");
  // Its parent is `holder`, so destroying the pool's object tree would not reach it; the pool
  // itself has to end it.
  ObjectRef<GameObject> out = pool.Spawn("ReuseArrow", {}, 0.0f, holder->transform());
  ObjectRef<GameObject> waiting = pool.Spawn("ReuseArrow");
  pool.Despawn(waiting.Get());
  engine::Destroy(&pool);  // the pool alone, not its object
  host.Step();
  EXPECT_FALSE(out);
  EXPECT_FALSE(waiting);
  EXPECT_FALSE(PoolManager::Contains("Reuse"));

  // A pool that never woke (its object switched off) is freed without its OnDestroy: what it handed
  // out lives on, and its end must not reach the freed pool.
  GameObject* shelf = GameObject::Create("Shelf");
  // Switched off before the component is added, so the pool does not wake at AddComponent.
  shelf->SetActive(false);
  auto* asleep = shelf->AddComponent<SpawnPool>();
  // Placed under `holder`, since a child of `shelf` would be destroyed together with it.
  ObjectRef<GameObject> survivor = asleep->Spawn("ReuseArrow", {}, 0.0f, holder->transform());
  engine::Destroy(shelf);
  host.Step();
  ASSERT_TRUE(survivor);
  engine::Destroy(holder);
  host.Step();
  EXPECT_FALSE(survivor);
}

TEST_F(SpawnPoolReuseTest, ForeignObjectsAreLeftAloneAndCountNowhere) {
  SpawnPool& other = PoolManager::Create("Other");
  GameObject* theirs = other.Spawn("ReuseArrow");
  GameObject* ours = pool.Spawn("ReuseArrow");
  GameObject* copyOfOurs = Instantiate(ours);  // a copy is no object of the pool
  // The cast gives the list one element type; a bare nullptr among GameObject pointers would not
  // compile here.
  for (GameObject* stranger : {theirs, copyOfOurs, static_cast<GameObject*>(nullptr)}) {
    pool.Despawn(stranger);
    pool.Despawn(stranger, 0.5f);
    EXPECT_FALSE(pool.IsSpawned(stranger));
  }
  // Runs past the 0.5 delay, so a delayed call wrongly accepted for a stranger would show in the
  // checks below.
  host.Advance(1.0);
  EXPECT_TRUE(theirs->activeSelf());
  EXPECT_TRUE(copyOfOurs->activeSelf());
  EXPECT_TRUE(other.IsSpawned(theirs));
  EXPECT_FALSE(other.IsSpawned(ours));
  EXPECT_EQ(other.SpawnedCount(), 1);
  EXPECT_EQ(pool.SpawnedCount(), 1);
  EXPECT_EQ(pool.DespawnedCount(), 0);

  // The end of a copy must not be counted as the end of the object it was copied from.
  engine::Destroy(copyOfOurs);
  host.Step();
  EXPECT_TRUE(pool.IsSpawned(ours));
  EXPECT_EQ(pool.SpawnedCount(), 1);
}

TEST_F(SpawnPoolReuseTest, ADelayedDespawnNeverEndsTheNextUseOfItsObjectOrPlace) {
  struct Case {
    const char* name;
    // A plain function pointer is enough because the lambdas capture nothing; what they need comes
    // in as arguments.
    void (*meanwhile)(TestHost& host, SpawnPool& pool, GameObject* object);
  };
  const Case cases[] = {
      {"taken back and handed out again", [](TestHost&, SpawnPool& pool, GameObject* o) { pool.Despawn(o); }},
      {"all taken back and handed out again",
       [](TestHost&, SpawnPool& pool, GameObject*) { pool.DespawnAll(); }},
      {"destroyed, a new object in its place",
       [](TestHost& host, SpawnPool&, GameObject* o) {
         engine::Destroy(o);
         host.Step();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* object = pool.Spawn("ReuseArrow");
    // Due after 1.0. `meanwhile` ends this use first, and the Advance of 1.5 then passes the due
    // time while `next` is out.
    pool.Despawn(object, 1.0f);
    c.meanwhile(host, pool, object);
    // In the first two cases this is `object` again, in the third a new object. Either way the
    // pending call belongs to an earlier use.
    GameObject* next = pool.Spawn("ReuseArrow");
    host.Advance(1.5);
    EXPECT_TRUE(pool.IsSpawned(next));
    EXPECT_EQ(pool.SpawnedCount(), 1);
    // Leaves nothing out, so the next case can again expect a count of 1.
    pool.Despawn(next);
  }
}

TEST_F(SpawnPoolReuseTest, ACopyOfThePoolStartsEmpty) {
  GameObject* waiting = pool.Spawn("ReuseArrow");
  pool.Spawn("ReuseArrow");
  pool.Despawn(waiting);
  GameObject* copyObject = Instantiate(pool.gameObject());
  auto* copy = copyObject->GetComponent<SpawnPool>();
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->SpawnedCount(), 0);
  EXPECT_EQ(copy->DespawnedCount(), 0);
  EXPECT_EQ(pool.SpawnedCount(), 1);
  EXPECT_EQ(pool.DespawnedCount(), 1);
  // Copied by value, because the Spawn below may add a child and the check needs the list as it
  // was before.
  const std::vector<Transform*> copied = copyObject->transform()->children();
  ASSERT_EQ(copied.size(), 2u);  // the copies of both objects, as plain objects
  GameObject* made = copy->Spawn("ReuseArrow");
  // Neither copied child may be handed out, although one of them was copied from an object waiting
  // in the original pool.
  EXPECT_EQ(std::count(copied.begin(), copied.end(), made->transform()), 0);
  EXPECT_EQ(copy->SpawnedCount(), 1);
  EXPECT_EQ(pool.Spawn("ReuseArrow"), waiting);
}

}  // namespace
}  // namespace engine
