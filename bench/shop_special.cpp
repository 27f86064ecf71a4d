// The shop's special offers on the settled home screen of a returning player, with the game's own
// content. The CPU time of "SpecialOffers": the shop tab's special-offer section switched on with no
// draw saved, so it makes a fresh draw, fills its cells and saves the row, and the frame after it;
// switched off again and the draw forgotten between openings, untimed.

#include <benchmark/benchmark.h>

#include "BattleBench.h"
#include "engine/core/GameObject.h"
#include "engine/test/TestHost.h"
#include "game/shop/GemPackKinds.h"
#include "game/shop/SpecialOfferController.h"
#include "game/shop/SpecialOfferManager.h"
#include "support/FreshHome.h"
#include "support/GameReset.h"

namespace {

constexpr const char* kShopTab = "/Canvas/Panels/ShopTab";
constexpr const char* kSection = "/Canvas/Panels/ShopTab/Scroll/Viewport/Content/SpecialOffers";

void BM_SpecialOffers(benchmark::State& state) {
  stonewatch::bench::PrepareGame();
  {
    engine::TestHost host;
    stonewatch::bench::PrepareScreens(host);
    game::shop::RegisterGemPackKinds();
    stonewatch::test::OpenFreshHome(host);
    host.Step(60);
    host.Get(kShopTab)->SetActive(true);
    host.Step();
    engine::GameObject* section = host.Get(kSection);
    section->SetActive(false);
    host.Step();
    game::shop::SpecialOfferManager* offers = game::shop::SpecialOfferManager::GetInstance();
    for (auto _ : state) {
      section->SetActive(true);
      host.Step();
      state.PauseTiming();
      if (offers->specialOfferDBModel->listItem.empty()) state.SkipWithError("no draw was made");
      section->SetActive(false);
      offers->specialOfferDBModel->timeCreate.clear();
      offers->specialOfferDBModel->listItem.clear();
      host.Step();
      state.ResumeTiming();
    }
  }
  stonewatch::test::ResetGame();
}
BENCHMARK(BM_SpecialOffers)->Unit(benchmark::kMicrosecond)->Iterations(100);

}  // namespace

BENCHMARK_MAIN();
