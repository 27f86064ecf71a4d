// The enemy kinds whose death is their own: the sand warrior gets up once, the giant spider bursts
// into child spiders. Both fall the way every enemy does, and their final death raises the dying
// event like every other enemy's, so the stage driver counts it once and the heroes' target lists
// let go of it.
#include "game/enemies/kinds/RevivingSplittingKinds.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/pool/PoolManager.h"
#include "engine/pool/SpawnPool.h"
#include "engine/render/Color.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/battle/EndlessWaveManager.h"
#include "game/battle/EnemyWaveManager.h"
#include "game/battle/GamePlayController.h"
#include "game/data/assets/PrefabsInGame.h"
#include "game/data/records/EnemyModel.h"
#include "game/enemies/BuffDebuffIconController.h"
#include "game/enemies/EnemyKindTemplate.h"
#include "game/enemies/MoveObject.h"
#include "game/services/SoundManager.h"
#include "game/shell/components/AutoDestroy.h"

namespace game::enemies {
namespace {

// The fallen body's ghostly tint: the sand warrior's stays more solid, as it will get up again.
const engine::Color kDeadColor = engine::Color::FromBytes(255, 255, 255, 38);
const engine::Color kFallenWarriorColor = engine::Color::FromBytes(255, 255, 255, 102);
// The body's fall: a short tween over a random part of the hit's direction.
constexpr float kDeathTweenSeconds = 0.1f;
constexpr float kDeathPushMin = 0.3f;
constexpr float kDeathPushMax = 0.5f;
// Foot dust stopped by a death repeats so rarely it stays quiet.
constexpr float kQuietDustInterval = 10.0f;
constexpr const char* kEffectPool = "VFXPool";
constexpr float kDeathEffectSeconds = 2.0f;
constexpr const char* kEnemyPool = "Enemy";
// The risen warrior walks in slowly from its idle pose.
constexpr float kRiseAnimationScale = 0.5f;

// The fall every death begins with: icons off, status Die, the body still, the death sound, the
// dead tint, the body thrown a little along the hit and its death animation after, the bar back at
// full width for the next use and the dust stopped. False when the enemy was dead already.
bool StartDeath(Enemy& enemy, engine::Vector2 direction, engine::Color tint) {
  if (enemy.enemyStatus == Enemy::EnemyStatus::Die) return false;
  if (enemy._buffController) enemy._buffController->HideAll();
  enemy.enemyStatus = Enemy::EnemyStatus::Die;
  if (enemy.skeletonAnimation) enemy.skeletonAnimation->timeScale = 0.0f;
  services::SoundManager::GetInstance()->PlaySoundEnemyDie(enemy._curEnemy ? enemy._curEnemy->charID : 0,
                                                           enemy.gameObject());
  enemy.SetTintColor(tint);

  const engine::Vector2 at = enemy.transform()->localPosition();
  const float r1 = engine::Random::Range(kDeathPushMin, kDeathPushMax);
  const float r2 = engine::Random::Range(kDeathPushMin, kDeathPushMax);
  Enemy* body = &enemy;
  engine::Tween::DOLocalMove(enemy.transform(), {at.x + r1 * direction.x, at.y + r2 * direction.y},
                             kDeathTweenSeconds)
      .OnComplete([body] {
        if (body->die.empty()) return;
        body->SetAnimation(body->die, 1.0f, false);
        if (body->stunObj) body->stunObj->SetActive(false);
      });

  if (enemy.heathSprite) enemy.heathSprite->size.x = enemy.heathStart;
  if (enemy.footDust) {
    enemy.footDust->gameObject()->SetActive(false);
    if (!enemy.footDust->bursts.empty()) enemy.footDust->bursts[0].repeatInterval = kQuietDustInterval;
  }
  return true;
}

// What a final death leaves: no shadow, and the death effect, back in its pool 2 s later.
void LeaveDeathEffect(Enemy& enemy) {
  if (enemy._shadow) enemy._shadow->SetActive(false);
  const std::string& effect = data::PrefabsInGame::GetInstance()->GetPrefabEnemyDie();
  engine::SpawnPool* pool = engine::PoolManager::Get(kEffectPool);
  if (!pool || effect.empty()) return;
  engine::GameObject* shown = pool->Spawn(effect, enemy.transform()->position());
  auto* autoDestroy = shown->GetComponent<shell::AutoDestroy>();
  if (!autoDestroy) autoDestroy = shown->AddComponent<shell::AutoDestroy>();
  autoDestroy->StartDespawn(kEffectPool, kDeathEffectSeconds);
}

// The end of a life: the enemy's routines stop (a stun or a tint cut short by the pool would
// otherwise outlive the death into the object's next use) and the dying event tells the stage
// driver and the heroes' target lists.
void EndLife(Enemy& enemy) {
  enemy.StopAllRoutines();
  enemy._isBlink = false;
  enemy.isStun = false;
  enemy.OnEnemyDieing(&enemy);
}

}  // namespace

// ---- Sand warrior.

void EnemySandWarrior::EnemyDie(engine::Vector2 direction) {
  if (!StartDeath(*this, direction, kFallenWarriorColor)) return;
  if (!_isRevived) {
    // Its routines go on while it lies: the update routine keeps its burns and its pause hold.
    if (gameObject()->activeInHierarchy()) StartRoutine(Revive());
    return;
  }
  LeaveDeathEffect(*this);
  EndLife(*this);
  _isRevived = false;
}

engine::Routine EnemySandWarrior::Revive() {
  float dieSeconds = 0.0f;
  if (skeletonAnimation && skeletonAnimation->state() && !die.empty())
    if (const engine::SkeletonAnimationData* animation =
            skeletonAnimation->state()->data().FindAnimation(die))
      dieSeconds = animation->duration;
  engine::Log::Info("Revive " + gameObject()->name + " after " + std::to_string(dieSeconds));
  co_await engine::Wait(kLieSeconds);
  enemyStatus = EnemyStatus::Revive;
  if (!idle.empty()) SetAnimation(idle, kRiseAnimationScale, true);
  co_await engine::Wait(kRiseSeconds);
  ResetFromDead();
  _isRevived = true;
}

void EnemySandWarrior::ResetFromDead() {
  if (_shadow) _shadow->SetActive(true);
  if (!_meshRenderer) return;
  if (_curEnemy) blood = _curEnemy->blood / kRevivedShare;
  if (battle::GamePlayController* game = battle::GamePlayController::GetInstance())
    SetTintColor(game->_colorSettings.EnemyDefaultColor);
  if (_moveObj) _moveObj->enabled = true;
  if (_collider) _collider->enabled = true;
  EnemyMove();
}

// ---- Giant spider.

void EnemyGiantSpider::EnemyDie(engine::Vector2 direction) {
  if (!StartDeath(*this, direction, kDeadColor)) return;
  LeaveDeathEffect(*this);
  if (!SpawnChildren()) return;
  EndLife(*this);
}

bool EnemyGiantSpider::SpawnChildren() {
  // Only a running driver (the stage's, else the boss hunt's) sets children up; one nobody set up
  // would stand on the field for good.
  battle::EnemyWaveManager* driver = battle::EnemyWaveManager::Instance();
  battle::EndlessWaveManager* director = driver ? nullptr : battle::EndlessWaveManager::Instance();
  engine::SpawnPool* pool = engine::PoolManager::Get(kEnemyPool);
  if ((!driver && !director) || !pool || !_curEnemy || _childSpider.empty()) return true;
  const int hp = static_cast<int>(_curEnemy->blood * _childHPPercent / 100.0f);
  const engine::Vector2 at = transform()->position();
  for (int i = 0; static_cast<float>(i) < _noOfChilds; ++i) {
    engine::GameObject* object = pool->Spawn(_childSpider, {at.x - 1.0f + static_cast<float>(i), at.y});
    Enemy* child = object->GetComponent<Enemy>();
    if (!child) {
      engine::Log::Error("EnemyGiantSpider: the child template \"" + _childSpider + "\" is not an enemy");
      pool->Despawn(object);
      return false;
    }
    if (driver) {
      driver->AddEnemy(child, _curEnemy->charID, hp);
    } else {
      director->AddEnemy(child, _curEnemy->charID, hp);
    }
  }
  return true;
}

void EnemyGiantSpider::CheckTemplate(const KindTemplateCheck& check,
                                     const EnemyGiantSpiderTemplate& section) {
  check.RequireNotNegative("_noOfChilds", section._noOfChilds);
  check.RequireNotNegative("_childHPPercent", section._childHPPercent);
  check.RequireEnemyTemplate("_childSpider", section._childSpider);
}

void EnemyGiantSpider::BuildTemplate(EnemyGiantSpider& kind, const KindTemplateBuild& build,
                                     const EnemyGiantSpiderTemplate& section) {
  (void)build;
  kind._noOfChilds = section._noOfChilds;
  kind._childHPPercent = section._childHPPercent;
  kind._childSpider = section._childSpider;
}

}  // namespace game::enemies
