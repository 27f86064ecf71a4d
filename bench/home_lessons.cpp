// The quest window and the home lessons on the settled home screen, with the game's own content, for a
// player who owns two main heroes and has coins to spare. The CPU time of:
// - "QuestWindow": the quest window shown from its button's call (every cell refreshed, the counts
//   recounted, the captions set), and the frame after it; hidden again between showings, untimed;
// - "TutorialHost/<step>": the home tutorial host opened by the popup host on arrival at that step (the
//   holder activated, its panel chosen), and the frame after it; "GoFight" is the go-fight panel;
// - "Guide/<lesson>": a lesson's guide switched on at its step over its tab (its opening: labels, the
//   bubble's glide, the copies laid out, the controls it presses), and the frame after it; the tab is
//   open, and the guide is switched off between openings, untimed.

#include <benchmark/benchmark.h>

#include <string>

#include "BattleBench.h"
#include "engine/core/GameObject.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/test/TestHost.h"
#include "game/campaign/quests/QuestPanel.h"
#include "game/campaign/tutorials/HomeLesson.h"
#include "game/campaign/tutorials/TreasureLessonScene.h"
#include "game/campaign/tutorials/TutorialHomeUI.h"
#include "game/data/GameDataManager.h"
#include "game/data/GameItemManager.h"
#include "game/data/PlayerManager.h"
#include "game/data/assets/PlaceholderArt.h"
#include "game/data/database/PlayerDataModel.h"
#include "game/data/records/GameTextAssets.h"
#include "game/services/PlayerPreferDefined.h"
#include "game/shell/home/GameTabbar.h"
#include "game/shell/home/HomeController.h"
#include "game/shell/popups/GamePopupController.h"
#include "support/FreshHome.h"
#include "support/GameReset.h"

