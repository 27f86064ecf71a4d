/*
 * Runs a boss that walks to the castle, throws stones on a timer and uses three skills in turn.
 * SetEnemy readies the golem and OnBecameVisible starts AttachNormal, the throw loop; after a
 * finished throw the loop starts one BossUsedSkill step, which starts the skill's own routine
 * beside it. The two handles hold only the loop and the step, so castle contact stops those while
 * a begun skill runs on, and death stops everything. The stone's swing lives on tweens bound to
 * the golem, and the projectile leaves when they end.
 */
#include "game/enemies/bosses/BossStoneGolem.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "engine/anim/AnimationState.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/pool/PoolManager.h"
#include "engine/pool/SpawnPool.h"
#include "engine/tween/Tween.h"
#include "game/battle/CastleIngameController.h"
#include "game/battle/GamePlayController.h"
#include "game/data/records/EnemyModel.h"
#include "game/enemies/EnemyKindTemplate.h"
#include "game/enemies/MoveObject.h"
#include "game/enemies/projectiles/ThornBullet.h"
#include "game/services/SoundManager.h"

namespace game::enemies {

namespace {
// LiftStone reads point 0 and ThrowStone points 1 and 2, so a path is complete with three.
constexpr size_t kPathPoints = 3;
}  // namespace

void BossStoneGolem::OnBecameVisible() {
  Enemy::OnBecameVisible();
  if (_attackNormal) StopRoutine(_attackNormal);
  if (gameObject()->activeInHierarchy()) _attackNormal = StartRoutine(AttachNormal());
}

void BossStoneGolem::SetEnemy(std::shared_ptr<data::EnemyModel> model) {
  _spawnPoolBullet = engine::PoolManager::Get(kBulletPool);
  if (shieldProtectObj) shieldProtectObj->SetActive(false);
  if (stunObj) stunObj->SetActive(false);
  // A golem taken again from the pool starts bare: one that died behind its shield would otherwise
  // keep taking half of every hit, and its rotation begins again with the eye beam.
  shield = 0.0f;
  curskill = 1;
  Enemy::SetEnemy(std::move(model));
  // Stopped after the base set-up, so that a loop or step left from the golem's earlier life, or
  // started during the base call, does not survive it.
  if (_attackNormal) StopRoutine(_attackNormal);
  if (_useSkillEnumerator) StopRoutine(_useSkillEnumerator);
  enemyStatus = EnemyStatus::Moving;
}

void BossStoneGolem::EnemyMove() { QueueWalk(); }

void BossStoneGolem::EnemyDie(engine::Vector2 direction) {
  StopAllRoutines();
  // A stone still in the golem's hands falls with it rather than flying at the castle.
  engine::Tween::Kill(this);
  if (curBigStone) curBigStone->SetActive(false);
  Enemy::EnemyDie(direction);
  if (bossGolemSkill && bossGolemSkill->gameObject()->activeSelf()) {
    bossGolemSkill->gameObject()->SetActive(false);
    bossGolemSkill->StopUsedSkillLazeEyes();
  }
}

void BossStoneGolem::OnTriggerEnter2D(engine::Collider2D* other) {
  if (other && other->CompareTag("Castle")) {
    if (_attackNormal) StopRoutine(_attackNormal);
    if (_useSkillEnumerator) StopRoutine(_useSkillEnumerator);
  }
  Enemy::OnTriggerEnter2D(other);
}

engine::Routine BossStoneGolem::AttachNormal() {
  for (;;) {
    // Zero ends the loop before its first throw, and as only a throw starts a skill step, the
    // golem then uses no skills either. CheckTemplate lets zero through.
    if (!(counterTimeSkill > 0.0f)) {
      co_await engine::NextFrame();
      co_return;
    }
    // The wait comes first, so with 10 s the golem walks that long before it stops. The stone then
    // shows 1 s into the attack animation, is held for 0.5 s and swung for 0.6 + 0.4 + 0.05 + 0.34
    // = 1.39 s, so the shot leaves 2.89 s after the stop.
    co_await engine::Wait(timeDelay2Attack);
    SetSpeed(0.0f);
    if (blood <= 0.0f) co_return;
    // A stunned golem, or one in a paused battle, lets this throw go and keeps standing.
    if (isStun || !Playing()) continue;
    if (!attack.empty()) SetAnimation(attack, 1.0f, false);
    co_await engine::Wait(kLiftSeconds);
    LiftStone();
    co_await engine::Wait(kHoldSeconds);
    ThrowStone(0.0f);
    co_await engine::Wait(AnimationDuration(attack) + kAfterAnimation);
    if (!skeletonAnimation) continue;
    PlayAnimation(idle, true);
    SetSpeed(RecordSpeed());
    enemyStatus = EnemyStatus::Moving;
    // A step still waiting from the previous throw is dropped, so at most one step drives the
    // rotation. The loop does not wait for it: with the default times the skill begins 5 s into
    // the next 10 s wait.
    if (_useSkillEnumerator) StopRoutine(_useSkillEnumerator);
    _useSkillEnumerator = StartRoutine(BossUsedSkill());
  }
}

engine::Routine BossStoneGolem::BossUsedSkill() {
  co_await engine::Wait(counterTimeSkill);
  SetSpeed(0.0f);
  skill1AudioEnabled = services::SoundManager::GetInstance()->isPlaySound;
  if (blood <= 0.0f) co_return;
  std::string picked;
  if (curskill == 3) {
    StartRoutine(BossUsedSkill3());
    picked = skill3;
  } else if (curskill == 2) {
    StartRoutine(BossUsedSkill2());
    picked = skill2;
  } else if (curskill == 1) {
    StartRoutine(BossUsedSkill1());
    picked = skill1;
  }
  PlayAnimation(picked, false);
  // curskill is tested before it advances, as it must still name the skill being used. The beam's
  // step lasts 4 s plus the animation plus 0.1 s, longer than half the animation plus the three 1
  // s hits, so this step sends the golem walking only after the last hit.
  if (curskill == 1) co_await engine::Wait(kBeamExtraSeconds);
  // 1 gives 2, 2 gives 3, and 3 would give 4 and so returns to 1. A step stopped before this line
  // leaves the same skill to be used next time.
  curskill = curskill + 1 > 3 ? 1 : curskill + 1;
  co_await engine::Wait(AnimationDuration(picked) + kAfterAnimation);
  PlayAnimation(move, true);
  SetSpeed(RecordSpeed());
  enemyStatus = EnemyStatus::Moving;
}

engine::Routine BossStoneGolem::BossUsedSkill1() {
  // The beam lights halfway through the animation; the hits then land 1, 2 and 3 s later, whether
  // or not there is a beam object to show.
  co_await engine::Wait(AnimationDuration(skill1) / 2.0f);
  if (bossGolemSkill) {
    bossGolemSkill->gameObject()->SetActive(true);
    if (skill1AudioEnabled && !skill1Audio.empty())
      services::SoundManager::GetInstance()->PlaySoundAtPoint(skill1Audio, gameObject(), 1.0f);
    bossGolemSkill->GolemUsedSkillLazerEyes();
  }
  for (int hit = 0; hit < kBeamHits; ++hit) {
    co_await engine::Wait(kBeamHitInterval);
    HitCastle();
  }
}

engine::Routine BossStoneGolem::BossUsedSkill2() {
  if (isStun || !Playing()) co_return;
  co_await engine::Wait(kLiftSeconds);
  LiftStone();
  co_await engine::Wait(kHoldSeconds);
  ThrowStone(kStoneStunSeconds);
  co_await engine::Wait(AnimationDuration(attack) + kAfterAnimation);
  if (!skeletonAnimation) co_return;
  PlayAnimation(idle, true);
  SetSpeed(RecordSpeed());
}

engine::Routine BossStoneGolem::BossUsedSkill3() {
  co_await engine::Wait(AnimationDuration(skill3));
  shield = kShieldShare;
  if (shieldProtectObj) shieldProtectObj->SetActive(true);
  co_await engine::Wait(kShieldSeconds);
  shield = 0.0f;
  if (shieldProtectObj) shieldProtectObj->SetActive(false);
}

void BossStoneGolem::SetSpeed(float speed) {
  if (_moveObj) _moveObj->SetMoveSpeed(speed, 0.0f);
}

float BossStoneGolem::RecordSpeed() const { return _curEnemy ? _curEnemy->speed : 0.0f; }

bool BossStoneGolem::Playing() const {
  const battle::GamePlayController* game = Game();
  return game && game->gameStatus == battle::GameStatus::Play;
}

void BossStoneGolem::LiftStone() {
  if (!curBigStone) return;
  // Placed before it is shown, since the last swing left it at point 1.
  curBigStone->transform()->SetLocalPosition(PathPoint(0));
  curBigStone->SetActive(true);
}

void BossStoneGolem::ThrowStone(float stun) {
  // The swing runs on tweens while the routine goes on; bound to the golem, it ends with its death.
  engine::Tween swing = engine::Tween::Sequence();
  if (curBigStone) {
    engine::Transform* stone = curBigStone->transform();
    swing.Append(engine::Tween::DOLocalMove(stone, PathPoint(1), kSwingToPoint1));
    swing.Append(engine::Tween::DOLocalMove(stone, PathPoint(2), kSwingToPoint2));
    swing.AppendInterval(kSwingPause);
    swing.Append(engine::Tween::DOLocalMove(stone, PathPoint(1), kSwingBack));
  } else {
    // Without a stone the sequence is an empty wait of the same 1.39 s, so the shot leaves at the
    // same moment.
    swing.AppendInterval(kSwingToPoint1 + kSwingToPoint2 + kSwingPause + kSwingBack);
  }
  // SetTarget ties the sequence to the golem, which is what Tween::Kill(this) in EnemyDie goes by.
  // The stun is captured by value because ThrowStone has returned long before the release.
  swing.SetTarget(this).OnComplete([this, stun] { ReleaseStone(stun); });
}

void BossStoneGolem::ReleaseStone(float stun) {
  const engine::Vector2 at = curBigStone ? curBigStone->transform()->position() : transform()->position();
  if (curBigStone) curBigStone->SetActive(false);
  SpawnShot(_spawnPoolBullet.Get(), bulletPrefab, at, {0.0f, -1.0f, 0.0f}).stun = stun;
}

engine::Vector2 BossStoneGolem::PathPoint(size_t index) const {
  // A missing point is answered with the stone's local position at the time of the call, so that
  // part of the swing holds still but keeps its time.
  if (index < listPosAtackNomalPos.size()) return listPosAtackNomalPos[index];
  return curBigStone ? curBigStone->transform()->localPosition() : engine::Vector2{};
}

void BossStoneGolem::HitCastle() const {
  battle::CastleIngameController* castle = battle::CastleIngameController::GetInstance();
  if (castle && _curEnemy) castle->EnemyAttack(_curEnemy->damage, 0.0f);
}

void BossStoneGolem::CheckTemplate(const KindTemplateCheck& check, const BossStoneGolemTemplate& section) {
  check.RequireAnimation("skill1", section.skill1);
  check.RequireAnimation("skill2", section.skill2);
  check.RequireAnimation("skill3", section.skill3);
  check.RequireProjectile("bulletPrefab", section.bulletPrefab);
  check.RequireLook("curBigStone", section.curBigStone);
  if (section.listPosAtackNomalPos.size() != kPathPoints)
    check.Fail("listPosAtackNomalPos", "the stone's path needs " + std::to_string(kPathPoints) +
                                           " points, not " +
                                           std::to_string(section.listPosAtackNomalPos.size()));
  check.RequireLook("shieldProtectObj", section.shieldProtectObj);
  BossBeam::CheckTemplate(check, "bossGolemSkill", section.bossGolemSkill);
  check.RequireNotNegative("counterTimeSkill", section.counterTimeSkill);
  check.RequireNotNegative("timeDelay2Attack", section.timeDelay2Attack);
}

void BossStoneGolem::BuildTemplate(BossStoneGolem& kind, const KindTemplateBuild& build,
                                   const BossStoneGolemTemplate& section) {
  kind.skill1 = section.skill1;
  kind.skill2 = section.skill2;
  kind.skill3 = section.skill3;
  kind.bulletPrefab = section.bulletPrefab;
  kind.curBigStone = build.AddLook(build.root, "BigStone", section.curBigStone, false);
  // Cleared first, so building over a kind that already has a path does not add points to it.
  kind.listPosAtackNomalPos.clear();
  for (const TemplatePoint& point : section.listPosAtackNomalPos)
    kind.listPosAtackNomalPos.push_back({point.x, point.y});
  kind.shieldProtectObj = build.AddLook(build.root, "ShieldProtect", section.shieldProtectObj, false);

  engine::GameObject* beamObject = build.AddPoint(build.root, "EyeBeam", {});
  auto* beam = beamObject->AddComponent<BossGolemSkill>();
  beam->BuildTemplate(build, section.bossGolemSkill);
  beamObject->SetActive(false);
  kind.bossGolemSkill = beam;

  kind.skill1Audio = section.skill1Audio;
  kind.counterTimeSkill = section.counterTimeSkill;
  kind.timeDelay2Attack = section.timeDelay2Attack;
}

}  // namespace game::enemies
