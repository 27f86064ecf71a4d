#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonDataRegistry.h"
#include "engine/audio/AudioManager.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/pool/SpawnPool.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/test/TestHost.h"
#include "game/battle/GamePlayController.h"
#include "game/data/GameDataManager.h"
#include "game/data/PlayerModel.h"
#include "game/data/records/CharacterModel.h"
#include "game/data/records/SkillModel.h"
#include "game/enemies/Enemy.h"
#include "game/heroes/allies/SupportHeroInGameController.h"
#include "game/heroes/skills/BulletPlayerNormal.h"
#include "support/GameTest.h"

namespace game::heroes::testing {

// A frame of 1/64 s keeps every frame time a whole binary fraction.
constexpr double kStep = 1.0 / 64.0;
constexpr const char* kSkeleton = "TestAllySkeleton";
constexpr const char* kBullet = "TestAllyBullet";
constexpr const char* kBareBullet = "TestAllyBareBullet";
constexpr const char* kShotSound = "test_ally_shot";
constexpr float kAttackSeconds = 0.6f;
constexpr float kAllyDamage = 100.0f;
constexpr float kBulletSpeed = 0.7f;
constexpr int kStarCount = 6;
/// Where the ally stands, and its muzzle above it.
constexpr engine::Vector2 kAllyAt{-2.0f, -6.0f};
constexpr engine::Vector2 kMuzzleOffset{0.0f, 1.0f};

/// A bullet that writes down how it was aimed and armed.
class RecordingBullet : public engine::ComponentOf<RecordingBullet, BulletPlayerNormal> {
 public:
  void SetDirection(engine::Vector3 dir) override {
    order = ++aimsSoFar;
    aimedAlong = dir;
    aimedFrom = transform()->position();
    BulletPlayerNormal::SetDirection(dir);
  }
  void SetDirectionWithSpeed(engine::Vector3 dir, float newSpeed) override {
    aimedSpeed = newSpeed;
    BulletPlayerNormal::SetDirectionWithSpeed(dir, newSpeed);
  }
  engine::Vector3 aimedAlong;
  engine::Vector2 aimedFrom;
  float aimedSpeed = 0.0f;
  /// When it was last aimed, counted over every recording bullet.
  int order = 0;
  static inline int aimsSoFar = 0;
};

/// An ally record: tier rows of damage 100 and rate `atkRate`, and one skill with `coolDown` that needs
/// evolution `skillEvolution` (none when `coolDown` is below 0).
inline std::shared_ptr<data::CharacterModel> AllyRecord(float atkRate, int evolution = 1,
                                                        float coolDown = 4.0f, int skillEvolution = 1) {
  auto hero = std::make_shared<data::CharacterModel>();
  hero->charID = 1;
  hero->index = 9999;  // no player row: the calculator loads no items
  hero->name = "Test ally";
  hero->isSupport = true;
  hero->level = 1;
  hero->evolutionLevel = evolution;
  hero->NormalBulletSpeed = kBulletSpeed;
  for (int tier = 0; tier < std::max(evolution, 1); ++tier) {
    auto row = std::make_shared<data::EvolutionLevel>();
    row->damage = kAllyDamage;
    row->atkRate = atkRate;
    hero->evolutionList->push_back(row);
  }
  if (coolDown >= 0.0f) {
    auto skill = std::make_shared<data::SkillModel>();
    skill->skillID = 1;
    skill->level = 1;
    skill->coolDown = coolDown;
    skill->characterEvolution = skillEvolution;
    hero->skillList->push_back(skill);
  }
  return hero;
}

/// A headless battle field for allies: a camera, the pool "Bullet" with a recording bullet template,
/// an ally skeleton whose "attack" lasts 0.6 s, a bare content hub and, once `StartBattle` ran, the
/// battle controller in Play.
class AllyField : public stonewatch::test::GameTest {
 protected:
  AllyField() : host_(HostOptions()) {
    auto skeleton = std::make_shared<engine::SkeletonData>(kSkeleton);
    skeleton->AddAnimation({"attack", kAttackSeconds});
    skeleton->AddAnimation({"Idle", 1.0f});
    skeleton->AddAnimation({"idle", 1.0f});
    engine::SkeletonDataRegistry::Register(skeleton);
    engine::Templates::Register(kBullet, [](engine::GameObject& root) {
      root.AddComponent<RecordingBullet>();
      engine::GameObject::Create("Projectile", root.transform());  // the flying look
    });
    engine::Templates::Register(kBareBullet, [](engine::GameObject&) {});

    pool_ = engine::GameObject::Create("Bullet")->AddComponent<engine::SpawnPool>();
    engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->tag = "MainCamera";
    camera_ = cameraObject->AddComponent<engine::Camera>();

    // A hub without content files is enough for a battle that loads no stage.
    data::GameDataManager::instance = std::make_unique<data::GameDataManager>();
    data::GameDataManager::instance->playerData = std::make_shared<data::PlayerModel>();
  }

