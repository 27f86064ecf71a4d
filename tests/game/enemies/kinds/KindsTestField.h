#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/anim/ParticleSystem.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonDataRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/test/TestHost.h"
#include "game/battle/CastleIngameController.h"
#include "game/battle/GamePlayController.h"
#include "game/battle/GamePlayScene.h"
#include "game/data/HubTestSupport.h"
#include "game/data/records/EnemyModel.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/MoveObject.h"
#include "game/enemies/projectiles/ThornBullet.h"

namespace game::enemies::testing {

/// The battle field the enemy kinds are tried on: the real battle scene (its controller in Play, the
/// castle at (0, −8), the camera and the pools), a skeleton kind with timed animations and a thorn
/// projectile that stays where it is fired, so every shot can be counted and read back.
class KindsTestField : public ::testing::Test {
 protected:
  static constexpr const char* kSkeleton = "KindsTestSkeleton";
  static constexpr const char* kBullet = "KindsTestThornBullet";
  /// Lengths of the skeleton kind's animations, seconds.
  static constexpr float kMoveSeconds = 1.0f;
  static constexpr float kAttackSeconds = 1.1f;
  static constexpr float kIdleSeconds = 1.0f;
  static constexpr float kDieSeconds = 0.5f;

  void SetUp() override {
    auto skeleton = std::make_shared<engine::SkeletonData>(kSkeleton);
    skeleton->AddAnimation({"move", kMoveSeconds});
    skeleton->AddAnimation({"attack", kAttackSeconds});
    skeleton->AddAnimation({"idle", kIdleSeconds});
    skeleton->AddAnimation({"die", kDieSeconds});
    engine::SkeletonDataRegistry::Register(skeleton);
    engine::Templates::Register(kBullet, [](engine::GameObject& root) {
      root.AddComponent<ThornBullet>()->speed = 0.0f;  // stays at the muzzle to be counted
    });
    battle::GamePlayScene::Register();
    host().LoadScene(battle::GamePlayController::kSceneName);
    host().Step();  // the controller and the castle start
    ASSERT_NE(nullptr, battle::GamePlayController::GetInstance());
    ASSERT_NE(nullptr, battle::CastleIngameController::GetInstance());
    ASSERT_EQ(battle::GameStatus::Play, battle::GamePlayController::GetInstance()->gameStatus);
  }
  void TearDown() override { engine::Templates::Unregister(kBullet); }

  engine::TestHost& host() { return bed_.host(); }
  battle::GamePlayController* game() const { return battle::GamePlayController::GetInstance(); }
  static engine::Vector2 CastlePosition() { return battle::GamePlayScene::kCastlePosition; }

  /// A record with a speed (8 walks 0.8 units a second) and the rest a plain enemy's.
  static std::shared_ptr<data::EnemyModel> Record(float speed, float extraHighSpeed = 0.0f) {
    auto model = std::make_shared<data::EnemyModel>();
    model->charID = 1;
    model->blood = 100.0f;
    model->damage = 12.0f;
    model->atkRate = 1.0f;
    model->speed = speed;
    model->extraHighSpeed = extraHighSpeed;
    return model;
  }

  /// An enemy object of kind `Kind` at `at` as its template would build it: skeleton, trigger
  /// collider, a walk straight down toward the castle, a shadow and foot dust. Not yet set up.
  template <class Kind>
  Kind* MakeEnemy(engine::Vector2 at, const std::string& attackAnimation = "attack") {
    engine::GameObject* object = engine::GameObject::Create("Enemy");
    object->transform()->SetPosition(at);
    object->tag = "Enemy";
    object->layer = engine::LayerMask::NameToLayer("Enemy");
    auto* skeleton = object->AddComponent<engine::SkeletonAnimation>();
    skeleton->skeletonDataName = kSkeleton;
    skeleton->Initialize();
    object->AddComponent<engine::CircleCollider2D>()->radius = 0.4f;
    auto* walk = object->AddComponent<MoveObject>();
    walk->move = MoveObject::Move::LoopVertical;
    walk->isMoveUp = false;
    engine::GameObject* shadow = engine::GameObject::Create("Shadow", object->transform());
    engine::GameObject* dust = engine::GameObject::Create("FootDust", object->transform());
    auto* particles = dust->AddComponent<engine::ParticleSystem>();
    particles->bursts.push_back({0.0f, 3, 1.0f});

    auto* enemy = object->AddComponent<Kind>();
    enemy->skeletonAnimation = skeleton;
    enemy->attack = attackAnimation;
    enemy->idle = "idle";
    enemy->move = "move";
    enemy->die = "die";
    enemy->_shadow = shadow;
    enemy->footDust = particles;
    return enemy;
  }

  data::testing::HubTestBed bed_;
};

}  // namespace game::enemies::testing
