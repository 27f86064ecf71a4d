/*
 * Pins down which calls a component gets, in what order and in which frame, from creation to
 * destruction. Most tests attach a Recorder, change its object or its enabled switch, step the
 * host and compare gLog with the full expected sequence. Others cover delayed destruction, named
 * delayed calls and errors thrown in Update. The last group checks the mask by which a class tells
 * which frame calls it declares.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/test/TestHost.h"

namespace engine {
namespace {

// Shared by the tests in this file; the fixture empties it before each one.
std::vector<std::string> gLog;

// Writes every lifecycle call it gets to gLog as "<tag>.<Call>".
class Recorder : public ComponentOf<Recorder> {
 public:
  explicit Recorder(std::string t = "r") : tag(std::move(t)) {}
  std::string tag;
  int setUpValue = 0;
  // Starts at -1, a value no test sets up, so a Start that did not run cannot pass for one that
  // saw 0.
  int valueSeenAtStart = -1;
  int valueSeenAtAwake = -1;

  void Awake() override {
    // Copying the value at this moment shows whether the spawner's set-up came before or after
    // Awake.
    valueSeenAtAwake = setUpValue;
    gLog.push_back(tag + ".Awake");
  }
  void OnEnable() override { gLog.push_back(tag + ".OnEnable"); }
  void Start() override {
    valueSeenAtStart = setUpValue;
    gLog.push_back(tag + ".Start");
  }
  void Update() override { gLog.push_back(tag + ".Update"); }
  void LateUpdate() override { gLog.push_back(tag + ".LateUpdate"); }
  void OnDisable() override { gLog.push_back(tag + ".OnDisable"); }
  void OnDestroy() override { gLog.push_back(tag + ".OnDestroy"); }
};

class ComponentTest : public ::testing::Test {
 protected:
  void SetUp() override { gLog.clear(); }
  // Each test gets its own host, and so starts without objects from the test before.
  TestHost host;
};

TEST_F(ComponentTest, LifecycleRunsInOrderAndStartComesAfterSameFrameSetUp) {
  GameObject* object = GameObject::Create("Hero");
  Recorder* r = object->AddComponent<Recorder>();
  // Awake and OnEnable run at creation, before the spawner's set-up...
  EXPECT_EQ((std::vector<std::string>{"r.Awake", "r.OnEnable"}), gLog);
  r->setUpValue = 7;  // ...which Start then sees.
  host.Step();
  EXPECT_EQ(7, r->valueSeenAtStart);
  host.Step();
  Destroy(object);
  // Two full frames have run by now, hence two Update and LateUpdate pairs in the list. This third
  // step adds only OnDisable and OnDestroy.
  host.Step();  // marked for destruction: no frame calls in the frame it goes
  EXPECT_EQ((std::vector<std::string>{"r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.LateUpdate",
                                      "r.Update", "r.LateUpdate", "r.OnDisable", "r.OnDestroy"}),
            gLog);
}

TEST_F(ComponentTest, TemplateSetUpComesBeforeAwake) {
  Templates::Register("TestEnemy", [](GameObject& root) {
    // Inside a template AddComponent does not run Awake yet. Awake waits for the builder to
    // finish, so it sees 3 and logs under the new tag.
    auto* r = root.AddComponent<Recorder>();
    r->setUpValue = 3;
    r->tag = "enemy";
  });
  GameObject* enemy = Instantiate("TestEnemy");
  Recorder* r = enemy->GetComponent<Recorder>();
  ASSERT_NE(nullptr, r);
  EXPECT_EQ(3, r->valueSeenAtAwake);
  // Awake has passed but Start waits for the first frame, so this later value is the one Start
  // sees.
  r->setUpValue = 9;
  host.Step();
  EXPECT_EQ(9, r->valueSeenAtStart);
  Templates::Unregister("TestEnemy");
}

TEST_F(ComponentTest, ComponentMadeDuringUpdateStartsNextFrame) {
  class Spawner : public ComponentOf<Spawner> {
   public:
    void Update() override {
      // Without the flag each frame would make another child, and the second step would log a new
      // Awake and OnEnable as well.
      if (!spawned) {
        spawned = true;
        gLog.push_back("spawned");
        GameObject::Create("Child")->AddComponent<Recorder>("child");
      }
    }
    bool spawned = false;
  };
  GameObject::Create("Spawner")->AddComponent<Spawner>();
  host.Step();
  // Awake/OnEnable at once, but no Start, Update or LateUpdate in the frame it was made.
  EXPECT_EQ((std::vector<std::string>{"spawned", "child.Awake", "child.OnEnable"}), gLog);
  gLog.clear();
  host.Step();
  EXPECT_EQ((std::vector<std::string>{"child.Start", "child.Update", "child.LateUpdate"}), gLog);
}

TEST_F(ComponentTest, InactiveObjectGetsNoCallsUntilActivated) {
  GameObject* object = GameObject::Create("Popup");
  object->SetActive(false);
  // On an inactive object even Awake is held back.
  Recorder* r = object->AddComponent<Recorder>();
  host.Step(3);
  EXPECT_TRUE(gLog.empty());
  object->SetActive(true);
  // Both calls run inside SetActive, without waiting for a frame.
  EXPECT_EQ((std::vector<std::string>{"r.Awake", "r.OnEnable"}), gLog);
  host.Step();
  // OnDisable comes at once, and the step that follows adds nothing.
  object->SetActive(false);
  host.Step();
  EXPECT_EQ((std::vector<std::string>{"r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.LateUpdate",
                                      "r.OnDisable"}),
            gLog);
  EXPECT_FALSE(r->isActiveAndEnabled());
}

TEST_F(ComponentTest, ParentDeactivationReachesChildrenAndActiveInHierarchyFollows) {
  GameObject* parent = GameObject::Create("Canvas");
  GameObject* child = GameObject::Create("Button", parent->transform());
  // The tag is set after Awake and OnEnable have logged under the default one; the clear below
  // drops those entries.
  child->AddComponent<Recorder>()->tag = "child";
  gLog.clear();
  parent->SetActive(false);
  // A child keeps its own switch when its parent goes off; only the combined state changes.
  EXPECT_TRUE(child->activeSelf());
  EXPECT_FALSE(child->activeInHierarchy());
  EXPECT_EQ((std::vector<std::string>{"child.OnDisable"}), gLog);
  // An inactive child of an active parent stays off when the parent comes back.
  child->SetActive(false);
  // Logs nothing for the child, whose own switch is off. Switching it off while the parent was
  // inactive logged nothing either, so the whole test gives one OnDisable and one OnEnable.
  parent->SetActive(true);
  EXPECT_FALSE(child->activeInHierarchy());
  child->SetActive(true);
  EXPECT_EQ((std::vector<std::string>{"child.OnDisable", "child.OnEnable"}), gLog);
}

TEST_F(ComponentTest, EnabledSwitchStopsFrameCallsAndFiresEnableDisable) {
  Recorder* r = GameObject::Create("A")->AddComponent<Recorder>();
  host.Step();
  gLog.clear();
  // Reads like a plain field, but assigning to it runs OnDisable or OnEnable on the spot.
  r->enabled = false;
  EXPECT_FALSE(r->enabled);
  host.Step(2);
  r->enabled = true;
  host.Step();
  // Start is not in the list: it ran in the first step and does not come again when the component
  // is switched back on.
  EXPECT_EQ((std::vector<std::string>{"r.OnDisable", "r.OnEnable", "r.Update", "r.LateUpdate"}), gLog);
}

TEST_F(ComponentTest, StartWaitsUntilTheComponentIsFirstEnabled) {
  GameObject* object = GameObject::Create("A");
  Recorder* r = object->AddComponent<Recorder>();
  // AddComponent has already run Awake and OnEnable, so only Start is still owed. It waits,
  // however many frames pass, until the component is enabled again.
  r->enabled = false;
  host.Step(2);
  EXPECT_EQ((std::vector<std::string>{"r.Awake", "r.OnEnable", "r.OnDisable"}), gLog);
  r->enabled = true;
  host.Step();
  EXPECT_EQ((std::vector<std::string>{"r.Awake", "r.OnEnable", "r.OnDisable", "r.OnEnable", "r.Start",
                                      "r.Update", "r.LateUpdate"}),
            gLog);
}

TEST_F(ComponentTest, DestroyTakesEffectAtTheEndOfTheFrameAndWithDelayInGameTime) {
  GameObject* now = GameObject::Create("Now");
  GameObject* later = GameObject::Create("Later");
  now->AddComponent<Recorder>()->tag = "now";
  later->AddComponent<Recorder>()->tag = "later";
  // The handles turn empty when their objects go, whereas the raw pointers would be left dangling
  // and cannot be tested.
  ObjectRef<GameObject> nowRef = now;
  ObjectRef<GameObject> laterRef = later;
  Destroy(now);
  EXPECT_TRUE(nowRef);  // still there until the frame ends
  Destroy(later, 1.0f);
  host.Step();
  EXPECT_FALSE(nowRef);
  EXPECT_TRUE(laterRef);
  // At half speed the 1 s delay takes about 2 s of host time. A delay counted in real time would
  // already have ended within the 1.9 s below.
  Time::SetTimeScale(0.5f);
  host.Advance(1.9);  // 0.95 s of game time
  EXPECT_TRUE(laterRef);
  // Adds 0.1 s of game time, which takes the total past 1 s.
  host.Advance(0.2);
  EXPECT_FALSE(laterRef);
  // The object destroyed in the first frame got no frame calls at all.
  EXPECT_EQ(0, std::count(gLog.begin(), gLog.end(), "now.Update"));
}

TEST_F(ComponentTest, DestroyingOneComponentKeepsTheObject) {
  GameObject* object = GameObject::Create("A");
  Recorder* r = object->AddComponent<Recorder>();
  // Given a component, Destroy removes just that component, so the object is still counted
  // afterwards.
  Destroy(r);
  host.Step();
  EXPECT_EQ(nullptr, object->GetComponent<Recorder>());
  EXPECT_TRUE(object->components().empty());
  EXPECT_EQ(1, host.app().objectCount());
}

TEST_F(ComponentTest, ExceptionInAFrameCallIsReportedAndOtherComponentsStillRun) {
  class Thrower : public ComponentOf<Thrower> {
   public:
    void Update() override { throw std::runtime_error("boom"); }
  };
  GameObject::Create("Bad")->AddComponent<Thrower>();
  GameObject::Create("Good")->AddComponent<Recorder>();
  // The host throws the error on once the step is over. Good's Update has run in the same frame,
  // which the log shows.
  EXPECT_THROW(host.Step(), std::runtime_error);
  EXPECT_EQ(1, host.app().errorCount());
  EXPECT_NE(gLog.end(), std::find(gLog.begin(), gLog.end(), "r.Update"));
}

TEST_F(ComponentTest, InvokeRunsInGameTimeAndSurvivesDeactivation) {
  class Bomb : public ComponentOf<Bomb> {
   public:
    int exploded = 0;
    void Arm() {
      // Capturing this is sound because a pending call is dropped along with its component.
      Invoke("Explode", 1.0f, [this] { ++exploded; });
    }
  };
  GameObject* object = GameObject::Create("Bomb");
  Bomb* bomb = object->AddComponent<Bomb>();
  bomb->Arm();
  EXPECT_TRUE(bomb->IsInvoking("Explode"));
  object->SetActive(false);  // delayed calls go on while inactive
  // Stops just short of the 1 s delay; the next 0.1 s brings the total to 1.05 s and sets the call
  // off once.
  host.Advance(0.95);
  EXPECT_EQ(0, bomb->exploded);
  host.Advance(0.1);
  EXPECT_EQ(1, bomb->exploded);
  EXPECT_FALSE(bomb->IsInvoking("Explode"));
}

TEST_F(ComponentTest, CancelInvokeAndRepeatingCalls) {
  class Ticker : public ComponentOf<Ticker> {
   public:
    int ticks = 0;
    int shots = 0;
  };
  Ticker* t = GameObject::Create("T")->AddComponent<Ticker>();
  // The first number is the wait before the first call, the second the time between calls.
  t->InvokeRepeating("Tick", 0.5f, 0.25f, [t] { ++t->ticks; });
  t->Invoke("Shoot", 0.3f, [t] { ++t->shots; });
  t->Invoke("Shoot", 0.6f, [t] { ++t->shots; });
  // Cancels both pending calls of that name and leaves "Tick" running.
  t->CancelInvoke("Shoot");
  EXPECT_FALSE(t->IsInvoking("Shoot"));
  host.Advance(1.0);  // ticks at 0.5, 0.75, 1.0
  EXPECT_EQ(3, t->ticks);
  EXPECT_EQ(0, t->shots);
  // Without a name every pending call of the component is cancelled, so the next second adds no
  // ticks.
  t->CancelInvoke();
  host.Advance(1.0);
  EXPECT_EQ(3, t->ticks);
  // A repeat with no time between calls would never move forward, so it is refused with an
  // exception.
  EXPECT_THROW(t->InvokeRepeating("Bad", 0.0f, 0.0f, [] {}), std::invalid_argument);
}

TEST_F(ComponentTest, InvokeDiesWithItsObject) {
  class Bomb : public ComponentOf<Bomb> {};
  int calls = 0;
  GameObject* object = GameObject::Create("Bomb");
  object->AddComponent<Bomb>()->Invoke("Explode", 0.5f, [&calls] { ++calls; });
  Destroy(object);
  // The object goes at the end of the first frame, well before the 0.5 s are up, and takes the
  // pending call with it.
  host.Advance(1.0);
  EXPECT_EQ(0, calls);
}

class Quiet : public ComponentOf<Quiet> {};
class Walker : public ComponentOf<Walker> {
 public:
  // The empty body is enough: what counts is that the class declares the call, not what the call
  // does.
  void Update() override {}
};
// The second template argument names the class to derive from, here one that declares Update. The
// mask must therefore hold Update as well as LateUpdate.
class Follower : public ComponentOf<Follower, Walker> {
 public:
  void LateUpdate() override {}
};
class Toucher : public ComponentOf<Toucher> {
 public:
  void OnTriggerStay2D(Collider2D*) override {}
};
class Watcher : public ComponentOf<Watcher> {
 public:
  void OnBecameInvisible() override {}
};
class Greeter : public ComponentOf<Greeter> {
 public:
  void OnTriggerEnter2D(Collider2D*) override {}
};
class Leaver : public ComponentOf<Leaver> {
 public:
  void OnTriggerExit2D(Collider2D*) override {}
};
class Doorman : public ComponentOf<Doorman, Greeter> {
 public:
  void OnTriggerExit2D(Collider2D*) override {}
};

// Needs no host: the components are made on their own, without an object or an app, because the
// mask depends only on the class.
TEST(ComponentFrameCallsTest, AClassIsCalledOnlyForTheFrameCallsItOrItsBasesDeclare) {
  struct Case {
    const char* label;
    std::unique_ptr<Component> component;
    unsigned calls;
  };
  Case cases[] = {
      {"none", std::make_unique<Quiet>(), 0u},
      {"update", std::make_unique<Walker>(), Component::kCallsUpdate},
      {"inherited update and its own late update", std::make_unique<Follower>(),
       Component::kCallsUpdate | Component::kCallsLateUpdate},
      {"trigger stay", std::make_unique<Toucher>(), Component::kCallsTriggerStay},
      {"one visibility call", std::make_unique<Watcher>(), Component::kCallsVisibility},
      {"trigger enter", std::make_unique<Greeter>(), Component::kCallsTriggerEnter},
      {"trigger exit", std::make_unique<Leaver>(), Component::kCallsTriggerExit},
      {"inherited enter and its own exit", std::make_unique<Doorman>(),
       Component::kCallsTriggerEnter | Component::kCallsTriggerExit},
      {"the recorder", std::make_unique<Recorder>(), Component::kCallsUpdate | Component::kCallsLateUpdate},
  };
  // Compares for equality, so a bit too many fails just as a missing one does.
  for (const Case& c : cases) EXPECT_EQ(c.calls, c.component->FrameCalls()) << c.label;
}

TEST_F(ComponentTest, ComponentsWithoutAnUpdateOfTheirOwnLeaveTheOthersCalled) {
  GameObject* object = GameObject::Create("Mixed");
  // A component without frame calls sits on the same object ahead of the Recorder and must not
  // keep it from being called.
  object->AddComponent<Quiet>();
  object->AddComponent<Recorder>();
  host.Step();
  EXPECT_NE(std::find(gLog.begin(), gLog.end(), "r.Update"), gLog.end());
  EXPECT_NE(std::find(gLog.begin(), gLog.end(), "r.LateUpdate"), gLog.end());
}

}  // namespace
}  // namespace engine
