#include "game/heroes/skills/BulletPlayerNormal.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/anim/TrailRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/pool/PoolManager.h"
#include "engine/pool/SpawnPool.h"
#include "game/data/assets/PrefabsInGame.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/projectiles/BigFireBall.h"
#include "game/shell/components/AutoDestroy.h"

namespace game::heroes {

namespace {
/// Degrees per radian, as the bullets' turn has always been worked out.
constexpr float kRadToDeg = 57.29578f;
/// Bullet pictures are drawn pointing up, a quarter turn from the x axis.
constexpr float kSpriteUpOffset = 90.0f;

engine::GameObject* ChildNamed(engine::Transform* parent, const char* name) {
  engine::Transform* child = parent->Find(name);
  return child ? child->gameObject() : nullptr;
}

void Show(const engine::ObjectRef<engine::GameObject>& look, bool shown) {
  if (look) look->SetActive(shown);
}
}  // namespace

void BulletPlayerNormal::Awake() {
  if (!_projectileEffect) _projectileEffect = ChildNamed(transform(), "Projectile");
  if (!_hitEffect) _hitEffect = ChildNamed(transform(), "Hit");
}

void BulletPlayerNormal::Start() {
  ResetFromPool();
  _transform = transform();
}

void BulletPlayerNormal::Update() {
  if (isHit) return;
  if (!_transform) _transform = transform();
  const engine::Vector2 p = _transform->position();
  const float dt = engine::Time::deltaTime();
  _transform->SetPosition({p.x + speed * dt * direction.x, p.y + speed * dt * direction.y});
}

void BulletPlayerNormal::OnTriggerEnter2D(engine::Collider2D* other) {
  if (other->CompareTag("Boder")) {
    if (CompareTag("Skill")) {
      // A piercing skill bullet flies on out of sight and is dropped: it never goes back to the pool.
      for (engine::Collider2D* own : gameObject()->GetComponentsInChildren<engine::Collider2D>(true))
        own->enabled = false;
      engine::Destroy(gameObject(), kSkillEdgeSeconds);
    } else {
      Despawn();
    }
    return;
  }
  if (isHit) return;

  const engine::Vector2 flight{direction.x, direction.y};
  if (other->CompareTag("Enemy")) {
    auto* enemy = other->GetComponent<enemies::Enemy>();
    if (!enemy)
      throw std::logic_error("BulletPlayerNormal \"" + name() + "\": the object \"" + other->name() +
                             "\" tagged \"Enemy\" has no enemy");
    isHit = true;
    enemy->AttachByHero(Bundle(), flight, _isSkill, false);
  } else if (other->CompareTag("BossSkillBullet")) {
    auto* fireBall = other->GetComponent<enemies::BigFireBall>();
    if (!fireBall)
      throw std::logic_error("BulletPlayerNormal \"" + name() + "\": the object \"" + other->name() +
                             "\" tagged \"BossSkillBullet\" has no fire ball");
    isHit = true;
    fireBall->AttachByHero(Bundle(), flight, _isSkill, false);
  } else {
    return;
  }

  SpawnHitBlood();
  if (CompareTag("Skill") || _ignoreDespawnOnEnemy) {
    isHit = false;  // pierces: the next enemy on its way is hit too
  } else if (_useHitEffect) {
    HitTarget();
  } else {
    Despawn();
  }
}

void BulletPlayerNormal::SetDirection(engine::Vector3 dir) {
  const float length = std::sqrt(dir.x * dir.x + dir.y * dir.y);
  if (!std::isfinite(length) || length <= 0.0f) {
    // No way to point: scaling by the length would fill the flight with NaN, so the shot is dropped.
    Despawn();
    return;
  }
  direction = dir * velocity / length;
  transform()->SetRotation(std::atan2(direction.y, direction.x) * kRadToDeg - kSpriteUpOffset);
}

void BulletPlayerNormal::SetDirectionWithSpeed(engine::Vector3 dir, float newSpeed) {
  speed = newSpeed;
  SetDirection(dir);
}

void BulletPlayerNormal::SetHeroDataModel(HeroDataModel* heroData) {
  isHit = false;
  _heroDataModel = heroData;
  if (_trail) _trail->Clear();
  Show(_projectileEffect, true);
}

void BulletPlayerNormal::ResetFromPool() {
  Show(_projectileEffect, true);
  Show(_hitEffect, false);
}

void BulletPlayerNormal::HitTarget() {
  Show(_projectileEffect, false);
  Show(_hitEffect, true);
  if (gameObject()->activeInHierarchy()) {
    StartRoutine(DespawnEnumerator(_hitDuration));
  } else {
    Despawn();
  }
}

engine::Routine BulletPlayerNormal::DespawnEnumerator(float delayTime) {
  co_await engine::Wait(delayTime);
  Despawn();
}

void BulletPlayerNormal::Despawn() {
  engine::GameObject* object = gameObject();
  if (!isHit) {
    // Out of the field without a hit: it goes back looking as a fresh bullet does.
    ResetFromPool();
    isHit = true;
    object->SetActive(false);
    transform()->SetLocalScale(_defaultScale.xy());
  }
  engine::SpawnPool* pool = engine::PoolManager::Get(kPoolName);
  if (!pool) {
    object->SetActive(false);
    throw std::logic_error("BulletPlayerNormal \"" + object->name + "\": the scene has no pool \"" +
                           kPoolName + "\" to go back to");
  }
  pool->Despawn(object);
  if (object->activeSelf()) object->SetActive(false);
}

void BulletPlayerNormal::SpawnHitBlood() {
  const std::string& blood = data::PrefabsInGame::GetInstance()->GetPrefabEnemyHitBlood();
  engine::SpawnPool* pool = engine::PoolManager::Get(kEffectPool);
  if (!pool || blood.empty()) return;  // a field without hit effects shows none
  // The splash is drawn over the field; the flat world keeps no depth for it.
  engine::GameObject* shown = pool->Spawn(blood, transform()->position());
  auto* autoDestroy = shown->GetComponent<shell::AutoDestroy>();
  if (!autoDestroy) autoDestroy = shown->AddComponent<shell::AutoDestroy>();
  autoDestroy->StartDespawn(kEffectPool, kBloodSeconds);
}

}  // namespace game::heroes
