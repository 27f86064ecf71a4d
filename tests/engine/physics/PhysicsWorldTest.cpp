#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "TriggerRule.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Random.h"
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

using namespace testing;  // the shared journal, circles and contact rule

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

// ---- Order of the calls

// The walks' field: circles step on a grid of quarter units and wrap around it.
constexpr float kHalfField = 3.0f;

Vector2 Wrap(Vector2 p) { return WrapAround(p, kHalfField); }

struct Walk {
  std::string name;
  Vector2 start;
  Vector2 step;
  float radius;
};

// Forty circles of two sizes on a quarter-unit grid, in a shuffled creation order drawn from the
// seeded engine generator. Radii 0.3 and 0.4 never make a grid distance equal to a sum of radii, so
// whether two circles touch is never in doubt.
std::vector<Walk> ShuffledWalks() {
  std::vector<Walk> walks;
  for (int i = 0; i < 40; ++i) {
    Walk w;
    w.name = "C" + std::to_string(i);
    w.start = {0.25f * static_cast<float>(Random::Range(-12, 12)),
               0.25f * static_cast<float>(Random::Range(-12, 12))};
    w.step = {0.25f * static_cast<float>(Random::Range(-2, 3)),
              0.25f * static_cast<float>(Random::Range(-2, 3))};
    w.radius = Random::Range(0, 2) == 0 ? 0.3f : 0.4f;
    walks.push_back(w);
  }
  for (int i = static_cast<int>(walks.size()) - 1; i > 0; --i)
    std::swap(walks[i], walks[Random::Range(0, i + 1)]);
  return walks;
}

// Draws the walks in a fresh host (so from the same seed each time), runs them for `frames` frames
// and returns what was delivered.
std::vector<std::string> RunWalks(int frames, std::vector<Walk>& walks) {
  TestHost host;
  walks = ShuffledWalks();
  Journal().clear();
  for (const Walk& w : walks) {
    GameObject* object = Circle(w.name, w.start, w.radius);
    auto* walker = object->AddComponent<FieldWalker>();
    walker->step = w.step;
    walker->half = kHalfField;
    object->AddComponent<JournalEntry>();
  }
  host.Step(frames);
  return Journal();
}

// What the rule says the calls are: after each frame's moves, every pair of circles closer than
// their radii touch; pairs in creation order of (older, newer), each call to the older first.
std::vector<std::string> ExpectedWalks(const std::vector<Walk>& walks, int frames) {
  ContactRule rule(walks);
  for (int frame = 0; frame < frames; ++frame) {
    for (size_t i = 0; i < walks.size(); ++i) rule.at[i] = Wrap(rule.at[i] + walks[i].step);
    rule.Step();
  }
  return rule.calls;
}

TEST(PhysicsWorldOrderTest, ShuffledCollidersMovingThroughEachOtherGetTheRuleOrderOnEveryRun) {
  constexpr int kFrames = 40;
  std::vector<Walk> walks;
  const std::vector<std::string> first = RunWalks(kFrames, walks);
  std::vector<Walk> again;
  const std::vector<std::string> second = RunWalks(kFrames, again);
  EXPECT_EQ(first, second);
  const std::vector<std::string> expected = ExpectedWalks(walks, kFrames);
  ASSERT_GT(std::count_if(expected.begin(), expected.end(),
                          [](const std::string& call) { return call.find(" exit ") != std::string::npos; }),
            20);  // the walks really go through each other
  EXPECT_EQ(first, expected);
}

// A schedule for each walk drawn from the seeded generator: mostly nothing, now and then a switch.
std::vector<std::vector<Blink>> BlinkSchedules(size_t walks, int frames) {
  std::vector<std::vector<Blink>> schedules(walks);
  for (auto& schedule : schedules) schedule = DrawBlinks(frames, 20);
  return schedules;
}

// What the rule says for walks whose colliders switch by `schedules`: in each frame, the Exit calls of
// the colliders switched off, in the order they were switched off (walks run in creation order), each
// for its touching pairs in pair order; then the step over the colliders switched on.
std::vector<std::string> ExpectedBlinkingWalks(const std::vector<Walk>& walks,
                                               const std::vector<std::vector<Blink>>& schedules, int frames) {
  ContactRule rule(walks);
  for (int frame = 0; frame < frames; ++frame) {
    for (size_t i = 0; i < walks.size(); ++i) {
      rule.at[i] = Wrap(rule.at[i] + walks[i].step);
      const Blink blink = schedules[i][static_cast<size_t>(frame)];
      if (blink == Blink::kOff || blink == Blink::kOffAndOn) rule.SwitchOff(i);
      if (blink == Blink::kOn || blink == Blink::kOffAndOn) rule.on[i] = true;
    }
    rule.Step();
  }
  return rule.calls;
}

