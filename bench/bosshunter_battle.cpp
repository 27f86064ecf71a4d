// The boss-hunter battle "BossHunterScene" on the shipped content, hunting Mother Thorn at level 1:
//  - BossHunterSceneOpen: building the scene and its first frame (the field, the castle, the enemy
//    side with the director, the HUD and the header), the CPU time of one opening;
//  - BossHunterBattleFrame: one battle frame with a full field, the boss standing and waves of
//    enemies walking down on a castle that does not fall.

#include <benchmark/benchmark.h>

#include <memory>

#include "BattleBench.h"
#include "engine/core/GameObject.h"
#include "engine/test/TestHost.h"
#include "game/battle/BossHunterScene.h"
#include "game/battle/CastleIngameController.h"
#include "game/battle/EndlessWaveManager.h"
#include "game/battle/GamePlayController.h"
#include "game/data/GameDataManager.h"
#include "game/data/records/BossHunterModel.h"
#include "game/data/records/GameTextAssets.h"
#include "game/enemies/Enemy.h"
#include "game/heroes/main/MainHeroAuto.h"
#include "game/heroes/main/MainHeroIngame.h"
#include "game/live/BossHunterManager.h"
#include "support/GameReset.h"

namespace {

using game::battle::EndlessWaveManager;

constexpr int kMotherThorn = 21;

// The content, the hub and the hunted boss, chosen as the lobby chooses it.
void ChooseBoss(engine::TestHost& host) {
  engine::GameObject* holder = engine::GameObject::Create(game::data::GameTextAssets::kTemplateName);
  holder->AddComponent<game::data::GameTextAssets>()->LoadFromResources();
  host.Step();
  game::data::GameDataManager::GetInstance();
  game::live::BossHunterManager* bosses = game::live::BossHunterManager::GetInstance();
  for (const auto& boss : bosses->_listBossModel->listBossModel)
    if (boss->bossID == kMotherThorn) bosses->curBossHunter = boss;
  bosses->curBossHunter->curLevel = 1;
}

void BossHunterSceneOpen(benchmark::State& state) {
  stonewatch::bench::PrepareGame();
  {
    engine::TestHost host;
    ChooseBoss(host);
    for (auto _ : state) {
      host.LoadScene(game::battle::BossHunterScene::kSceneName);
      host.Step();
    }
    state.counters["director"] =
        EndlessWaveManager::Instance() || game::battle::CastleIngameController::GetInstance() ? 1.0 : 0.0;
  }
  stonewatch::test::ResetGame();
}
BENCHMARK(BossHunterSceneOpen)->Unit(benchmark::kMillisecond);

void BossHunterBattleFrame(benchmark::State& state) {
  stonewatch::bench::PrepareGame();
  {
    engine::TestHost host;
    ChooseBoss(host);
    host.LoadScene(game::battle::BossHunterScene::kSceneName);
    host.Step();
    auto* castle = game::battle::CastleIngameController::GetInstance();
    castle->_imortalMode = true;
    // The heroes hold their fire, so the field fills: the opening waves and the boss are out.
    if (castle->mainHero)
      if (auto* automatic = castle->mainHero->GetComponent<game::heroes::MainHeroAuto>())
        automatic->autoAttack = false;
    host.Advance(52.0);
    EndlessWaveManager* director = EndlessWaveManager::Instance();
    for (auto _ : state) host.Step();
    if (director) {
      state.counters["enemies"] = static_cast<double>(director->listEnemy.size());
      state.counters["boss"] = director->enemyBoss ? 1.0 : 0.0;
    }
  }
  stonewatch::test::ResetGame();
}
BENCHMARK(BossHunterBattleFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
