// The events popup over the settled home screen of a returning player, on the game's own content with
// a day's events drawn by the manager (its events button made them when the home screen started).
// The CPU time of:
// - "EventsPopup": the popup shown again (every tab filled, its cells written), with the frame after
//   it; hidden again between openings, untimed;
// - "EventsPopupMade": the popup made from its template on first use and shown, with the frame after
//   it; destroyed again between openings, untimed.

#include <benchmark/benchmark.h>

#include "BattleBench.h"
#include "engine/core/GameObject.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/test/TestHost.h"
#include "game/data/GameDataManager.h"
#include "game/live/DailyEventManager.h"
#include "game/online/RemoteSettingSaveGame.h"
#include "game/services/PlayerPreferDefined.h"
#include "game/shell/app/MainController.h"
#include "support/FreshHome.h"
#include "support/GameReset.h"

namespace {

using game::shell::MainController;

constexpr const char* kPopup = "MainController/PopupEvent";

void Measure(benchmark::State& state, bool remake) {
  stonewatch::bench::PrepareGame();
  {
    engine::TestHost host;
    stonewatch::bench::PrepareScreens(host);
    game::data::GameDataManager::GetInstance();
    // The events button shows with its remote setting; a new day, which the button draws as it starts.
    game::online::RemoteSettingSaveGame::GetInstance();
    host.Step();
    game::online::RemoteSettingSaveGame::GetInstance()->showEvent = true;
    engine::PlayerPrefs::SetInt(game::services::PlayerPreferDefined::DailyEvent, 1);
    stonewatch::test::OpenFreshHome(host);
    if (game::live::DailyEventManager::GetInstance()->listDailyEventModel.empty())
      state.SkipWithError("no events were drawn");
    MainController& app = *MainController::GetInstance();
    app.ShowPopupEvent();
    host.Advance(1.0);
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
      app.ShowPopupEvent();
      host.Step();
      state.PauseTiming();
      shown = host.Find(kPopup);
      if (!shown || !shown->activeSelf()) state.SkipWithError("the popup is not shown");
      state.ResumeTiming();
    }
  }
  stonewatch::test::ResetGame();
}

void BM_EventsPopup(benchmark::State& state) { Measure(state, false); }
BENCHMARK(BM_EventsPopup)->Unit(benchmark::kMicrosecond)->Iterations(100);

void BM_EventsPopupMade(benchmark::State& state) { Measure(state, true); }
BENCHMARK(BM_EventsPopupMade)->Unit(benchmark::kMicrosecond)->Iterations(100);

}  // namespace

BENCHMARK_MAIN();
