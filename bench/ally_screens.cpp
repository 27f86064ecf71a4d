// The ally screens on the settled home screen of a returning player, with the game's own content and
// four allies owned. The CPU time of:
// - "AlliesTab": the heroes tab's allies side switched on, with the 0.3 s after it in which the side
//   lists the allies and shows the first on its hero panel (18 frames of the settled home screen);
// - "AllyDetailPopup": the app-wide ally detail popup opened on an ally, with its frame, then a star
//   tab pressed, with its frame; the popup is closed between openings, untimed;
// - "AllyEvolution/Open": the ally evolution screen switched on from the allies side, with the second
//   in which it lists the allies (its pauses after new cells included), then an ally chosen, with its
//   frame; the screen is switched off between openings, untimed;
// - "AllyEvolution/Confirm": the evolve button below a full chance, which opens the confirmation popup,
//   with its frame; the popup is closed between openings, untimed.

#include <benchmark/benchmark.h>

#include <memory>

#include "BattleBench.h"
#include "engine/core/GameObject.h"
#include "engine/test/TestHost.h"
#include "engine/ui/Toggle.h"
#include "game/data/GameDataManager.h"
#include "game/data/GameItemManager.h"
#include "game/data/PlayerModel.h"
#include "game/data/assets/PlaceholderArt.h"
#include "game/data/database/PlayerDataModel.h"
#include "game/data/records/CharacterModel.h"
#include "game/management/castle/HeroCellTabCastleUI.h"
#include "game/management/heroes/AlliesDetailControl.h"
#include "game/management/heroes/AlliesEvolutionControl.h"
#include "game/management/heroes/HeroHomeTab.h"
#include "game/management/heroes/HeroUIController.h"
#include "game/management/heroes/PopupAlliesDetailControl.h"
#include "game/shell/app/MainController.h"
#include "support/FreshHome.h"
#include "support/GameReset.h"

namespace {

using game::data::CharacterModel;

// Opens the home screen on `host` for a player past the tutorial with four allies, and lets it settle.
void OpenHome(engine::TestHost& host) {
  stonewatch::bench::PrepareScreens(host);
  game::data::GameItemManager* items = game::data::GameItemManager::GetInstance();
  items->UnlockMainHero(1);
  for (int ally = 1; ally <= 4; ++ally) items->GrantAlly(ally);
  stonewatch::test::OpenFreshHome(host);
  host.Step(60);
}

void BM_AlliesTab(benchmark::State& state) {
  stonewatch::bench::PrepareGame();
  {
    engine::TestHost host;
    OpenHome(host);
    engine::GameObject* tab = host.Get("/Canvas/Panels/HeroesTab");
    tab->SetActive(true);
    host.Advance(0.5);
    auto* home = tab->GetComponent<game::management::HeroHomeTab>();
    for (auto _ : state) {
      home->ChangeHeroTab(1);
      host.Advance(0.3);
      state.PauseTiming();
      auto* allies = home->alliesDetailControl.Get();
      if (!allies || !allies->heroDetailUI || !allies->heroDetailUI->GetCurentHero())
        state.SkipWithError("the allies side shows no ally");
      home->ChangeHeroTab(0);
      host.Step();
      state.ResumeTiming();
    }
  }
  stonewatch::test::ResetGame();
}
BENCHMARK(BM_AlliesTab)->Unit(benchmark::kMicrosecond)->Iterations(50);

void BM_AllyDetailPopup(benchmark::State& state) {
  stonewatch::bench::PrepareGame();
  {
    engine::TestHost host;
    OpenHome(host);
    game::shell::MainController* app = game::shell::MainController::GetInstance();
    const std::shared_ptr<CharacterModel> ally =
        game::data::GameDataManager::GetInstance()->playerData->listSupportCharacter.listCharacters.front();
    for (auto _ : state) {
      app->ShowPopupAlliesDetail(ally);
      host.Step();
      state.PauseTiming();
      auto* popup = engine::FindObjectOfType<game::management::PopupAlliesDetailControl>();
      if (!popup || popup->_twAlliesEvolution.size() < 2) {
        state.SkipWithError("the ally detail popup did not open with its star tabs");
        break;
      }
      state.ResumeTiming();
      popup->_twAlliesEvolution[1]->SetIsOn(true);
      host.Step();
      state.PauseTiming();
      if (popup->curEvolution != 2) state.SkipWithError("the star tab did not show step 2");
      popup->gameObject()->SetActive(false);
      host.Step();
      state.ResumeTiming();
    }
  }
  stonewatch::test::ResetGame();
}
BENCHMARK(BM_AllyDetailPopup)->Unit(benchmark::kMicrosecond)->Iterations(100);

void BM_AllyEvolution(benchmark::State& state, bool confirm) {
  stonewatch::bench::PrepareGame();
  {
    engine::TestHost host;
    OpenHome(host);
    game::data::GameItemManager* items = game::data::GameItemManager::GetInstance();
    // Three copies of one ally: one to evolve, two to spend.
    for (int copy = 0; copy < 3; ++copy) items->GrantAlly(1);
    game::data::PlayerModel& model = *game::data::GameDataManager::GetInstance()->playerData;
    model._playerdata->money = 50000000;
    model._playerdata->diamond = 500000;
    engine::GameObject* tab = host.Get("/Canvas/Panels/HeroesTab");
    tab->SetActive(true);
    host.Advance(0.5);
    engine::GameObject* panel = host.Get("/Canvas/Panels/HeroesTab/PanelAlliesEvolution");
    auto* screen = panel->GetComponent<game::management::AlliesEvolutionControl>();
    auto chooseFirstElf = [&] {
      for (const auto& cell : screen->listAlliesCell) {
        if (cell && cell->gameObject()->activeSelf() && cell->GetCurrentHero() &&
            cell->GetCurrentHero()->charID == 1) {
          screen->SelectHero(cell.Get());
          return true;
        }
      }
      return false;
    };
    if (confirm) {
      panel->SetActive(true);
      host.Advance(1.0);
      if (!chooseFirstElf() || screen->listAlliesCellMat.empty())
        state.SkipWithError("no elf to evolve");
      else
        screen->SelectHeroMat(screen->listAlliesCellMat.front().Get());
      host.Step();
    }
    for (auto _ : state) {
      if (confirm) {
        screen->EvolutionHeroAction();
        host.Step();
        state.PauseTiming();
        if (!screen->alertPercent || !screen->alertPercent->activeSelf())
          state.SkipWithError("the confirmation did not open");
        if (screen->alertPercent) screen->alertPercent->SetActive(false);
        host.Step();
        state.ResumeTiming();
        continue;
      }
      panel->SetActive(true);
      host.Advance(1.0);
      if (!chooseFirstElf()) state.SkipWithError("the screen lists no elf");
      host.Step();
      state.PauseTiming();
      panel->SetActive(false);
      host.Step();
      state.ResumeTiming();
    }
  }
  stonewatch::test::ResetGame();
}
BENCHMARK_CAPTURE(BM_AllyEvolution, Open, false)->Unit(benchmark::kMicrosecond)->Iterations(50);
BENCHMARK_CAPTURE(BM_AllyEvolution, Confirm, true)->Unit(benchmark::kMicrosecond)->Iterations(100);

}  // namespace

BENCHMARK_MAIN();
