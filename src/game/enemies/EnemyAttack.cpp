// What an enemy does at the castle and at the end of its life: the attack loop, the attack
// animation, stuns, the lava trap, the bosses' heals and boosts, and the death.
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/anim/AnimationState.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/pool/PoolManager.h"
#include "engine/pool/SpawnPool.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/battle/CastleIngameController.h"
#include "game/battle/GamePlayController.h"
#include "game/data/assets/PrefabsInGame.h"
#include "game/data/records/EnemyModel.h"
#include "game/enemies/BuffDebuffIconController.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/MoveObject.h"
#include "game/enemies/projectiles/ThornBullet.h"
#include "game/services/SoundManager.h"
#include "game/shell/components/AutoDestroy.h"

namespace game::enemies {
namespace {

constexpr float kArmorFactor = 0.005f;
// The lava trap burns a boss for a fifth of its share.
constexpr float kBossLavaDivisor = 5.0f;
// Foot dust stopped by a stun or a death repeats so rarely it stays quiet.
constexpr float kQuietDustInterval = 10.0f;
// The body's fall at death: a short tween over a random part of the hit's direction.
constexpr float kDeathTweenSeconds = 0.1f;
constexpr float kDeathPushMin = 0.3f;
constexpr float kDeathPushMax = 0.5f;
// The dead body's ghostly tint.
const engine::Color kDeadColor = engine::Color::FromBytes(255, 255, 255, 38);
constexpr const char* kEffectPool = "VFXPool";
constexpr float kDeathEffectSeconds = 2.0f;

}  // namespace

// Blows per second. Without an enemy record it is 0, which the attack loop takes as "does not
// strike"; test it before dividing by it.
float Enemy::AttackRate() const { return _curEnemy ? _curEnemy->atkRate : 0.0f; }

void Enemy::StrikeCastle(engine::GameObject* castle) const {
  if (!castle || !_curEnemy) return;
  if (auto* controller = castle->GetComponent<battle::CastleIngameController>())
    controller->EnemyAttack(_curEnemy->damage, 0.0f);
}

// Strikes once on arrival, then repeats swing, wait, blow: at a rate of 0.5 the blows fall at 0, 2
// and 4 seconds. The castle is tested again after the wait, since it may be gone by then.
engine::Routine Enemy::EnemyAttach(engine::ObjectRef<engine::GameObject> castle) {
  if (blood <= 0.0f) co_return;
  // An enemy that has no attack rate stands at the wall and never strikes.
  if (AttackRate() <= 0.0f) co_return;
  StrikeCastle(castle.Get());
  for (;;) {
    if (blood <= 0.0f) co_return;
    battle::GamePlayController* game = Game();
    // Remembers whether this round began with a swing. Without it, a round begun outside play
    // would land a blow with no swing shown if play resumed during the wait.
    bool attacked = false;
    if (!game || game->gameStatus == battle::GameStatus::Play) {
      EnemyAttack();
      attacked = true;
    }
    // Read anew in each round, so a changed rate sets the next wait and a rate fallen to 0 ends
    // the loop before the division.
    const float rate = AttackRate();
    if (rate <= 0.0f) co_return;
    co_await engine::Wait(1.0f / rate);
    // The stun is tested when the blow is due: one that began and ended within the wait does not
    // cancel it.
    if (!attacked || isStun) continue;
    // A pause or the battle's end during the swing holds the blow too.
    game = Game();
    if (game && game->gameStatus != battle::GameStatus::Play) continue;
    if (!castle) co_return;
    // Only the height difference counts. An ordinary enemy pushed kLeaveCastleDistance or more
    // away walks again and this loop ends; a boss keeps striking from where it stands.
    if (!IsBoss() &&
        std::fabs(transform()->position().y - castle->transform()->position().y) >= kLeaveCastleDistance) {
      EnemyMove();
      co_return;
    }
    StrikeCastle(castle.Get());
  }
}

// Direction and damage are set at the spawn, so a later BulfAll does not change a shot in flight.
// A missing pool or ThornBullet throws, so the caller needs no null test.
ThornBullet& Enemy::SpawnShot(engine::SpawnPool* pool, const std::string& prefab, engine::Vector2 at,
                              engine::Vector3 direction) {
  if (!pool) throw std::runtime_error("enemy \"" + name() + "\": no pool \"" + kBulletPool + "\"");
  engine::GameObject* shot = pool->Spawn(prefab, at, 0.0f);
  auto* bullet = shot ? shot->GetComponent<ThornBullet>() : nullptr;
  if (!bullet)
    throw std::runtime_error("enemy \"" + name() + "\": projectile \"" + prefab + "\" has no ThornBullet");
  bullet->SetDirection(direction);
  bullet->damage = _curEnemy ? _curEnemy->damage : 0.0f;
  return *bullet;
}

void Enemy::EnemyAttack() {
  if (!skeletonAnimation || !_curEnemy) return;
  enemyStatus = EnemyStatus::Attack;
  skeletonAnimation->loop = true;
  engine::AnimationState* state = skeletonAnimation->state();
  if (attack.empty() || !state) return;
  const engine::SkeletonAnimationData* animation = state->data().FindAnimation(attack);
  const float length = animation ? animation->duration : 0.0f;
  const float rate = _curEnemy->atkRate;
  float scale = 1.0f;
  if (rate > 0.0f) {
    const float interval = 1.0f / rate;
    // A 1-second swing at rate 2 has 0.5 seconds between blows and plays at scale 2. At rate 0.5
    // there are 2 seconds, so the scale stays 1 and the idle queued behind the swing fills the
    // rest.
    if (length > interval) scale = length / interval;
  }
  skeletonAnimation->timeScale = scale;
  state->AddAnimation(0, attack, false, 0.0f);
  if (!idle.empty()) state->AddAnimation(0, idle, true, 0.0f);
}

void Enemy::SetAnimation(const std::string& aniName, float timeScale, bool loop) {
  if (!skeletonAnimation) return;
  skeletonAnimation->timeScale = timeScale;
  skeletonAnimation->loop = loop;
  skeletonAnimation->SetAnimationName(aniName);
}

void Enemy::EnemyStun(float time) {
  if (IsBoss()) return;
  BossStun(time);
}

// Makes no boss test, unlike EnemyStun. The running stun is stopped first, as its closing half
// would otherwise free the enemy in the middle of the new one.
void Enemy::BossStun(float time) {
  if (stunEnumerator) StopRoutine(stunEnumerator);
  if (!gameObject()->activeInHierarchy()) return;
  stunEnumerator = StartRoutine(StunRoutine(time));
}

void Enemy::StopFootDust() {
  if (!footDust) return;
  footDust->gameObject()->SetActive(false);
  if (!footDust->bursts.empty()) footDust->bursts[0].repeatInterval = kQuietDustInterval;
}

// Freezes animation and walk, then releases both after the wait. EnemyHadStun is called at both
// edges, each time after isStun has taken its new value.
engine::Routine Enemy::StunRoutine(float time) {
  // A stun that replaces a running one remembers its 0, so the enemy comes back at 1.
  const float remembered = skeletonAnimation ? skeletonAnimation->timeScale : 1.0f;
  if (stunObj) stunObj->SetActive(true);
  isStun = true;
  if (skeletonAnimation) skeletonAnimation->timeScale = 0.0f;
  if (_moveObj) _moveObj->isMove = false;
  EnemyHadStun();
  StopFootDust();
  co_await engine::Wait(time);
  if (stunObj) stunObj->SetActive(false);
  isStun = false;
  if (skeletonAnimation) skeletonAnimation->timeScale = remembered > 0.0f ? remembered : 1.0f;
  if (_moveObj) _moveObj->isMove = true;
  EnemyHadStun();
}

// bloodPercent is a share of the starting blood, not of what is left. With 0.1, 1000 starting
// blood, armour 200 and shield 0.2, an ordinary enemy loses 100 / 2 = 50 less a fifth, so 40; a
// boss loses 8.
void Enemy::AttackByLarvaTrap(float bloodPercent) {
  if (enemyStatus == EnemyStatus::Die) return;
  float p = bloodPercent;
  if (IsBoss()) p = p / kBossLavaDivisor;
  PlayHitSound();
  float d = p * startBlood / (EffectiveArmor() * kArmorFactor + 1.0f);
  d = d - shield * d;
  blood -= d;
  ShowDamageText(d, false);
  battle::GamePlayController* game = Game();
  if (blood <= 0.0f) {
    if (game) TakeHitTintColor(game->_colorSettings.EnemyDefaultColor);
    if (_collider) _collider->enabled = false;
    if (_moveObj) _moveObj->enabled = false;
    if (heathObj) heathObj->SetActive(false);
    EnemyDie({0.0f, 0.0f});
  } else if (game) {
    TakeHitTintColor(game->_colorSettings.EnemyHitColor);
  }
}

// The percentage refers to the starting blood, which is also the ceiling: 900 of 1000 healed by 20
// gives 1000, not 1100.
void Enemy::RecoverHP(float percent) {
  blood = std::min(blood + startBlood * percent / 100.0f, startBlood);
  if (heathSprite && startBlood != 0.0f)
    heathSprite->size.x = std::max(heathStart * blood / startBlood, 0.0f);
}

void Enemy::BulfAll(float percent) {
  RecoverHP(percent);
  if (!_curEnemy) return;
  _curEnemy->extraHighSpeed = _curEnemy->speed;
  _curEnemy->damage = 2.0f * _curEnemy->damage;
}

void Enemy::DestroyEnemy() {
  blood = 0.0f;
  if (heathSprite) heathSprite->size.x = 0.0f;
  EnemyDie({0.0f, 0.0f});
}

// The status test lets the rest run once, however many callers report the death, so OnEnemyDieing
// is not raised again while the status stays Die.
void Enemy::EnemyDie(engine::Vector2 direction) {
  if (enemyStatus == EnemyStatus::Die) return;
  if (_buffController) _buffController->HideAll();
  enemyStatus = EnemyStatus::Die;
  if (skeletonAnimation) skeletonAnimation->timeScale = 0.0f;
  services::SoundManager::GetInstance()->PlaySoundEnemyDie(_curEnemy ? _curEnemy->charID : 0, gameObject());
  SetSkeletonColor(kDeadColor);

  const engine::Vector2 at = transform()->localPosition();
  // Each axis draws its own share: direction (2, 0.5) moves the body 0.6 to 1.0 in x and 0.15 to
  // 0.25 in y. A zero direction leaves it in place, but the tween's end still starts the death
  // animation.
  const float r1 = engine::Random::Range(kDeathPushMin, kDeathPushMax);
  const float r2 = engine::Random::Range(kDeathPushMin, kDeathPushMax);
  engine::Tween::DOLocalMove(transform(), {at.x + r1 * direction.x, at.y + r2 * direction.y},
                             kDeathTweenSeconds)
      .OnComplete([this] {
        if (!die.empty()) {
          SetAnimation(die, 1.0f, false);
          if (stunObj) stunObj->SetActive(false);
        }
      });

  if (heathSprite) heathSprite->size.x = heathStart;
  StopFootDust();
  if (_shadow) _shadow->SetActive(false);

  const std::string& effect = data::PrefabsInGame::GetInstance()->GetPrefabEnemyDie();
  if (engine::SpawnPool* pool = engine::PoolManager::Get(kEffectPool); pool && !effect.empty()) {
    engine::GameObject* shown = pool->Spawn(effect, transform()->position());
    // A pooled effect may still carry the component from an earlier use, so it is looked up before
    // one is added.
    auto* autoDestroy = shown->GetComponent<shell::AutoDestroy>();
    if (!autoDestroy) autoDestroy = shown->AddComponent<shell::AutoDestroy>();
    autoDestroy->StartDespawn(kEffectPool, kDeathEffectSeconds);
  }

  // Ends the attack loop, and also a tint whose last step would paint the default colour over the
  // dead one.
  StopAllRoutines();
  // A tint or a stun stopped half-way would otherwise outlive the death: the next use of this
  // object would never tint again, or would stand stunned forever.
  _isBlink = false;
  isStun = false;
  OnEnemyDieing(this);
}

}  // namespace game::enemies
