/*
 * Runs a golem boss that throws stones and rotates through three skills on its way to the castle,
 * then leaps back and uses a bonus skill. A finished throw restarts the rotation step, the step
 * stops the throw loop when its skill begins, and a skill run to its end restarts the loop. At the
 * castle both stop, BossJumbOutCastle moves the golem by a tween, and the landing calls
 * UsedSkillBonus. That takes the next skill of the hunter's list and uses it directly or through a
 * channel, which OnChannelsSucces or OnChannelsFail answers before the fight resumes.
 */
#include "game/enemies/bosses/BossStoneGolemHunter.h"

#include <string>
#include <utility>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/pool/PoolManager.h"
#include "engine/pool/SpawnPool.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/CastleIngameController.h"
#include "game/battle/EndlessWaveManager.h"
#include "game/battle/GamePlayController.h"
#include "game/data/records/BossHunterModel.h"
#include "game/data/records/EnemyModel.h"
#include "game/data/records/SkillModel.h"
#include "game/enemies/EnemyKindTemplate.h"
#include "game/enemies/MoveObject.h"
#include "game/enemies/bosses/BossChannelsControl.h"
#include "game/enemies/projectiles/ThornBullet.h"
#include "game/services/MPHelper.h"
#include "game/services/SoundManager.h"

