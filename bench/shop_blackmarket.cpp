// The black market on the settled home screen of a returning player, with the game's own content.
// The CPU time of:
// - "BlackMarketSection": the shop tab's black-market section shown with a fresh draw (its period
//   cleared before each showing, untimed), and the frame after it; hidden again between showings;
// - "BlackMarketDetail": the detail popup of the first offer opened as its info button does, and the
//   frame after it; closed again between openings, untimed.

#include <benchmark/benchmark.h>

#include "BattleBench.h"
#include "engine/core/GameObject.h"
#include "engine/test/TestHost.h"
#include "game/data/assets/PlaceholderArt.h"
#include "game/data/records/GameTextAssets.h"
#include "game/shop/BlackMarket.h"
#include "game/shop/BlackMarketManager.h"
#include "game/shop/GemPackKinds.h"
#include "game/shop/ItemBlackMarketUI.h"
#include "support/FreshHome.h"
#include "support/GameReset.h"

namespace {

constexpr const char* kShopTab = "/Canvas/Panels/ShopTab";
constexpr const char* kSection = "/Canvas/Panels/ShopTab/Scroll/Viewport/Content/BlackMarket";

void OpenShopTab(engine::TestHost& host) {
  engine::GameObject* holder = engine::GameObject::Create(game::data::GameTextAssets::kTemplateName);
  holder->AddComponent<game::data::GameTextAssets>()->LoadFromResources();
  host.Step();
  game::data::PlaceholderArt::RegisterTemplates();
  engine::Instantiate(game::data::PlaceholderArt::kGamePrefabsTemplate);
  game::shop::RegisterGemPackKinds();
  stonewatch::test::PrepareHome(host);
  stonewatch::test::OpenFreshHome(host);
  host.Get(kShopTab)->SetActive(true);
  host.Step(60);
}

void BM_BlackMarketSection(benchmark::State& state) {
  stonewatch::bench::PrepareGame();
  {
    engine::TestHost host;
    OpenShopTab(host);
    engine::GameObject* section = host.Get(kSection);
    game::data::BlackMarketDBModel& row = *game::shop::BlackMarketManager::GetInstance()->blackmarketDBModel;
    section->SetActive(false);
    for (auto _ : state) {
      state.PauseTiming();
      row.openTime.clear();
      state.ResumeTiming();
      section->SetActive(true);
      host.Step();
      state.PauseTiming();
      if (section->GetComponent<game::shop::BlackMarket>()->listCurItem.empty())
        state.SkipWithError("nothing was drawn");
      section->SetActive(false);
      host.Step();
      state.ResumeTiming();
    }
  }
  stonewatch::test::ResetGame();
}
BENCHMARK(BM_BlackMarketSection)->Unit(benchmark::kMicrosecond)->Iterations(100);

void BM_BlackMarketDetail(benchmark::State& state) {
  stonewatch::bench::PrepareGame();
  {
    engine::TestHost host;
    OpenShopTab(host);
    auto* market = host.Get(kSection)->GetComponent<game::shop::BlackMarket>();
    game::shop::ItemBlackMarketUI* cell = market->listItemBlackMarketUI.front().Get();
    for (auto _ : state) {
      cell->ShowItemInfo();
      host.Step();
      state.PauseTiming();
      engine::GameObject* popup = cell->popupItemDetail.Get();
      if (!popup || !popup->activeSelf()) state.SkipWithError("the detail popup did not open");
      if (popup) popup->SetActive(false);
      host.Step();
      state.ResumeTiming();
    }
  }
  stonewatch::test::ResetGame();
}
BENCHMARK(BM_BlackMarketDetail)->Unit(benchmark::kMicrosecond)->Iterations(100);

}  // namespace

BENCHMARK_MAIN();
