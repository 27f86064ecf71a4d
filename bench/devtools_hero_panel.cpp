// The hero screen and the ally detail screen with the developer hero panel placed, on the settled
// home screen of a returning player with the game's own content. The CPU time of opening one: the
// screen built on the home canvas, a hero shown on it (which loads the panel with its inputs and both
// readouts) and the frame that lays it out. The screen is destroyed between openings, untimed.
// - "HeroScreen": the owned ranger at level 40 of tier 2 in a new hero screen;
// - "HeroScreenWithoutPanel": the same with the tools not placed, for the panel's share;
// - "AllyScreen": an owned ally in a new ally detail screen.

#include <benchmark/benchmark.h>

#include <memory>

#include "BattleBench.h"
#include "engine/core/GameObject.h"
#include "engine/test/TestHost.h"
#include "game/data/GameDataManager.h"
#include "game/data/GameItemManager.h"
#include "game/data/PlayerModel.h"
#include "game/data/assets/PlaceholderArt.h"
#include "game/data/records/CharacterModel.h"
#include "game/management/heroes/HeroScreens.h"
#include "game/management/heroes/HeroSupportDetailPanel.h"
#include "game/management/heroes/HeroSupportDetailUI.h"
#include "game/management/heroes/HeroUIController.h"
#include "game/shell/devtools/DevTools.h"
#include "game/shell/devtools/HeroDebugInfo.h"
#include "support/FreshHome.h"
#include "support/GameReset.h"

namespace {

using game::data::CharacterModel;
using game::shell::DevTools;

constexpr int kRanger = 1;
constexpr int kAlly = 2;

// Opens the home screen on `host` for a player past the tutorial owning the ranger (level 40 of
// tier 2) and one ally, and lets it settle.
void OpenHome(engine::TestHost& host) {
  stonewatch::bench::PrepareScreens(host);
  game::data::GameItemManager* items = game::data::GameItemManager::GetInstance();
  items->UnlockMainHero(kRanger);
  items->GrantAlly(kAlly);
  stonewatch::test::OpenFreshHome(host);
  host.Step(60);
}

std::shared_ptr<CharacterModel> Ranger() {
  game::data::PlayerModel& model = *game::data::GameDataManager::GetInstance()->playerData;
  for (const auto& hero : model.listMainCharacter.listCharacters) {
    if (hero->charID != kRanger) continue;
    hero->evolutionLevel = 2;
    hero->level = 40;
    return hero;
  }
  return nullptr;
}

std::shared_ptr<CharacterModel> Ally() {
  game::data::PlayerModel& model = *game::data::GameDataManager::GetInstance()->playerData;
  return model.listSupportCharacter.listCharacters.empty()
             ? nullptr
             : model.listSupportCharacter.listCharacters.front();
}

template <class Open>
void TimeOpenings(benchmark::State& state, engine::TestHost& host, bool placed, Open open) {
  for (auto _ : state) {
    engine::GameObject* screen = open(host.Find("/Canvas")->transform());
    host.Step();
    state.PauseTiming();
    const bool hasPanel = screen->GetComponentInChildren<game::shell::HeroDebugInfo>() != nullptr;
    if (hasPanel != placed)
      state.SkipWithError(placed ? "the screen holds no panel" : "a panel without the tools");
    engine::Destroy(screen);
    host.Step();
    state.ResumeTiming();
  }
}

void BM_HeroScreen(benchmark::State& state, bool placed) {
  stonewatch::bench::PrepareGame();
  if (placed) DevTools::Register();
  {
    engine::TestHost host;
    OpenHome(host);
    const std::shared_ptr<CharacterModel> ranger = Ranger();
    if (!ranger) state.SkipWithError("no ranger owned");
    TimeOpenings(state, host, placed, [&ranger](engine::Transform* canvas) {
      game::management::HeroUIController* screen = game::management::HeroScreens::BuildHeroPanel(canvas);
      screen->SetHeroData(ranger);
      return screen->gameObject();
    });
  }
  DevTools::Unregister();
  stonewatch::test::ResetGame();
}
BENCHMARK_CAPTURE(BM_HeroScreen, HeroScreen, true)->Unit(benchmark::kMicrosecond)->Iterations(200);
BENCHMARK_CAPTURE(BM_HeroScreen, HeroScreenWithoutPanel, false)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(200);

void BM_AllyScreen(benchmark::State& state) {
  stonewatch::bench::PrepareGame();
  DevTools::Register();
  {
    engine::TestHost host;
    OpenHome(host);
    const std::shared_ptr<CharacterModel> ally = Ally();
    if (!ally) state.SkipWithError("no ally owned");
    TimeOpenings(state, host, true, [&ally](engine::Transform* canvas) {
      game::management::HeroSupportDetailUI* screen = game::management::BuildHeroSupportDetailPanel(canvas);
      screen->SetHeroData(ally, 0);
      return screen->gameObject();
    });
  }
  DevTools::Unregister();
  stonewatch::test::ResetGame();
}
BENCHMARK(BM_AllyScreen)->Name("AllyScreen")->Unit(benchmark::kMicrosecond)->Iterations(200);

}  // namespace

BENCHMARK_MAIN();
