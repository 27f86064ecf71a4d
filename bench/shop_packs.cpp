// The pack popups on the settled home screen of a returning player, with the game's own content and
// the purchase layer on the local sandbox store. The CPU time of each popup opened as the game opens
// it, and the frame after it; closed again between openings, untimed:
// - "PackRecord": the pack popup on a catalogue record (a bonus pack with coins, gems and two items);
// - "StarterPack": the starter pack popup;
// - "Rotation": the bonus-pack rotation popup, paging the bonus packs;
// - "OfferById": the post-battle offer popup on a sale-off id, paging the sale-off packs.

#include <benchmark/benchmark.h>

#include <functional>

#include "BattleBench.h"
#include "engine/core/GameObject.h"
#include "engine/test/TestHost.h"
#include "game/data/assets/PlaceholderArt.h"
#include "game/data/records/GameTextAssets.h"
#include "game/shell/app/MainController.h"
#include "game/shop/ListIAPManager.h"
#include "game/shop/PopupBonusPackUI.h"
#include "support/FreshHome.h"
#include "support/GameReset.h"

namespace {

using game::shell::MainController;
using game::shop::PopupBonusPackUI;

void OpenHome(engine::TestHost& host) {
  stonewatch::bench::PrepareScreens(host);
  stonewatch::test::OpenFreshHome(host);
  host.Step(60);
}

void Measure(benchmark::State& state, const char* popupName,
             const std::function<void(MainController&)>& open) {
  stonewatch::bench::PrepareGame();
  {
    engine::TestHost host;
    OpenHome(host);
    MainController* app = MainController::GetInstance();
    for (auto _ : state) {
      open(*app);
      host.Step();
      state.PauseTiming();
      engine::GameObject* popup = host.Find(std::string("MainController/") + popupName);
      if (!popup || !popup->activeSelf()) state.SkipWithError("the pack popup is not shown");
      if (popup) popup->SetActive(false);
      host.Step();
      state.ResumeTiming();
    }
  }
  stonewatch::test::ResetGame();
}

void BM_PackRecord(benchmark::State& state) {
  Measure(state, PopupBonusPackUI::kPopupBonusPack, [](MainController& app) {
    app.ShowPopupBonusPack(game::shop::ListIAPManager::GetInstance()->GetInAppModelWithPackID(31));
  });
}
BENCHMARK(BM_PackRecord)->Unit(benchmark::kMicrosecond)->Iterations(100);

void BM_StarterPack(benchmark::State& state) {
  Measure(state, PopupBonusPackUI::kPopupBonusStartPack,
          [](MainController& app) { app.ShowPopupBonusStartPack(); });
}
BENCHMARK(BM_StarterPack)->Unit(benchmark::kMicrosecond)->Iterations(100);

void BM_Rotation(benchmark::State& state) {
  Measure(state, PopupBonusPackUI::kPopupBonusSpecialPack,
          [](MainController& app) { app.ShowPopupBonusSpecialPack(); });
}
BENCHMARK(BM_Rotation)->Unit(benchmark::kMicrosecond)->Iterations(100);

void BM_OfferById(benchmark::State& state) {
  Measure(state, PopupBonusPackUI::kPopupBonusIAPPack,
          [](MainController& app) { app.ShowPopupBonusIAPPack(305); });
}
BENCHMARK(BM_OfferById)->Unit(benchmark::kMicrosecond)->Iterations(100);

}  // namespace

BENCHMARK_MAIN();
