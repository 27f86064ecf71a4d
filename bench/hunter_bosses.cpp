// Battle frames of the boss-hunter battle: each hunter boss from its shipped template on the battle
// field, channelling with its bar over it (the channel opened again whenever it ends), with an army of
// twenty enemies of the first kinds standing on the field. The figure to read: the CPU time per frame.

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "BattleBench.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/pool/PoolManager.h"
#include "engine/pool/SpawnPool.h"
#include "engine/test/TestHost.h"
#include "game/battle/CastleIngameController.h"
#include "game/battle/GamePlayController.h"
#include "game/battle/GamePlayScene.h"
#include "game/data/GameDataManager.h"
#include "game/data/records/BossHunterModel.h"
#include "game/data/records/EnemyModel.h"
#include "game/data/records/GameTextAssets.h"
#include "game/data/records/SkillModel.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyTemplates.h"
#include "game/enemies/bosses/BossChannelsControl.h"
#include "game/enemies/bosses/EnemyBossHunter.h"
#include "support/GameReset.h"

namespace {

constexpr const char* kScene = "HunterBossesBenchScene";
constexpr int kArmy = 20;

std::shared_ptr<game::data::EnemyModel> Model(int id, float blood) {
  auto model = std::make_shared<game::data::EnemyModel>();
  if (auto content = game::data::GameDataManager::GetInstance()->GetEnemyWithID(id))
    model->CopyByOther(*content);
  model->blood = blood;
  model->speed = 0.0f;  // the army stands in view
  return model;
}

void HunterBossChannellingWithItsArmy(benchmark::State& state) {
  const int bossID = static_cast<int>(state.range(0));
  stonewatch::bench::PrepareGame();
  {
    engine::TestHost host;
    engine::GameObject* holder = engine::GameObject::Create(game::data::GameTextAssets::kTemplateName);
    holder->AddComponent<game::data::GameTextAssets>()->LoadFromResources();
    host.Step();
    game::data::GameDataManager::GetInstance();
    engine::SceneManager::RegisterScene(kScene, [](engine::Scene&) {
      game::battle::GamePlayScene::Options options;
      options.bossHunter = true;
      game::battle::GamePlayScene::Build(options);
    });
    host.LoadScene(kScene);
    host.Advance(4.0);  // the castle stands
    // The castle never falls, so every frame measured is a frame of play.
    game::battle::CastleIngameController::GetInstance()->_imortalMode = true;

    engine::SpawnPool* pool = engine::PoolManager::Get("Enemy");
    const std::map<int32_t, std::string> assets = game::enemies::EnemyTemplates::BossHunterAssets();
    auto boss = pool->Spawn(assets.at(bossID), {0.0f, 5.0f})->GetComponent<game::enemies::EnemyBossHunter>();
    auto record = std::make_shared<game::data::BossHunterModel>();
    record->bossID = bossID;
    auto bossModel = Model(bossID, 1e9f);
    boss->_curEnemy = bossModel;
    boss->SetBossPos({{0.0f, 5.0f}});
    boss->SetBossHunterModel(record);
    boss->SetEnemy(bossModel);
    for (int i = 0; i < kArmy; ++i) {
      const int id = 1 + i % 5;
      const engine::Vector2 at{-4.0f + 0.42f * static_cast<float>(i), 7.0f + static_cast<float>(i % 3)};
      auto* enemy = pool->Spawn(game::enemies::EnemyTemplates::TemplateName(id), at)
                        ->GetComponent<game::enemies::Enemy>();
      enemy->SetEnemy(Model(id, 1e9f));
    }
    auto skill = std::make_shared<game::data::SkillModel>();
    skill->skillID = 5;
    skill->timeProgress = 30.0f;
    game::enemies::BossChannelsControl* bar = boss->bossChannelsControl.Get();
    // The mother thorn vanishes for a while after each skill cycle; its bar waits for its return.
    auto channel = [&] {
      if (!bar->isProgressing && boss->gameObject()->activeInHierarchy())
        bar->SetChannelsData(skill, 200000.0f);
    };
    for (int frame = 0; frame < 120; ++frame) {
      channel();
      host.Step();
    }
    for (auto _ : state) {
      channel();
      host.Step();
    }
    state.counters["enemies"] = kArmy + 1;
    state.counters["playing"] =
        game::battle::GamePlayController::GetInstance()->gameStatus == game::battle::GameStatus::Play ? 1 : 0;
  }
  stonewatch::test::ResetGame();
}
BENCHMARK(HunterBossChannellingWithItsArmy)->Arg(21)->Arg(22)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