TEST(PhysicsWorldOrderTest, CollidersSwitchedOffAndOnAsTheyWalkGetTheRuleOrder) {
  constexpr int kFrames = 60;
  TestHost host;
  const std::vector<Walk> walks = ShuffledWalks();
  const std::vector<std::vector<Blink>> schedules = BlinkSchedules(walks.size(), kFrames);
  Journal().clear();
  for (size_t i = 0; i < walks.size(); ++i) {
    GameObject* object = Circle(walks[i].name, walks[i].start, walks[i].radius);
    auto* walker = object->AddComponent<FieldWalker>();
    walker->step = walks[i].step;
    walker->half = kHalfField;
    object->AddComponent<JournalEntry>();
    object->AddComponent<Blinker>()->schedule = schedules[i];
  }
  host.Step(kFrames);
  const std::vector<std::string> expected = ExpectedBlinkingWalks(walks, schedules, kFrames);
  const auto both = std::count_if(schedules.begin(), schedules.end(), [](const std::vector<Blink>& s) {
    return std::count(s.begin(), s.end(), Blink::kOffAndOn) > 0;
  });
  ASSERT_GT(both, 5);  // colliders really go off and come back within one frame
  EXPECT_EQ(Journal(), expected);
}

TEST_F(PhysicsWorldTest, SwitchedOffExitsComeFirstInTheOrderSwitchedOffThenTheStep) {
  // Four circles over one another, created A, B, C, D: every pair touches.
  for (const char* name : {"A", "B", "C", "D"})
    Circle(name, {0.0f, 0.0f}, 1.0f)->AddComponent<JournalEntry>();
  host.Step(2);
  struct SwitchOff : ComponentOf<SwitchOff> {
    void Update() override {
      GameObject::Find("C")->GetComponent<CircleCollider2D>()->enabled = false;
      GameObject::Find("A")->GetComponent<CircleCollider2D>()->enabled = false;
      enabled = false;
    }
  };
  GameObject::Create("Switch")->AddComponent<SwitchOff>();
  Journal().clear();
  host.Step();
  EXPECT_EQ(Journal(), (std::vector<std::string>{
                           "A exit C", "C exit A", "B exit C", "C exit B", "C exit D", "D exit C",  // C's
                           "A exit B", "B exit A", "A exit D", "D exit A",                          // A's
                           "B stay D", "D stay B",  // the step
                       }));
}

// ---- Contacts end when a side switches off

struct SwitchOffCase {
  const char* what;
  void (*switchOff)(GameObject* area);
  bool areaHearsItsExit;  // an inactive object gets no calls
};

class ContactEndTest : public PhysicsWorldTest, public ::testing::WithParamInterface<SwitchOffCase> {};

