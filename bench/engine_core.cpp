// Frame cost of the engine core: many live components, many waiting routines.
#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/test/TestHost.h"

namespace {

// Gives each frame real per-component work: a transform read and write, so the figure covers more
// than an empty Update call.
class Mover : public engine::ComponentOf<Mover> {
 public:
  void Update() override {
    engine::Transform* t = transform();
    // Scaling by the frame's delta time makes speed units per second. Nothing wraps the position,
    // so y keeps falling for the whole run.
    t->SetLocalPosition(t->localPosition() + engine::Vector2{0.0f, -speed * engine::Time::deltaTime()});
  }
  float speed = 1.5f;
};

class Waiter : public engine::ComponentOf<Waiter> {
 public:
  engine::Routine Regenerate(float interval) {
    // Never finishes, so the number of live routines stays at kCount however many iterations are
    // timed.
    for (;;) {
      co_await engine::Wait(interval);
      ++ticks;
    }
  }
  engine::Routine EveryFrame() {
    for (;;) {
      co_await engine::NextFrame();
      ++ticks;
    }
  }
  // Shared by every routine started on this component; with one owner, all 10,000 add to the same
  // count.
  int ticks = 0;
};

constexpr int kCount = 10000;

void BM_FrameWith10000ActiveComponents(benchmark::State& state) {
  engine::TestHost host;
  for (int i = 0; i < kCount; ++i) engine::GameObject::Create("Enemy")->AddComponent<Mover>();
  // Run before the timed loop so that one-time start work stays out of the per-frame figure.
  host.Step();  // Start for all
  for (auto _ : state) host.Step();
  state.counters["components"] = kCount;
}
BENCHMARK(BM_FrameWith10000ActiveComponents)->Unit(benchmark::kMicrosecond);

void BM_FrameWith10000WaitingRoutines(benchmark::State& state) {
  engine::TestHost host;
  // One owner, so the figure is the routines' cost, not 10,000 empty Update calls.
  Waiter* w = engine::GameObject::Create("Castle")->AddComponent<Waiter>();
  for (int i = 0; i < kCount; ++i) {
    // Intervals run from 1.00 to 1.99 seconds, 100 routines on each: i = 250 gives 1.0 + 50 * 0.01
    // = 1.5. The spread keeps them from all falling due in the same frame.
    w->StartRoutine(
        w->Regenerate(1.0f + static_cast<float>(i % 100) * 0.01f));  // each ends about once a second
  }
  for (auto _ : state) host.Step();
  state.counters["routines"] = kCount;
}
BENCHMARK(BM_FrameWith10000WaitingRoutines)->Unit(benchmark::kMicrosecond);

void BM_FrameWith10000RoutinesResumedEveryFrame(benchmark::State& state) {
  engine::TestHost host;
  Waiter* w = engine::GameObject::Create("Castle")->AddComponent<Waiter>();
  for (int i = 0; i < kCount; ++i) {
    // No interval here: every routine waits just for the next frame, so this measures resuming
    // rather than waiting.
    w->StartRoutine(w->EveryFrame());
  }
  for (auto _ : state) host.Step();
  state.counters["routines"] = kCount;
}
BENCHMARK(BM_FrameWith10000RoutinesResumedEveryFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
