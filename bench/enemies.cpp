// 300 enemies on the battle field at once, as a crowded stage brings them: every one walks toward the
// castle on its kind's template, with its skeleton, collider and walk; every frame some of them take a
// hero projectile (a damage text each) and some a burn, which their update routines tick away. Enemies
// that come near the wall are put back at the top, so the crowd stays 300 and none dies. No heroes
// stand on the castle. The figure to read: the CPU time per frame.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "BattleBench.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/pool/PoolManager.h"
#include "engine/pool/SpawnPool.h"
#include "engine/test/TestHost.h"
#include "game/battle/GamePlayController.h"
#include "game/battle/GamePlayScene.h"
#include "game/data/GameDataManager.h"
#include "game/data/records/CharacterPassive.h"
#include "game/data/records/EnemyModel.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyTemplates.h"
#include "game/heroes/HeroDataModel.h"
#include "support/GameReset.h"

namespace {

using game::battle::GamePlayController;
using game::battle::GamePlayScene;
using game::enemies::Enemy;

// The walking kinds the early zones send.
constexpr int kKinds[] = {1, 3, 4, 5, 9, 11, 16, 17, 18, 20};
// Where the crowd walks: from the top of the screen to just above the wall.
constexpr float kTop = 9.5f;
constexpr float kBottom = -4.0f;

void Enemies(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  const int hitsPerFrame = static_cast<int>(state.range(1));
  stonewatch::bench::PrepareGame();
  {
    engine::TestHost host;
    stonewatch::bench::LoadBattle(host);
    game::data::GameDataManager* data = game::data::GameDataManager::GetInstance();
    engine::Random::InitState(17);

    engine::SpawnPool* pool = engine::PoolManager::Get("Enemy");
    std::vector<Enemy*> crowd;
    for (int i = 0; i < count; ++i) {
      const int id = kKinds[i % std::size(kKinds)];
      const float x = -4.5f + 9.0f * static_cast<float>(i % 19) / 18.0f;
      const float y = kBottom + (kTop - kBottom) * static_cast<float>(i) / static_cast<float>(count);
      engine::GameObject* object = pool->Spawn(game::enemies::EnemyTemplates::TemplateName(id), {x, y});
      auto model = std::make_shared<game::data::EnemyModel>();
      model->CopyByOther(*data->GetEnemyWithID(id));
      model->blood = 1.0e9f;  // nobody dies: the crowd stays whole
      auto* enemy = object->GetComponent<Enemy>();
      enemy->SetEnemy(model);
      crowd.push_back(enemy);
    }

    game::heroes::HeroDataModel shot;
    shot.damage = 120.0f;
    shot.CritRate = 20.0f;
    shot.crit = 50.0f;
    shot.percentEffect = 30.0f;
    shot.slow = 20.0f;
    shot.timeSlow = 1.0f;
    game::data::CharacterPassive burn;
    burn.BaseHeroDamagePercent = 20.0f;
    burn.AdditionEffect.Type = game::data::AdditionPassiveEffect::AdditionAttackEffect::Burn;
    burn.AdditionEffect.AValue1 = 3.0f;

    size_t next = 0;
    auto frame = [&] {
      for (int h = 0; h < hitsPerFrame; ++h) {
        Enemy* target = crowd[next];
        next = (next + 7) % crowd.size();
        target->AttachByHero(&shot, {0.0f, 1.0f}, false, false);
        target->TakeDebuff(&burn, 100.0f);
      }
      for (Enemy* enemy : crowd) {
        engine::Transform* t = enemy->transform();
        if (t->position().y < kBottom) t->SetPosition({t->position().x, kTop});
      }
      host.Step();
    };
    for (int warm = 0; warm < 180; ++warm) frame();
    for (auto _ : state) frame();
    state.counters["enemies"] = count;
    state.counters["hits_per_frame"] = hitsPerFrame;
  }
  stonewatch::test::ResetGame();
}

void BM_Enemies300(benchmark::State& state) { Enemies(state); }
BENCHMARK(BM_Enemies300)->Args({300, 0})->Args({300, 5})->Args({300, 10})->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
