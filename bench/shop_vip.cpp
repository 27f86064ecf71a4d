// The exchange and VIP popups over the settled home screen of a returning player, on the game's own
// content. The CPU time of:
// - "ExchangePopup": the currency bar's exchange popup shown, with the frame after it (its rows
//   filled for the player's zone); it is hidden again between openings, untimed;
// - "VipOffer": the VIP offer popup shown to a player without VIP, with the frame after it;
// - "VipPanel": the VIP panel shown to a VIP whose gift is taken (the countdown to midnight started),
//   with the frame after it.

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
#include "game/data/records/GameTextAssets.h"
#include "game/shell/app/MainController.h"
#include "support/FreshHome.h"
#include "support/GameReset.h"

namespace {

using game::shell::MainController;

void OpenHome(engine::TestHost& host) {
  engine::GameObject* holder = engine::GameObject::Create(game::data::GameTextAssets::kTemplateName);
  holder->AddComponent<game::data::GameTextAssets>()->LoadFromResources();
  host.Step();
  game::data::GameDataManager::GetInstance();
  stonewatch::test::PrepareHome(host);
  stonewatch::test::OpenFreshHome(host);
  game::data::PlayerDataModel& player = *game::data::PlayerManager::GetInstance()->_playerdata;
  player.zoneID = 4;
  player.diamond = 5000;
}

// Times `show` and the frame after it; `popup` names the app-wide popup it opens, hidden again untimed.
void Measure(benchmark::State& state, int vipLevel, const std::string& popup,
             const std::function<void(MainController&)>& show) {
  stonewatch::bench::PrepareGame();
  {
    engine::TestHost host;
    OpenHome(host);
    game::data::PlayerDataModel& player = *game::data::PlayerManager::GetInstance()->_playerdata;
    player.vipLevel = vipLevel;
    engine::PlayerPrefs::SetInt("VipUserDailyGift", 0);
    MainController& app = *MainController::GetInstance();
    for (auto _ : state) {
      show(app);
      host.Step();
      state.PauseTiming();
      engine::GameObject* shown = host.Find("MainController/" + popup);
      if (!shown || !shown->activeSelf()) state.SkipWithError("the popup is not shown");
      if (shown) shown->SetActive(false);
      host.Step();
      state.ResumeTiming();
    }
  }
  stonewatch::test::ResetGame();
}

void BM_ExchangePopup(benchmark::State& state) {
  Measure(state, 1, "PopupExchangeGem", [](MainController& app) { app.ShowPopupExchangeGem(); });
}
BENCHMARK(BM_ExchangePopup)->Unit(benchmark::kMicrosecond)->Iterations(100);

void BM_VipOffer(benchmark::State& state) {
  Measure(state, 1, "PopupIAPSubscribe", [](MainController& app) { app.ShowPopupSubscribe(); });
}
BENCHMARK(BM_VipOffer)->Unit(benchmark::kMicrosecond)->Iterations(100);

void BM_VipPanel(benchmark::State& state) {
  Measure(state, 2, "PopupDetailSubscribe", [](MainController& app) { app.ShowPopupDetailSubscribe(); });
}
BENCHMARK(BM_VipPanel)->Unit(benchmark::kMicrosecond)->Iterations(100);

}  // namespace

BENCHMARK_MAIN();
