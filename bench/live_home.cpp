// The live features' popups over the settled home screen of a returning player, on the game's own
// content. The CPU time of:
// - "OfflineCoinPopup": the offline-earnings popup shown and filled with a rate and minutes, with the
//   frame after it;
// - "NotificationMoneyPopup": the push-gift popup shown, its three amounts read, with the frame after;
// - "StarBonusPopup": the star-chest popup shown (the star total read, the chest's goods filled), with
//   the frame after it.
// Each is hidden again between openings, untimed; the first opening makes the popup.

#include <benchmark/benchmark.h>

#include <functional>

#include "BattleBench.h"
#include "engine/core/GameObject.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/test/TestHost.h"
#include "game/data/GameDataManager.h"
#include "game/data/PlayerManager.h"
#include "game/shell/app/MainController.h"
#include "game/shell/popups/GamePopupController.h"
#include "support/FreshHome.h"
#include "support/GameReset.h"

namespace {

using game::shell::GamePopupController;
using game::shell::MainController;

// `show` opens the popup and returns it; `hide` puts it away again, untimed.
void Measure(benchmark::State& state, const std::function<engine::GameObject*()>& show,
             const std::function<void(engine::GameObject&)>& hide) {
  stonewatch::bench::PrepareGame();
  {
    engine::TestHost host;
    stonewatch::bench::PrepareScreens(host);
    game::data::GameDataManager::GetInstance();
    stonewatch::test::OpenFreshHome(host);
    game::data::PlayerManager::GetInstance()->_playerdata->starBonus = 1;
    engine::PlayerPrefs::SetInt("CoinBonusFromPushMsg", 50000);
    engine::PlayerPrefs::SetInt("GemsBonusFromPushMsg", 50);
    engine::PlayerPrefs::SetInt("StaminasBonusFromPushMsg", 10);
    for (auto _ : state) {
      engine::GameObject* shown = show();
      host.Step();
      state.PauseTiming();
      if (!shown || !shown->activeSelf()) state.SkipWithError("the popup is not shown");
      if (shown) hide(*shown);
      host.Step();
      state.ResumeTiming();
    }
  }
  stonewatch::test::ResetGame();
}

void HideOnly(engine::GameObject& popup) { popup.SetActive(false); }

void BM_OfflineCoinPopup(benchmark::State& state) {
  Measure(
      state,
      [] {
        GamePopupController* popups = GamePopupController::GetInstance();
        popups->ShowPoppupOfflieConInfo(37, 120);
        return popups->popupOfflineCoinInfo.Get();
      },
      HideOnly);
}
BENCHMARK(BM_OfflineCoinPopup)->Unit(benchmark::kMicrosecond)->Iterations(100);

void BM_NotificationMoneyPopup(benchmark::State& state) {
  Measure(
      state,
      [] {
        MainController::GetInstance()->ShowPopupNotificationMoneyPush();
        return MainController::GetInstance()->PopupEntry(10);
      },
      HideOnly);
}
BENCHMARK(BM_NotificationMoneyPopup)->Unit(benchmark::kMicrosecond)->Iterations(100);

void BM_StarBonusPopup(benchmark::State& state) {
  Measure(
      state,
      [] {
        GamePopupController* popups = GamePopupController::GetInstance();
        popups->ShowPopupStarBonus();
        return popups->popupStarBonus.Get();
      },
      [](engine::GameObject& popup) {
        // Closed at once, the host's opening lock and filter lifted, as a second later.
        popup.SetActive(false);
        GamePopupController* popups = GamePopupController::GetInstance();
        popups->StopAllRoutines();
        popups->isOpen = false;
        popups->HideBlackFilter();
      });
}
BENCHMARK(BM_StarBonusPopup)->Unit(benchmark::kMicrosecond)->Iterations(100);

}  // namespace

BENCHMARK_MAIN();
