#include "game/heroes/skills/AllyProjectiles.h"

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/pool/PoolManager.h"
#include "engine/pool/SpawnPool.h"
#include "game/enemies/Enemy.h"

namespace game::heroes {

namespace {

/// Where a rock waits in its pool, out of every query's way.
constexpr engine::Vector2 kRockParking{-20.0f, -20.0f};

void Show(const engine::ObjectRef<engine::GameObject>& look, bool shown) {
  if (look) look->SetActive(shown);
}

void Constrain(const engine::ObjectRef<engine::Rigidbody2D>& rigid,
               engine::RigidbodyConstraints2D constraints) {
  if (rigid) rigid->constraints = constraints;
}

/// The enemy on an object tagged "Enemy"; such an object always carries one.
enemies::Enemy* EnemyOf(const engine::Component& bullet, engine::Collider2D* other) {
  auto* enemy = other->GetComponent<enemies::Enemy>();
  if (!enemy)
    throw std::logic_error(bullet.name() + ": the object \"" + other->name() +
                           "\" tagged \"Enemy\" has no enemy");
  return enemy;
}

/// Gives `object` back to the pool "Bullet".
void BackToPool(engine::GameObject* object) {
  engine::SpawnPool* pool = engine::PoolManager::Get(BulletPlayerNormal::kPoolName);
  if (!pool) {
    object->SetActive(false);
    throw std::logic_error(object->name + ": the scene has no pool \"" + BulletPlayerNormal::kPoolName +
                           "\" to go back to");
  }
  pool->Despawn(object);
  if (object->activeSelf()) object->SetActive(false);
}

/// A piercing skill shot flies on out of sight and is dropped: its colliders go off at once and the
/// object goes 4 s later, never back to the pool.
void DropAtEdge(engine::GameObject* object) {
  for (engine::Collider2D* own : object->GetComponentsInChildren<engine::Collider2D>(true))
    own->enabled = false;
  engine::Destroy(object, BulletPlayerNormal::kSkillEdgeSeconds);
}

/// A shot that reaches the field's edge: a skill's flies on and is dropped, a plain one goes back to its
/// pool at its own size. True when it was a skill's.
bool LeaveAtEdge(engine::Component& shot) {
  if (shot.CompareTag("Skill")) {
    DropAtEdge(shot.gameObject());
    return true;
  }
  shot.transform()->SetLocalScale({1.0f, 1.0f});
  BackToPool(shot.gameObject());
  return false;
}

/// One step of a straight flight along `direction` × `speed`, in the plane.
engine::Vector2 NextPosition(engine::Vector2 at, const BulletPlayerNormal& bullet) {
  const float dt = engine::Time::deltaTime();
  return {at.x + bullet.speed * dt * bullet.direction.x, at.y + bullet.speed * dt * bullet.direction.y};
}

}  // namespace

// ---- The Ent's rock.

void EntRockByDirection::Start() { BulletPlayerNormal::Start(); }

void EntRockByDirection::Update() {
  if (isHit) return;
  if (!_transform) _transform = transform();
  const engine::Vector2 next = NextPosition(_transform->position(), *this);
  if (std::isnan(next.x)) {
    // A flight that is no longer a number can never come back onto the field.
    engine::Destroy(gameObject());
    return;
  }
  _transform->SetPosition(next);
}

void EntRockByDirection::OnTriggerEnter2D(engine::Collider2D* other) {
  if (other->CompareTag("Boder")) {
    if (!LeaveAtEdge(*this)) transform()->SetLocalPosition(kRockParking);
    return;
  }
  if (!other->CompareTag("Enemy")) return;

  enemies::Enemy* enemy = EnemyOf(*this, other);
  isHit = true;
  enemy->AttachByHero(Bundle(), {direction.x, direction.y}, _isSkill, false);
  SpawnHitBlood();
  if (_useHitEffect) {
    HitTarget();
  } else {
    Despawn();
  }
}

void EntRockByDirection::Fire(engine::Vector3 dir, HeroDataModel* heroData) {
  isHit = false;
  _heroDataModel = heroData;
  Show(_projectileEffect, true);
  _transform = transform();
  SetDirection(dir);
}

void EntRockByDirection::Despawn() {
  Show(_projectileEffect, true);
  Show(_hitEffect, false);
  if (_image) _image->transform()->SetLocalScale({1.0f, 1.0f});
  Constrain(_rigid, engine::RigidbodyConstraints2D::None);
  BackToPool(gameObject());
  transform()->SetLocalPosition(kRockParking);
}

// ---- The fire support's fireball.

void FireMageBallByDirection::Start() { BulletPlayerNormal::Start(); }

void FireMageBallByDirection::Update() {
  if (isHit) return;
  if (!_transform) _transform = transform();
  _transform->SetPosition(NextPosition(_transform->position(), *this));
}

void FireMageBallByDirection::OnTriggerEnter2D(engine::Collider2D* other) {
  if (other->CompareTag("Boder")) {
    LeaveAtEdge(*this);
    return;
  }
  if (!other->CompareTag("Enemy")) return;

  // No test of `isHit`: while the struck ball still burns on the field, its widened circle strikes
  // every enemy that walks into it.
  enemies::Enemy* enemy = EnemyOf(*this, other);
  isHit = true;
  if (_collider) _collider->radius = _activeColliderSize;
  enemy->AttachByHero(Bundle(), {direction.x, direction.y}, _isSkill, false);
  SpawnHitBlood();
  Constrain(_rigid, engine::RigidbodyConstraints2D::FreezeAll);
  if (_useHitEffect) {
    HitTarget();
  } else {
    Despawn();
  }
}

void FireMageBallByDirection::Fire(engine::Vector3 dir, HeroDataModel* heroData) {
  Constrain(_rigid, engine::RigidbodyConstraints2D::None);
  if (_collider) _collider->radius = _defaultColliderSize;
  isHit = false;
  _heroDataModel = heroData;
  _transform = transform();
  SetDirection(dir);
}

void FireMageBallByDirection::Despawn() {
  if (_image) _image->transform()->SetLocalScale({1.0f, 1.0f});
  Constrain(_rigid, engine::RigidbodyConstraints2D::None);
  gameObject()->SetActive(false);
  BackToPool(gameObject());
}

// ---- The ice mage's bolt.

void IceMageBullet::Start() { BulletPlayerNormal::Start(); }

void IceMageBullet::Update() {
  if (isHit) return;
  if (!_transform) _transform = transform();
  _transform->SetPosition(NextPosition(_transform->position(), *this));
}

void IceMageBullet::OnTriggerEnter2D(engine::Collider2D* other) {
  if (other->CompareTag("Boder")) {
    LeaveAtEdge(*this);
    return;
  }
  if (!other->CompareTag("Enemy")) return;

  enemies::Enemy* enemy = EnemyOf(*this, other);
  isHit = true;
  // The bolt's chill lasts its own second; the mage's bundle, which its other shots carry, keeps its
  // own slow duration.
  HeroDataModel chill = *Bundle();
  chill.timeSlow = kSlowSeconds;
  enemy->AttachByHero(&chill, {direction.x, direction.y}, _isSkill, false);
  SpawnHitBlood();
  Constrain(_rigid, engine::RigidbodyConstraints2D::FreezeAll);

  // Every enemy about the impact, the struck one included, gets a chance at the chill.
  const std::vector<engine::Collider2D*> around = engine::Physics2D::OverlapCircleAll(
      transform()->position(), _defaultColliderSize, engine::LayerMask::GetMask({"Enemy"}));
  for (engine::Collider2D* hit : around) {
    if (!hit->CompareTag("Enemy")) continue;
    if (auto* near = hit->GetComponent<enemies::Enemy>()) near->AttachByEffect(&chill, true);
  }

  if (_useHitEffect) {
    HitTarget();
  } else {
    Despawn();
  }
}

void IceMageBullet::Despawn() {
  Constrain(_rigid, engine::RigidbodyConstraints2D::None);
  gameObject()->SetActive(false);
  BackToPool(gameObject());
}

}  // namespace game::heroes
