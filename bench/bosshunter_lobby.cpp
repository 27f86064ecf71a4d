// The boss-hunter lobby "BossScene" on the game's own content, for a returning player with a main hero
// and two allies on the castle. The CPU time of:
// - "BossSceneOpen": the scene built (boss figures, icons, selector, info panel, castle, both popups)
//   and its first frames up to the set-up's first boss show and the heroes placed (0.7 s of play);
// - "BossSkillWindow": the skill window opened from its button (every skill's cell filled the first
//   time, refilled after), with the frame after it; closed again between openings, untimed;
// - "BossLimitPopup": the daily-limit popup opened by play at the day's limit, with the frame after it;
//   hidden again between openings, untimed.

#include <benchmark/benchmark.h>

#include "BattleBench.h"
#include "engine/core/GameObject.h"
#include "engine/test/TestHost.h"
#include "game/data/GameDataManager.h"
#include "game/data/GameItemManager.h"
#include "game/data/PlayerManager.h"
#include "game/data/database/PlayerDataModel.h"
#include "game/live/BossSceneControl.h"
#include "game/live/BossSceneScreens.h"
#include "game/management/CastleManager.h"
#include "game/online/RemoteSettingSaveGame.h"
#include "support/FreshHome.h"
#include "support/GameReset.h"

namespace {

using game::live::BossSceneControl;

// The set-up waits 0.1 s, shows the boss and waits 0.5 s more before it places the heroes.
constexpr double kFirstFrames = 0.7;

enum class Case { Open, SkillWindow, LimitPopup };

void PrepareLobbyPlayer(engine::TestHost& host) {
  stonewatch::bench::PrepareScreens(host);
  game::data::GameDataManager* hub = game::data::GameDataManager::GetInstance();
  game::online::RemoteSettingSaveGame::GetInstance();
  host.Step();
  hub->trialTestHero = 0;
  game::data::GameItemManager::GetInstance()->UnlockMainHero(1);
  game::data::PlayerDataModel& player = *game::data::PlayerManager::GetInstance()->_playerdata;
  player.mainHero = 1;
  player.Tutorial = 9;
  player.zoneID = 4;
  auto& allies = game::management::CastleManager::GetInstance()->GetListSupportHero();
  allies[1] = hub->GetAlliesHeroWithID(1);
  allies[2] = hub->GetAlliesHeroWithID(2);
}

void Measure(benchmark::State& state, Case which) {
  stonewatch::bench::PrepareGame();
  {
    engine::TestHost host;
    PrepareLobbyPlayer(host);
    host.LoadScene(game::live::BossSceneScreens::kSceneName);
    host.Advance(2.0);
    for (auto _ : state) {
      if (which == Case::Open) {
        host.LoadScene(game::live::BossSceneScreens::kSceneName);
        host.Advance(kFirstFrames);
        state.PauseTiming();
        engine::GameObject* canvas = host.Find("/Canvas");
        BossSceneControl* lobby = canvas ? canvas->GetComponent<BossSceneControl>() : nullptr;
        if (!lobby || !lobby->mainHero) {
          state.SkipWithError("the lobby did not set up");
          break;
        }
        state.ResumeTiming();
        continue;
      }
      state.PauseTiming();
      const char* path =
          which == Case::SkillWindow ? "/Canvas/PopupListBossSkill" : "/Canvas/PopupBossHunterMaxDaily";
      engine::GameObject* popup = host.Find(path);
      if (popup) popup->SetActive(false);
      game::data::PlayerDataModel& player = *game::data::PlayerManager::GetInstance()->_playerdata;
      player.vipLevel = 1;
      player.bossHunterDaily = game::online::RemoteSettingSaveGame::GetInstance()->bossHunterDaily;
      host.Step();
      BossSceneControl* lobby = host.Find("/Canvas")->GetComponent<BossSceneControl>();
      state.ResumeTiming();
      if (which == Case::SkillWindow) {
        lobby->ShowSkillAction();
      } else {
        lobby->PlayHunterBossAction();
      }
      host.Step();
      state.PauseTiming();
      popup = host.Find(path);
      if (!popup || !popup->activeSelf()) {
        state.SkipWithError("the popup is not shown");
        break;
      }
      state.ResumeTiming();
    }
  }
  stonewatch::test::ResetGame();
}

void BM_BossSceneOpen(benchmark::State& state) { Measure(state, Case::Open); }
BENCHMARK(BM_BossSceneOpen)->Unit(benchmark::kMicrosecond)->Iterations(50);

void BM_BossSkillWindow(benchmark::State& state) { Measure(state, Case::SkillWindow); }
BENCHMARK(BM_BossSkillWindow)->Unit(benchmark::kMicrosecond)->Iterations(100);

void BM_BossLimitPopup(benchmark::State& state) { Measure(state, Case::LimitPopup); }
BENCHMARK(BM_BossLimitPopup)->Unit(benchmark::kMicrosecond)->Iterations(100);

}  // namespace

BENCHMARK_MAIN();
