/*
 * Fights with two routines side by side, a volley loop held in `_attackNormal` and a skill cycle
 * held in `_useSkillEnumerator`. Each run of the cycle plays one step and restarts both, until the
 * third step switches the boss's object off and a timed call brings it back into UsedSkillBonus. A
 * bonus either plays directly or opens a channel, whose result arrives in OnChannelsSucces or
 * OnChannelsFail. ResumeAfterBonus and BeComeNormal lead back to the two routines. `curskill`,
 * `enemyStatus` and `blood` are the state that these paths share and test after their waits.
 */
#include "game/enemies/bosses/BossMotherThornHunter.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/pool/PoolManager.h"
#include "engine/pool/SpawnPool.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/CastleIngameController.h"
#include "game/battle/EndlessWaveManager.h"
#include "game/data/records/BossHunterModel.h"
#include "game/data/records/EnemyModel.h"
#include "game/data/records/SkillModel.h"
#include "game/enemies/EnemyKindTemplate.h"
#include "game/enemies/bosses/BossChannelsControl.h"
#include "game/enemies/bosses/BossPositionPick.h"
#include "game/services/MPHelper.h"

namespace game::enemies {

namespace {

/// The two fans and the eggs leave at this fraction of their animation.
constexpr float kSkillReleaseDivisor = 2.5f;
/// The eggs: two rows of five, thrown 0.2 s apart, each flying 0.4 s to x = −2 .. 2, 3 and 4 units
/// below the egg; the hatching shows 0.6 s after the landing and the thorn comes 0.85 s after that.
constexpr int kEggRows = 2;
// The landing x is c − 2, which centres exactly five columns on 0; another count needs another
// offset there.
constexpr int kEggsPerRow = 5;
constexpr float kEggStagger = 0.2f;
constexpr float kEggFlight = 0.4f;
constexpr float kEggDrop = 3.0f;
constexpr float kEggToHatching = 0.6f;
constexpr float kHatchingToThorn = 0.85f;

// x climbs by 0.2 while y repeats −1.0, −0.8, −0.6: i = 0 gives (−0.4, −1.0), i = 2 (0, −0.6) and
// i = 4 (0.4, −0.8). The vectors are not of unit length.
engine::Vector3 FanDirection(int i) {
  return {0.2f * static_cast<float>(i) - 0.4f, 0.2f * static_cast<float>(i % 3) - 1.0f, 0.0f};
}

}  // namespace

// ---- Set-up and life.

void BossMotherThornHunter::SetBossPos(const std::vector<engine::Vector2>& positions) {
  EnemyBossHunter::SetBossPos(positions);
  TakeNewPosition();
}

void BossMotherThornHunter::TakeNewPosition() {
  TakeBossPosition(*this, bossPos, curPos, thornBossSpawnEffect);
}

void BossMotherThornHunter::SetEnemy(std::shared_ptr<data::EnemyModel> model) {
  _spawnPoolBullet = engine::PoolManager::Get(kBulletPool);
  // The boss never walks: its own copy of the record has no speed.
  if (model) model->speed = 0.0f;
  // A second pointer to the same record: `model` is moved away by the next call, and the blood
  // label still needs it.
  const std::shared_ptr<data::EnemyModel> record = model;
  EnemyBossHunter::SetEnemy(std::move(model));
  RestartAttachNormal();
  enemyStatus = EnemyStatus::Attack;
  RestartBossUsedSkill();
  if (record && lblBossBlood) lblBossBlood->text = services::MPHelper::FormatFloat(record->blood);
  if (imgBossProgess) imgBossProgess->fillAmount = 1.0f;
}

void BossMotherThornHunter::EnemyDie(engine::Vector2 direction) {
  // The volley loop is not stopped here; its own `blood` check after each pause guards it against
  // a dead boss.
  if (_useSkillEnumerator) StopRoutine(_useSkillEnumerator);
  Enemy::EnemyDie(direction);
}

void BossMotherThornHunter::EnemyHadStun() {
  EnemyBossHunter::EnemyHadStun();
  if (isStun) {
    StopFighting();
    return;
  }
  // `curskill` is kept, so a boss stunned while waiting for step 2 waits the full 10 s again and
  // then does step 2.
  RestartAttachNormal();
  RestartBossUsedSkill();
}

void BossMotherThornHunter::RestartAttachNormal() {
  // The old loop goes first, or two loops would run together and double the volleys.
  if (_attackNormal) StopRoutine(_attackNormal);
  _attackNormal = StartRoutine(AttachNormal());
}

void BossMotherThornHunter::RestartBossUsedSkill() {
  // Two cycles at once would each raise `curskill` and skip steps, so the old one is stopped
  // before the new one starts.
  if (_useSkillEnumerator) StopRoutine(_useSkillEnumerator);
  _useSkillEnumerator = StartRoutine(BossUsedSkill());
}

void BossMotherThornHunter::StopFighting() {
  // These are the only two routines with a handle in this class. Fans or eggs already begun by
  // BossUsedSkill run on their own and are not stopped by this method.
  if (_attackNormal) StopRoutine(_attackNormal);
  if (_useSkillEnumerator) StopRoutine(_useSkillEnumerator);
}

void BossMotherThornHunter::BeComeNormal() {
  if (skeletonAnimation) skeletonAnimation->timeScale = 1.0f;
  PlayAnimation(idle, true);
  RestartAttachNormal();
  enemyStatus = EnemyStatus::Attack;
  RestartBossUsedSkill();
  // Setting this after the restart is early enough: the new cycle picks its step only after its 10
  // s wait.
  curskill = 1;
}

void BossMotherThornHunter::ResumeAfterBonus() {
  // Does the same as BeComeNormal, except that the skeleton's time scale is left as it is.
  PlayAnimation(idle, true);
  curskill = 1;
  RestartAttachNormal();
  enemyStatus = EnemyStatus::Attack;
  RestartBossUsedSkill();
}

// ---- The volleys and the skill cycle.

engine::Routine BossMotherThornHunter::AttachNormal() {
  const float rate = _curEnemy ? _curEnemy->atkRate : 0.0f;
  // Without an attack rate the boss never volleys (one over it would be a wait without end).
  if (!(rate > 0.0f)) co_return;
  // The rate sets only the pause, not the whole round: a rate of 0.5 gives 2 s, and with a 1 s
  // swing a round lasts 2 + 0.5 + 1 s plus `kAfterAnimation`.
  const float pause = 1.0f / rate;
  for (;;) {
    // Tested once per round, so a round already under way still fires its volley and returns to
    // idle.
    if (!(counterTimeSkill > 0.0f)) co_return;
    co_await engine::Wait(pause);
    if (blood <= 0.0f) co_return;
    PlayAnimation(attack, false);
    const float swing = AnimationDuration(attack);
    co_await engine::Wait(swing / 2.0f);
    for (int i = 0; i < 5; ++i) Fire(thornBulletPos.Get(), FanDirection(i));
    co_await engine::Wait(swing + kAfterAnimation);
    PlayAnimation(idle, true);
  }
}

engine::Routine BossMotherThornHunter::BossUsedSkill() {
  // A stun that ended after the third step and before the vanish begins a cycle past its last step:
  // it starts over.
  if (curskill < 1 || curskill > 3) curskill = 1;
  counterTimeSkill = kVolleyTime;
  co_await engine::Wait(kSkillWait);
  if (blood <= 0.0f) co_return;
  // The loop would otherwise play its attack and idle animations over the skill's; it is started
  // again when the step is over.
  if (_attackNormal) StopRoutine(_attackNormal);

  std::string picked;
  if (curskill == 1) {
    picked = skill1;
    PlayAnimation(picked, false);
    // The fans run beside this step, which meanwhile waits for the same animation to finish.
    StartRoutine(BossUsedSkill1());
  } else if (curskill == 2) {
    picked = skill2;
    PlayAnimation(picked, false);
    // The tie-up takes hold as the animation starts. Without a castle the step is only the
    // animation, and without a record the hero is tied up for 0 s.
    if (battle::CastleIngameController* castle = battle::CastleIngameController::GetInstance())
      castle->TiedUpHero(_curEnemy ? _curEnemy->stun : 0.0f);
  } else {
    picked = skill3;
    PlayAnimation(picked, false);
    StartRoutine(BossUsedSkill3());
  }
  // Raised before the wait, so a stun during the animation leads on to the next step instead of
  // repeating this one.
  ++curskill;
  co_await engine::Wait(AnimationDuration(picked) + kAfterAnimation);
  PlayAnimation(idle, true);

  // The value is 2 or 3 after the first two steps, which go on here; after the third it is 4 and
  // the boss vanishes.
  if (curskill <= 3) {
    // Stopping this very step takes effect when it ends, right below.
    RestartBossUsedSkill();
    RestartAttachNormal();
    co_return;
  }
  co_await engine::Wait(kVanishDelay);
  // Must be set before the object goes off: ShowBossAfterInvisible brings back only a boss that
  // still has this status.
  enemyStatus = EnemyStatus::Invisible;
  // Timed by Invoke and not by a wait in this routine, which ends with the object and could never
  // finish the wait.
  Invoke(kShowAfterInvisible, kInvisibleSeconds, [this] { ShowBossAfterInvisible(); });
  // Switching the object off ends its routines, this one included.
  gameObject()->SetActive(false);
}

engine::Routine BossMotherThornHunter::BossUsedSkill1() {
  // A 1 s animation gives 0.4 s: the right fan leaves at 0.4 s and the left one at 0.8 s.
  const float step = AnimationDuration(skill1) / kSkillReleaseDivisor;
  co_await engine::Wait(step);
  // This fan spreads from x = 0 to −0.4 and the left one from 0 to 0.4, with the same three
  // heights in turn as FanDirection.
  for (int i = 0; i < 5; ++i)
    Fire(skill1BulletPosRight.Get(),
         {-0.1f * static_cast<float>(i), 0.2f * static_cast<float>(i % 3) - 1.0f, 0.0f});
  co_await engine::Wait(step);
  for (int i = 0; i < 5; ++i)
    Fire(skill1BulletPosLeft.Get(),
         {0.1f * static_cast<float>(i), 0.2f * static_cast<float>(i % 3) - 1.0f, 0.0f});
}

engine::Routine BossMotherThornHunter::BossUsedSkill3() {
  co_await engine::Wait(AnimationDuration(skill3) / kSkillReleaseDivisor);
  // The boss may have died during the wait; from here on the eggs no longer depend on its `blood`.
  if (blood <= 0.0f) co_return;
  if (!thornEgg) throw std::runtime_error("BossMotherThornHunter on \"" + name() + "\": no egg to throw");
  // The callbacks below run seconds later, when the director, the boss or an egg may be gone. They
  // hold references that can be tested, and a copy of the enemy's name, instead of `this`.
  const engine::ObjectRef<battle::EndlessWaveManager> director(battle::EndlessWaveManager::Instance());
  const engine::ObjectRef<engine::GameObject> boss(gameObject());
  const engine::Vector2 from = thornEgg->transform()->position();
  for (int r = 0; r < kEggRows; ++r) {
    for (int c = 0; c < kEggsPerRow; ++c) {
      // Made without a parent, so the eggs stay visible when the boss vanishes and its object goes
      // off.
      engine::GameObject* egg = engine::Instantiate(thornEgg.Get(), nullptr, from);
      egg->transform()->SetRotation(0.0f);
      // The copy is taken from a hidden egg and has to be switched on.
      egg->SetActive(true);
      // x is a world position, whatever the boss's place, and only y depends on the egg: from y =
      // 2 the first row lands at −1 and the second at −2.
      const engine::Vector2 landing{static_cast<float>(c - 2), from.y - kEggDrop - static_cast<float>(r)};
      const engine::ObjectRef<engine::GameObject> eggRef(egg);
      const std::string minion = thornEnemyPrefab;
      // The hatching is timed on the egg, but needs its boss's object: eggs of a boss whose object is
      // gone stay where they landed. A dead boss's eggs still hatch.
      engine::Tween::Sequence()
          .AppendInterval(kEggStagger * static_cast<float>(c))
          .Append(engine::Tween::DOMove(egg->transform(), landing, kEggFlight))
          .OnComplete([eggRef, boss, director, minion] {
            // The delay depends on the column alone, so both rows leave in pairs. The last pair
            // starts at 0.8 s, lands at 1.2 s, shows its hatching at 1.8 s and becomes thorns at
            // 2.65 s.
            if (!boss || !eggRef) return;
            engine::Tween::Sequence()
                .AppendInterval(kEggToHatching)
                .AppendCallback([eggRef] {
                  // Child 0 is the "Hatching" look that BuildTemplate puts under the egg; an egg
                  // without children just skips this.
                  if (eggRef->transform()->childCount() > 0)
                    eggRef->transform()->GetChild(0)->gameObject()->SetActive(true);
                })
                .AppendInterval(kHatchingToThorn)
                .AppendCallback([eggRef, boss, director, minion] {
                  // Tested again because another 1.45 s have passed since the landing.
                  if (!boss) return;
                  if (director && eggRef) {
                    const engine::Vector2 at = eggRef->transform()->position();
                    director->BossCallEnemySpawn(minion, at.x, at.y, kHatchEnemyId, 0.0f);
                  }
                  // The egg goes even when there is no director to spawn its thorn, so none is
                  // left lying.
                  if (eggRef) engine::Destroy(eggRef.Get());
                })
                .SetTarget(eggRef.Get());
          })
          .SetTarget(egg);
    }
  }
}

void BossMotherThornHunter::Fire(engine::GameObject* muzzle, engine::Vector3 dir) {
  // Without a muzzle the shot leaves from the boss's own position.
  const engine::Vector2 at = (muzzle ? muzzle : gameObject())->transform()->position();
  SpawnShot(_spawnPoolBullet.Get(), thornBulletPrefab, at, dir);
}

// ---- The return and the bonus skill.

void BossMotherThornHunter::ShowBossAfterInvisible() {
  if (blood <= 0.0f) return;
  // A boss set up anew meanwhile (taken again from its pool) is not pulled away by an old return.
  if (enemyStatus != EnemyStatus::Invisible) return;
  curskill = 1;
  enemyStatus = EnemyStatus::Idle;
  // The place is taken while the object is still off, so the boss never shows at its old position.
  TakeNewPosition();
  // Has to come before the bonus, whose routines can only run on an active object.
  gameObject()->SetActive(true);
  UsedSkillBonus();
}

void BossMotherThornHunter::UsedSkillBonus() {
  // With no bonus to use, the boss goes straight back to fighting; `curskill` was already set to 1
  // by the caller.
  if (!curBossHunter || curBossHunter->skillList.empty()) {
    RestartAttachNormal();
    enemyStatus = EnemyStatus::Attack;
    RestartBossUsedSkill();
    return;
  }
  auto& list = curBossHunter->skillList;
  // The index wraps at its next use, not when it is raised: with three skills it stands at 3 after
  // the last one and becomes 0 here. This also covers a record with a shorter list.
  if (curBonusSkill >= static_cast<int>(list.size()) || curBonusSkill < 0) curBonusSkill = 0;
  const std::shared_ptr<data::SkillModel> skill = list[static_cast<size_t>(curBonusSkill)];
  ++curBonusSkill;
  // A null entry counts as 0 and takes the default branch.
  switch (skill ? skill->skillID : 0) {
    case 1:
      StartRoutine(UsedSkillBonus1(skill));
      break;
    case 2:
      StartRoutine(UsedSkillBonus2(skill));
      break;
    case 4:
      StartRoutine(UsedSkillShield(skill));
      break;
    case 8:
      StartRoutine(BossUsedSkillBulfShieldAll(skill, 0.0f));
      break;
    case 11:
      StartRoutine(BossUsedSkillSumonEnemy(skill, 0.0f));
      break;
    // These only open a channel here; their effect is chosen by the same number in
    // OnChannelsSucces.
    case 3:
    case 5:
    case 6:
    case 7:
    case 9:
    case 10:
    case 12:
      StartRoutine(BossChannelsSkill(skill));
      break;
    // An unknown skill would leave the boss idle for the rest of the battle: it fights on instead.
    default:
      BeComeNormal();
      break;
  }
}

engine::Routine BossMotherThornHunter::UsedSkillBonus1(std::shared_ptr<data::SkillModel> skill) {
  StopFighting();
  co_await engine::Wait(kBonusLead);
  PlayAnimation(attack, false);
  // The volley runs as its own routine and is given the animation's length, while this one waits
  // for the animation and then resumes the fight.
  StartRoutine(BossUsedSkillAttack1(skill, AnimationDuration(attack)));
  co_await engine::Wait(AnimationDuration(attack) + kAfterAnimation);
  ResumeAfterBonus();
}

engine::Routine BossMotherThornHunter::UsedSkillBonus2(std::shared_ptr<data::SkillModel> skill) {
  StopFighting();
  co_await engine::Wait(kBonusLead);
  PlayAnimation(skill2, false);
  StartRoutine(BossUsedSkillAttack2(skill, AnimationDuration(skill2)));
  co_await engine::Wait(AnimationDuration(attack) + kAfterAnimation);
  ResumeAfterBonus();
}

engine::Routine BossMotherThornHunter::UsedSkillShield(std::shared_ptr<data::SkillModel> skill) {
  // The shield starts at once, without the `kBonusLead` wait of the two attack bonuses.
  PlayAnimation(skill3, false);
  StartRoutine(BossUsedSkillShield(skill, AnimationDuration(skill3)));
  co_await engine::Wait(AnimationDuration(skill3) + kAfterAnimation);
  ResumeAfterBonus();
}

engine::Routine BossMotherThornHunter::UsedSkillLaser(std::shared_ptr<data::SkillModel> skill) {
  StopFighting();
  PlayAnimation(skill2, false);
  StartRoutine(BossUSedSkillLaser(skill, AnimationDuration(skill2)));
  // A fixed hold, not tied to the length of `skill2`.
  co_await engine::Wait(kLaserHold);
  BeComeNormal();
}

engine::Routine BossMotherThornHunter::BossUsedSkillBulfShieldAll(std::shared_ptr<data::SkillModel> skill,
                                                                  float /*delayTime*/) {
  // Not a coroutine itself: it returns the routine of AnimatedThen. The lambda names the base
  // class because a plain call would come back to this override without end.
  return AnimatedThen(skill3,
                      [this, skill] { return EnemyBossHunter::BossUsedSkillBulfShieldAll(skill, 0.0f); });
}

engine::Routine BossMotherThornHunter::BossUsedSkillBulfHPAll(std::shared_ptr<data::SkillModel> skill,
                                                              float /*delayTime*/) {
  return AnimatedThen(skill2, [this, skill] { return EnemyBossHunter::BossUsedSkillBulfHPAll(skill, 0.0f); });
}

engine::Routine BossMotherThornHunter::BossUsedSkillSumonEnemy(std::shared_ptr<data::SkillModel> skill,
                                                               float /*delayTime*/) {
  // The last argument tells the two summons apart: false here, true for the mini boss.
  return SummonAfter(skill3, skill, false);
}

engine::Routine BossMotherThornHunter::BossUsedSkillSumonMiniBoss(std::shared_ptr<data::SkillModel> skill,
                                                                  float /*delayTime*/) {
  return SummonAfter(skill3, skill, true);
}

// ---- Channels.

engine::Routine BossMotherThornHunter::BossChannelsSkill(std::shared_ptr<data::SkillModel> skill) {
  return OpenChannel(std::move(skill), skill3);
}

void BossMotherThornHunter::OnChannelsSucces() {
  const std::shared_ptr<data::SkillModel> skill = _curSkillModel;
  switch (skill ? skill->skillID : 0) {
    case 3:
      // BeComeNormal is not called here, since UsedSkillLaser calls it after its hold; calling it
      // now would start the volleys and the cycle during the laser.
      StartRoutine(UsedSkillLaser(skill));
      break;
    case 5:
      BeComeNormal();
      BossSkill5Health();
      break;
    case 6:
      BossIncreaseStarSkill();
      BeComeNormal();
      break;
    case 7:
      StartRoutine(CreateClone(AnimationDuration(skill3)));
      BeComeNormal();
      break;
    case 8:
      StartRoutine(BossUsedSkillBulfShieldAll(skill, 0.0f));
      break;
    case 9:
    case 10:
      StartRoutine(BossUsedSkillBulfHPAll(skill, 0.0f));
      break;
    case 11:
      StartRoutine(BossUsedSkillSumonEnemy(skill, 0.0f));
      break;
    case 12:
      StartRoutine(BossUsedSkillSumonMiniBoss(skill, 0.0f));
      break;
    // No reward: the boss fights on rather than standing in its channel pose.
    default:
      BeComeNormal();
      break;
  }
}

void BossMotherThornHunter::OnChannelsFail() {
  // Comes before the stun, because it starts the volleys and the cycle whatever `isStun` says; the
  // other way round it would set a stunned boss fighting.
  BeComeNormal();
  BossStun(kChannelFailStun);
}

// ---- Template.

void BossMotherThornHunter::CheckTemplate(const KindTemplateCheck& check,
                                          const BossMotherThornHunterTemplate& section) {
  const BossThornTemplate& thorn = section.thorn;
  check.RequireEffect("thorn.thornBossSpawnEffect", thorn.thornBossSpawnEffect);
  check.RequireAnimation("thorn.skill1", thorn.skill1);
  check.RequireAnimation("thorn.skill2", thorn.skill2);
  check.RequireAnimation("thorn.skill3", thorn.skill3);
  check.RequireProjectile("thorn.thornBulletPrefab", thorn.thornBulletPrefab);
  check.RequireEnemyTemplate("thorn.thornEnemyPrefab", thorn.thornEnemyPrefab);
  check.RequireLook("thorn.thornEgg", thorn.thornEgg);
  check.RequireLook("thorn.thornEggHatch", thorn.thornEggHatch);
  check.RequireNotNegative("thorn.counterTimeSkill", thorn.counterTimeSkill);
  CheckHunterTemplate(check, "hunter", section.hunter);
}

void BossMotherThornHunter::BuildTemplate(BossMotherThornHunter& kind, const KindTemplateBuild& build,
                                          const BossMotherThornHunterTemplate& section) {
  const BossThornTemplate& thorn = section.thorn;
  kind.thornBossSpawnEffect = thorn.thornBossSpawnEffect;
  kind.skill1 = thorn.skill1;
  kind.skill2 = thorn.skill2;
  kind.skill3 = thorn.skill3;
  kind.thornBulletPos = build.AddPoint(build.root, "ThornBulletPos", thorn.thornBulletPos);
  kind.skill1BulletPosLeft = build.AddPoint(build.root, "Skill1BulletPosLeft", thorn.skill1BulletPosLeft);
  kind.skill1BulletPosRight = build.AddPoint(build.root, "Skill1BulletPosRight", thorn.skill1BulletPosRight);
  kind.thornBulletPrefab = thorn.thornBulletPrefab;
  kind.thornEnemyPrefab = thorn.thornEnemyPrefab;
  engine::GameObject* egg = build.AddLook(build.root, "ThornEgg", thorn.thornEgg, false);
  // Placed under the egg so that each copy brings its own. It must stay the first child, which is
  // the one BossUsedSkill3 switches on.
  build.AddLook(*egg, "Hatching", thorn.thornEggHatch, false);
  kind.thornEgg = egg;
  // Holds only until the skill cycle first starts, which replaces it with `kVolleyTime`.
  kind.counterTimeSkill = thorn.counterTimeSkill;
  BuildHunterTemplate(kind, build, section.hunter);
}

}  // namespace game::enemies
