// The developer tools' heroes-and-allies scene and cheat panel, with the game's own content and the
// tools on: the CPU time of opening each, with the frame that starts and lays it out. Three figures:
// - "DebugScene": the developer scene loaded and its first frame run (a screen for every hero and ally
//   of the content built, the player's two heroes and one ally shown, the totals read);
// - "CheatPanel/FirstOpen": on the settled home screen, the panel made from its template and shown;
// - "CheatPanel/Reopen": the panel made before shown again.
// Between timed openings the panel is hidden (and for the first opening destroyed), untimed.

#include <benchmark/benchmark.h>

#include <memory>

#include "BattleBench.h"
#include "engine/core/GameObject.h"
#include "engine/test/TestHost.h"
#include "game/data/GameDataManager.h"
#include "game/data/GameItemManager.h"
#include "game/data/PlayerManager.h"
#include "game/data/PlayerModel.h"
#include "game/data/assets/PlaceholderArt.h"
#include "game/data/database/AllyHeroesDBModel.h"
#include "game/data/records/CharacterModel.h"
#include "game/data/records/ListCharacter.h"
#include "game/management/heroes/HeroUIController.h"
#include "game/shell/devtools/CheatPanel.h"
#include "game/shell/devtools/DebugScene.h"
#include "game/shell/devtools/DebugSceneControl.h"
#include "game/shell/devtools/DevTools.h"
#include "support/FreshHome.h"
#include "support/GameReset.h"

namespace {

using game::shell::CheatPanel;

constexpr int kRanger = 1;
constexpr int kPriest = 3;

// The content holder and the picture registry the launch scene makes, then the home screen of a
// player past the tutorial, settled.
void OpenHome(engine::TestHost& host) {
  stonewatch::bench::PrepareScreens(host);
  stonewatch::test::OpenFreshHome(host);
  host.Step(60);
}

// Two owned heroes and one owned ally at level 12.
void OwnSome() {
  game::data::GameDataManager& hub = *game::data::GameDataManager::GetInstance();
  game::data::GameItemManager::GetInstance()->UnlockMainHero(kRanger);
  game::data::GameItemManager::GetInstance()->UnlockMainHero(kPriest);
  auto row = std::make_shared<game::data::AllyHeroesDBModel>();
  row->indexHero = 1;
  row->charID = hub.GetlistSupportCharacter()->listCharacters.front()->charID;
  row->level = 12;
  row->evolutionLevel = 1;
  row->skillLevel = "1";
  hub.playerData->listAllyHeroesDB[row->indexHero] = row;
  hub.playerData->AddNewAllies(*row);
  game::data::PlayerManager::GetInstance()->SaveAllyHeroes(row);
}

void BM_DebugSceneOpen(benchmark::State& state) {
  stonewatch::bench::PrepareGame();
  game::shell::DevTools::Register();
  {
    engine::TestHost host;
    OpenHome(host);
    OwnSome();
    for (auto _ : state) {
      host.LoadScene(game::shell::DebugScene::kSceneName);
      host.Step();
      state.PauseTiming();
      auto* control = engine::FindObjectOfType<game::shell::DebugSceneControl>();
      if (!control || control->listHeroUI.empty() || !control->listHeroUI.front()->gameObject()->activeSelf())
        state.SkipWithError("the developer scene shows no hero");
      state.ResumeTiming();
    }
  }
  game::shell::DevTools::Unregister();
  stonewatch::test::ResetGame();
}
BENCHMARK(BM_DebugSceneOpen)->Unit(benchmark::kMicrosecond)->Iterations(50);

void BM_CheatPanelOpen(benchmark::State& state, bool firstOpen) {
  stonewatch::bench::PrepareGame();
  game::shell::DevTools::Register();
  {
    engine::TestHost host;
    OpenHome(host);
    for (auto _ : state) {
      CheatPanel::Instance()->Show();
      host.Step();
      state.PauseTiming();
      CheatPanel* panel = CheatPanel::Instance();
      if (!panel->gameObject()->activeInHierarchy()) state.SkipWithError("the cheat panel did not open");
      panel->Hide();
      if (firstOpen) engine::Destroy(panel->gameObject()->transform()->root()->gameObject());
      host.Step();
      state.ResumeTiming();
    }
  }
  game::shell::DevTools::Unregister();
  stonewatch::test::ResetGame();
}
BENCHMARK_CAPTURE(BM_CheatPanelOpen, FirstOpen, true)->Unit(benchmark::kMicrosecond)->Iterations(200);
BENCHMARK_CAPTURE(BM_CheatPanelOpen, Reopen, false)->Unit(benchmark::kMicrosecond)->Iterations(200);

}  // namespace

BENCHMARK_MAIN();
