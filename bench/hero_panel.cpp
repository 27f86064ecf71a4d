// The hero panel and the evolution popup on the settled home screen of a returning player, with the
// game's own content: the CPU time of showing a hero on the panel and of opening the evolution
// popup, each with the frame that lays it out. Three figures:
// - "PanelOwnedHero": an owned main hero wearing a weapon (its row read, its slots, stats, prices and
//   the level-up offer worked out); two copies are shown in turn so each showing binds anew;
// - "PanelPackPreview": a main hero the player does not own, previewed with its hero pack's items;
// - "EvolutionPopup/Reopen": the popup host opening the popup it made before and filling both views;
// - "EvolutionPopup/FirstOpen": the same when the host makes the popup from its template first.
// - "HeroesTab": the home screen's heroes tab switched on, with the half second after it in which its
//   hero panel refreshes from the player's rows (30 frames of the settled home screen included).
// Between timed openings the popup is closed and the host's opening lock left to run out, untimed.

#include <benchmark/benchmark.h>

#include <memory>

#include "BattleBench.h"
#include "engine/core/GameObject.h"
#include "engine/test/TestHost.h"
#include "game/data/GameDataManager.h"
#include "game/data/GameItemManager.h"
#include "game/data/PlayerModel.h"
#include "game/data/assets/PlaceholderArt.h"
#include "game/data/database/ItemsDBModel.h"
#include "game/data/database/MainHeroesDBModel.h"
#include "game/data/records/CharacterModel.h"
#include "game/management/heroes/HeroScreens.h"
#include "game/management/heroes/HeroUIController.h"
#include "game/shell/popups/GamePopupController.h"
#include "game/shell/popups/PopupController.h"
#include "support/FreshHome.h"
#include "support/GameReset.h"

namespace {

using game::data::CharacterModel;
using game::management::HeroUIController;
using game::shell::GamePopupController;

constexpr int kRanger = 1;
constexpr int kPriest = 3;

// Opens the home screen on `host` for a player past the tutorial and lets it settle.
void OpenHome(engine::TestHost& host) {
  stonewatch::bench::PrepareScreens(host);
  stonewatch::test::OpenFreshHome(host);
  host.Step(60);
}

/// The owned ranger at level 40 of tier 2, wearing a bow, with coins for its level-ups.
std::shared_ptr<CharacterModel> OwnRanger() {
  game::data::GameDataManager& hub = *game::data::GameDataManager::GetInstance();
  game::data::PlayerModel& model = *hub.playerData;
  game::data::GameItemManager::GetInstance()->UnlockMainHero(kRanger);
  std::shared_ptr<CharacterModel> ranger;
  for (const auto& hero : model.listMainCharacter.listCharacters)
    if (hero->charID == kRanger) ranger = hero;
  ranger->evolutionLevel = 2;
  ranger->level = 40;
  auto bow = model.AddNewItems(*hub.GetItemWithId(1), 1, 8);
  model.listMainHeroesDB.at(kRanger)->EquipItem(bow->_itemModel.get(), nullptr);
  model._playerdata->money = 5000000;
  return ranger;
}

/// A hero panel on the home scene's canvas.
HeroUIController* BuildPanel(engine::TestHost& host) {
  HeroUIController* panel = game::management::HeroScreens::BuildHeroPanel(host.Find("/Canvas")->transform());
  host.Advance(1.0);
  return panel;
}

void BM_HeroPanelShow(benchmark::State& state, bool owned) {
  stonewatch::bench::PrepareGame();
  {
    engine::TestHost host;
    OpenHome(host);
    std::shared_ptr<CharacterModel> ranger = OwnRanger();
    HeroUIController* panel = BuildPanel(host);
    // Two records, shown in turn: the same record twice would only be refreshed.
    std::shared_ptr<CharacterModel> shown[2];
    for (auto& record : shown) {
      record = std::make_shared<CharacterModel>();
      record->CopyDataFromOtherChar(
          owned ? *ranger : *game::data::GameDataManager::GetInstance()->GetMainHeroWithId(kPriest));
    }
    int turn = 0;
    for (auto _ : state) {
      panel->SetHeroData(shown[turn]);
      host.Step();
      turn = 1 - turn;
    }
    if (!panel->GetCurentHero()) state.SkipWithError("the panel shows no hero");
  }
  stonewatch::test::ResetGame();
}
BENCHMARK_CAPTURE(BM_HeroPanelShow, PanelOwnedHero, true)->Unit(benchmark::kMicrosecond)->Iterations(200);
BENCHMARK_CAPTURE(BM_HeroPanelShow, PanelPackPreview, false)->Unit(benchmark::kMicrosecond)->Iterations(200);

void BM_EvolutionPopup(benchmark::State& state, bool firstOpen) {
  stonewatch::bench::PrepareGame();
  {
    engine::TestHost host;
    OpenHome(host);
    std::shared_ptr<CharacterModel> ranger = OwnRanger();
    HeroUIController* panel = BuildPanel(host);
    panel->SetHeroData(ranger);
    host.Step();
    GamePopupController& popups = *GamePopupController::GetInstance();
    for (auto _ : state) {
      popups.ShowPopupEvolutionHero(ranger, panel->gameObject());
      host.Step();
      state.PauseTiming();
      if (!popups.popupEvolutionHero || !popups.popupEvolutionHero->activeSelf())
        state.SkipWithError("the evolution popup did not open");
      host.Advance(GamePopupController::kOpenLock);
      popups.ClosePopup();
      host.Advance(game::shell::PopupController::kHideDelay + 0.1);
      if (firstOpen) {
        engine::Destroy(popups.popupEvolutionHero.Get());
        host.Step();
      }
      state.ResumeTiming();
    }
  }
  stonewatch::test::ResetGame();
}
BENCHMARK_CAPTURE(BM_EvolutionPopup, Reopen, false)->Unit(benchmark::kMicrosecond)->Iterations(100);
BENCHMARK_CAPTURE(BM_EvolutionPopup, FirstOpen, true)->Unit(benchmark::kMicrosecond)->Iterations(100);

void BM_HeroesTabOpen(benchmark::State& state) {
  stonewatch::bench::PrepareGame();
  {
    engine::TestHost host;
    OpenHome(host);
    OwnRanger();
    engine::GameObject* tab = host.Get("/Canvas/Panels/HeroesTab");
    for (auto _ : state) {
      tab->SetActive(true);
      host.Advance(0.5);
      state.PauseTiming();
      if (!tab->GetComponentInChildren<HeroUIController>()->GetCurentHero())
        state.SkipWithError("the heroes tab shows no hero");
      tab->SetActive(false);
      host.Step();
      state.ResumeTiming();
    }
  }
  stonewatch::test::ResetGame();
}
BENCHMARK(BM_HeroesTabOpen)->Unit(benchmark::kMicrosecond)->Iterations(50);

}  // namespace

BENCHMARK_MAIN();