namespace {

using game::campaign::TutorialStep;
using game::campaign::testing::TreasureLessonScene;
using game::services::PlayerPreferDefined;
using Tabbar = game::shell::GameTabbar::Tabbar;

game::data::PlayerDataModel& Row() { return *game::data::PlayerManager::GetInstance()->_playerdata; }

void SetLesson(int step, int ready) {
  Row().Tutorial = step;
  engine::PlayerPrefs::SetInt(PlayerPreferDefined::ReadyTutorial, ready);
}

// Opens the home screen on `host` for a player past the tutorial with main heroes 1 and 2.
void OpenHome(engine::TestHost& host) {
  stonewatch::bench::PrepareScreens(host);
  game::data::GameItemManager* items = game::data::GameItemManager::GetInstance();
  items->UnlockMainHero(1);
  items->UnlockMainHero(2);
  game::data::GameDataManager::GetInstance()->trialTestHero = 0;
  stonewatch::test::OpenFreshHome(host);
  Row().money = 1000000;
  Row().diamond = 100000;
  host.Step(60);
}

void BM_QuestWindow(benchmark::State& state) {
  stonewatch::bench::PrepareGame();
  {
    engine::TestHost host;
    OpenHome(host);
    game::campaign::QuestPanel* window = game::campaign::QuestPanel::Instance();
    if (!window) state.SkipWithError("the home scene has no quest window");
    for (auto _ : state) {
      if (!window) break;
      window->Show();
      host.Step();
      state.PauseTiming();
      if (window->_progressionQuestCells.empty()) state.SkipWithError("the window has no cells");
      window->Hide();
      host.Step();
      state.ResumeTiming();
    }
  }
  stonewatch::test::ResetGame();
}
BENCHMARK(BM_QuestWindow)->Unit(benchmark::kMicrosecond)->Iterations(100);

// The go-fight panel, and the host made from its template on its first use (at the equip-hero step).
constexpr int kGoFight = -1;
constexpr int kFirstUse = -2;

void BM_TutorialHost(benchmark::State& state, int step) {
  stonewatch::bench::PrepareGame();
  {
    engine::TestHost host;
    OpenHome(host);
    game::shell::GamePopupController* popups = game::shell::GamePopupController::GetInstance();
    for (auto _ : state) {
      state.PauseTiming();
      if (engine::GameObject* made = popups->popupTutorialEquipHero.Get()) {
        if (step == kFirstUse) {
          engine::Destroy(made);
        } else {
          made->SetActive(false);
        }
      }
      SetLesson(step < 0 ? TutorialStep::EquipHero : step, 1);
      host.Step();
      state.ResumeTiming();
      if (step == kGoFight) {
        popups->ShowPopupTutorialFight();
      } else {
        popups->ShowPopupTutorialEquipHero();
      }
      host.Step();
      state.PauseTiming();
      auto* tutorial = popups->popupTutorialEquipHero
                           ? popups->popupTutorialEquipHero->GetComponent<game::campaign::TutorialHomeUI>()
                           : nullptr;
      if (!tutorial || !tutorial->gameObject()->activeInHierarchy()) state.SkipWithError("no host shows");
      state.ResumeTiming();
    }
  }
  stonewatch::test::ResetGame();
}
BENCHMARK_CAPTURE(BM_TutorialHost, EquipHero, TutorialStep::EquipHero)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(100);
BENCHMARK_CAPTURE(BM_TutorialHost, UpgradeHero, TutorialStep::UpgradeHero)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(100);
BENCHMARK_CAPTURE(BM_TutorialHost, Craft, TutorialStep::Craft)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(100);
BENCHMARK_CAPTURE(BM_TutorialHost, EquipItems, TutorialStep::EquipItems)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(100);
BENCHMARK_CAPTURE(BM_TutorialHost, Treasure, TutorialStep::Treasure)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(100);
BENCHMARK_CAPTURE(BM_TutorialHost, GoFight, kGoFight)->Unit(benchmark::kMicrosecond)->Iterations(100);
BENCHMARK_CAPTURE(BM_TutorialHost, FirstUse, kFirstUse)->Unit(benchmark::kMicrosecond)->Iterations(100);

/// Times `guide` switched on at `step` with the frame after it; switched off between openings.
void TimeOpenings(benchmark::State& state, engine::TestHost& host, engine::GameObject* guide, int step) {
  for (auto _ : state) {
    if (!guide) break;
    state.PauseTiming();
    guide->SetActive(false);
    SetLesson(step, 1);
    host.Step();
    state.ResumeTiming();
    guide->SetActive(true);
    host.Step();
    state.PauseTiming();
    if (!guide->activeInHierarchy()) state.SkipWithError("the guide does not show");
    state.ResumeTiming();
  }
}

struct Guide {
  const char* path;
  Tabbar tab;
  int step;
};

void BM_Guide(benchmark::State& state, Guide guide) {
  stonewatch::bench::PrepareGame();
  {
    engine::TestHost host;
    OpenHome(host);
    // No lesson while the tab opens: the guide is switched on by hand below.
    SetLesson(TutorialStep::Finished, 0);
    game::shell::HomeController::GetInstance()->ShowTab(guide.tab, true);
    host.Advance(1.0);
    engine::GameObject* object = host.Find(guide.path);
    if (!object) state.SkipWithError((std::string("no guide at ") + guide.path).c_str());
    TimeOpenings(state, host, object, guide.step);
  }
  stonewatch::test::ResetGame();
}
BENCHMARK_CAPTURE(BM_Guide, EquipHero,
                  Guide{"/Canvas/Panels/UpgradeTab/TutorialEquipHero", Tabbar::Upgrade,
                        TutorialStep::EquipHero})
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(100);
BENCHMARK_CAPTURE(BM_Guide, UpgradeHero,
                  Guide{"/Canvas/Panels/HeroesTab/TutorialEquipHero", Tabbar::Heroes,
                        TutorialStep::UpgradeHero})
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(100);
BENCHMARK_CAPTURE(BM_Guide, UnlockQuest,
                  Guide{"/Canvas/Panels/FightTab/TutorialUnlockQuest", Tabbar::Fight,
                        TutorialStep::UnlockQuest})
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(100);
BENCHMARK_CAPTURE(BM_Guide, Craft,
                  Guide{"/Canvas/Panels/CraftTab/TutorialCraft", Tabbar::Craft, TutorialStep::Craft})
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(100);
BENCHMARK_CAPTURE(BM_Guide, EquipItems,
                  Guide{"/Canvas/Panels/HeroesTab/TutorialEquipItems", Tabbar::Heroes,
                        TutorialStep::EquipItems})
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(100);
BENCHMARK_CAPTURE(BM_Guide, UpgradeItems,
                  Guide{"/Canvas/Panels/HeroesTab/TutorialEquipItems", Tabbar::Heroes,
                        TutorialStep::UpgradeItems})
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(100);
BENCHMARK_CAPTURE(BM_Guide, UpgradeCastle,
                  Guide{"/Canvas/Panels/UpgradeTab/TutorialUpgradeCastle", Tabbar::Upgrade,
                        TutorialStep::UpgradeCastle})
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(100);

// The treasure lesson lies over the shop's loot-box cell, which the shop's tab places it on: the tests'
// stand-in of that tab.
void BM_TreasureGuide(benchmark::State& state) {
  stonewatch::bench::PrepareGame();
  {
    engine::TestHost host;
    OpenHome(host);
    TreasureLessonScene::Register();
    host.LoadScene(TreasureLessonScene::kName);
    host.Step();
    engine::GameObject* object = host.Find(TreasureLessonScene::kGuide);
    if (!object) state.SkipWithError("no treasure guide");
    TimeOpenings(state, host, object, TutorialStep::Treasure);
  }
  stonewatch::test::ResetGame();
}
BENCHMARK(BM_TreasureGuide)->Unit(benchmark::kMicrosecond)->Iterations(100);

}  // namespace

BENCHMARK_MAIN();
