// The heaviest battle the content brings (bench/HeaviestWave.h), headless.
// The figure to read: the CPU time per frame of everything but drawing (the test host runs every
// frame phase headless), and the counters of what the frame held.

#include <benchmark/benchmark.h>

#include "BattleBench.h"
#include "HeaviestWave.h"
#include "engine/test/TestHost.h"
#include "support/GameReset.h"

namespace {

void HeaviestWave(benchmark::State& state) {
  stonewatch::bench::PrepareGame();
  {
    engine::TestHost host;
    stonewatch::bench::HeaviestWave battle(host);
    for (int warm = 0; warm < 240; ++warm) battle.Frame();
    for (auto _ : state) battle.Frame();
    state.counters["enemies"] = static_cast<double>(stonewatch::bench::HeaviestWave::kEnemies);
    state.counters["bullets_spawned"] = static_cast<double>(battle.BulletsSpawned());
    state.counters["extra_shots"] = static_cast<double>(battle.ExtraShots());
  }
  stonewatch::test::ResetGame();
}

void BM_HeaviestWave(benchmark::State& state) { HeaviestWave(state); }
BENCHMARK(BM_HeaviestWave)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
