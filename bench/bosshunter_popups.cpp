// The boss-hunter battle's own screens on the game's own content, over a battle scene's canvas with a
// running battle controller, boss 21 chosen at level 3. The CPU time of:
// - "BossHunterWinPopup": the victory popup made from its template, shown and filled by `ShowPopupWin`
//   (the win's rows, coins and gems written in their transaction, the rank text, the reveal started),
//   with the frame after it; destroyed again between openings, untimed;
// - "BossHunterHeader": the battle header built on the canvas and started (the name, the portrait,
//   the stars and the skill draw), with the frame after it; destroyed again between builds, untimed.

#include <benchmark/benchmark.h>

#include "BattleBench.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/test/TestHost.h"
#include "engine/ui/PopupRegistry.h"
#include "engine/ui/UIFactory.h"
#include "game/battle/GamePlayController.h"
#include "game/data/GameDataManager.h"
#include "game/data/records/BossHunterModel.h"
#include "game/live/BossHunterManager.h"
#include "game/live/BossHunterScreens.h"
#include "game/live/BossInGameUI.h"
#include "game/live/PopupWinBossHunterUI.h"
#include "game/shell/popups/PopupController.h"
#include "support/GameReset.h"

namespace {

using game::live::BossHunterManager;
using game::live::BossHunterScreens;

constexpr const char* kScene = "BossHunterBenchBattle";

// The content, the app-wide controller, a battle-like scene and the chosen boss; returns the canvas.
engine::GameObject* Prepare(engine::TestHost& host) {
  stonewatch::bench::PrepareScreens(host);
  game::data::GameDataManager::GetInstance();
  engine::SceneManager::RegisterScene(kScene, [](engine::Scene&) {
    engine::ui::UIFactory::CreateCanvas("Canvas");
    engine::GameObject::Create("GamePlayController")->AddComponent<game::battle::GamePlayController>();
  });
  host.LoadScene(kScene);
  host.Step();
  BossHunterManager* bosses = BossHunterManager::GetInstance();
  for (const auto& boss : bosses->_listBossModel->listBossModel) {
    if (boss->bossID != 21) continue;
    boss->curLevel = 3;
    bosses->curBossHunter = boss;
  }
  return host.Find("/Canvas");
}

void BM_BossHunterWinPopup(benchmark::State& state) {
  stonewatch::bench::PrepareGame();
  {
    engine::TestHost host;
    engine::GameObject* canvas = Prepare(host);
    if (!canvas || !BossHunterManager::GetInstance()->curBossHunter) state.SkipWithError("no battle");
    engine::GameObject* popup = nullptr;
    for (auto _ : state) {
      state.PauseTiming();
      if (popup) engine::Destroy(popup);
      host.Step();
      state.ResumeTiming();
      popup = engine::ui::PopupRegistry::Open(BossHunterScreens::kPopupWinBossHunter, canvas->transform());
      popup->GetComponent<game::shell::PopupController>()->ShowPopup();
      popup->GetComponent<game::live::PopupWinBossHunterUI>()->ShowPopupWin();
      host.Step();
      state.PauseTiming();
      if (!popup->activeSelf()) state.SkipWithError("the popup is not shown");
      state.ResumeTiming();
    }
  }
  stonewatch::test::ResetGame();
}
BENCHMARK(BM_BossHunterWinPopup)->Unit(benchmark::kMicrosecond)->Iterations(100);

void BM_BossHunterHeader(benchmark::State& state) {
  stonewatch::bench::PrepareGame();
  {
    engine::TestHost host;
    engine::GameObject* canvas = Prepare(host);
    if (!canvas || !BossHunterManager::GetInstance()->curBossHunter) state.SkipWithError("no battle");
    engine::GameObject* header = nullptr;
    for (auto _ : state) {
      state.PauseTiming();
      if (header) engine::Destroy(header);
      host.Step();
      state.ResumeTiming();
      header = BossHunterScreens::BuildBattleHeader(canvas->transform());
      host.Step();
      state.PauseTiming();
      if (BossHunterManager::GetInstance()->curBossHunter->skillList.empty())
        state.SkipWithError("the header drew no skills");
      state.ResumeTiming();
    }
  }
  stonewatch::test::ResetGame();
}
BENCHMARK(BM_BossHunterHeader)->Unit(benchmark::kMicrosecond)->Iterations(100);

}  // namespace

BENCHMARK_MAIN();
