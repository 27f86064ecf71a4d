// The heaviest battle the content brings: the main hero and four allies on the castle, fighting by
// themselves (automatic attack and automatic skills), against 300 enemies on the field at once, with
// 200 hero projectiles in flight and the damage texts their hits raise. The stage's own waves are
// held back; the crowd is spawned from the enemy pool as a late zone sends it, with hit points that
// never run out, and enemies that come near the wall are put back at the top, so the crowd stays 300.
// Hero shots beyond the heroes' own cross the field above the wall to keep 200 in flight.
// The figure to read: the CPU time per frame of everything but drawing (the test host runs every
// frame phase headless), and the counters of what the frame held.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "BattleBench.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/pool/PoolManager.h"
#include "engine/pool/SpawnPool.h"
#include "engine/test/TestHost.h"
#include "game/battle/CastleIngameController.h"
#include "game/battle/EnemyWaveManager.h"
#include "game/battle/GamePlayController.h"
#include "game/data/GameDataManager.h"
#include "game/data/records/EnemyModel.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyTemplates.h"
#include "game/heroes/HeroDataModel.h"
#include "game/heroes/allies/AlliesHeroIngame.h"
#include "game/heroes/main/MainHeroIngame.h"
#include "game/heroes/main/MainHeroIngameController.h"
#include "game/heroes/skills/BulletPlayerNormal.h"
#include "game/management/CastleManager.h"
#include "game/services/PlayerPreferDefined.h"
#include "support/GameReset.h"

namespace {

using game::battle::CastleIngameController;
using game::enemies::Enemy;
using game::heroes::BulletPlayerNormal;

// The walking kinds of the late zones' crowds.
constexpr int kKinds[] = {1, 3, 4, 5, 9, 11, 16, 17, 18, 20};
// The line-up: an ally of a different kind on each place.
constexpr int kAllies[] = {7, 6, 5, 9};
constexpr int kEnemies = 300;
constexpr int kProjectiles = 200;
// Where the crowd walks: from the top of the screen to just above the wall.
constexpr float kTop = 9.5f;
constexpr float kBottom = -4.0f;

void HeaviestWave(benchmark::State& state) {
  stonewatch::bench::PrepareGame();
  {
    engine::TestHost host;
    engine::Random::InitState(29);
    game::data::GameDataManager* data = nullptr;
    {
      // The content holder and the hub first, so the line-up can be put on the castle.
      engine::GameObject* holder = engine::GameObject::Create(game::data::GameTextAssets::kTemplateName);
      holder->AddComponent<game::data::GameTextAssets>()->LoadFromResources();
      host.Step();
      data = game::data::GameDataManager::GetInstance();
    }
    auto& lineUp = game::management::CastleManager::GetInstance()->GetListSupportHero();
    for (int slot = 1; slot <= 4; ++slot) lineUp[slot] = data->GetAlliesHeroWithID(kAllies[slot - 1]);
    engine::PlayerPrefs::SetInt(game::services::PlayerPreferDefined::AutoSkill, 1);
    engine::PlayerPrefs::SetInt(game::services::PlayerPreferDefined::AutoAttack, 1);
    host.LoadScene(game::battle::GamePlayController::kSceneName);
    host.Advance(6.0);  // the castle and its five heroes stand

    // The stage's own waves are held back: the crowd below is the wave.
    if (auto* waves = game::battle::EnemyWaveManager::Instance()) waves->gameObject()->SetActive(false);
    engine::SpawnPool* enemies = engine::PoolManager::Get("Enemy");
    std::vector<Enemy*> crowd;
    for (int i = 0; i < kEnemies; ++i) {
      const int id = kKinds[i % std::size(kKinds)];
      const float x = -4.5f + 9.0f * static_cast<float>(i % 19) / 18.0f;
      const float y = kBottom + (kTop - kBottom) * static_cast<float>(i) / static_cast<float>(kEnemies);
      engine::GameObject* object = enemies->Spawn(game::enemies::EnemyTemplates::TemplateName(id), {x, y});
      auto model = std::make_shared<game::data::EnemyModel>();
      model->CopyByOther(*data->GetEnemyWithID(id));
      model->blood = 1.0e9f;  // nobody dies: the crowd stays whole
      auto* enemy = object->GetComponent<Enemy>();
      enemy->SetEnemy(model);
      crowd.push_back(enemy);
    }

    CastleIngameController* castle = CastleIngameController::GetInstance();
    game::heroes::MainHeroIngameController* hero = castle->mainHero->_mainHeroController.Get();
    game::heroes::HeroDataModel& shotBundle = hero->GetHeroDataModel();
    const std::string bulletTemplate = hero->bulletPrefab;
    engine::SpawnPool* bullets = engine::PoolManager::Get(BulletPlayerNormal::kPoolName);
    std::vector<engine::ObjectRef<engine::GameObject>> extra;
    int shotIndex = 0;

    auto frame = [&] {
      // Top the extra shots up to 200 in flight. They cross the band between the crowd and the wall
      // from side to side, so they stay in flight about a second each and leave by the field's edges,
      // as shots that miss do; the damage texts come from the heroes' own hits on the crowd.
      std::erase_if(extra, [&](const engine::ObjectRef<engine::GameObject>& shot) {
        return !shot || !bullets->IsSpawned(shot.Get()) || !shot->activeSelf();
      });
      while (static_cast<int>(extra.size()) < kProjectiles) {
        const bool rightward = shotIndex % 2 == 0;
        const float y = -5.8f + 1.4f * static_cast<float>(shotIndex % 15) / 14.0f;
        engine::GameObject* shot = bullets->Spawn(bulletTemplate, {rightward ? -5.5f : 5.5f, y});
        auto* bullet = shot->GetComponent<BulletPlayerNormal>();
        bullet->ResetFromPool();
        bullet->SetDirection({rightward ? 1.0f : -1.0f, 0.0f, 0.0f});
        bullet->SetHeroDataModel(&shotBundle);
        extra.emplace_back(shot);
        ++shotIndex;
      }
      for (Enemy* enemy : crowd) {
        engine::Transform* t = enemy->transform();
        if (t->position().y < kBottom) t->SetPosition({t->position().x, kTop});
      }
      castle->curBlood = castle->maxCastleBlood;  // the castle stands for as long as the bench runs
      host.Step();
    };
    for (int warm = 0; warm < 240; ++warm) frame();
    for (auto _ : state) frame();
    state.counters["enemies"] = static_cast<double>(kEnemies);
    state.counters["bullets_spawned"] = static_cast<double>(bullets->SpawnedCount());
    state.counters["extra_shots"] = static_cast<double>(shotIndex);
  }
  stonewatch::test::ResetGame();
}

void BM_HeaviestWave(benchmark::State& state) { HeaviestWave(state); }
BENCHMARK(BM_HeaviestWave)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
