// The shop's screens on the settled home screen of a returning player, with the game's own content and
// the purchase layer on the local sandbox store. The CPU time of:
// - "ShopTab": the home screen's shop panel switched on, with the frame that starts it (its gem rows
//   filled from the tariffs); switched off again between openings, untimed;
// - "GemPopup": the gem popup opened as the currency bar's "+" opens it, and the frame after it; closed
//   again between openings, untimed;
// - "ClaimPopup": the claim popup filled with a four-goods pack and shown, and the frame after it;
//   filled before with a one-good pack, untimed, so every opening lays out three more cells.

#include <benchmark/benchmark.h>

#include <memory>

#include "BattleBench.h"
#include "engine/core/GameObject.h"
#include "engine/test/TestHost.h"
#include "engine/ui/PopupRegistry.h"
#include "game/data/assets/PlaceholderArt.h"
#include "game/data/records/GameTextAssets.h"
#include "game/data/records/InAppModel.h"
#include "game/shell/app/MainController.h"
#include "game/shell/popups/PopupController.h"
#include "game/shop/GemPackKinds.h"
#include "game/shop/ListIAPManager.h"
#include "game/shop/MoneyController.h"
#include "game/shop/PopupClaimIAPUI.h"
#include "support/FreshHome.h"
#include "support/GameReset.h"

namespace {

constexpr const char* kShopTab = "/Canvas/Panels/ShopTab";
// Catalogue packs with four goods and with one.
constexpr int kFourGoods = 21;
constexpr int kOneGood = 30;

void OpenHome(engine::TestHost& host) {
  engine::GameObject* holder = engine::GameObject::Create(game::data::GameTextAssets::kTemplateName);
  holder->AddComponent<game::data::GameTextAssets>()->LoadFromResources();
  host.Step();
  game::data::PlaceholderArt::RegisterTemplates();
  engine::Instantiate(game::data::PlaceholderArt::kGamePrefabsTemplate);
  game::shop::RegisterGemPackKinds();
  stonewatch::test::PrepareHome(host);
  stonewatch::test::OpenFreshHome(host);
  host.Step(60);
}

void BM_ShopTab(benchmark::State& state) {
  stonewatch::bench::PrepareGame();
  {
    engine::TestHost host;
    OpenHome(host);
    engine::GameObject* tab = host.Get(kShopTab);
    for (auto _ : state) {
      tab->SetActive(true);
      host.Step();
      state.PauseTiming();
      auto* gems = tab->GetComponentInChildren<game::shop::MoneyController>();
      if (!gems || gems->listITemIap.front()->ProductID.empty())
        state.SkipWithError("the gem rows are not filled");
      tab->SetActive(false);
      host.Step();
      state.ResumeTiming();
    }
  }
  stonewatch::test::ResetGame();
}
BENCHMARK(BM_ShopTab)->Unit(benchmark::kMicrosecond)->Iterations(100);

void BM_GemPopup(benchmark::State& state) {
  stonewatch::bench::PrepareGame();
  {
    engine::TestHost host;
    OpenHome(host);
    game::shell::MainController* app = game::shell::MainController::GetInstance();
    for (auto _ : state) {
      app->ShowPopupMoney();
      host.Step();
      state.PauseTiming();
      if (!app->popupMoney || !app->popupMoney->activeSelf()) state.SkipWithError("no gem popup");
      app->popupMoney->SetActive(false);
      host.Step();
      state.ResumeTiming();
    }
  }
  stonewatch::test::ResetGame();
}
BENCHMARK(BM_GemPopup)->Unit(benchmark::kMicrosecond)->Iterations(100);

void BM_ClaimPopup(benchmark::State& state) {
  stonewatch::bench::PrepareGame();
  {
    engine::TestHost host;
    OpenHome(host);
    game::shell::MainController* app = game::shell::MainController::GetInstance();
    engine::GameObject* popup =
        engine::ui::PopupRegistry::Open(game::shop::PopupClaimIAPUI::kTemplateName, app->transform());
    auto* claim = popup->GetComponent<game::shop::PopupClaimIAPUI>();
    const auto* catalogue = game::shop::ListIAPManager::GetInstance();
    const auto four = catalogue->GetInAppModelWithPackID(kFourGoods);
    const auto one = catalogue->GetInAppModelWithPackID(kOneGood);
    for (auto _ : state) {
      state.PauseTiming();
      popup->SetActive(false);
      claim->ShowBonusPack(one);
      host.Step();
      state.ResumeTiming();
      claim->ShowBonusPack(four);
      popup->GetComponent<game::shell::PopupController>()->ShowPopup();
      host.Step();
    }
  }
  stonewatch::test::ResetGame();
}
BENCHMARK(BM_ClaimPopup)->Unit(benchmark::kMicrosecond)->Iterations(100);

}  // namespace

BENCHMARK_MAIN();
