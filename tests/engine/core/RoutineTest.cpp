/*
 * Runs coroutines owned by components and checks when they start, resume and end. StartRoutine
 * runs a body at once up to its first wait; after that, stepping the TestHost moves it on, at 60
 * frames a second. Bodies record frame numbers or log lines, which the tests compare with exact
 * values. Sentinels show when a coroutine's locals are destroyed, which is how the tests tell a
 * routine that was ended from one that is merely still waiting.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/AppState.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/test/TestHost.h"

namespace engine {
namespace {

// Sets a flag when destroyed, so a test can see a routine's locals go.
struct Sentinel {
  // The destructor writes through this pointer, so the flag has to outlive the routine that holds
  // the sentinel.
  explicit Sentinel(bool* flag) : destroyed(flag) {}
  ~Sentinel() { *destroyed = true; }
  bool* destroyed;
};

class Runner : public ComponentOf<Runner> {
 public:
  std::vector<std::string> log;
  // Stays at -1 until a wait has ended, as frame numbers here are not negative.
  int frameAtEnd = -1;
  bool localsDestroyed = false;

  Routine WaitScaled(float s) {
    co_await Wait(s);
    frameAtEnd = Time::frameCount();
  }
  Routine WaitReal(float s) {
    co_await WaitRealtime(s);
    frameAtEnd = Time::frameCount();
  }
  // The two log entries bracket the wait, and the sentinel is a local of the coroutine, so it goes
  // when the routine ends or is destroyed.
  Routine Guarded(float s) {
    Sentinel sentinel(&localsDestroyed);
    log.push_back("started");
    co_await Wait(s);
    log.push_back("resumed");
  }
  Routine Ticking() {
    for (;;) {
      co_await NextFrame();
      log.push_back("tick " + std::to_string(Time::frameCount()));
    }
  }
};

class RoutineTest : public ::testing::Test {
 protected:
  TestHost host;  // 60 frames a second
  // Members are built in the order declared: host has to come first, as the object is created in
  // its app.
  Runner* runner = GameObject::Create("Runner")->AddComponent<Runner>();
};

TEST_F(RoutineTest, StartRunsAtOnceUpToTheFirstWait) {
  runner->StartRoutine(runner->Guarded(1.0f));
  EXPECT_EQ((std::vector<std::string>{"started"}), runner->log);
}

TEST_F(RoutineTest, ScaledWaitStretchesWithTimeScaleAndRealtimeWaitDoesNot) {
  Time::SetTimeScale(0.5f);
  // A second Runner, because both waits write to frameAtEnd.
  Runner* real = GameObject::Create("Real")->AddComponent<Runner>();
  const int start = Time::frameCount();
  runner->StartRoutine(runner->WaitScaled(1.0f));
  real->StartRoutine(real->WaitReal(1.0f));
  host.Advance(3.0);
  EXPECT_EQ(start + 120, runner->frameAtEnd);  // 1 s of game time at half speed: 2 s
  EXPECT_EQ(start + 60, real->frameAtEnd);     // 1 s of real time
}

TEST_F(RoutineTest, NothingScaledAdvancesAtTimeScaleZero) {
  Time::SetTimeScale(0.0f);
  runner->StartRoutine(runner->WaitScaled(0.01f));
  const float before = Time::time();
  host.Advance(120.0);
  EXPECT_EQ(-1, runner->frameAtEnd);
  EXPECT_EQ(before, Time::time());
  EXPECT_EQ(0.0f, Time::deltaTime());
  EXPECT_GT(Time::unscaledDeltaTime(), 0.0f);
  // One frame at normal speed is about 0.0167 s, longer than the 0.01 s still to wait, so the next
  // step ends it.
  Time::SetTimeScale(1.0f);
  host.Step();
  EXPECT_EQ(Time::frameCount(), runner->frameAtEnd);
}

TEST_F(RoutineTest, WaitsAreQuantisedToFramesAndCountFromTheFrameTheyEnd) {
  struct Case {
    float seconds;
    int frames;  // at 60 frames a second
  };
  // A wait is rounded up to whole frames, with a minimum of one: 0.105 s is 6.3 frames and ends in
  // the 7th, 0.1 s is exactly 6, and 0 s still gives up one frame.
  for (const Case c :
       {Case{0.0f, 1}, Case{0.001f, 1}, Case{0.1f, 6}, Case{0.105f, 7}, Case{1.0f, 60}, Case{2.5f, 150}}) {
    // Cleared so that a result left by the case before cannot pass for this one.
    runner->frameAtEnd = -1;
    const int start = Time::frameCount();
    runner->StartRoutine(runner->WaitScaled(c.seconds));
    host.Step(c.frames + 2);
    EXPECT_EQ(start + c.frames, runner->frameAtEnd) << c.seconds << " s";
  }
}

TEST_F(RoutineTest, ConsecutiveWaitsInALoopDoNotDrift) {
  class Clocked : public ComponentOf<Clocked> {
   public:
    std::vector<int> frames;
    Routine Loop() {
      for (;;) {
        co_await Wait(0.1f);
        frames.push_back(Time::frameCount());
      }
    }
  };
  auto* c = GameObject::Create("C")->AddComponent<Clocked>();
  const int start = Time::frameCount();
  c->StartRoutine(c->Loop());
  host.Advance(1.0);
  // Each 0.1 s wait takes 6 frames counted from the frame in which the last one ended, giving 6,
  // 12 and so on up to 60. One extra frame per round would leave just 8 entries in that second.
  ASSERT_EQ(10u, c->frames.size());
  for (size_t i = 0; i < c->frames.size(); ++i) EXPECT_EQ(start + 6 * static_cast<int>(i + 1), c->frames[i]);
}

TEST_F(RoutineTest, OwnerDestroyedMidWaitNeverResumesAndItsLocalsAreDestroyed) {
  // What the test reads lives outside the component, which is freed with its object.
  auto seen = std::make_shared<std::vector<std::string>>();
  auto destroyedLocals = std::make_shared<bool>(false);
  class Probe : public ComponentOf<Probe> {
   public:
    std::shared_ptr<std::vector<std::string>> seen;
    std::shared_ptr<bool> gone;
    Routine Body() {
      // Holds its own share of the flag, so its destructor does not depend on the component still
      // being there.
      struct Mark {
        std::shared_ptr<bool> gone;
        ~Mark() { *gone = true; }
      } mark{gone};
      seen->push_back("started");
      co_await Wait(0.5f);
      seen->push_back("resumed");
    }
  };
  GameObject* probeObject = GameObject::Create("Probe");
  Probe* probe = probeObject->AddComponent<Probe>();
  probe->seen = seen;
  probe->gone = destroyedLocals;
  probe->StartRoutine(probe->Body());
  // Halfway through the 0.5 s wait, so the destruction hits a suspended routine.
  host.Advance(0.25);
  Destroy(probeObject);
  host.Step();
  EXPECT_TRUE(*destroyedLocals);
  // Runs well past the moment the wait would have ended.
  host.Advance(2.0);
  EXPECT_EQ((std::vector<std::string>{"started"}), *seen);
}

TEST_F(RoutineTest, DestroyRequestedInTheFrameTheWaitEndsStillStopsIt) {
  runner->StartRoutine(runner->Guarded(0.5f));
  // host.step() is the length of one frame: this stops after 29 of the 30 frames the wait takes.
  host.Advance(0.5 - host.step());
  Destroy(runner->gameObject());  // the wait would end in the very next frame
  ObjectRef<Runner> ref = runner;
  // Copied before the step, which frees the component together with its log.
  std::vector<std::string> logBefore = runner->log;
  host.Step();
  EXPECT_FALSE(ref);
  EXPECT_EQ((std::vector<std::string>{"started"}), logBefore);
}

TEST_F(RoutineTest, SwitchedOffComponentKeepsItsRoutines) {
  runner->StartRoutine(runner->Guarded(0.5f));
  // Switching off the component is weaker than deactivating its object: the wait still ends and
  // the body goes on.
  runner->enabled = false;
  host.Advance(0.6);
  EXPECT_EQ((std::vector<std::string>{"started", "resumed"}), runner->log);
}

TEST_F(RoutineTest, DeactivatedObjectEndsItsRoutinesForGood) {
  runner->StartRoutine(runner->Guarded(0.5f));
  host.Advance(0.1);
  runner->gameObject()->SetActive(false);
  // The routine is destroyed inside SetActive, without waiting for a step. Activating the object
  // again does not bring it back.
  EXPECT_TRUE(runner->localsDestroyed);
  EXPECT_EQ(0, runner->routineCount());
  runner->gameObject()->SetActive(true);
  host.Advance(1.0);
  EXPECT_EQ((std::vector<std::string>{"started"}), runner->log);
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectDoesNotRun) {
  runner->gameObject()->SetActive(false);
  // Guarded logs "started" as its first action, so the empty log shows that the body was not
  // entered, even though the coroutine was created.
  RoutineHandle h = runner->StartRoutine(runner->Guarded(0.1f));
  EXPECT_FALSE(h.IsRunning());
  EXPECT_TRUE(runner->log.empty());
}

TEST_F(RoutineTest, StopRoutineByHandleAndByNameAndAll) {
  RoutineHandle a = runner->StartRoutine(runner->Ticking());
  runner->StartRoutine("named", runner->Ticking());
  runner->StartRoutine(runner->Ticking());
  EXPECT_EQ(3, runner->routineCount());
  runner->StopRoutine(a);
  EXPECT_FALSE(a.IsRunning());
  runner->StopRoutine("named");
  EXPECT_EQ(1, runner->routineCount());
  host.Step();
  // One of the three routines is left, so a step adds a single tick; after StopAllRoutines the log
  // stays at that length.
  EXPECT_EQ(1u, runner->log.size());
  runner->StopAllRoutines();
  host.Step(3);
  EXPECT_EQ(1u, runner->log.size());
  EXPECT_EQ(0, runner->routineCount());
}

TEST_F(RoutineTest, RoutineThatStopsItselfEndsAtItsNextWait) {
  class Quitter : public ComponentOf<Quitter> {
   public:
    std::vector<std::string> log;
    Routine Body() {
      log.push_back("a");
      StopAllRoutines();
      log.push_back("b");  // still runs: the stop takes effect when the routine next waits
      co_await NextFrame();
      log.push_back("never");
    }
  };
  auto* q = GameObject::Create("Q")->AddComponent<Quitter>();
  RoutineHandle h = q->StartRoutine(q->Body());
  // Body has already reached its first wait inside StartRoutine, so the stop has taken effect by
  // the time the handle is returned.
  EXPECT_FALSE(h.IsRunning());
  host.Step(2);
  EXPECT_EQ((std::vector<std::string>{"a", "b"}), q->log);
}

TEST_F(RoutineTest, RoutineThatDeactivatesItsOwnObjectEndsSafely) {
  class Hider : public ComponentOf<Hider> {
   public:
    bool gone = false;
    int after = 0;
    Routine Body() {
      Sentinel s(&gone);
      co_await NextFrame();
      // Called from within the routine that it ends. The coroutine is still executing and cannot
      // be destroyed here, so the next line runs and `after` becomes 1; the wait that follows is
      // where it ends.
      gameObject()->SetActive(false);
      ++after;
      co_await NextFrame();
      ++after;
    }
  };
  auto* h = GameObject::Create("H")->AddComponent<Hider>();
  h->StartRoutine(h->Body());
  host.Step(3);
  EXPECT_TRUE(h->gone);
  EXPECT_EQ(1, h->after);
}

TEST_F(RoutineTest, AwaitingAnotherRoutineRunsItInlineAndPassesErrorsUp) {
  class Nested : public ComponentOf<Nested> {
   public:
    std::vector<std::string> log;
    Routine Inner(bool fail) {
      log.push_back("inner start");
      co_await Wait(0.1f);
      if (fail) throw std::runtime_error("inner failed");
      log.push_back("inner end");
    }
    Routine Outer(bool fail) {
      log.push_back("outer start");
      try {
        // Inner is awaited directly and not started on its own: it runs within Outer, and its
        // exception surfaces here, where it can be caught.
        co_await Inner(fail);
      } catch (const std::runtime_error& e) {
        log.push_back(std::string("caught ") + e.what());
      }
      log.push_back("outer end " + std::to_string(Time::frameCount()));
    }
  };
  auto* n = GameObject::Create("N")->AddComponent<Nested>();
  const int start = Time::frameCount();
  n->StartRoutine(n->Outer(false));
  EXPECT_EQ((std::vector<std::string>{"outer start", "inner start"}), n->log);
  // 0.1 s is 6 frames. Outer finishes in the same frame as Inner, start + 6, so returning from an
  // awaited routine costs no extra frame.
  host.Advance(0.2);
  EXPECT_EQ((std::vector<std::string>{"outer start", "inner start", "inner end",
                                      "outer end " + std::to_string(start + 6)}),
            n->log);
  n->log.clear();
  n->StartRoutine(n->Outer(true));
  host.Advance(0.2);
  // The throw skips "inner end", which leaves two starts, the caught line and "outer end". An
  // assert, because the next line indexes the log.
  ASSERT_EQ(4u, n->log.size());
  EXPECT_EQ("caught inner failed", n->log[2]);
}

TEST_F(RoutineTest, AwaitingAFinishedRoutineAgainGoesOnAtOnce) {
  class Twice : public ComponentOf<Twice> {
   public:
    int innerRuns = 0;
    bool done = false;
    Routine Inner() {
      ++innerRuns;
      co_return;
    }
    Routine Outer() {
      // Kept in a variable so that the same routine can be awaited twice.
      Routine inner = Inner();
      co_await inner;
      co_await inner;  // already over: no second run, no wait
      done = true;
    }
  };
  auto* t = GameObject::Create("T")->AddComponent<Twice>();
  t->StartRoutine(t->Outer());
  // No step was made: both awaits completed inside StartRoutine.
  EXPECT_TRUE(t->done);
  EXPECT_EQ(1, t->innerRuns);
}

TEST_F(RoutineTest, AwaitingManyRoutinesThatEndAtOnceDoesNotGrowTheStack) {
  class Loop : public ComponentOf<Loop> {
   public:
    int count = 0;
    Routine Step() {
      ++count;
      co_return;
    }
    Routine Run() {
      // Step never waits, so all rounds run inside one StartRoutine call. If resuming the outer
      // routine left a stack frame behind each time, 200000 rounds would exhaust the stack.
      for (int i = 0; i < 200000; ++i) co_await Step();
    }
  };
  auto* l = GameObject::Create("L")->AddComponent<Loop>();
  l->StartRoutine(l->Run());
  EXPECT_EQ(200000, l->count);
}

TEST_F(RoutineTest, StoppingAnOuterRoutineDestroysTheAwaitedOneToo) {
  class Nested : public ComponentOf<Nested> {
   public:
    bool innerGone = false;
    bool outerGone = false;
    Routine Inner() {
      Sentinel s(&innerGone);
      co_await Wait(10.0f);
    }
    Routine Outer() {
      Sentinel s(&outerGone);
      co_await Inner();
    }
  };
  auto* n = GameObject::Create("N")->AddComponent<Nested>();
  RoutineHandle h = n->StartRoutine(n->Outer());
  host.Step();
  // Both flags are read straight after this call: stopping by the outer handle destroys the
  // awaited coroutine at once as well.
  n->StopRoutine(h);
  EXPECT_TRUE(n->innerGone);
  EXPECT_TRUE(n->outerGone);
}

TEST_F(RoutineTest, AwaitedRoutineThatDeactivatesTheOwnerTakesTheWholeStackDown) {
  class Nested : public ComponentOf<Nested> {
   public:
    bool innerGone = false;
    bool outerGone = false;
    int after = 0;
    Routine Inner() {
      Sentinel s(&innerGone);
      co_await NextFrame();
      // Inner carries on to its next wait, and there both routines end. Were just Inner ended,
      // Outer would continue after its await and raise `after` to 1.
      gameObject()->SetActive(false);
      co_await NextFrame();
      ++after;
    }
    Routine Outer() {
      Sentinel s(&outerGone);
      co_await Inner();
      ++after;
    }
  };
  auto* n = GameObject::Create("N")->AddComponent<Nested>();
  n->StartRoutine(n->Outer());
  host.Step(3);
  EXPECT_TRUE(n->innerGone);
  EXPECT_TRUE(n->outerGone);
  EXPECT_EQ(0, n->after);
  EXPECT_EQ(0, n->routineCount());
}

TEST_F(RoutineTest, UncaughtErrorInARoutineIsReported) {
  class Failing : public ComponentOf<Failing> {
   public:
    Routine Body() {
      co_await NextFrame();
      throw std::runtime_error("routine broke");
    }
  };
  auto* f = GameObject::Create("F")->AddComponent<Failing>();
  f->StartRoutine(f->Body());
  // The exception leaves through the step that resumed the routine, and the failed routine is no
  // longer counted afterwards.
  EXPECT_THROW(host.Step(), std::runtime_error);
  EXPECT_EQ(0, f->routineCount());
}

// Tells whether WaitUntil can be called with an F. A plain type stands for a temporary and a type
// with & for a named variable, so both can be tested without running anything.
template <class F>
concept AcceptedByWaitUntil = requires(F&& f) {
  WaitUntil(std::forward<F>(f));
};

TEST_F(RoutineTest, ConditionHoldingAHandleIsNamedAndReleasedExactlyOnce) {
  // g++ 12 destroys a lambda temporary written inside `co_await` twice: one holding a shared pointer
  // would release it twice. Such a temporary is refused at compile time; a named one is fine.
  auto holding = [p = std::make_shared<int>(1)] { return *p > 0; };
  // Captures just a raw pointer, so there is nothing to release, and a temporary of this type is
  // accepted.
  auto plain = [this] { return runner != nullptr; };
  static_assert(!AcceptedByWaitUntil<decltype(holding)>);
  static_assert(AcceptedByWaitUntil<decltype(holding)&>);
  static_assert(AcceptedByWaitUntil<decltype(plain)>);

  class Loader : public ComponentOf<Loader> {
   public:
    std::shared_ptr<int> ready = std::make_shared<int>(0);
    bool passed = false;
    Routine Body() {
      // The capture takes its own share of the pointer, and the named lambda lives in the
      // coroutine across the wait.
      auto isReady = [ready = ready] { return *ready > 0; };
      co_await WaitUntil(isReady);
      auto isBusy = [ready = ready] { return *ready < 2; };
      co_await WaitWhile(isBusy);
      passed = true;
    }
  };
  auto* loader = GameObject::Create("Loader")->AddComponent<Loader>();
  // The test's own share, used to drive the waits and to read the count after the component is
  // gone.
  std::shared_ptr<int> ready = loader->ready;
  loader->StartRoutine(loader->Body());
  host.Step(2);
  *ready = 1;
  // At 1 the first wait is over, but isBusy still holds as 1 < 2, so the routine stops at the
  // second wait until the value reaches 2.
  host.Step(2);
  EXPECT_FALSE(loader->passed);
  *ready = 2;
  host.Step();
  EXPECT_TRUE(loader->passed);
  Destroy(loader->gameObject());
  host.Step();
  EXPECT_EQ(1, ready.use_count());  // every copy the waits made was released once, none twice
}

TEST_F(RoutineTest, WaitUntilChecksOncePerFrameAndGoesOnAtOnceWhenAlreadyTrue) {
  class Gate : public ComponentOf<Gate> {
   public:
    bool open = false;
    int checks = 0;
    int passedFrame = -1;
    Routine Body() {
      co_await WaitUntil([this] {
        ++checks;
        return open;
      });
      passedFrame = Time::frameCount();
    }
  };
  auto* g = GameObject::Create("G")->AddComponent<Gate>();
  g->StartRoutine(g->Body());
  EXPECT_EQ(1, g->checks);
  host.Step(3);
  // One check at the start and one for each of the three steps.
  EXPECT_EQ(4, g->checks);
  g->open = true;
  host.Step();
  EXPECT_EQ(Time::frameCount(), g->passedFrame);
  g->passedFrame = -1;
  // The gate is still open, so the condition holds on the first check and the routine passes
  // without a step.
  g->StartRoutine(g->Body());
  EXPECT_EQ(Time::frameCount(), g->passedFrame);
}

TEST_F(RoutineTest, AwaitingAHandleWaitsForThatRoutineToEnd) {
  class Pair : public ComponentOf<Pair> {
   public:
    int doneFrame = -1;
    Routine Slow() { co_await Wait(0.5f); }
    Routine Watcher(RoutineHandle other) {
      // Waits for a routine that was started separately. Slow takes 0.5 s, or 30 frames, and the
      // watcher goes on in the same frame in which it ends.
      co_await other;
      doneFrame = Time::frameCount();
    }
  };
  auto* p = GameObject::Create("P")->AddComponent<Pair>();
  const int start = Time::frameCount();
  RoutineHandle slow = p->StartRoutine(p->Slow());
  p->StartRoutine(p->Watcher(slow));
  host.Advance(1.0);
  EXPECT_EQ(start + 30, p->doneFrame);
}

TEST_F(RoutineTest, EndOfFrameResumesAfterLateUpdateInTheSameFrame) {
  class Order : public ComponentOf<Order> {
   public:
    std::vector<std::string> log;
    void LateUpdate() override { log.push_back("late " + std::to_string(Time::frameCount())); }
    void Update() override {
      // Started from the first Update, so the first EndOfFrame falls in that same frame; the flag
      // keeps later updates from starting another.
      if (!started) {
        started = true;
        StartRoutine(Body());
      }
    }
    Routine Body() {
      co_await EndOfFrame();
      log.push_back("end " + std::to_string(Time::frameCount()));
      // Asked for at the end of a frame, so it has to wait for the end of the next one instead of
      // completing again at once.
      co_await EndOfFrame();
      log.push_back("end " + std::to_string(Time::frameCount()));
    }
    bool started = false;
  };
  auto* o = GameObject::Create("O")->AddComponent<Order>();
  host.Step(2);
  const int f = Time::frameCount();
  EXPECT_EQ((std::vector<std::string>{"late " + std::to_string(f - 1), "end " + std::to_string(f - 1),
                                      "late " + std::to_string(f), "end " + std::to_string(f)}),
            o->log);
}

TEST_F(RoutineTest, RoutineOfAnotherObjectsCodeBelongsToTheStarter) {
  // The starter owns it: destroying the object whose method it runs does not matter, the starter does.
  Runner* other = GameObject::Create("Other")->AddComponent<Runner>();
  bool gone = false;
  class Starter : public ComponentOf<Starter> {};
  auto* starter = GameObject::Create("Starter")->AddComponent<Starter>();
  struct Free {
    static Routine Count(bool* goneFlag, int* counter) {
      Sentinel s(goneFlag);
      for (;;) {
        co_await NextFrame();
        ++*counter;
      }
    }
  };
  int counter = 0;
  // The coroutine comes from a static function that knows no component; the object whose
  // StartRoutine is called becomes its owner.
  starter->StartRoutine(Free::Count(&gone, &counter));
  Destroy(other->gameObject());
  host.Step(3);
  EXPECT_EQ(3, counter);
  // Also ends the routine while `gone` and `counter` exist: they are locals of this test, whereas
  // the host lives on in the fixture.
  starter->gameObject()->SetActive(false);
  EXPECT_TRUE(gone);
}

TEST_F(RoutineTest, ManyStoppedLongWaitsDoNotPileUpInTheQueue) {
  for (int i = 0; i < 2000; ++i) {
    // An hour of game time is far beyond the few frames run here, so these waits do not come due
    // and leave the queue by themselves.
    RoutineHandle h = runner->StartRoutine(runner->WaitScaled(3600.0f));
    runner->StopRoutine(h);
    if (i % 100 == 0) host.Step();
  }
  host.Step();
  EXPECT_EQ(0, runner->routineCount());
  // 2000 waits were queued and stopped, so a limit of 600 holds just if entries of stopped
  // routines are cleared out before their time comes.
  EXPECT_LT(host.app().state().routines.queuedCount(), 600u);
}

}  // namespace
}  // namespace engine