TEST_P(ContactEndTest, BothSidesHearOneExitAndNoStayAfter) {
  GameObject* area = Circle("Area", {0.0f, 0.0f}, 1.0f);
  auto* areaLog = area->AddComponent<TriggerLog>();
  GameObject* enemy = Circle("Enemy", {0.5f, 0.0f}, 0.5f);
  auto* enemyLog = enemy->AddComponent<TriggerLog>();
  host.Step(2);
  ASSERT_EQ(enemyLog->Count("stay:Area"), 1);

  ObjectRef<TriggerLog> areaRef(areaLog);
  GetParam().switchOff(area);
  host.Flush();  // a destruction asked for between frames takes effect now
  host.Step(3);
  EXPECT_EQ(enemyLog->Count("exit:Area"), 1);
  EXPECT_EQ(enemyLog->Count("stay:Area"), 1);
  EXPECT_EQ(enemyLog->calls.back(), "exit:Area");
  if (GetParam().areaHearsItsExit) {
    ASSERT_TRUE(areaRef);
    EXPECT_EQ(areaLog->calls, (std::vector<std::string>{"enter:Enemy", "stay:Enemy", "exit:Enemy"}));
  } else if (areaRef) {
    EXPECT_EQ(areaLog->Count("exit:Enemy"), 0);
  }
  EXPECT_EQ(host.app().activeScene().GetSystem<PhysicsWorld>()->contactCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ContactEndTest,
    ::testing::Values(
        SwitchOffCase{"DisabledCollider",
                      [](GameObject* a) { a->GetComponent<CircleCollider2D>()->enabled = false; }, true},
        SwitchOffCase{"DeactivatedObject", [](GameObject* a) { a->SetActive(false); }, false},
        SwitchOffCase{"DestroyedCollider",
                      [](GameObject* a) { Destroy(a->GetComponent<CircleCollider2D>()); }, true},
        SwitchOffCase{"DestroyedObject", [](GameObject* a) { Destroy(a); }, false}),
    [](const ::testing::TestParamInfo<SwitchOffCase>& info) { return std::string(info.param.what); });

TEST_F(PhysicsWorldTest, LayerChangeOntoAnIgnoredLayerEndsTheContactAndBackStartsIt) {
  Physics2D::IgnoreLayerCollision(8, 9);
  GameObject* a = Circle("A", {0.0f, 0.0f}, 1.0f);
  a->layer = 8;
  auto* log = a->AddComponent<TriggerLog>();
  GameObject* b = Circle("B", {0.5f, 0.0f}, 1.0f);
  host.Step();
  b->layer = 9;
  host.Step(2);
  b->layer = 0;
  host.Step();
  EXPECT_EQ(log->calls, (std::vector<std::string>{"enter:B", "exit:B", "enter:B"}));
  Physics2D::ResetLayerCollisions();
}

TEST_F(PhysicsWorldTest, CollidersThatStoodStillForLongStillMeetAndPartWhenOneMoves) {
  GameObject* tower = Circle("Tower", {0.0f, 0.0f}, 0.5f);
  auto* log = tower->AddComponent<TriggerLog>();
  GameObject* rock = Circle("Rock", {5.0f, 0.0f}, 0.5f);
  host.Step(120);  // two seconds without a move
  tower->transform()->SetPosition({4.5f, 0.0f});
  host.Step(120);
  tower->transform()->Translate({0.05f, 0.0f});  // a small step, within its box
  host.Step(120);
  rock->transform()->SetPosition({5.0f, 3.0f});
  host.Step();
  EXPECT_EQ(log->Count("enter:Rock"), 1);
  EXPECT_EQ(log->Count("stay:Rock"), 239);
  EXPECT_EQ(log->calls.back(), "exit:Rock");
}

TEST_F(PhysicsWorldTest, ShrunkColliderLetsGoAtTheNextStep) {
  GameObject* ball = Circle("Ball", {0.0f, 0.0f}, 0.3f);
  auto* log = Circle("Enemy", {0.45f, 0.0f}, 0.2f)->AddComponent<TriggerLog>();
  host.Step();
  ball->GetComponent<CircleCollider2D>()->radius = 0.2f;
  host.Step();
  EXPECT_EQ(log->calls, (std::vector<std::string>{"enter:Ball", "exit:Ball"}));
}

// ---- Handlers that change the object they are called on

// Adds components to its own object when a contact starts, enough to move the component list.
class Grower : public ComponentOf<Grower> {
 public:
  void OnTriggerEnter2D(Collider2D*) override {
    for (int i = 0; i < 16; ++i) gameObject()->AddComponent<TriggerLog>();
  }
};

TEST_F(PhysicsWorldTest, HandlerAddingComponentsDuringItsCallIsSafeAndTheNewOnesHearTheNextCall) {
  GameObject* tower = Circle("Tower", {0.0f, 0.0f}, 1.0f);
  tower->AddComponent<Grower>();
  auto* before = tower->AddComponent<TriggerLog>();  // after the grower in the list
  Circle("Enemy", {0.5f, 0.0f}, 0.5f);
  host.Step();
  EXPECT_EQ(before->calls, std::vector<std::string>{"enter:Enemy"});
  const std::vector<TriggerLog*> logs = tower->GetComponents<TriggerLog>();
  ASSERT_EQ(logs.size(), 17u);
  for (size_t i = 1; i < logs.size(); ++i) EXPECT_TRUE(logs[i]->calls.empty());
  host.Step();
  for (size_t i = 1; i < logs.size(); ++i) EXPECT_EQ(logs[i]->calls, std::vector<std::string>{"stay:Enemy"});
}

TEST_F(PhysicsWorldTest, ComponentDestroyedByAnEarlierHandlerMissesTheCall) {
  struct Remover : ComponentOf<Remover> {
    void OnTriggerEnter2D(Collider2D*) override { Destroy(gameObject()->GetComponent<TriggerLog>()); }
  };
  GameObject* tower = Circle("Tower", {0.0f, 0.0f}, 1.0f);
  tower->AddComponent<Remover>();
  ObjectRef<TriggerLog> log(tower->AddComponent<TriggerLog>());
  auto* enemyLog = Circle("Enemy", {0.5f, 0.0f}, 0.5f)->AddComponent<TriggerLog>();
  host.Step();
  EXPECT_FALSE(log);  // gone at the end of the frame, having heard nothing
  EXPECT_EQ(enemyLog->calls, std::vector<std::string>{"enter:Tower"});
}

// ---- Listeners that come after the contact began

// Hears only the end of contacts, by its own call.
class ExitOnly : public ComponentOf<ExitOnly> {
 public:
  int exits = 0;
  void OnTriggerExit2D(Collider2D*) override { ++exits; }
};
// Hears them by a call its base declares.
class InheritedExit : public ComponentOf<InheritedExit, ExitOnly> {};
// A component made without `ComponentOf`, which declares nothing about its calls.
class PlainExit : public Component {
 public:
  int exits = 0;
  std::unique_ptr<Component> Clone() const override { return std::make_unique<PlainExit>(); }
  void OnTriggerExit2D(Collider2D*) override { ++exits; }
};

template <class T>
void AttachListener(GameObject* object) {
  object->AddComponent<T>();
}
template <class T>
int ExitsHeard(const GameObject* object) {
  return object->GetComponent<T>()->exits;
}

struct LateListenerCase {
  const char* what;
  void (*attach)(GameObject* object);
  int (*exits)(const GameObject* object);
};

class LateListenerTest : public PhysicsWorldTest, public ::testing::WithParamInterface<LateListenerCase> {};

TEST_P(LateListenerTest, AListenerAddedDuringAContactHearsItsEnd) {
  GameObject* gate = Circle("Gate", {0.0f, 0.0f}, 1.0f);
  GameObject* runner = Circle("Runner", {0.5f, 0.0f}, 0.5f);
  host.Step(2);  // touching, and nobody listens to it
  GetParam().attach(gate);
  runner->transform()->SetPosition({5.0f, 0.0f});
  host.Step();
  EXPECT_EQ(1, GetParam().exits(gate));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LateListenerTest,
    ::testing::Values(LateListenerCase{"OwnCall", &AttachListener<ExitOnly>, &ExitsHeard<ExitOnly>},
                      LateListenerCase{"InheritedCall", &AttachListener<InheritedExit>,
                                       &ExitsHeard<InheritedExit>},
                      LateListenerCase{"PlainComponent", &AttachListener<PlainExit>, &ExitsHeard<PlainExit>}),
    [](const ::testing::TestParamInfo<LateListenerCase>& info) { return std::string(info.param.what); });

TEST_F(PhysicsWorldTest, ReparentedColliderReportsToItsNewRigidbody) {
  GameObject* oldBody = GameObject::Create("OldBody");
  oldBody->AddComponent<Rigidbody2D>();
  auto* oldLog = oldBody->AddComponent<TriggerLog>();
  GameObject* newBody = GameObject::Create("NewBody");
  newBody->AddComponent<Rigidbody2D>();
  auto* newLog = newBody->AddComponent<TriggerLog>();
  GameObject* shield = GameObject::Create("Shield", oldBody->transform());
  shield->AddComponent<CircleCollider2D>()->radius = 1.0f;
  Circle("Arrow", {0.5f, 0.0f}, 0.1f);
  host.Step();
  shield->transform()->SetParent(newBody->transform());
  host.Step();
  EXPECT_EQ(oldLog->calls, std::vector<std::string>{"enter:Arrow"});
  EXPECT_EQ(newLog->calls, std::vector<std::string>{"stay:Arrow"});
}

}  // namespace
}  // namespace engine
