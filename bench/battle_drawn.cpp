// The heaviest wave (bench/HeaviestWave.h) drawn: every frame the whole battle, field, figures from
// their posed parts, shots, effects and HUD, is drawn into a 1080 x 1920 software surface, as the
// screenshots are. The figures to read: the CPU time per frame (simulation and drawing), and the
// counter "peak_rss_mb", the most memory the process has held (VmHWM), with every atlas page the
// battle draws decoded and its texture made (the goal is at most 150 MB).

#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#include "BattleBench.h"
#include "HeaviestWave.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/test/TestHost.h"
#include "support/GameReset.h"

namespace {

// The peak resident set size of this process in MB, from /proc/self/status.
double PeakResidentMb() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
  }
  return 0.0;
}

void BM_HeaviestWaveDrawn(benchmark::State& state) {
  stonewatch::bench::PrepareGame();
  {
    engine::TestHost::Options phone;
    phone.screenWidth = 1080;
    phone.screenHeight = 1920;
    engine::TestHost host(phone);
    stonewatch::bench::HeaviestWave battle(host);
    // Drawing every frame for the whole run, as the app's window does, so the pages' pixels go once their
    // textures are made.
    engine::SoftwareRenderer screen(phone.screenWidth, phone.screenHeight);
    screen.SetReleaseArtPixels(true);
    auto frame = [&] {
      battle.Frame();
      engine::RenderSystem::DrawFrame(screen);
    };
    for (int warm = 0; warm < 60; ++warm) frame();
    for (auto _ : state) frame();
    state.counters["sprites"] = screen.stats().sprites;
    state.counters["peak_rss_mb"] = PeakResidentMb();
  }
  stonewatch::test::ResetGame();
}
BENCHMARK(BM_HeaviestWaveDrawn)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
