// The login calendar over the settled home screen of a returning player, on the game's own content.
// The CPU time of:
// - "LoginCalendarFirstOpen": the home scene's popup host making the calendar from its template and
//   showing it (today's week worked out, the seven days, the ally's figure), with the frame after it;
//   the made window is removed between openings, untimed;
// - "LoginCalendarOpen": the made calendar shown again, with the frame after it; hidden between
//   openings, untimed, past the host's lock.

#include <benchmark/benchmark.h>

#include "BattleBench.h"
#include "engine/core/GameObject.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/test/TestHost.h"
#include "game/data/GameDataManager.h"
#include "game/data/PlayerManager.h"
#include "game/data/assets/SkeletonContent.h"
#include "game/data/database/PlayerDataModel.h"
#include "game/shell/popups/GamePopupController.h"
#include "support/FreshHome.h"
#include "support/GameReset.h"

namespace {

using game::shell::GamePopupController;

void Measure(benchmark::State& state, bool firstOpening) {
  stonewatch::bench::PrepareGame();
  {
    engine::TestHost host;
    stonewatch::bench::PrepareScreens(host);
    game::data::SkeletonContent::Register("Skeletons/Allies");
    game::data::GameDataManager::GetInstance();
    stonewatch::test::OpenFreshHome(host);
    // Day 7 of week 1, waiting: the ally's figure is built on the way.
    game::data::PlayerManager::GetInstance()->_playerdata->loginDay = 7;
    engine::PlayerPrefs::SetInt("DailyGiftLogin", 1);
    GamePopupController& popups = *GamePopupController::GetInstance();
    for (auto _ : state) {
      popups.ShowPopupDailyGift();
      host.Step();
      state.PauseTiming();
      engine::GameObject* shown = popups.popupDailyGift.Get();
      if (!shown || !shown->activeSelf()) state.SkipWithError("the calendar is not shown");
      host.Advance(GamePopupController::kOpenLock + 0.1);
      if (shown) {
        shown->SetActive(false);
        if (firstOpening) {
          engine::Destroy(shown);
          popups.popupDailyGift = nullptr;
        }
      }
      host.Step();
      state.ResumeTiming();
    }
  }
  stonewatch::test::ResetGame();
}

void BM_LoginCalendarFirstOpen(benchmark::State& state) { Measure(state, true); }
BENCHMARK(BM_LoginCalendarFirstOpen)->Unit(benchmark::kMicrosecond)->Iterations(50);

void BM_LoginCalendarOpen(benchmark::State& state) { Measure(state, false); }
BENCHMARK(BM_LoginCalendarOpen)->Unit(benchmark::kMicrosecond)->Iterations(100);

}  // namespace

BENCHMARK_MAIN();
