// The ally-pack popup and the hero-pack panel over the settled home screen of a returning player, on
// the game's own content. The CPU time of:
// - "AllyPackPopup": the ally-pack popup shown (its nine packs with their texts and prices), with the
//   frame after it; it is hidden again between openings, untimed;
// - "HeroPackPanel": the heroes tab switching to a main hero the player does not own, so the hero
//   panel shows it with its pack's preview and the hero-pack panel bound to its pack, with the frame
//   after it; the owned hero is shown again between switches, untimed.

#include <benchmark/benchmark.h>

#include <string>

#include "BattleBench.h"
#include "engine/core/GameObject.h"
#include "engine/test/TestHost.h"
#include "game/data/GameDataManager.h"
#include "game/data/GameItemManager.h"
#include "game/data/PlayerManager.h"
#include "game/data/PlayerModel.h"
#include "game/data/database/PlayerDataModel.h"
#include "game/data/records/GameTextAssets.h"
#include "game/shell/app/MainController.h"
#include "support/FreshHome.h"
#include "support/GameReset.h"

namespace {

using game::shell::MainController;

constexpr const char* kTab = "/Canvas/Panels/HeroesTab";

void OpenHome(engine::TestHost& host) {
  engine::GameObject* holder = engine::GameObject::Create(game::data::GameTextAssets::kTemplateName);
  holder->AddComponent<game::data::GameTextAssets>()->LoadFromResources();
  host.Step();
  game::data::GameDataManager* hub = game::data::GameDataManager::GetInstance();
  stonewatch::test::PrepareHome(host);
  game::data::PlayerModel& model = *hub->playerData;
  if (model.listMainHeroesDB.find(1) == model.listMainHeroesDB.end())
    game::data::GameItemManager::GetInstance()->UnlockMainHero(1);
  model._playerdata->mainHero = 1;
  hub->trialTestHero = 0;
  stonewatch::test::OpenFreshHome(host);
}

void BM_AllyPackPopup(benchmark::State& state) {
  stonewatch::bench::PrepareGame();
  {
    engine::TestHost host;
    OpenHome(host);
    MainController& app = *MainController::GetInstance();
    for (auto _ : state) {
      app.showPopupAlliesPack();
      host.Step();
      state.PauseTiming();
      engine::GameObject* shown = host.Find("MainController/PopupPackAllies");
      if (!shown || !shown->activeSelf()) state.SkipWithError("the popup is not shown");
      if (shown) shown->SetActive(false);
      host.Step();
      state.ResumeTiming();
    }
  }
  stonewatch::test::ResetGame();
}
BENCHMARK(BM_AllyPackPopup)->Unit(benchmark::kMicrosecond)->Iterations(100);

void BM_HeroPackPanel(benchmark::State& state) {
  stonewatch::bench::PrepareGame();
  {
    engine::TestHost host;
    OpenHome(host);
    if (!host.Click("/Canvas/Tabbar/Buttons/Tab3")) state.SkipWithError("no heroes tab");
    host.Advance(0.6);
    const std::string unowned = std::string(kTab) + "/HeroIcon4";
    const std::string owned = std::string(kTab) + "/HeroIcon1";
    for (auto _ : state) {
      if (!host.Click(unowned)) state.SkipWithError("the hero icon cannot be pressed");
      host.Step();
      state.PauseTiming();
      engine::GameObject* panel = host.Find(std::string(kTab));
      if (!panel) state.SkipWithError("the heroes tab is gone");
      host.Click(owned);
      host.Step();
      state.ResumeTiming();
    }
  }
  stonewatch::test::ResetGame();
}
BENCHMARK(BM_HeroPackPanel)->Unit(benchmark::kMicrosecond)->Iterations(100);

}  // namespace

BENCHMARK_MAIN();
