#include "game/enemies/kinds/EnemyThorn.h"

#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/anim/AnimationState.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/pool/PoolManager.h"
#include "engine/pool/SpawnPool.h"
#include "game/battle/GamePlayController.h"
#include "game/data/records/EnemyModel.h"
#include "game/enemies/MoveObject.h"
#include "game/enemies/projectiles/ThornBullet.h"
#include "game/services/SoundManager.h"

namespace game::enemies {

namespace {
/// The dust keeps puffing slowly while the thorn stands and shoots.
constexpr float kStandingDustInterval = 30.0f;
}  // namespace

void EnemyThorn::SetEnemy(std::shared_ptr<data::EnemyModel> model) {
  Enemy::SetEnemy(std::move(model));
  enemyStatus = EnemyStatus::Moving;
  if (const battle::GamePlayController* game = battle::GamePlayController::GetInstance())
    _castle = game->castle;
  _spawnPoolBullet = engine::PoolManager::Get(kBulletPool);
}

void EnemyThorn::Update() {
  if (enemyStatus != EnemyStatus::Moving || !battle::GamePlayController::GetInstance()) return;
  if (!_castle || !_curEnemy) return;
  // Only the height counts: a thorn shoots straight down wherever it stands across the field.
  const float d = std::fabs(transform()->position().y - _castle->transform()->position().y);
  if (d > _curEnemy->atkRange) return;
  enemyStatus = EnemyStatus::Attack;
  if (_moveObj) _moveObj->enabled = false;
  StartRoutine(AttackCastle());
  if (footDust) {
    footDust->gameObject()->SetActive(true);
    if (!footDust->bursts.empty()) footDust->bursts[0].repeatInterval = kStandingDustInterval;
  }
}

engine::Routine EnemyThorn::AttackCastle() {
  for (;;) {
    if (blood <= 0.0f) co_return;
    const float rate = _curEnemy ? _curEnemy->atkRate : 0.0f;
    // A thorn that has no attack rate never shoots; it just stands in range.
    if (rate <= 0.0f) co_return;
    const float period = 1.0f / rate;
    if (isStun) {
      co_await engine::Wait(period);
      continue;
    }
    const battle::GamePlayController* game = battle::GamePlayController::GetInstance();
    if (!game || game->gameStatus != battle::GameStatus::Play) {
      co_await engine::Wait(period);
      continue;
    }
    EnemyAttack();
    // The shot leaves before the animation ends, at the moment the thorn spits.
    const float windUp = AnimationDuration(attack) / kShotFraction;
    co_await engine::Wait(windUp);
    if (blood < 0.0f) co_return;
    Fire();
    const float rest = period - windUp;
    if (rest > 0.0f) {
      co_await engine::Wait(rest);
    } else {
      co_await engine::NextFrame();
    }
  }
}

void EnemyThorn::Fire() {
  engine::GameObject* muzzle = thornBulletPos ? thornBulletPos.Get() : gameObject();
  SpawnShot(_spawnPoolBullet.Get(), thornBulletPrefab, muzzle->transform()->position(), {0.0f, -1.0f, 0.0f});
  services::SoundManager::GetInstance()->PlaySoundAtPoint(kAttackSound, muzzle, 1.0f);
}

}  // namespace game::enemies
