#pragma once

#include <algorithm>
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
#include "engine/pool/PoolManager.h"
#include "engine/pool/SpawnPool.h"
#include "engine/test/TestHost.h"
#include "game/data/records/CharacterModel.h"
#include "game/data/records/CharacterPassive.h"
#include "game/data/records/SkillModel.h"
#include "game/heroes/skills/BulletPlayerNormal.h"
#include "support/GameTest.h"

namespace game::heroes::testing {

/// The test heroes' skeleton: an attack of 0.6 s with its shot at 0.3 s, skills of 1.2, 0.9 and 1.5 s.
inline constexpr const char* kKindSkeleton = "TestMainHeroKindSkeleton";
inline constexpr float kKindAttackSeconds = 0.6f;
inline constexpr float kKindSkill1Seconds = 1.2f;
inline constexpr float kKindSkill2Seconds = 0.9f;
inline constexpr float kKindSkill3Seconds = 1.5f;
/// A bullet that writes down how it was aimed, and a bullet of the same kind for other shots.
inline constexpr const char* kKindBullet = "TestMainHeroKindBullet";
inline constexpr const char* kKindOtherBullet = "TestMainHeroKindOtherBullet";
/// The test heroes' damage, critical figures and bullet speed.
inline constexpr float kKindDamage = 100.0f;
inline constexpr float kKindCritRate = 10.0f;
inline constexpr float kKindCrit = 150.0f;
inline constexpr float kKindBulletSpeed = 0.8f;

/// A bullet that writes down how it was aimed.
class KindBullet : public engine::ComponentOf<KindBullet, BulletPlayerNormal> {
 public:
  void SetDirectionWithSpeed(engine::Vector3 dir, float newSpeed) override {
    aimedAlong = dir;
    aimedFrom = transform()->position();
    BulletPlayerNormal::SetDirectionWithSpeed(dir, newSpeed);
  }
  void SetDirection(engine::Vector3 dir) override {
    if (aimedAlong == engine::Vector3{}) {
      aimedAlong = dir;
      aimedFrom = transform()->position();
    }
    BulletPlayerNormal::SetDirection(dir);
  }
  engine::Vector3 aimedAlong;
  engine::Vector2 aimedFrom;
};

/// Registers the skeleton and the two bullet templates (a bullet with its trigger).
inline void RegisterKindParts() {
  auto skeleton = std::make_shared<engine::SkeletonData>(kKindSkeleton);
  skeleton->AddAnimation({"attack", kKindAttackSeconds, {engine::SkeletonEventData("shot", 0.3f)}});
  skeleton->AddAnimation({"idle", 1.0f});
  skeleton->AddAnimation({"skill1", kKindSkill1Seconds});
  skeleton->AddAnimation({"skill2", kKindSkill2Seconds});
  skeleton->AddAnimation({"skill3", kKindSkill3Seconds});
  engine::SkeletonDataRegistry::Register(skeleton);
  for (const char* name : {kKindBullet, kKindOtherBullet}) {
    engine::Templates::Register(name, [](engine::GameObject& root) {
      root.AddComponent<engine::CircleCollider2D>()->radius = 0.1f;
      root.AddComponent<KindBullet>();
    });
  }
}

/// Forgets what `RegisterKindParts` registered.
inline void UnregisterKindParts() {
  engine::Templates::Unregister(kKindBullet);
  engine::Templates::Unregister(kKindOtherBullet);
}

/// A main hero record `charID` at `evolution` with the test stats, an attack rate of `atkRate`, and three
/// skills at level 1 (the first two learned, the third from evolution 2), each dealing its own share
/// of the hero's damage: 200 %, 150 % and 120 %.
inline std::shared_ptr<data::CharacterModel> KindRecord(int charID, float atkRate = 1.0f, int evolution = 2) {
  auto hero = std::make_shared<data::CharacterModel>();
  hero->charID = charID;
  hero->name = "Test hero";
  hero->level = 10;
  hero->evolutionLevel = evolution;
  hero->NormalBulletSpeed = kKindBulletSpeed;
  for (int tier = 0; tier < std::max(evolution, 1); ++tier) {
    auto row = std::make_shared<data::EvolutionLevel>();
    row->damage = kKindDamage;
    row->critRate = kKindCritRate;
    row->crit = kKindCrit;
    row->atkRate = atkRate;
    hero->evolutionList->push_back(row);
  }
  const float shares[] = {200.0f, 150.0f, 120.0f};
  for (int n = 1; n <= 3; ++n) {
    auto skill = std::make_shared<data::SkillModel>();
    skill->skillID = n;
    skill->level = 1;
    skill->damagePercentIncrease = shares[n - 1];
    skill->characterLevel = 1;
    skill->characterEvolution = n == 3 ? 2 : 1;
    hero->skillList->push_back(skill);
  }
  return hero;
}

/// A hero object of kind `K` at `at`, as a template builds one: its skeleton, a muzzle one unit above
/// it and a look-up point two units above, and the test bullet.
template <class K>
K* MakeKind(engine::Vector2 at) {
  engine::GameObject* object = engine::GameObject::Create("KindHero");
  object->transform()->SetPosition(at);
  auto* skeleton = object->AddComponent<engine::SkeletonAnimation>();
  skeleton->skeletonDataName = kKindSkeleton;
  skeleton->Initialize();
  engine::GameObject* muzzle = engine::GameObject::Create("Muzzle", object->transform());
  muzzle->transform()->SetLocalPosition({0.0f, 1.0f});
  engine::GameObject* lookUp = engine::GameObject::Create("LookUp", object->transform());
  lookUp->transform()->SetLocalPosition({0.0f, 2.0f});
  auto* hero = object->AddComponent<K>();
  hero->skeletonAnimation = skeleton;
  hero->bulletStartPos = muzzle;
  hero->heroPointLookUp = lookUp;
  hero->bulletPrefab = kKindBullet;
  return hero;
}

/// The bullets of template `templateName` out of the pool "Bullet", oldest first.
inline std::vector<KindBullet*> PooledBullets(const std::string& templateName = kKindBullet) {
  std::vector<KindBullet*> out;
  engine::SpawnPool* pool = engine::PoolManager::Get("Bullet");
  if (pool == nullptr) return out;
  for (engine::Transform* child : pool->transform()->children()) {
    engine::GameObject* object = child->gameObject();
    if (!pool->IsSpawned(object) || object->name != templateName) continue;
    if (auto* bullet = object->GetComponent<KindBullet>()) out.push_back(bullet);
  }
  return out;
}

/// A bare host for the kinds that need no battle field: the pool "Bullet" and the test hero's parts.
class KindHostTest : public stonewatch::test::GameTest {
 protected:
  KindHostTest() {
    RegisterKindParts();
    pool_ = engine::GameObject::Create("Bullet")->AddComponent<engine::SpawnPool>();
  }
  ~KindHostTest() override { UnregisterKindParts(); }

  engine::TestHost host_;
  engine::SpawnPool* pool_ = nullptr;
};

}  // namespace game::heroes::testing
