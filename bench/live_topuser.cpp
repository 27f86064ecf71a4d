// The leaderboard popup over the settled home screen of a returning player, on the game's own content.
// The game service's address points at a port of this machine where nothing listens, so each opening
// starts its read for real (the signed form, the web request) and the refusal arrives later, untimed.
// The CPU time of:
// - "TopUserPopup": the popup shown again (its flags, the bests checked, the shown tab's read started
//   behind the overlay), with the frame after it; hidden again between openings, untimed;
// - "TopUserPopupMade": the popup made from its template on first use (three tabs of ten rows) and
//   shown, with the frame after it; destroyed again between openings, untimed.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include "BattleBench.h"
#include "engine/core/GameObject.h"
#include "engine/net/WebRequest.h"
#include "engine/test/TestHost.h"
#include "game/data/GameDataManager.h"
#include "game/shell/app/MainController.h"
#include "support/FreshHome.h"
#include "support/GameReset.h"

namespace {

using game::shell::MainController;

constexpr const char* kPopup = "MainController/PopupTopUser";
constexpr const char* kAlert = "MainController/PopupAlert";

// Lets the read of the last opening end (refused at once) and puts the alert it raised away.
void Quiet(engine::TestHost& host) {
  host.StepUntil([] { return engine::net::PendingRequests() == 0; }, 5.0);
  host.Advance(0.5);
  if (engine::GameObject* alert = host.Find(kAlert)) alert->SetActive(false);
}

void Measure(benchmark::State& state, bool remake) {
  stonewatch::bench::PrepareGame();
  ::setenv("STONEWATCH_GAME_SERVICE", "http://127.0.0.1:9", 1);
  ::setenv("STONEWATCH_GAME_SERVICE_KEY", "BenchKey0123456789abcdefghijKL", 1);
  {
    engine::TestHost host;
    stonewatch::bench::PrepareScreens(host);
    game::data::GameDataManager::GetInstance();
    stonewatch::test::OpenFreshHome(host);
    MainController& app = *MainController::GetInstance();
    app.ShowPopupTopUser();
    Quiet(host);
    for (auto _ : state) {
      state.PauseTiming();
      engine::GameObject* shown = host.Find(kPopup);
      if (shown) {
        if (remake) {
          engine::Destroy(shown);
        } else {
          shown->SetActive(false);
        }
      }
      host.Step();
      state.ResumeTiming();
      app.ShowPopupTopUser();
      host.Step();
      state.PauseTiming();
      shown = host.Find(kPopup);
      if (!shown || !shown->activeSelf()) state.SkipWithError("the popup is not shown");
      Quiet(host);
      state.ResumeTiming();
    }
  }
  ::unsetenv("STONEWATCH_GAME_SERVICE");
  ::unsetenv("STONEWATCH_GAME_SERVICE_KEY");
  stonewatch::test::ResetGame();
}

void BM_TopUserPopup(benchmark::State& state) { Measure(state, false); }
BENCHMARK(BM_TopUserPopup)->Unit(benchmark::kMicrosecond)->Iterations(100);

void BM_TopUserPopupMade(benchmark::State& state) { Measure(state, true); }
BENCHMARK(BM_TopUserPopupMade)->Unit(benchmark::kMicrosecond)->Iterations(100);

}  // namespace

BENCHMARK_MAIN();
