/*
 * Runs a boss as two linked timers: a throw loop and a skill count that the loop restarts after
 * each throw. `SetBossPos` places the boss and schedules its walk, `SetEnemy` then sets it up
 * standing, and `OnBecameVisible` starts the loop. A skill step halts the walk, plays one skill's
 * animation and leaves the effect to a separate routine, which writes the shared `EnemyBulf`
 * modifiers or fires a projectile. All shots pass through `Fire`, all speed changes through
 * `SetWalkSpeed`.
 */
#include "game/enemies/bosses/EnemyBossOrcChieftian.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/pool/PoolManager.h"
#include "engine/pool/SpawnPool.h"
#include "engine/tween/Tween.h"
#include "game/data/records/EnemyModel.h"
#include "game/enemies/EnemyBulf.h"
#include "game/enemies/EnemyKindTemplate.h"
#include "game/enemies/MoveObject.h"
#include "game/enemies/bosses/BossPositionPick.h"
#include "game/enemies/projectiles/ThornBullet.h"
#include "game/services/SoundManager.h"

namespace game::enemies {

namespace {

/// The entry: after this delay the boss grows to its full size in the time below, and then walks.
constexpr float kEntryDelay = 0.5f;
constexpr float kEntryGrow = 0.1f;
/// A pause after each throw and after each skill's animation.
constexpr float kAfterAnimation = 0.1f;

}  // namespace

void EnemyBossOrcChieftian::OnBecameVisible() {
  Enemy::OnBecameVisible();
  // Becoming visible again restarts the loop, so two loops never throw side by side.
  if (_attackNormal) StopRoutine(_attackNormal);
  _attackNormal = StartRoutine(AttachNormal());
}

void EnemyBossOrcChieftian::SetBossPos(const std::vector<engine::Vector2>& positions) {
  bossPos = positions;
  TakeBossPosition(*this, bossPos, curPos, bossSpawnEffect);
  if (skeletonAnimation) {
    if (engine::AnimationState* state = skeletonAnimation->state()) {
      // Both are queued on track 0: the entry animation plays once, then the looping walk follows
      // it.
      if (!skill2.empty()) state->AddAnimation(0, skill2, false, 0.0f);
      if (!move.empty()) state->AddAnimation(0, move, true, 0.0f);
    }
  }
  services::SoundManager::GetInstance()->PlaySound(kEntrySound, 1.0f);
  // The wave driver sets the boss up right after this, at speed 0; the walk comes once it is in.
  engine::Tween::DOScale(transform(), 1.0f, kEntryGrow).SetDelay(kEntryDelay).OnComplete([this] {
    // The record is read when the growth ends, 0.5 + 0.1 = 0.6 s after placement, because it may
    // not be set yet when the tween is created.
    if (_curEnemy) SetWalkSpeed(_curEnemy->speed);
  });
}

void EnemyBossOrcChieftian::SetEnemy(std::shared_ptr<data::EnemyModel> model) {
  _spawnPoolBullet = engine::PoolManager::Get(kBulletPool);
  if (stunObj) stunObj->SetActive(false);
  Enemy::SetEnemy(std::move(model));
  // Comes after the base set-up so that the zero speed is the one that stays.
  SetWalkSpeed(0.0f);
  // Ends routines left from an earlier set-up; the throws need an `OnBecameVisible` after this
  // call to run.
  if (_attackNormal) StopRoutine(_attackNormal);
  if (_useSkillEnumerator) StopRoutine(_useSkillEnumerator);
  // It never goes back to Moving: the base routine then holds it where it stands.
  enemyStatus = EnemyStatus::Attack;
}

void EnemyBossOrcChieftian::ResetBulf() { EnemyBulf::GetInstance()->ResetBulf(); }

engine::Routine EnemyBossOrcChieftian::AttachNormal() {
  for (;;) {
    if (!(counterTimeSkill > 0.0f)) {
      co_await engine::NextFrame();
      co_return;
    }
    // The pause comes first, so the opening throw is also `timeDelay2Attack` seconds away. The
    // boss may die meanwhile, hence the check after it.
    co_await engine::Wait(timeDelay2Attack);
    if (blood <= 0.0f) co_return;
    if (skeletonAnimation) PlayAnimation(attack, false);
    const float swing = AnimationDuration(attack);
    // The projectiles leave halfway through the swing. With a 1 s swing and a 5 s delay, a round
    // takes 5 + 0.5 + 1.1 = 6.6 s.
    co_await engine::Wait(swing / 2.0f);
    for (int i = 0; i < 3; ++i) {
      const float fi = static_cast<float>(i);
      // A small fan downwards: (-0.2, -1.0), (0, -0.8) and (0.2, -1.0), without damage over time.
      Fire({0.2f * fi - 0.2f, 0.2f * static_cast<float>(i % 2) - 1.0f, 0.0f}, 0.0f, 0.0f);
    }
    co_await engine::Wait(swing + kAfterAnimation);
    if (skeletonAnimation) {
      PlayAnimation(move, true);
      // Every throw starts the count to the next skill again, cutting one still under way.
      if (_useSkillEnumerator) StopRoutine(_useSkillEnumerator);
      // `counterTimeSkill` has to be shorter than a whole throw round, or the count is cut before
      // it reaches a skill.
      _useSkillEnumerator = StartRoutine(BossUsedSkill());
    }
  }
}

engine::Routine EnemyBossOrcChieftian::BossUsedSkill() {
  co_await engine::Wait(counterTimeSkill);
  SetWalkSpeed(0.0f);
  if (blood <= 0.0f) co_return;
  std::string picked;
  if (curskill == 3) {
    // The effect routine's handle isn't kept, so stopping the skill count leaves the effect to
    // finish.
    StartRoutine(BossUsedSkill3());
    picked = skill3;
  } else if (curskill == 2) {
    StartRoutine(BossUsedSkill2());
    picked = skill2;
  } else {
    StartRoutine(BossUsedSkill1());
    picked = skill1;
  }
  PlayAnimation(picked, false);
  // Advanced before the wait, so a step cut during its animation still moves the cycle on: 1, 2,
  // 3, then 1 again.
  curskill = curskill >= 3 ? 1 : curskill + 1;
  co_await engine::Wait(AnimationDuration(picked) + kAfterAnimation);
  PlayAnimation(move, true);
  SetWalkSpeed(_curEnemy ? _curEnemy->speed : 0.0f);
}

engine::Routine EnemyBossOrcChieftian::BossUsedSkill1() {
  co_await engine::Wait(AnimationDuration(skill1));
  EnemyBulf* modifiers = EnemyBulf::GetInstance();
  // Assigned rather than added, so repeated boosts don't stack.
  modifiers->speedBulf = kBoostPercent;
  modifiers->damageBulf = kBoostPercent;
  Invoke(kResetBulf, kBulfSeconds, [this] { ResetBulf(); });
}

engine::Routine EnemyBossOrcChieftian::BossUsedSkill2() {
  co_await engine::Wait(AnimationDuration(skill2));
  // Set only once the animation has ended, so the 5 s count from there.
  EnemyBulf::GetInstance()->damageDebuf = kWeakenPercent;
  Invoke(kResetBulf, kBulfSeconds, [this] { ResetBulf(); });
}

engine::Routine EnemyBossOrcChieftian::BossUsedSkill3() {
  co_await engine::Wait(AnimationDuration(skill3));
  Fire({0.0f, -1.0f, 0.0f}, kBurnDamage, kBurnSeconds);
}

void EnemyBossOrcChieftian::SetWalkSpeed(float speed) {
  // Looked up once and kept; without a `MoveObject` the call does nothing.
  if (!_moveObj) _moveObj = GetComponent<MoveObject>();
  if (_moveObj) _moveObj->SetMoveSpeed(speed, 0.0f);
}

void EnemyBossOrcChieftian::Fire(engine::Vector3 dir, float dpsDamage, float dpsTime) {
  const engine::Vector2 at = (bulletPos ? bulletPos.Get() : gameObject())->transform()->position();
  ThornBullet& bullet = SpawnShot(_spawnPoolBullet.Get(), bulletPrefab, at, dir);
  // Written on every shot, zeros included, so a pooled projectile can't carry the burn of an
  // earlier use into a plain throw.
  bullet.dpsDamage = dpsDamage;
  bullet.dpsTime = dpsTime;
}

void EnemyBossOrcChieftian::CheckTemplate(const KindTemplateCheck& check,
                                          const EnemyBossOrcChieftianTemplate& section) {
  check.RequireEffect("bossSpawnEffect", section.bossSpawnEffect);
  check.RequireAnimation("skill1", section.skill1);
  check.RequireAnimation("skill2", section.skill2);
  check.RequireAnimation("skill3", section.skill3);
  // Carried only: checked when given.
  if (!section.skill4.empty()) check.RequireAnimation("skill4", section.skill4);
  if (!section.jumpUp.empty()) check.RequireAnimation("jumpUp", section.jumpUp);
  check.RequireProjectile("bulletPrefab", section.bulletPrefab);
  // With no time to the next skill the boss would never throw, and with no time between throws it
  // would throw every frame.
  if (!(section.counterTimeSkill > 0.0f))
    check.Fail("counterTimeSkill", "the time to a skill must be above 0");
  // The negated comparison also rejects NaN, which `<= 0.0f` would let through.
  if (!(section.timeDelay2Attack > 0.0f))
    check.Fail("timeDelay2Attack", "the time between throws must be above 0");
}

void EnemyBossOrcChieftian::BuildTemplate(EnemyBossOrcChieftian& kind, const KindTemplateBuild& build,
                                          const EnemyBossOrcChieftianTemplate& section) {
  kind.bossSpawnEffect = section.bossSpawnEffect;
  kind.skill1 = section.skill1;
  kind.skill2 = section.skill2;
  kind.skill3 = section.skill3;
  kind.skill4 = section.skill4;
  kind.jumpUp = section.jumpUp;
  // The one field that needs an object: the release point is added under the build's root, and the
  // rest are plain copies.
  kind.bulletPos = build.AddPoint(build.root, "BulletPos", section.bulletPos);
  kind.bulletPrefab = section.bulletPrefab;
  kind.counterTimeSkill = section.counterTimeSkill;
  kind.timeDelay2Attack = section.timeDelay2Attack;
}

}  // namespace game::enemies
