// The shop tab's pack pieces on the settled home screen of a returning player, with the game's own
// content and the purchase layer on the local sandbox store. The CPU time of:
// - "FeatureBox": the featured box switched on (both panels filled, both badges' period checks and
//   countdowns started), with the frame after it; switched off again between openings, untimed;
// - "PackList": the rotating pack list switched on (its period check, its cell's prices and contents),
//   with the frame after it; switched off again between openings, untimed.

#include <benchmark/benchmark.h>

#include <string>

#include "BattleBench.h"
#include "engine/core/GameObject.h"
#include "engine/test/TestHost.h"
#include "game/data/assets/PlaceholderArt.h"
#include "game/data/records/GameTextAssets.h"
#include "game/shop/GemPackKinds.h"
#include "game/shop/ListBonusPackUI.h"
#include "game/shop/ShopFeatureBoxUI.h"
#include "support/FreshHome.h"
#include "support/GameReset.h"

namespace {

constexpr const char* kShopTab = "/Canvas/Panels/ShopTab";
const std::string kContent = std::string(kShopTab) + "/Scroll/Viewport/Content";

void OpenShopTab(engine::TestHost& host) {
  engine::GameObject* holder = engine::GameObject::Create(game::data::GameTextAssets::kTemplateName);
  holder->AddComponent<game::data::GameTextAssets>()->LoadFromResources();
  host.Step();
  game::data::PlaceholderArt::RegisterTemplates();
  engine::Instantiate(game::data::PlaceholderArt::kGamePrefabsTemplate);
  game::shop::RegisterGemPackKinds();
  stonewatch::test::PrepareHome(host);
  stonewatch::test::OpenFreshHome(host);
  host.Step(60);
  host.Click("/Canvas/Tabbar/Buttons/Tab0");
  host.Step(60);
}

// Switches the section at `path` on and off, timing the switch on and its frame.
template <class Section>
void Reopen(benchmark::State& state, const std::string& path) {
  stonewatch::bench::PrepareGame();
  {
    engine::TestHost host;
    OpenShopTab(host);
    engine::GameObject* section = host.Find(path);
    if (!section || !section->GetComponent<Section>()) {
      state.SkipWithError(("no " + path).c_str());
      return;
    }
    for (auto _ : state) {
      section->SetActive(true);
      host.Step();
      state.PauseTiming();
      section->SetActive(false);
      host.Step();
      state.ResumeTiming();
    }
  }
  stonewatch::test::ResetGame();
}

void BM_FeatureBox(benchmark::State& state) {
  Reopen<game::shop::ShopFeatureBoxUI>(state, kContent + "/FeatureBox");
}
BENCHMARK(BM_FeatureBox)->Unit(benchmark::kMicrosecond)->Iterations(100);

void BM_PackList(benchmark::State& state) {
  Reopen<game::shop::ListBonusPackUI>(state, kContent + "/PackList");
}
BENCHMARK(BM_PackList)->Unit(benchmark::kMicrosecond)->Iterations(100);

}  // namespace

BENCHMARK_MAIN();
