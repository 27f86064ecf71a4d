/*
 * Pins down how App runs a frame and how it starts, stops, saves and closes. Most tests append to
 * the shared gLog from systems, components and save handlers, then compare the whole sequence, so
 * a call that is missing, extra or out of place fails. TestHost steps frames by hand, while two
 * tests use a bare App to run the realtime loop. Tests that read gLog clear it first, since it
 * outlives each of them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/System.h"
#include "engine/core/Time.h"
#include "engine/test/TestHost.h"

namespace engine {
namespace {

std::vector<std::string> gLog;

// The name goes in front of each entry, so the app's logger and the scene's logger can be told
// apart in one log.
class PhaseLogger : public System {
 public:
  explicit PhaseLogger(std::string n) : name(std::move(n)) {}
  void OnInput() override { gLog.push_back(name + " input"); }
  void OnPhysicsStep() override { gLog.push_back(name + " physics"); }
  void OnTriggers() override { gLog.push_back(name + " triggers"); }
  void OnLayout() override { gLog.push_back(name + " layout"); }
  void OnRender() override { gLog.push_back(name + " render"); }
  std::string name;
};

// A stand-in for the physics part: delivers one buffered contact per frame after the step.
class FakePhysics : public System {
 public:
  explicit FakePhysics(Scene&) {}
  // The handle reads as null once the target is gone, so a destroyed object gets no contact. The
  // null collider is fine here because the receiving Actor ignores its argument.
  void OnTriggers() override {
    if (GameObject* o = target.Get()) o->SendTrigger(TriggerPhase::kEnter, nullptr);
  }
  ObjectRef<GameObject> target;
};

class Actor : public ComponentOf<Actor> {
 public:
  void Start() override { StartRoutine(Body()); }
  void Update() override { gLog.push_back("Update"); }
  void LateUpdate() override {
    gLog.push_back("LateUpdate");
    // Takes only this component away, not its object.
    if (dying) Destroy(this);
  }
  void OnTriggerEnter2D(Collider2D*) override { gLog.push_back("OnTriggerEnter2D"); }
  void OnDestroy() override { gLog.push_back("OnDestroy"); }
  Routine Body() {
    // Has no exit of its own: it ends when its component is destroyed. From the frame after Start,
    // each turn of the loop covers one frame, with one entry after Update and one at the very end.
    for (;;) {
      co_await NextFrame();
      gLog.push_back("routine");
      co_await EndOfFrame();
      gLog.push_back("end of frame");
    }
  }
  bool dying = false;
};

TEST(AppTest, FrameRunsItsPhasesInTheFixedOrder) {
  TestHost host;
  gLog.clear();
  host.app().GetOrAddSystem<PhaseLogger>("app");
  SceneManager::GetActiveScene().GetOrAddSystem<PhaseLogger>("scene");
  auto& physics = SceneManager::GetActiveScene().GetOrAddSystem<FakePhysics>();
  GameObject* actor = GameObject::Create("Actor");
  Actor* a = actor->AddComponent<Actor>();
  physics.target = actor;
  host.Step();  // Start runs here and starts the routine
  gLog.clear();
  host.Step();
  // In each phase the app's systems come before the scene's. Routines waiting for the next frame
  // resume between Update and physics, and the buffered contact arrives after the physics step but
  // before LateUpdate.
  EXPECT_EQ((std::vector<std::string>{"app input", "scene input", "Update", "routine", "app physics",
                                      "scene physics", "app triggers", "scene triggers", "OnTriggerEnter2D",
                                      "LateUpdate", "app layout", "scene layout", "app render",
                                      "scene render", "end of frame"}),
            gLog);
  // A destruction asked in LateUpdate is done before layout; its end-of-frame routine is gone with it.
  gLog.clear();
  // The routine has logged its first entry by the time LateUpdate asks for the destruction, so
  // "routine" stays in the list, "OnDestroy" is added and "end of frame" drops out.
  a->dying = true;
  host.Step();
  EXPECT_EQ((std::vector<std::string>{"app input", "scene input", "Update", "routine", "app physics",
                                      "scene physics", "app triggers", "scene triggers", "OnTriggerEnter2D",
                                      "LateUpdate", "OnDestroy", "app layout", "scene layout", "app render",
                                      "scene render"}),
            gLog);
}

TEST(AppTest, ErrorsOfSystemsAreReportedAndTheFrameGoesOn) {
  class Broken : public System {
   public:
    void OnLayout() override { throw std::runtime_error("layout broke"); }
  };
  TestHost host;
  gLog.clear();
  host.app().GetOrAddSystem<Broken>();
  host.app().GetOrAddSystem<PhaseLogger>("after");
  std::vector<std::string> reported;
  host.app().onError += [&](const std::string& line) { reported.push_back(line); };
  // The error leaves Step only after the frame has run to its end, so the render entry is in the
  // log by then.
  EXPECT_THROW(host.Step(), std::runtime_error);
  EXPECT_EQ("after render", gLog.back());
  ASSERT_EQ(1u, reported.size());
  EXPECT_NE(std::string::npos, reported[0].find("layout broke"));
}

TEST(AppTest, SameSystemTypeIsMadeOncePerOwner) {
  TestHost host;
  auto& a = host.app().GetOrAddSystem<PhaseLogger>("one");
  auto& b = host.app().GetOrAddSystem<PhaseLogger>("two");
  // The second call returns the first instance and drops its argument, so the name stays "one".
  EXPECT_EQ(&a, &b);
  EXPECT_EQ("one", b.name);
  // A scene looks only among its own systems, not the app's.
  EXPECT_EQ(nullptr, SceneManager::GetActiveScene().GetSystem<PhaseLogger>());
}

TEST(AppTest, RealtimeLoopRunsFramesUntilToldToStop) {
  App app;
  int asked = 0;
  // The condition is asked before each frame: it holds for 1, 2 and 3 and fails at 4, which makes
  // three frames.
  app.RunRealtime([&] { return ++asked <= 3; });
  EXPECT_EQ(3, Time::frameCount());
  EXPECT_GE(Time::realtimeSinceStartup(), 0.0f);
  class Quitter : public ComponentOf<Quitter> {
   public:
    void Update() override {
      // The frame count goes on from the first loop, so this fires in the second frame of the next
      // one. Quit lets that frame finish and no other begins, leaving the count at 5.
      if (Time::frameCount() == 5) App::Current().Quit();
    }
  };
  GameObject::Create("Q")->AddComponent<Quitter>();
  app.RunRealtime();
  EXPECT_EQ(5, Time::frameCount());
  EXPECT_TRUE(app.quitRequested());
}

TEST(AppTest, DestroyingTheAppEndsEveryObjectWithItsCalls) {
  gLog.clear();
  {
    TestHost host;
    GameObject::Create("Actor")->AddComponent<Actor>();
    DontDestroyOnLoad(GameObject::Create("Kept"));
    GameObject::Find("Kept")->AddComponent<Actor>();
    host.Step();
  }
  // An object kept across scene loads is ended with the app just like a scene object.
  EXPECT_EQ(2, std::count(gLog.begin(), gLog.end(), "OnDestroy"));
  EXPECT_EQ(nullptr, App::TryCurrent());
}

TEST(AppTest, SavesWaitForTheEndOfTheFrameAfterItsLastRoutines) {
  TestHost host;
  gLog.clear();
  GameObject::Create("Actor")->AddComponent<Actor>();
  host.app().onSave += [] { gLog.push_back("save"); };
  EXPECT_FALSE(host.app().savesDeferred());
  class Probe : public ComponentOf<Probe> {
   public:
    void Update() override {
      deferredHere = App::Current().savesDeferred();
      std::thread other([this] { deferredElsewhere = App::Current().savesDeferred(); });
      // Joining here makes sure the other thread has written its answer before the test reads it.
      other.join();
    }
    // Both flags start at the opposite of what is expected, so the test also fails if Update does
    // not run.
    bool deferredHere = false;
    bool deferredElsewhere = true;
  };
  Probe* probe = GameObject::Create("Probe")->AddComponent<Probe>();
  host.Step(2);
  EXPECT_TRUE(probe->deferredHere);
  EXPECT_FALSE(probe->deferredElsewhere);  // another thread writes at once
  EXPECT_FALSE(host.app().savesDeferred());
  // Guards the iterator arithmetic below, which needs at least two entries.
  ASSERT_GE(gLog.size(), 3u);
  EXPECT_EQ((std::vector<std::string>{"end of frame", "save"}),
            std::vector<std::string>(gLog.end() - 2, gLog.end()));
  // One save for each of the two frames.
  EXPECT_EQ(2, std::count(gLog.begin(), gLog.end(), "save"));

  gLog.clear();
  // Between frames nothing is held back, so the handlers run before SaveNow returns.
  host.app().SaveNow();
  EXPECT_EQ(std::vector<std::string>{"save"}, gLog);
}

TEST(AppTest, WhatObjectsSaveWhileTheAppClosesIsSavedOnceTheyAreGone) {
  class Closer : public ComponentOf<Closer> {
   public:
    // The app can still be reached from OnDestroy while it closes, and it reports that saves are
    // held.
    void OnDestroy() override { gLog.push_back(App::Current().savesDeferred() ? "held" : "written at once"); }
  };
  gLog.clear();
  {
    TestHost host;
    GameObject::Create("Closer")->AddComponent<Closer>();
    GameObject::Create("Other")->AddComponent<Closer>();
    host.Step();
    // Added after the step, so that frame's own save stays out of the log and the single "save"
    // comes from closing.
    host.app().onSave += [] { gLog.push_back("save"); };
  }
  EXPECT_EQ((std::vector<std::string>{"held", "held", "save"}), gLog);
}

TEST(AppTest, TheRealtimeLoopSavesWhenItStops) {
  App app;
  int saves = 0;
  app.onSave += [&] { ++saves; };
  int asked = 0;
  app.RunRealtime([&] { return ++asked <= 3; });
  EXPECT_EQ(4, saves);  // three frames, then the stop
}

}  // namespace
}  // namespace engine
