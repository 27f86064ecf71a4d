#include "game/enemies/projectiles/BigFireBall.h"

#include <cstdint>
#include <stdexcept>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "game/battle/CastleIngameController.h"
#include "game/battle/GamePlayController.h"
#include "game/enemies/DamageNumbers.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/projectiles/ProjectileFlight.h"
#include "game/heroes/HeroDataModel.h"
#include "game/services/MPHelper.h"
#include "game/services/SoundManager.h"

namespace game::enemies {

namespace {
/// Volume of the hit sound on the ball.
constexpr float kHitVolume = 0.5f;
}  // namespace

void BigFireBall::Start() { _transform = transform(); }

void BigFireBall::Update() {
  if (isHit) return;
  // Nowhere to fly: back to the pool rather than drifting on with a position that is not a number.
  if (_aimless || !ProjectileFlight::Advance(*_transform, speed, direction)) ReturnToPool();
}

void BigFireBall::OnTriggerEnter2D(engine::Collider2D* other) {
  if (other->CompareTag("Castle")) {
    auto* castle = other->GetComponent<battle::CastleIngameController>();
    if (!castle)
      throw std::logic_error("BigFireBall \"" + name() + "\": the object \"" + other->name() +
                             "\" tagged \"Castle\" has no castle");
    // The ball burns the wall; it never stuns the heroes, whatever its `stun` holds.
    castle->EnemyAttack(damage, 0.0f);
    ProjectileFlight::Explode(explorePrefabs, *gameObject());
    ReturnToPool();
  } else if (other->CompareTag("Boder")) {
    ReturnToPool();
  }
}

void BigFireBall::SetDirection(engine::Vector3 dir) {
  isHit = false;
  _transform = transform();
  _aimless = !ProjectileFlight::Aim(dir, velocity, direction);
  if (!_aimless) ProjectileFlight::FaceAlong(*_transform, direction);
}

void BigFireBall::AttachByHero(const heroes::HeroDataModel* heroDataModel, engine::Vector2 /*direction*/,
                               bool /*isSkill*/, bool /*ignoreFallback*/) {
  if (blood <= 0.0f) return;
  services::SoundManager::GetInstance()->PlaySoundAtPoint(services::SoundManager::BeingHit, gameObject(),
                                                          kHitVolume);
  if (!heroDataModel) {
    engine::Log::Error("_skillDataModel = null");
    return;
  }
  const bool isCrit = services::MPHelper::RandomPercent(heroDataModel->CritRate / 100.0f);
  // Only the hero's own numbers count: no armour, shield or enemy modifier protects the ball.
  float dmg = heroDataModel->damage;
  if (isCrit) dmg += dmg * heroDataModel->crit / 100.0f;
  blood -= dmg;
  if (battle::GamePlayController* game = battle::GamePlayController::GetInstance()) {
    const engine::Vector2 at = transform()->position();
    game->ShowTextDamage(TruncateDamage<int32_t>(dmg), isCrit, engine::Vector3(at, at.y));
  }
  if (blood > 0.0f) return;
  Explode(dmg);
}

void BigFireBall::Explode(float dmg) {
  const engine::Vector2 at = transform()->position();
  ProjectileFlight::Explode(explorePrefabs, *gameObject());
  ReturnToPool();
  // The shooter is no exception: a boss standing in the blast takes it like any other enemy.
  const int enemyLayer = engine::LayerMask::GetMask({"Enemy"});
  const std::vector<engine::Collider2D*> near =
      engine::Physics2D::OverlapCircleAll(at, kExplosionRadius, enemyLayer);
  for (engine::Collider2D* collider : near) {
    if (!collider->CompareTag("Enemy")) continue;
    auto* enemy = collider->GetComponent<Enemy>();
    if (!enemy) continue;
    heroes::HeroDataModel blast;
    blast.damage = dmg;
    blast.stun = kExplosionStun;
    enemy->AttachByHero(&blast, true);
  }
}

void BigFireBall::ReturnToPool() {
  ProjectileFlight::ReturnToPool(gameObject());
  isHit = true;
}

}  // namespace game::enemies