  ~AllyField() override {
    engine::Templates::Unregister(kBullet);
    engine::Templates::Unregister(kBareBullet);
  }

  static engine::TestHost::Options HostOptions() {
    engine::TestHost::Options options;
    options.step = kStep;
    return options;
  }

  /// The battle controller, started: the battle is in Play.
  battle::GamePlayController* StartBattle() {
    engine::GameObject::Create("GamePlayController")->AddComponent<battle::GamePlayController>();
    host_.Step();
    return battle::GamePlayController::GetInstance();
  }

  /// An ally object of kind `Ally` as a template builds it: skeleton, muzzle, stun mark and skill icon
  /// (hidden), a row of stars, a tap box, the recording bullet and the attack sound.
  template <class Ally>
  Ally* MakeAlly(engine::Vector2 at = kAllyAt) {
    engine::GameObject* object = engine::GameObject::Create("Ally");
    object->transform()->SetPosition(at);
    object->AddComponent<engine::BoxCollider2D>()->size = {1.0f, 1.0f};
    auto* skeleton = object->AddComponent<engine::SkeletonAnimation>();
    skeleton->skeletonDataName = kSkeleton;
    skeleton->Initialize();
    engine::GameObject* muzzle = engine::GameObject::Create("Muzzle", object->transform());
    muzzle->transform()->SetLocalPosition(kMuzzleOffset);
    engine::GameObject* stun = engine::GameObject::Create("Stun", object->transform());
    stun->SetActive(false);
    engine::GameObject* icon = engine::GameObject::Create("SkillIcon", object->transform());
    icon->SetActive(false);
    engine::GameObject* stars = engine::GameObject::Create("Stars", object->transform());

    Ally* ally = object->AddComponent<Ally>();
    ally->skeletonAnimation = skeleton;
    ally->bulletPrefab = kBullet;
    ally->bulletStartPos = muzzle;
    ally->stunObj = stun;
    ally->iconSkill = icon;
    ally->soundShoot = kShotSound;
    ally->starParent = stars;
    for (int i = 0; i < kStarCount; ++i)
      ally->starObj.emplace_back(engine::GameObject::Create("Star" + std::to_string(i), stars->transform()));
    return ally;
  }

  /// An enemy at `at` whose collider is on; with `withBody` its drawn body is a child sprite whose box is
  /// centred `kBodyOffset` above the enemy's feet.
  static enemies::Enemy* MakeEnemy(engine::Vector2 at, bool withBody = true) {
    engine::GameObject* object = engine::GameObject::Create("Enemy");
    object->tag = "Enemy";
    object->transform()->SetPosition(at);
    auto* collider = object->AddComponent<engine::CircleCollider2D>();
    collider->radius = 0.3f;
    auto* enemy = object->AddComponent<enemies::Enemy>();
    enemy->_collider = collider;
    if (withBody) {
      engine::GameObject* body = engine::GameObject::Create("Body", object->transform());
      body->transform()->SetLocalPosition(kBodyOffset);
      enemy->_meshRenderer = body->AddComponent<engine::SpriteRenderer>();
    }
    return enemy;
  }

  /// The bullets out of the pool now, in the order they were aimed.
  std::vector<RecordingBullet*> Bullets() const {
    std::vector<RecordingBullet*> out;
    for (engine::Transform* child : pool_->transform()->children()) {
      if (!pool_->IsSpawned(child->gameObject())) continue;
      if (auto* bullet = child->gameObject()->GetComponent<RecordingBullet>()) out.push_back(bullet);
    }
    std::sort(out.begin(), out.end(),
              [](const RecordingBullet* a, const RecordingBullet* b) { return a->order < b->order; });
    return out;
  }

  /// The sounds asked for under `group`, oldest first.
  static std::vector<engine::audio::SoundPlay> SoundsOf(const std::string& group) {
    std::vector<engine::audio::SoundPlay> out;
    for (const engine::audio::SoundPlay& play : engine::audio::AudioManager::Null()->Sounds())
      if (play.group == group) out.push_back(play);
    return out;
  }

  /// Presses and releases the pointer on the world point `world`.
  void TapAt(engine::Vector2 world) {
    const engine::Vector2 screen = camera_->WorldToScreenPoint(world);
    host_.PointerDown(screen.x, screen.y);
    host_.Step();
    host_.PointerUp(screen.x, screen.y);
    host_.Step();
  }

  static std::string Playing(const SupportHeroInGameController* ally) {
    return ally->skeletonAnimation->AnimationName();
  }
  static bool Shown(const engine::ObjectRef<engine::GameObject>& object) { return object->activeSelf(); }

  static constexpr engine::Vector2 kBodyOffset{0.0f, 0.75f};

  engine::TestHost host_;
  engine::SpawnPool* pool_ = nullptr;
  engine::Camera* camera_ = nullptr;
};

}  // namespace game::heroes::testing
