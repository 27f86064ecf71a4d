// The profile popup over the settled home screen of a returning player, on the game's own content.
// The CPU time of:
// - "ProfileFirstOpen": the app-wide controller making the popup from its template (the card with its
//   account question, the statistics panel) and showing it, with the frame after it; the made popup is
//   removed between openings, untimed;
// - "ProfileOpen": the made popup shown again (the card and the statistics read the rows again), with
//   the frame after it; hidden between openings, untimed.

#include <benchmark/benchmark.h>

#include "BattleBench.h"
#include "engine/core/GameObject.h"
#include "engine/test/TestHost.h"
#include "game/data/GameDataManager.h"
#include "game/live/ProfileScreens.h"
#include "game/online/OnlineServices.h"
#include "game/shell/app/MainController.h"
#include "support/FreshHome.h"
#include "support/GameReset.h"

namespace {

using game::shell::MainController;

// The profile's entry in the app-wide controller's popup table, counted from 0.
constexpr size_t kProfileEntry = 17;

void Measure(benchmark::State& state, bool firstOpening) {
  stonewatch::bench::PrepareGame();
  {
    engine::TestHost host;
    stonewatch::bench::PrepareScreens(host);
    game::data::GameDataManager::GetInstance();
    stonewatch::test::OpenFreshHome(host);
    game::online::OnlineServices::Make();
    host.Step();
    MainController& app = *MainController::GetInstance();
    if (MainController::kPopupTemplates[kProfileEntry] != game::live::ProfileScreens::kPopupProfile)
      state.SkipWithError("the popup table has moved the profile");
    for (auto _ : state) {
      app.ShowPopupProfile();
      host.Step();
      state.PauseTiming();
      engine::GameObject* shown = app.popupByIDs[kProfileEntry].Get();
      if (!shown || !shown->activeSelf()) state.SkipWithError("the profile popup is not shown");
      host.Advance(0.6);
      if (shown) {
        shown->SetActive(false);
        if (firstOpening) {
          engine::Destroy(shown);
          app.popupByIDs[kProfileEntry] = nullptr;
        }
      }
      host.Step();
      state.ResumeTiming();
    }
  }
  stonewatch::test::ResetGame();
}

void BM_ProfileFirstOpen(benchmark::State& state) { Measure(state, true); }
BENCHMARK(BM_ProfileFirstOpen)->Unit(benchmark::kMicrosecond)->Iterations(50);

void BM_ProfileOpen(benchmark::State& state) { Measure(state, false); }
BENCHMARK(BM_ProfileOpen)->Unit(benchmark::kMicrosecond)->Iterations(100);

}  // namespace

BENCHMARK_MAIN();
