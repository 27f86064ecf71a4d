// Battle frames on the battle scene with the castle standing and many floating damage texts at once,
// as a busy battle shows them: every frame a new batch of texts is spawned from the "IngameItems"
// pool while earlier ones rise and fade and go back to it. The pool is warmed first, so what is
// measured is a steady battle frame. The figures to read: the CPU time per frame, and the counter
// "allocs_per_frame", the memory allocations a warm frame makes (the engine's own per-frame
// bookkeeping included), which must not grow with the number of texts.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>

#include "BattleBench.h"
#include "engine/core/GameObject.h"
#include "engine/test/TestHost.h"
#include "game/battle/GamePlayController.h"
#include "game/data/GameDataManager.h"
#include "support/GameReset.h"

namespace {
std::atomic<long long> gAllocations{0};
}  // namespace

// Every allocation of the process is counted, so a frame's allocations can be read off. A sanitizer
// build keeps its own allocator and reports no count.
#ifndef __SANITIZE_ADDRESS__
#define STONEWATCH_COUNT_ALLOCATIONS 1
void* operator new(std::size_t size) {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#endif

namespace {

using game::battle::GamePlayController;

void BattleWithDamageTexts(benchmark::State& state) {
  const int perFrame = static_cast<int>(state.range(0));
  stonewatch::bench::PrepareGame();
  {
    engine::TestHost host;
    stonewatch::bench::LoadBattle(host);
    GamePlayController* game = GamePlayController::GetInstance();
    auto spawn = [&] {
      for (int i = 0; i < perFrame; ++i) {
        const float x = -4.0f + 8.0f * static_cast<float>(i) / static_cast<float>(perFrame);
        game->ShowTextDamage(100 + i, i % 7 == 0, {x, 2.0f, 0.0f});
      }
    };
    // A text lives about 0.8 s: two seconds of frames fill the pool with all it will need.
    for (int frame = 0; frame < 120; ++frame) {
      spawn();
      host.Step();
    }
    long long allocations = 0;
    long long frames = 0;
    for (auto _ : state) {
      const long long before = gAllocations.load(std::memory_order_relaxed);
      spawn();
      host.Step();
      allocations += gAllocations.load(std::memory_order_relaxed) - before;
      ++frames;
    }
#ifdef STONEWATCH_COUNT_ALLOCATIONS
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
#else
    (void)allocations;
#endif
    state.counters["texts_spawned_per_frame"] = perFrame;
  }
  stonewatch::test::ResetGame();
}
BENCHMARK(BattleWithDamageTexts)->Arg(0)->Arg(5)->Arg(20)->Arg(60)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
