// The castle screen on the settled home screen of a returning player, with the game's own content: a
// level 3 castle, the main hero and two allies on it and two more allies owned. The CPU time of:
// - "CastleScreen/FirstOpen": a castle screen built on the Upgrade tab's castle panel and switched
//   on, with the frame that starts it (the castle read, its view filled, the line-up and its
//   combat power counted); the screen is destroyed again between openings, untimed;
// - "CastleScreen/Reopen": the castle panel switched off and on again, with one frame;
// - "PickPlace/Ally": a press on an ally place, opening the ally list on it with the ally panel, and
//   the frame after it;
// - "PickPlace/Main": the same for the main hero's place, its list and the hero panel.

#include <benchmark/benchmark.h>

#include <iterator>
#include <string>

#include "BattleBench.h"
#include "engine/core/GameObject.h"
#include "engine/test/TestHost.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "game/data/GameDataManager.h"
#include "game/data/GameItemManager.h"
#include "game/data/PlayerManager.h"
#include "game/data/PlayerModel.h"
#include "game/data/assets/PlaceholderArt.h"
#include "game/data/database/CastleDBModel.h"
#include "game/data/database/PlayerDataModel.h"
#include "game/management/CastleManager.h"
#include "game/management/castle/CastleController.h"
#include "game/management/castle/CastleScreens.h"
#include "game/management/castle/CastleSlotUI.h"
#include "game/management/castle/HeroInCastleUI.h"
#include "game/management/castle/ListAlliesUI.h"
#include "game/management/castle/ListMainHeroTabCastleUI.h"
#include "game/management/heroes/UpgradePopupControl.h"
#include "support/FreshHome.h"
#include "support/GameReset.h"

namespace {

using game::management::CastleManager;

constexpr const char* kCastlePanel = "/Canvas/Panels/UpgradeTab/PanelCastle";

// Opens the home screen on `host` for a player past the tutorial with a level 3 castle holding the
// main hero and two allies, and two more allies owned; then the Upgrade tab's castle panel.
void OpenCastle(engine::TestHost& host) {
  stonewatch::bench::PrepareScreens(host);
  game::data::GameItemManager* items = game::data::GameItemManager::GetInstance();
  items->UnlockMainHero(1);
  for (int ally = 1; ally <= 4; ++ally) items->GrantAlly(ally);
  const auto& rows = game::data::GameDataManager::GetInstance()->playerData->listAllyHeroesDB;
  CastleManager* castle = CastleManager::GetInstance();
  castle->GetCastleData();
  castle->curCastleDBModel->level = 3;
  castle->curCastleModel->level = 3;
  castle->curCastleDBModel->leftHero1 = rows.begin()->first;
  castle->curCastleDBModel->rightHero1 = std::next(rows.begin())->first;
  castle->UpdateCastle(*castle->curCastleDBModel);
  stonewatch::test::OpenFreshHome(host);
  engine::GameObject* tab = host.Get("/Canvas/Panels/UpgradeTab");
  tab->SetActive(true);
  tab->GetComponent<game::management::UpgradePopupControl>()->ShowPanel(1);
  host.Step(60);
}

void BM_CastleScreen(benchmark::State& state, bool firstOpen) {
  stonewatch::bench::PrepareGame();
  {
    engine::TestHost host;
    OpenCastle(host);
    engine::GameObject* panel = host.Get(kCastlePanel);
    engine::Transform* frame = panel->transform()->parent();
    for (auto _ : state) {
      state.PauseTiming();
      if (firstOpen) {
        // A new panel in the place of the old one, built switched off as the home scene builds it.
        engine::Destroy(panel);
        host.Step();
        auto* rect = engine::ui::UIFactory::CreateRect("PanelCastle", frame, {0, -80}, {1080, 1440});
        panel = rect->gameObject();
        panel->SetActive(false);
        game::management::CastleScreens::BuildCastleScreen(panel->transform());
      } else {
        panel->SetActive(false);
        host.Step();
      }
      state.ResumeTiming();
      panel->SetActive(true);
      host.Step();
      state.PauseTiming();
      auto* castle = panel->GetComponent<game::management::CastleController>();
      if (!castle || !castle->curCastleDBModel || castle->lblCastleLevel->text != "3")
        state.SkipWithError("the castle screen shows no castle");
      state.ResumeTiming();
    }
  }
  stonewatch::test::ResetGame();
}
BENCHMARK_CAPTURE(BM_CastleScreen, FirstOpen, true)->Unit(benchmark::kMicrosecond)->Iterations(50);
BENCHMARK_CAPTURE(BM_CastleScreen, Reopen, false)->Unit(benchmark::kMicrosecond)->Iterations(100);

void BM_PickPlace(benchmark::State& state, bool ally) {
  stonewatch::bench::PrepareGame();
  {
    engine::TestHost host;
    OpenCastle(host);
    engine::GameObject* panel = host.Get(kCastlePanel);
    auto* lineUp = panel->GetComponentInChildren<game::management::CastleSlotUI>();
    auto* allies = panel->GetComponentInChildren<game::management::ListAlliesUI>(true);
    auto* heroes = panel->GetComponentInChildren<game::management::ListMainHeroTabCastleUI>(true);
    engine::ui::Button* back =
        host.Get(std::string(kCastlePanel) + "/ViewHeroes/ButtonBack")->GetComponent<engine::ui::Button>();
    engine::ui::Button* place = (ally ? lineUp->leftHero1 : lineUp->mainHero)->button.Get();
    for (auto _ : state) {
      place->onClick.Invoke();
      host.Step();
      state.PauseTiming();
      engine::GameObject* shown = ally ? allies->gameObject() : heroes->gameObject();
      if (!shown->activeInHierarchy()) state.SkipWithError("the place's list did not open");
      back->onClick.Invoke();
      host.Step();
      state.ResumeTiming();
    }
  }
  stonewatch::test::ResetGame();
}
BENCHMARK_CAPTURE(BM_PickPlace, Ally, true)->Unit(benchmark::kMicrosecond)->Iterations(100);
BENCHMARK_CAPTURE(BM_PickPlace, Main, false)->Unit(benchmark::kMicrosecond)->Iterations(100);

}  // namespace

BENCHMARK_MAIN();