namespace game::enemies {

namespace {
constexpr size_t kPathPoints = 3;
}  // namespace

// ---- Set-up and life.

void BossStoneGolemHunter::OnBecameVisible() {
  EnemyBossHunter::OnBecameVisible();
  if (_attackNormal) StopRoutine(_attackNormal);
  if (gameObject()->activeInHierarchy()) _attackNormal = StartRoutine(AttachNormal());
}

void BossStoneGolemHunter::SetEnemy(std::shared_ptr<data::EnemyModel> model) {
  _spawnPoolBullet = engine::PoolManager::Get(kBulletPool);
  if (shieldProtectObj) shieldProtectObj->SetActive(false);
  if (stunObj) stunObj->SetActive(false);
  // A golem taken again from the pool starts bare and its rotation begins with the eye beam.
  shield = 0.0f;
  curskill = 1;
  // The record is kept here because the call below moves model away, and the blood label at the
  // end still needs it.
  const std::shared_ptr<data::EnemyModel> record = model;
  EnemyBossHunter::SetEnemy(std::move(model));
  // Comes after the base set-up, so that neither a loop from an earlier life nor one started
  // during that call is left running.
  StopFighting();
  enemyStatus = EnemyStatus::Moving;
  if (record && lblBossBlood) lblBossBlood->text = services::MPHelper::FormatFloat(record->blood);
  if (imgBossProgess) imgBossProgess->fillAmount = 1.0f;
}

void BossStoneGolemHunter::EnemyMove() { QueueWalk(); }

void BossStoneGolemHunter::EnemyDie(engine::Vector2 direction) {
  // This has to come first: BossUsedSkill1, BossUsedSkill3 and the bonus routines end by
  // restarting the loops, and one left waiting would bring a dead golem back into the fight.
  StopAllRoutines();
  // A stone in the golem's hands, or a jump under way, ends with it.
  engine::Tween::Kill(this);
  if (curBigStone) curBigStone->SetActive(false);
  Enemy::EnemyDie(direction);
  if (bossGolemSkill && bossGolemSkill->gameObject()->activeSelf()) {
    bossGolemSkill->gameObject()->SetActive(false);
    bossGolemSkill->StopUsedSkillLazeEyes();
  }
}

void BossStoneGolemHunter::OnTriggerEnter2D(engine::Collider2D* other) {
  if (other && other->CompareTag("Castle")) {
    StopFighting();
    StartRoutine(BossJumbOutCastle());
  }
  EnemyBossHunter::OnTriggerEnter2D(other);
}

void BossStoneGolemHunter::RestartAttachNormal() {
  if (_attackNormal) StopRoutine(_attackNormal);
  _attackNormal = StartRoutine(AttachNormal());
}

void BossStoneGolemHunter::RestartBossUsedSkill() {
  if (_useSkillEnumerator) StopRoutine(_useSkillEnumerator);
  _useSkillEnumerator = StartRoutine(BossUsedSkill());
}

void BossStoneGolemHunter::StopFighting() {
  if (_attackNormal) StopRoutine(_attackNormal);
  if (_useSkillEnumerator) StopRoutine(_useSkillEnumerator);
}

void BossStoneGolemHunter::SetSpeed(float speed) {
  if (_moveObj) _moveObj->SetMoveSpeed(speed, 0.0f);
}

float BossStoneGolemHunter::ModelSpeed() const { return _curEnemy ? _curEnemy->speed : 0.0f; }
float BossStoneGolemHunter::ModelDamage() const { return _curEnemy ? _curEnemy->damage : 0.0f; }

bool BossStoneGolemHunter::Playing() const {
  const battle::GamePlayController* game = Game();
  return game && game->gameStatus == battle::GameStatus::Play;
}

void BossStoneGolemHunter::EnableWalk(bool on) {
  if (_moveObj) _moveObj->enabled = on;
}

void BossStoneGolemHunter::GoIdle() { PlayAnimation(idle, true); }

void BossStoneGolemHunter::ShowParticles(bool show) {
  if (bossChannelsControl) bossChannelsControl->ShowBossParticle(show);
}

// The way back into the fight after a channel, the laser or an unknown skill: normal animation
// speed, both loops from their start, the record's speed and the walk switched on. The status
// passes through Attack while the loops start and ends as Moving.
void BossStoneGolemHunter::BeComeNormal() {
  if (skeletonAnimation) skeletonAnimation->timeScale = 1.0f;
  GoIdle();
  RestartAttachNormal();
  enemyStatus = EnemyStatus::Attack;
  RestartBossUsedSkill();
  SetSpeed(ModelSpeed());
  enemyStatus = EnemyStatus::Moving;
  EnableWalk(true);
}

// Takes up the fight like BeComeNormal, but ends in the Attack status and leaves speed and walk to
// the callers and BossResetPos. Both waits start together: with 5 s to the skill and 10 s to the
// throw, the skill comes first and stops the loop, so the golem resumes with a skill, not a throw.
void BossStoneGolemHunter::ResumeAfterBonus() {
  GoIdle();
  RestartAttachNormal();
  enemyStatus = EnemyStatus::Attack;
  RestartBossUsedSkill();
}

// ---- The throws and the rotation.

engine::Routine BossStoneGolemHunter::AttachNormal() {
  for (;;) {
    // At zero the throw loop ends, but a rotation step started by BeComeNormal or ResumeAfterBonus
    // does not look at this and begins its skill after a wait of zero.
    if (!(counterTimeSkill > 0.0f)) {
      co_await engine::NextFrame();
      co_return;
    }
    co_await engine::Wait(timeDelay2Attack);
    SetSpeed(0.0f);
    if (blood <= 0.0f) co_return;
    // A stunned golem, or one in a paused battle, lets this throw go and keeps standing.
    if (isStun || !Playing()) continue;
    SetAnimation(attack, 1.0f, false);
    co_await engine::Wait(kLiftSeconds);
    LiftStone();
    co_await engine::Wait(kHoldSeconds);
    ThrowStone(kThrowFactor * ModelDamage(), 0.0f);
    co_await engine::Wait(AnimationDuration(attack) + kAfterAnimation);
    if (!skeletonAnimation) continue;
    GoIdle();
    SetSpeed(ModelSpeed());
    enemyStatus = EnemyStatus::Moving;
    RestartBossUsedSkill();
  }
}

engine::Routine BossStoneGolemHunter::BossUsedSkill() {
  co_await engine::Wait(counterTimeSkill);
  // With 5 s to the skill and 10 s to the throw, the loop is halfway through its wait here;
  // stopping it keeps a throw from starting in the middle of the skill. The skill's routine starts
  // it again at its end, with the full wait.
  if (_attackNormal) StopRoutine(_attackNormal);
  SetSpeed(0.0f);
  skill1AudioEnabled = !skill1Audio.empty() && services::SoundManager::GetInstance()->isPlaySound;
  if (blood <= 0.0f) co_return;
  std::string picked;
  if (curskill == 3) {
    StartRoutine(BossUsedSkill3());
    picked = skill3;
  } else if (curskill == 2) {
    StartRoutine(BossUsedSkill2());
    picked = skill2;
  } else {
    // Any value but 2 or 3 counts as the beam and is set to 1, so the test and the advance below
    // work from a valid number: a 0 becomes 1 and moves on to 2.
    curskill = 1;
    StartRoutine(BossUsedSkill1());
    picked = skill1;
  }
  PlayAnimation(picked, false);
  if (curskill == 1) co_await engine::Wait(kBeamExtraSeconds);
  curskill = curskill + 1 > 3 ? 1 : curskill + 1;
  co_await engine::Wait(AnimationDuration(picked) + kAfterAnimation);
  PlayAnimation(move, true);
  SetSpeed(ModelSpeed());
  enemyStatus = EnemyStatus::Moving;
}

engine::Routine BossStoneGolemHunter::BossUsedSkill1() {
  co_await engine::Wait(AnimationDuration(skill1) / 2.0f);
  if (bossGolemSkill) {
    bossGolemSkill->gameObject()->SetActive(true);
    bossGolemSkill->GolemUsedSkillLazerEyes();
  }
  if (skill1AudioEnabled)
    services::SoundManager::GetInstance()->PlaySoundAtPoint(skill1Audio, gameObject(), 1.0f);
  // The first hit comes one interval after the beam lights, and the test in the loop drops the
  // wait after the last. Three hits, for example, would fall 1, 2 and 3 intervals after the beam,
  // with the throw loop restarting at the third.
  co_await engine::Wait(kBeamHitInterval);
  for (int hit = 0; hit < kBeamHits; ++hit) {
    if (battle::CastleIngameController* castle = battle::CastleIngameController::GetInstance())
      castle->EnemyAttack(kBeamFactor * ModelDamage(), 0.0f);
    if (hit + 1 < kBeamHits) co_await engine::Wait(kBeamHitInterval);
  }
  RestartAttachNormal();
}

engine::Routine BossStoneGolemHunter::BossUsedSkill2() {
  if (isStun || !Playing()) co_return;
  co_await engine::Wait(kLiftSeconds);
  LiftStone();
  co_await engine::Wait(kHoldSeconds);
  ThrowStone(kStunStoneFactor * ModelDamage(), kStoneStunSeconds);
  co_await engine::Wait(AnimationDuration(attack) + kAfterAnimation);
  if (!skeletonAnimation) co_return;
  GoIdle();
  SetSpeed(ModelSpeed());
  RestartAttachNormal();
}

engine::Routine BossStoneGolemHunter::BossUsedSkill3() {
  co_await engine::Wait(AnimationDuration(skill3));
  shield = kShieldShare;
  if (shieldProtectObj) shieldProtectObj->SetActive(true);
  co_await engine::Wait(kShieldSeconds);
  shield = 0.0f;
  if (shieldProtectObj) shieldProtectObj->SetActive(false);
  // Only now, with the shield down again, does this skill restart the throw loop, so the loop's
  // full wait is added to the shield's time.
  RestartAttachNormal();
}

void BossStoneGolemHunter::LiftStone() {
  if (!curBigStone) return;
  curBigStone->transform()->SetLocalPosition(PathPoint(0));
  curBigStone->SetActive(true);
}

void BossStoneGolemHunter::ThrowStone(float damage, float stun) {
  // The swing runs on tweens while the routine goes on; bound to the golem, it ends with its death.
  engine::Tween swing = engine::Tween::Sequence();
  if (curBigStone) {
    engine::Transform* stone = curBigStone->transform();
    swing.Append(engine::Tween::DOLocalMove(stone, PathPoint(1), kSwingToPoint1));
    swing.Append(engine::Tween::DOLocalMove(stone, PathPoint(2), kSwingToPoint2));
    swing.AppendInterval(kSwingPause);
    swing.Append(engine::Tween::DOLocalMove(stone, PathPoint(1), kSwingBack));
  } else {
    swing.AppendInterval(kSwingToPoint1 + kSwingToPoint2 + kSwingPause + kSwingBack);
  }
  // This runs after ThrowStone has returned, hence the copies of damage and stun. The stone's
  // world position is read before it is hidden, and both values are set on the shot itself once it
  // is spawned.
  swing.SetTarget(this).OnComplete([this, damage, stun] {
    const engine::Vector2 at = curBigStone ? curBigStone->transform()->position() : transform()->position();
    if (curBigStone) curBigStone->SetActive(false);
    ThornBullet& shot = SpawnShot(_spawnPoolBullet.Get(), bulletPrefab, at, {0.0f, -1.0f, 0.0f});
    shot.damage = damage;
    shot.stun = stun;
  });
}

engine::Vector2 BossStoneGolemHunter::PathPoint(size_t index) const {
  if (index < listPosAtackNomalPos.size()) return listPosAtackNomalPos[index];
  return curBigStone ? curBigStone->transform()->localPosition() : engine::Vector2{};
}

// ---- The castle, the jump and the bonus skill.

engine::Routine BossStoneGolemHunter::BossJumbOutCastle() {
  co_await engine::Wait(kCastleSeconds);
  SetAnimation(skill3, 1.0f, false);
  ShowParticles(true);
  // The last position is never drawn; with one position the jump goes to it, with none the golem
  // lands where it stands.
  const int n = static_cast<int>(bossPos.size());
  engine::Vector2 target = transform()->position();
  // Range leaves out its upper bound: with four positions n − 1 is 3 and the draws are 0, 1 and 2.
  // Unlike PickBossPosition, this does not compare with the current position, so the same one can
  // come twice running.
  if (n > 0) target = bossPos[static_cast<size_t>(n > 1 ? engine::Random::Range(0, n - 1) : 0)];
  // The tween is set up before StopAllRoutines because that call ends this routine too. As the
  // tween is bound to the golem, EnemyDie kills it, and a golem that dies in the air uses no bonus
  // skill.
  engine::Tween::DOMove(transform(), target, kJumpSeconds)
      .SetDelay(kJumpWindUp)
      .SetTarget(this)
      .OnComplete([this] { UsedSkillBonus(); });
  // Everything stops, the castle's strikes too: the jump goes on by its tween.
  StopAllRoutines();
}

void BossStoneGolemHunter::UsedSkillBonus() {
  if (!curBossHunter || curBossHunter->skillList.empty()) {
    ShowParticles(false);
    RestartAttachNormal();
    enemyStatus = EnemyStatus::Attack;
    RestartBossUsedSkill();
    return;
  }
  auto& list = curBossHunter->skillList;
  // The index outlives the jump and is wrapped only on use: with three skills the jumps use 0, 1
  // and 2, then 3 is out of range and becomes 0. The negative test keeps the access below within
  // the list.
  if (curBonusSkill >= static_cast<int>(list.size()) || curBonusSkill < 0) curBonusSkill = 0;
  const std::shared_ptr<data::SkillModel> skill = list[static_cast<size_t>(curBonusSkill)];
  ++curBonusSkill;
  const int id = skill ? skill->skillID : 0;
  // These four run without a channel and beside BossResetPos, which after its delay sets the golem
  // walking again. Summoning and the channelled skills do not get it and return to the fight by
  // their own routines.
  if (id == 1 || id == 2 || id == 4 || id == 8) StartRoutine(BossResetPos());
  engine::Log::Error("Boss used skill: " + std::to_string(id));
  switch (id) {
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
      StartRoutine(EnemyBossHunter::BossUsedSkillBulfShieldAll(skill, 0.0f));
      break;
    case 11:
      ShowParticles(false);
      StartRoutine(BossUsedSkillSumonEnemy(skill, 1.0f));
      break;
    case 3:
    case 5:
    case 6:
    case 7:
    case 9:
    case 10:
    case 12:
      StartRoutine(BossChannelsSkill(skill));
      break;
    // An unknown skill would leave the golem standing where it landed: it takes up its path.
    default:
      ShowParticles(false);
      BeComeNormal();
      break;
  }
}

engine::Routine BossStoneGolemHunter::BossResetPos() {
  co_await engine::Wait(kResetPosDelay);
  ShowParticles(false);
  GoIdle();
  SetSpeed(ModelSpeed());
  enemyStatus = EnemyStatus::Moving;
  EnableWalk(true);
  if (_moveObj) _moveObj->isMove = true;
  // The jump stops all routines, and BossUsedSkill3 may be among them before it has lowered its
  // shield, so a shield carried over from the walk is taken down here.
  shield = 0.0f;
  if (shieldProtectObj) shieldProtectObj->SetActive(false);
}

engine::Routine BossStoneGolemHunter::UsedSkillBonus1(std::shared_ptr<data::SkillModel> skill) {
  StopFighting();
  co_await engine::Wait(kBonusLead);
  EnableWalk(false);
  PlayAnimation(skill1, false);
  StartRoutine(BossUsedSkillAttack1(skill, AnimationDuration(skill1)));
  co_await engine::Wait(AnimationDuration(skill1) + kAfterAnimation);
  ResumeAfterBonus();
  EnableWalk(true);
}

engine::Routine BossStoneGolemHunter::UsedSkillBonus2(std::shared_ptr<data::SkillModel> skill) {
  StopFighting();
  co_await engine::Wait(kBonusLead);
  EnableWalk(false);
  PlayAnimation(skill1, false);
  StartRoutine(BossUsedSkillAttack2(skill, AnimationDuration(skill2)));
  co_await engine::Wait(AnimationDuration(attack) + kAfterAnimation);
  ResumeAfterBonus();
  EnableWalk(true);
}

engine::Routine BossStoneGolemHunter::UsedSkillShield(std::shared_ptr<data::SkillModel> skill) {
  EnableWalk(false);
  PlayAnimation(skill3, false);
  StartRoutine(BossUsedSkillShield(skill, AnimationDuration(skill3)));
  co_await engine::Wait(AnimationDuration(skill3) + kAfterAnimation);
  // The walk is not switched on here: for skill 4 UsedSkillBonus has also started BossResetPos,
  // which does that.
  ResumeAfterBonus();
}

engine::Routine BossStoneGolemHunter::UsedSkillLaser(std::shared_ptr<data::SkillModel> skill) {
  StopFighting();
  PlayAnimation(skill1, false);
  StartRoutine(BossUSedSkillLaser(skill, AnimationDuration(skill1)));
  co_await engine::Wait(kLaserHold);
  BeComeNormal();
}

engine::Routine BossStoneGolemHunter::BossUsedSkillSumonEnemy(std::shared_ptr<data::SkillModel> skill,
                                                              float /*delayTime*/) {
  // Not a coroutine itself: it hands over the routine SummonAfter returns, for the caller to
  // start. The delay is ignored, so the 1 s passed by UsedSkillBonus and the 0 s passed after a
  // channel come to the same.
  return SummonAfter(skill3, skill, false);
}

engine::Routine BossStoneGolemHunter::BossUsedSkillSumonMiniBoss(std::shared_ptr<data::SkillModel> skill,
                                                                 float /*delayTime*/) {
  return SummonAfter(skill3, skill, true);
}

// ---- Channels.

engine::Routine BossStoneGolemHunter::BossChannelsSkill(std::shared_ptr<data::SkillModel> skill) {
  return OpenChannel(std::move(skill), skill3);
}

void BossStoneGolemHunter::OnChannelsSucces() {
  // A copy of the pointer, so the record stays alive for the routines below even if _curSkillModel
  // changes. A null one counts as 0 and falls to the default.
  const std::shared_ptr<data::SkillModel> skill = _curSkillModel;
  switch (skill ? skill->skillID : 0) {
    case 3:
      // No BeComeNormal beside this one: UsedSkillLaser calls it after its hold, and an earlier
      // call would restart the throws and the rotation during the laser.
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
    // The army-wide routines of the base leave the golem where it channelled: it takes up its path.
    case 8:
      StartRoutine(EnemyBossHunter::BossUsedSkillBulfShieldAll(skill, 0.0f));
      BeComeNormal();
      break;
    case 9:
    case 10:
      StartRoutine(EnemyBossHunter::BossUsedSkillBulfHPAll(skill, 0.0f));
      BeComeNormal();
      break;
    case 11:
      StartRoutine(BossUsedSkillSumonEnemy(skill, 0.0f));
      break;
    case 12:
      StartRoutine(BossUsedSkillSumonMiniBoss(skill, 0.0f));
      break;
    default:
      BeComeNormal();
      break;
  }
}

void BossStoneGolemHunter::OnChannelsFail() {
  // The stun has to follow: BeComeNormal sets the time scale, animation, speed and status, and
  // coming second it would overwrite whatever the stun does to them.
  BeComeNormal();
  BossStun(kChannelFailStun);
}

// ---- Template.

void BossStoneGolemHunter::CheckTemplate(const KindTemplateCheck& check,
                                         const BossStoneGolemHunterTemplate& section) {
  const BossStoneGolemTemplate& golem = section.golem;
  // The rules match those of BossStoneGolem::CheckTemplate, but each name carries its section, as
  // in golem.skill1, so a failure points to the golem or the hunter half of the template.
  check.RequireAnimation("golem.skill1", golem.skill1);
  check.RequireAnimation("golem.skill2", golem.skill2);
  check.RequireAnimation("golem.skill3", golem.skill3);
  check.RequireProjectile("golem.bulletPrefab", golem.bulletPrefab);
  check.RequireLook("golem.curBigStone", golem.curBigStone);
  if (golem.listPosAtackNomalPos.size() != kPathPoints)
    check.Fail("golem.listPosAtackNomalPos", "the stone's path needs " + std::to_string(kPathPoints) +
                                                 " points, not " +
                                                 std::to_string(golem.listPosAtackNomalPos.size()));
  check.RequireLook("golem.shieldProtectObj", golem.shieldProtectObj);
  BossBeam::CheckTemplate(check, "golem.bossGolemSkill", golem.bossGolemSkill);
  check.RequireNotNegative("golem.counterTimeSkill", golem.counterTimeSkill);
  check.RequireNotNegative("golem.timeDelay2Attack", golem.timeDelay2Attack);
  CheckHunterTemplate(check, "hunter", section.hunter);
}

void BossStoneGolemHunter::BuildTemplate(BossStoneGolemHunter& kind, const KindTemplateBuild& build,
                                         const BossStoneGolemHunterTemplate& section) {
  const BossStoneGolemTemplate& golem = section.golem;
  kind.skill1 = golem.skill1;
  kind.skill2 = golem.skill2;
  kind.skill3 = golem.skill3;
  kind.bulletPrefab = golem.bulletPrefab;
  kind.curBigStone = build.AddLook(build.root, "BigStone", golem.curBigStone, false);
  kind.listPosAtackNomalPos.clear();
  for (const TemplatePoint& point : golem.listPosAtackNomalPos)
    kind.listPosAtackNomalPos.push_back({point.x, point.y});
  kind.shieldProtectObj = build.AddLook(build.root, "ShieldProtect", golem.shieldProtectObj, false);
  engine::GameObject* beamObject = build.AddPoint(build.root, "EyeBeam", {});
  auto* beam = beamObject->AddComponent<BossGolemSkill>();
  beam->BuildTemplate(build, golem.bossGolemSkill);
  // The beam object stays off until BossUsedSkill1 lights it.
  beamObject->SetActive(false);
  kind.bossGolemSkill = beam;
  kind.skill1Audio = golem.skill1Audio;
  kind.counterTimeSkill = golem.counterTimeSkill;
  kind.timeDelay2Attack = golem.timeDelay2Attack;
  BuildHunterTemplate(kind, build, section.hunter);
}

}  // namespace game::enemies
