#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonDataRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/pool/PoolManager.h"
#include "engine/pool/SpawnPool.h"
#include "engine/test/TestHost.h"
#include "game/battle/BossHunterScene.h"
#include "game/battle/CastleIngameController.h"
#include "game/battle/EndlessWaveManager.h"
#include "game/battle/GamePlayController.h"
#include "game/battle/GamePlayScene.h"
#include "game/data/GameDataManager.h"
#include "game/data/HubTestSupport.h"
#include "game/data/PlayerManager.h"
#include "game/data/database/BossHunterDBModel.h"
#include "game/data/database/GameStatsDBModel.h"
#include "game/data/records/BossHunterModel.h"
#include "game/data/records/EnemyModel.h"
#include "game/data/records/LevelModel.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/MoveObject.h"
#include "game/enemies/bosses/EnemyBossHunter.h"
#include "game/heroes/main/MainHeroAuto.h"
#include "game/heroes/main/MainHeroIngame.h"
#include "game/live/BossHunterManager.h"

namespace game::battle::bosshunter {

/// The boss-hunter battle on the game's own scene "BossHunterScene" and the shipped content, hunting a
/// boss record of the test's own (id 21, whose enemy record is the content's Mother Thorn) with a boss
/// template of its own: a plain hunter boss that stands where it is put and does nothing by itself.
/// The castle does not fall and the heroes do not shoot unless a test says so.
class BossHunterTestBed : public ::testing::Test {
 public:
  static constexpr const char* kTestBoss = "TestHunterBoss";
  static constexpr const char* kTestSkeleton = "TestHunterBossSkeleton";
  static constexpr int32_t kBossID = 21;

  BossHunterTestBed() : bed_(std::map<std::string, std::string>{}) {}

  void SetUp() override {
    auto skeleton = std::make_shared<engine::SkeletonData>(kTestSkeleton);
    for (const char* name : {"move", "attack", "idle", "die"}) skeleton->AddAnimation({name, 1.0f});
    engine::SkeletonDataRegistry::Register(skeleton);
    engine::Templates::Register(kTestBoss, [](engine::GameObject& root) {
      root.tag = "Enemy";
      root.layer = engine::LayerMask::NameToLayer("Enemy");
      auto* body = root.AddComponent<engine::SkeletonAnimation>();
      body->skeletonDataName = kTestSkeleton;
      body->Initialize();
      root.AddComponent<engine::CircleCollider2D>()->radius = 0.8f;
      auto* walk = root.AddComponent<enemies::MoveObject>();
      walk->move = enemies::MoveObject::Move::LoopVertical;
      walk->isMoveUp = false;
      auto* boss = root.AddComponent<enemies::EnemyBossHunter>();
      boss->skeletonAnimation = body;
      boss->move = "move";
      boss->idle = "idle";
      boss->attack = "attack";
      boss->die = "die";
    });
    GamePlayScene::Register();
    BossHunterScene::Register();
    data::GameDataManager::GetInstance();
  }
  void TearDown() override { engine::Templates::Unregister(kTestBoss); }

  engine::TestHost& host() { return bed_.host(); }

  /// A hunted boss with nine levels: level L has 5000 × L hit points, 10 × L damage, 4 × L armour,
  /// and waves of `minWave` to `maxWave` hit points.
  static std::shared_ptr<data::BossHunterModel> Boss(float minWave = 1000.0f, float maxWave = 1000.0f,
                                                     int level = 1) {
    auto boss = std::make_shared<data::BossHunterModel>();
    boss->bossID = kBossID;
    boss->bossName = "Test Thorn";
    boss->curLevel = level;
    for (int l = 1; l <= 9; ++l) {
      data::BossModel row;
      row.bossLevel = l;
      row.blood = 5000.0f * static_cast<float>(l);
      row.trueBlood = row.blood;
      row.damage = 10.0f * static_cast<float>(l);
      row.armor = 4.0f * static_cast<float>(l);
      row.minWaveBlood = minWave;
      row.maxWaveBlood = maxWave;
      boss->listBossModel.push_back(row);
    }
    return boss;
  }

  /// Chooses `boss` as the lobby does, loads the scene and runs it until the director has started
  /// (the heroes stand first). `beforeStart` runs on the director before its start.
  EndlessWaveManager* Start(const std::shared_ptr<data::BossHunterModel>& boss,
                            const std::function<void(EndlessWaveManager&)>& beforeStart = {}) {
    live::BossHunterManager::GetInstance()->curBossHunter = boss;
    host().LoadScene(BossHunterScene::kSceneName);
    host().Step();
    CastleIngameController* castle = CastleIngameController::GetInstance();
    EXPECT_NE(nullptr, castle);
    if (!castle) return nullptr;
    auto* director = castle->enemyWaveManager->GetComponent<EndlessWaveManager>();
    EXPECT_NE(nullptr, director) << "the enemy side carries the director";
    if (!director) return nullptr;
    director->listBossAssets = {{kBossID, kTestBoss}};
    castle->_imortalMode = true;
    if (castle->mainHero)
      if (auto* automatic = castle->mainHero->GetComponent<heroes::MainHeroAuto>())
        automatic->autoAttack = false;
    EXPECT_TRUE(RunUntil([] { return EndlessWaveManager::Instance() != nullptr; }, 30.0))
        << "the heroes never stood";
    if (beforeStart) beforeStart(*director);
    host().Step();  // the director starts: its clock begins
    return director;
  }

  /// Steps frames until `done` or `seconds` of game time have passed; true when done.
  bool RunUntil(const std::function<bool()>& done, double seconds) {
    const int frames = static_cast<int>(seconds / host().step());
    for (int i = 0; i < frames; ++i) {
      if (done()) return true;
      host().Step();
    }
    return done();
  }

  /// A mini-wave file of one template: `ids` in a row, one cell apart from (2, 0).
  static std::shared_ptr<data::LevelModel> OneTemplate(const std::vector<int32_t>& ids) {
    auto level = std::make_shared<data::LevelModel>();
    data::WaveModel wave;
    for (size_t i = 0; i < ids.size(); ++i) {
      data::EnemyWaveModel entry;
      entry.enemyID = ids[i];
      entry.posX = 2 + static_cast<int32_t>(i);
      entry.posY = static_cast<int32_t>(i % 2);
      wave.listEnemy.push_back(entry);
    }
    level->listWaveLevel.push_back(wave);
    return level;
  }

  /// The live enemies' hit points together.
  static float LiveBlood(const EndlessWaveManager& director) {
    float total = 0.0f;
    for (const auto& enemy : director.listEnemy)
      if (enemy) total += enemy->blood;
    return total;
  }

  static void KillAll(const EndlessWaveManager& director) {
    const auto live = director.listEnemy;
    for (const auto& enemy : live)
      if (enemy) enemy->DestroyEnemy();
  }

  static std::shared_ptr<data::GameStatsDBModel> StatsRow() {
    data::PlayerManager* manager = data::PlayerManager::GetInstance();
    return data::GameStatsDBModel::TodayStatsRow(*manager->ds, manager->_gameStatsDBModel);
  }

  /// The content record of enemy `id` (shared: a change reaches every copy made after it).
  static std::shared_ptr<data::EnemyModel> Record(int32_t id) {
    return data::GameDataManager::GetInstance()->GetEnemyWithID(id);
  }

  static GameStatus Status() { return GamePlayController::GetInstance()->gameStatus; }

  data::testing::HubTestBed bed_;
};

}  // namespace game::battle::bosshunter
