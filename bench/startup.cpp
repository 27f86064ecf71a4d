// Start-up: the launch scene's loading routine from the scene's start to its routing, on the built
// content, with its pauses taken away. The host's frames are a quarter second long, so each pause of
// the routine (and of the content routine it waits for) passes in one or two idle frames and what is
// measured is the start-up's own work: the art's index, the settings, the content holder, the app-wide
// controller and its popups, the picture registry, the content tables and player model, the database,
// the rows, stage progress, castle, daily events, the daily-login reset and the sale-off offer.
//
// "FreshInstall": a new data folder each run, so the packaged database is copied out and a new player
// is made (the run ends when the routine sends the player to the tutorial). "ReturningPlayer": the
// data folder of an earlier run with a player who has finished the tutorial (the run ends when the
// start button becomes clickable). The figure to read is the CPU time per iteration.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/GameRegistration.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/io/AppData.h"
#include "engine/io/Resources.h"
#include "engine/render/ArtLibrary.h"
#include "engine/test/TestHost.h"
#include "engine/ui/Button.h"
#include "game/data/GameDataManager.h"
#include "game/data/PlayerManager.h"
#include "game/data/PlayerModel.h"
#include "game/shell/app/MainController.h"
#include "game/shell/app/SplashController.h"
#include "platform/AnalyticsDouble.h"
#include "support/GameReset.h"
#include "support/TempDir.h"

namespace {

using game::shell::SplashController;

constexpr double kQuarterSecond = 0.25;
// Far more frames than the routine needs; a run that needs them all did not finish.
constexpr int kMaxFrames = 200;

engine::TestHost::Options QuarterSecondFrames() {
  engine::TestHost::Options options;
  options.step = kQuarterSecond;
  return options;
}

void Prepare() {
  stonewatch::test::ResetGame();
  engine::Resources::SetRoot({});  // the built assets (or STONEWATCH_ASSETS_DIR)
  // Events are kept in memory rather than appended to a file on every run.
  platform::Analytics::Set(std::make_unique<platform::AnalyticsDouble>());
  app::GameRegistration::RegisterAll();
}

bool Routed(engine::TestHost& host) {
  if (game::shell::MainController::Exists() && game::shell::MainController::GetInstance()->IsSwitchingScene())
    return true;
  engine::GameObject* canvas = host.Find("Canvas");
  auto* splash = canvas ? canvas->GetComponent<SplashController>() : nullptr;
  return splash && splash->_btnStart && splash->_btnStart->interactable;
}

// Runs the launch scene until it has routed the player; false when it never did.
bool StartUp(engine::TestHost& host) {
  // The launch reads the art's index first, as the game's main does before its first scene.
  engine::ArtLibrary::Clear();
  engine::ArtLibrary::LoadFolder((engine::Resources::Root() / "art").string());
  host.LoadScene(SplashController::kSceneName);
  for (int frame = 0; frame < kMaxFrames; ++frame) {
    host.Step();
    if (Routed(host)) return true;
  }
  return false;
}

void BM_StartUpFreshInstall(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    Prepare();
    {
      auto host = std::make_unique<engine::TestHost>(QuarterSecondFrames());
      state.ResumeTiming();
      if (!StartUp(*host)) state.SkipWithError("the start-up never routed the player");
      state.PauseTiming();
    }
    stonewatch::test::ResetGame();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_StartUpFreshInstall)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_StartUpReturningPlayer(benchmark::State& state) {
  const std::filesystem::path folder = stonewatch::test::MakeTempDir("stonewatch-bench-startup");
  {
    // One first launch makes the player; finishing the tutorial makes them a returning one.
    Prepare();
    engine::TestHost host(QuarterSecondFrames());
    engine::AppData::SetPath(folder);
    if (!StartUp(host)) state.SkipWithError("the first start-up never routed the player");
    game::data::GameDataManager::GetInstance()->playerData->_playerdata->Tutorial = 9;
    game::data::PlayerManager::GetInstance()->SavePlayerData();
    host.Step();
  }
  for (auto _ : state) {
    state.PauseTiming();
    Prepare();
    {
      auto host = std::make_unique<engine::TestHost>(QuarterSecondFrames());
      engine::AppData::SetPath(folder);
      state.ResumeTiming();
      if (!StartUp(*host)) state.SkipWithError("the start-up never offered the start button");
      state.PauseTiming();
    }
    stonewatch::test::ResetGame();
    state.ResumeTiming();
  }
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
}
BENCHMARK(BM_StartUpReturningPlayer)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
