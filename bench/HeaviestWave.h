// The heaviest battle the content brings, shared by the battle benchmarks: the main hero and four allies
// on the castle, fighting by themselves (automatic attack and automatic skills), against 300 enemies on
// the field at once, with 200 hero projectiles in flight and the damage texts their hits raise. The
// stage's own waves are held back; the crowd is spawned from the enemy pool as a late zone sends it,
// with hit points that never run out, and enemies that come near the wall are put back at the top, so
// the crowd stays 300. Hero shots beyond the heroes' own cross the field above the wall to keep 200 in
// flight.
#pragma once

#include <memory>
#include <string>
#include <vector>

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
#include "game/data/records/GameTextAssets.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyTemplates.h"
#include "game/heroes/HeroDataModel.h"
#include "game/heroes/allies/AlliesHeroIngame.h"
#include "game/heroes/main/MainHeroIngame.h"
#include "game/heroes/main/MainHeroIngameController.h"
#include "game/heroes/skills/BulletPlayerNormal.h"
#include "game/management/CastleManager.h"
#include "game/services/PlayerPreferDefined.h"

namespace stonewatch::bench {

/// The heaviest wave on `host`'s battle scene, set up on construction; `Frame` keeps the crowd and the
/// shots whole and steps one frame.
class HeaviestWave {
 public:
  // The walking kinds of the late zones' crowds.
  static constexpr int kKinds[] = {1, 3, 4, 5, 9, 11, 16, 17, 18, 20};
  // The line-up: an ally of a different kind on each place.
  static constexpr int kAllies[] = {7, 6, 5, 9};
  static constexpr int kEnemies = 300;
  static constexpr int kProjectiles = 200;
  // Where the crowd walks: from the top of the screen to just above the wall.
  static constexpr float kTop = 9.5f;
  static constexpr float kBottom = -4.0f;

  explicit HeaviestWave(engine::TestHost& host) : host_(host) {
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
    for (int i = 0; i < kEnemies; ++i) {
      const int id = kKinds[i % std::size(kKinds)];
      const float x = -4.5f + 9.0f * static_cast<float>(i % 19) / 18.0f;
      const float y = kBottom + (kTop - kBottom) * static_cast<float>(i) / static_cast<float>(kEnemies);
      engine::GameObject* object = enemies->Spawn(game::enemies::EnemyTemplates::TemplateName(id), {x, y});
      auto model = std::make_shared<game::data::EnemyModel>();
      model->CopyByOther(*data->GetEnemyWithID(id));
      model->blood = 1.0e9f;  // nobody dies: the crowd stays whole
      auto* enemy = object->GetComponent<game::enemies::Enemy>();
      enemy->SetEnemy(model);
      crowd_.push_back(enemy);
    }
    castle_ = game::battle::CastleIngameController::GetInstance();
    game::heroes::MainHeroIngameController* hero = castle_->mainHero->_mainHeroController.Get();
    shotBundle_ = &hero->GetHeroDataModel();
    bulletTemplate_ = hero->bulletPrefab;
    bullets_ = engine::PoolManager::Get(game::heroes::BulletPlayerNormal::kPoolName);
  }

  void Frame() {
    // Top the extra shots up to 200 in flight. They cross the band between the crowd and the wall
    // from side to side, so they stay in flight about a second each and leave by the field's edges,
    // as shots that miss do; the damage texts come from the heroes' own hits on the crowd.
    std::erase_if(extra_, [&](const engine::ObjectRef<engine::GameObject>& shot) {
      return !shot || !bullets_->IsSpawned(shot.Get()) || !shot->activeSelf();
    });
    while (static_cast<int>(extra_.size()) < kProjectiles) {
      const bool rightward = shotIndex_ % 2 == 0;
      const float y = -5.8f + 1.4f * static_cast<float>(shotIndex_ % 15) / 14.0f;
      engine::GameObject* shot = bullets_->Spawn(bulletTemplate_, {rightward ? -5.5f : 5.5f, y});
      auto* bullet = shot->GetComponent<game::heroes::BulletPlayerNormal>();
      bullet->ResetFromPool();
      bullet->SetDirection({rightward ? 1.0f : -1.0f, 0.0f, 0.0f});
      bullet->SetHeroDataModel(shotBundle_);
      extra_.emplace_back(shot);
      ++shotIndex_;
    }
    for (game::enemies::Enemy* enemy : crowd_) {
      engine::Transform* t = enemy->transform();
      if (t->position().y < kBottom) t->SetPosition({t->position().x, kTop});
    }
    castle_->curBlood = castle_->maxCastleBlood;  // the castle stands for as long as the bench runs
    host_.Step();
  }

  /// Hero shots spawned from the pool so far.
  int BulletsSpawned() const { return bullets_->SpawnedCount(); }
  /// Extra shots fired so far.
  int ExtraShots() const { return shotIndex_; }

 private:
  engine::TestHost& host_;
  std::vector<game::enemies::Enemy*> crowd_;
  game::battle::CastleIngameController* castle_ = nullptr;
  game::heroes::HeroDataModel* shotBundle_ = nullptr;
  std::string bulletTemplate_;
  engine::SpawnPool* bullets_ = nullptr;
  std::vector<engine::ObjectRef<engine::GameObject>> extra_;
  int shotIndex_ = 0;
};

}  // namespace stonewatch::bench
