// A whole stage played by the battle simulator, as `battlesim` plays it: the boss stage of each zone in
// hard mode with that zone's balance line-up (content/balance/), from the battle scene's start to its
// end. The figures to read: "speedup", the battle's seconds over the real seconds it took on this one
// thread (the goal is at least 500), and "frame_us", the real time of one 1/60 s frame.

#include <benchmark/benchmark.h>

#include <string>

#include "battlesim/BattleSimulator.h"
#include "battlesim/LineUp.h"
#include "support/GameReset.h"

namespace {

void BossStageHard(benchmark::State& state) {
  const int zone = static_cast<int>(state.range(0));
  stonewatch::test::ResetGame();
  double battleSeconds = 0.0;
  double wallSeconds = 0.0;
  long frames = 0;
  {
    battlesim::BattleSimulator::Options options;
    options.lineUp = battlesim::LineUp::Load(std::string(STONEWATCH_SOURCE_DIR) + "/content/balance/zone-" +
                                             std::to_string(zone) + ".json");
    battlesim::BattleSimulator simulator(std::move(options));
    for (auto _ : state) {
      const battlesim::BattleResult result = simulator.Play(zone, 10, game::data::LevelMode::Hard, 1);
      battleSeconds += result.battleSeconds;
      wallSeconds += result.wallSeconds;
      frames += result.frames;
    }
  }
  stonewatch::test::ResetGame();
  state.counters["speedup"] = wallSeconds > 0.0 ? battleSeconds / wallSeconds : 0.0;
  state.counters["frame_us"] = frames > 0 ? wallSeconds / static_cast<double>(frames) * 1.0e6 : 0.0;
  state.counters["battle_s"] =
      state.iterations() > 0 ? battleSeconds / static_cast<double>(state.iterations()) : 0.0;
}
BENCHMARK(BossStageHard)->DenseRange(1, 10)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
