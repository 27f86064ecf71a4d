// The loot-box shop on the settled home screen of a returning player, with the game's own content.
// The CPU time of:
// - "LootBoxSection": the shop tab's loot-box section switched on, with the frame that draws its cells
//   (prices, free boxes); switched off again between openings, untimed;
// - "PopupOnBox": the scene host's loot-box popup opened on a box with nothing opened, and the frame
//   after it; closed again and the host's lock let pass between openings, untimed;
// - "TenBoxOpening": a ten-box opening bought in the popup (the price, ten rolls and their grants
//   saved in one transaction) and the frame after it; the gems given and the popup closed between
//   openings, untimed.

#include <benchmark/benchmark.h>

#include <memory>

#include "BattleBench.h"
#include "engine/core/GameObject.h"
#include "engine/test/TestHost.h"
#include "game/data/PlayerManager.h"
#include "game/data/assets/PlaceholderArt.h"
#include "game/data/database/PlayerDataModel.h"
#include "game/data/records/GameTextAssets.h"
#include "game/shell/popups/GamePopupController.h"
#include "game/shop/GemPackKinds.h"
#include "game/shop/LootBoxItemUI.h"
#include "game/shop/LootBoxManager.h"
#include "game/shop/PopupLootBoxInfo.h"
#include "game/shop/ShopLootBoxController.h"
#include "support/FreshHome.h"
#include "support/GameReset.h"

namespace {

constexpr const char* kShopTab = "/Canvas/Panels/ShopTab";
constexpr const char* kSection = "/Canvas/Panels/ShopTab/Scroll/Viewport/Content/LootBoxes";
// A box sold for gems.
constexpr int kGemBox = 2;

void OpenHome(engine::TestHost& host) {
  stonewatch::bench::PrepareScreens(host);
  game::shop::RegisterGemPackKinds();
  stonewatch::test::OpenFreshHome(host);
  host.Step(60);
}

/// Closes the host's popup and lets its lock pass.
void CloseAndWait(engine::TestHost& host) {
  game::shell::GamePopupController* popups = game::shell::GamePopupController::GetInstance();
  if (engine::GameObject* popup = popups->popupLootBoxInfo.Get()) popup->SetActive(false);
  host.Advance(game::shell::GamePopupController::kOpenLock + 0.1);
}

void BM_LootBoxSection(benchmark::State& state) {
  stonewatch::bench::PrepareGame();
  {
    engine::TestHost host;
    OpenHome(host);
    host.Get(kShopTab)->SetActive(true);
    host.Step();
    engine::GameObject* section = host.Get(kSection);
    for (auto _ : state) {
      section->SetActive(true);
      host.Step();
      state.PauseTiming();
      if (!section->GetComponent<game::shop::ShopLootBoxController>()
               ->listLootboxItemUI.front()
               ->treasureModel)
        state.SkipWithError("the cells are not filled");
      section->SetActive(false);
      host.Step();
      state.ResumeTiming();
    }
  }
  stonewatch::test::ResetGame();
}
BENCHMARK(BM_LootBoxSection)->Unit(benchmark::kMicrosecond)->Iterations(100);

void BM_PopupOnBox(benchmark::State& state) {
  stonewatch::bench::PrepareGame();
  {
    engine::TestHost host;
    OpenHome(host);
    game::shell::GamePopupController* popups = game::shell::GamePopupController::GetInstance();
    const auto box = game::shop::LootBoxManager::GetInstance()->GetTreaSureModelWithID(kGemBox);
    for (auto _ : state) {
      popups->ShowPopupLootBoxInfo(box, 0, false);
      host.Step();
      state.PauseTiming();
      if (!popups->popupLootBoxInfo || !popups->popupLootBoxInfo->activeSelf())
        state.SkipWithError("no loot-box popup");
      CloseAndWait(host);
      state.ResumeTiming();
    }
  }
  stonewatch::test::ResetGame();
}
BENCHMARK(BM_PopupOnBox)->Unit(benchmark::kMicrosecond)->Iterations(100);

void BM_TenBoxOpening(benchmark::State& state) {
  stonewatch::bench::PrepareGame();
  {
    engine::TestHost host;
    OpenHome(host);
    game::shell::GamePopupController* popups = game::shell::GamePopupController::GetInstance();
    const auto box = game::shop::LootBoxManager::GetInstance()->GetTreaSureModelWithID(kGemBox);
    game::data::PlayerDataModel& player = *game::data::PlayerManager::GetInstance()->_playerdata;
    for (auto _ : state) {
      state.PauseTiming();
      player.diamond = box->x10Gem;
      state.ResumeTiming();
      popups->ShowPopupLootBoxInfo(box, 10, false);
      host.Step();
      state.PauseTiming();
      if (player.diamond != 0) state.SkipWithError("the ten boxes were not bought");
      CloseAndWait(host);
      state.ResumeTiming();
    }
  }
  stonewatch::test::ResetGame();
}
BENCHMARK(BM_TenBoxOpening)->Unit(benchmark::kMicrosecond)->Iterations(50);

}  // namespace

BENCHMARK_MAIN();
