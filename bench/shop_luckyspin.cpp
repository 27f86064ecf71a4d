// The lucky-spin popups over the settled home screen of a returning player, on the game's own content.
// The CPU time of:
// - "LuckySpinPopup": the normal wheel's popup shown (its prizes drawn, the allowance checked), with the
//   frame after it; hidden again between openings, untimed;
// - "LuckySpinGoldPopup": the golden wheel's popup shown, with the frame after it.

#include <benchmark/benchmark.h>

#include <functional>
#include <string>

#include "BattleBench.h"
#include "engine/core/GameObject.h"
#include "engine/test/TestHost.h"
#include "game/data/GameDataManager.h"
#include "game/data/records/GameTextAssets.h"
#include "game/shell/app/MainController.h"
#include "support/FreshHome.h"
#include "support/GameReset.h"

namespace {

using game::shell::MainController;

void Measure(benchmark::State& state, const std::string& popup,
             const std::function<void(MainController&)>& show) {
  stonewatch::bench::PrepareGame();
  {
    engine::TestHost host;
    engine::GameObject* holder = engine::GameObject::Create(game::data::GameTextAssets::kTemplateName);
    holder->AddComponent<game::data::GameTextAssets>()->LoadFromResources();
    host.Step();
    game::data::GameDataManager::GetInstance();
    stonewatch::test::PrepareHome(host);
    stonewatch::test::OpenFreshHome(host);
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

void BM_LuckySpinPopup(benchmark::State& state) {
  Measure(state, "PopupLuckySpin", [](MainController& app) { app.ShowPopupLuckySpin(); });
}
BENCHMARK(BM_LuckySpinPopup)->Unit(benchmark::kMicrosecond)->Iterations(100);

void BM_LuckySpinGoldPopup(benchmark::State& state) {
  Measure(state, "PopupLuckySpinGold", [](MainController& app) { app.ShowPopupLuckySpinGold(); });
}
BENCHMARK(BM_LuckySpinGoldPopup)->Unit(benchmark::kMicrosecond)->Iterations(100);

}  // namespace

BENCHMARK_MAIN();
