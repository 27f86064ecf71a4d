// The day-gift popups over the settled home screen of a returning player, on the game's own content.
// The CPU time of:
// - "ThirtyDayGiftWindow": the thirty-day window shown by the home scene's popup host (the gifts read
//   from "DailyGift" and the thirty cells filled, today's waiting), with the frame after it; closed
//   again between openings, untimed;
// - "SevenDayGiftPopup": the seven-day popup shown by the app-wide controller (its cells set and the
//   row scrolled to the day's cell), with the frame after it.

#include <benchmark/benchmark.h>

#include <functional>
#include <string>

#include "BattleBench.h"
#include "engine/core/GameObject.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/test/TestHost.h"
#include "game/data/GameDataManager.h"
#include "game/data/PlayerManager.h"
#include "game/data/database/PlayerDataModel.h"
#include "game/live/DailyGiftScreens.h"
#include "game/shell/app/MainController.h"
#include "game/shell/popups/GamePopupController.h"
#include "support/FreshHome.h"
#include "support/GameReset.h"

namespace {

void Measure(benchmark::State& state, const std::function<engine::GameObject*()>& show) {
  stonewatch::bench::PrepareGame();
  {
    engine::TestHost host;
    stonewatch::bench::PrepareScreens(host);
    game::data::GameDataManager::GetInstance();
    stonewatch::test::OpenFreshHome(host);
    game::data::PlayerDataModel& player = *game::data::PlayerManager::GetInstance()->_playerdata;
    player.loginDay = 12;
    player.gift7day = 3;
    engine::PlayerPrefs::SetInt("DailyGiftLogin", 1);
    engine::PlayerPrefs::SetInt("Gift7DayLogin", 1);
    for (auto _ : state) {
      engine::GameObject* shown = show();
      host.Step();
      state.PauseTiming();
      if (!shown || !shown->activeSelf()) state.SkipWithError("the popup is not shown");
      if (shown) shown->SetActive(false);
      // Past the popup host's lock after an opening.
      host.Advance(1.1);
      state.ResumeTiming();
    }
  }
  stonewatch::test::ResetGame();
}

void BM_ThirtyDayGiftWindow(benchmark::State& state) {
  Measure(state, [] {
    game::shell::GamePopupController* popups = game::shell::GamePopupController::GetInstance();
    popups->popupDailyGiftTemplate = game::live::DailyGiftScreens::kTemplate;
    popups->ShowPopupDailyGift();
    return popups->popupDailyGift.Get();
  });
}
BENCHMARK(BM_ThirtyDayGiftWindow)->Unit(benchmark::kMicrosecond)->Iterations(100);

void BM_SevenDayGiftPopup(benchmark::State& state) {
  Measure(state, [] {
    game::shell::MainController* app = game::shell::MainController::GetInstance();
    app->ShowPopup7DayGift();
    return app->PopupEntry(8);
  });
}
BENCHMARK(BM_SevenDayGiftPopup)->Unit(benchmark::kMicrosecond)->Iterations(100);

}  // namespace

BENCHMARK_MAIN();
