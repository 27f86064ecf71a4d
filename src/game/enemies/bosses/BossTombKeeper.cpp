#include "game/enemies/bosses/BossTombKeeper.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/anim/AnimationState.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/pool/PoolManager.h"
#include "engine/pool/SpawnPool.h"
#include "engine/tween/Tween.h"
#include "game/battle/CastleIngameController.h"
#include "game/battle/EndlessWaveManager.h"
#include "game/battle/EnemyWaveManager.h"
#include "game/battle/GamePlayController.h"
#include "game/data/records/EnemyModel.h"
#include "game/enemies/EnemyKindTemplate.h"
#include "game/enemies/MoveObject.h"
#include "game/enemies/projectiles/ThornBullet.h"

namespace game::enemies {
namespace {

constexpr const char* kEnemyPool = battle::EnemyWaveManager::kEnemyPool;

// The leap: the extra beat after the leap off and after the landing on the castle, the beats after
// the two blows, the rest between them and the stand before leaping back.
constexpr float kLeapPause = 0.2f;
constexpr float kBlowPause = 0.1f;
constexpr float kBetweenBlows = 0.3f;
constexpr float kStandAtCastle = 1.0f;
// Back on the field: the beat before the landing and after it.
constexpr float kBeforeFieldLanding = 0.1f;
constexpr float kAfterFieldLanding = 0.1f;
// A leap held back by a skill looks again this often; a skill held back by a leap likewise.
constexpr float kLeapRecheck = 2.0f;
constexpr float kRotationRecheck = 2.0f;
constexpr float kSplitRecheck = 1.0f;
constexpr float kEggsRecheck = 1.0f;
constexpr float kShotRecheck = 0.2f;
// The beat after a skill animation before the boss walks on.
constexpr float kSkillPause = 0.1f;

// The eggs: two rows of five, the first row 3 below the egg's place, each egg 0.2 s after the one
// before, 0.4 s in the air.
constexpr int kEggRows = 2;
constexpr int kEggsPerRow = 5;
constexpr float kEggDrop = 3.0f;
constexpr float kEggStagger = 0.2f;
constexpr float kEggFlight = 0.4f;
// After an egg lands: the boss holds its place while the egg cracks and then hatches.
constexpr float kBeforeCrack = 0.5f;
constexpr float kBeforeHatch = 0.75f;
constexpr float kHoldTween = 0.1f;

// The three shots fan out from straight down.
constexpr int kShots = 3;
constexpr float kShotSpread = 0.2f;

bool InPlay() {
  const battle::GamePlayController* game = battle::GamePlayController::GetInstance();
  return game && game->gameStatus == battle::GameStatus::Play;
}

}  // namespace

void BossTombKeeper::Awake() {
  Enemy::Awake();
  _templateTimeDelay2Attacks = timeDelay2Attacks;
}

void BossTombKeeper::OnBecameVisible() {
  Enemy::OnBecameVisible();
  delayTime = kVisibleDelay;
  if (_attackNormal) StopRoutine(_attackNormal);
  _attackNormal = StartRoutine(AttachNormal());
  if (_useSkillEnumerator) StopRoutine(_useSkillEnumerator);
  SetColliderOn(true);
  if (!isClone) _useSkillEnumerator = StartRoutine(BossUsedSkill());
}

void BossTombKeeper::OnTriggerEnter2D(engine::Collider2D* other) { (void)other; }

void BossTombKeeper::SetEnemy(std::shared_ptr<data::EnemyModel> model) {
  _spawnPoolBullet = engine::PoolManager::Get(kBulletPool);
  if (stunObj) stunObj->SetActive(false);
  // A pooled copy may come back as a boss of the waves: it leaps at its template's pace again.
  timeDelay2Attacks = _templateTimeDelay2Attacks;
  Enemy::SetEnemy(std::move(model));
  if (_attackNormal) StopRoutine(_attackNormal);
  if (_useSkillEnumerator) StopRoutine(_useSkillEnumerator);
  enemyStatus = EnemyStatus::Moving;
  isClone = false;
  isUsedSkill = false;
  isUsedSkill2 = false;
}

void BossTombKeeper::EnemyMove() { QueueWalk(); }

engine::Routine BossTombKeeper::AttachNormal() {
  for (;;) {
    if (!(counterTimeSkills > 0.0f)) {
      co_await engine::NextFrame();
      co_return;
    }
    isAtackNormal = false;
    co_await engine::Wait(timeDelay2Attacks + delayTime);
    while (isUsedSkill) co_await engine::Wait(kLeapRecheck);

    delayTime = 0.0f;
    if (_moveObj) {
      _moveObj->SetMoveSpeed(0.0f, 0.0f);
      _moveObj->enabled = false;
    }
    if (blood <= 0.0f) co_return;
    // A stunned boss, or one in a paused or ended battle, stands where it is until a later leap.
    if (isStun || !InPlay()) continue;

    // Up and onto the castle.
    isAtackNormal = true;
    SetColliderOn(false);
    SetAnimation(jumpUpAnim, 1.0f, false);
    ShowBar(false);
    co_await engine::Wait(AnimationDuration(jumpUpAnim) + kLeapPause);

    if (blood <= 0.0f) co_return;
    if (const battle::CastleIngameController* castle = battle::CastleIngameController::GetInstance()) {
      const engine::Vector2 at = castle->transform()->position();
      Place({at.x, at.y + kCastleLandingHeight});
    }
    Play(jumpDownAnim);
    co_await engine::Wait(AnimationDuration(jumpDownAnim) + kLeapPause);

    // Two blows.
    SetColliderOn(true);
    ShowBar(true);
    if (blood <= 0.0f) co_return;
    Play(attack);
    StrikeCastle();
    co_await engine::Wait(AnimationDuration(attack) + kBlowPause);
    Play(idle);
    co_await engine::Wait(kBetweenBlows);
    Play(skill3);
    StrikeCastle();
    co_await engine::Wait(AnimationDuration(skill3) + kBlowPause);

    if (blood <= 0.0f) co_return;
    if (skeletonAnimation) skeletonAnimation->loop = true;
    Play(idle);
    co_await engine::Wait(kStandAtCastle);

    // Back to a random point of the field.
    if (blood <= 0.0f) co_return;
    if (skeletonAnimation) skeletonAnimation->loop = false;
    SetColliderOn(false);
    ShowBar(false);
    Play(jumpUpAnim);
    co_await engine::Wait(AnimationDuration(jumpUpAnim) + kLeapPause);

    if (blood <= 0.0f) co_return;
    const float x = engine::Random::Range(kLandingMinX, kLandingMaxX);
    const float y = engine::Random::Range(kLandingMinY, kLandingMaxY);
    Place({x, y});
    co_await engine::Wait(kBeforeFieldLanding);
    Play(jumpDownAnim);
    co_await engine::Wait(AnimationDuration(jumpDownAnim) + kAfterFieldLanding);

    SetColliderOn(true);
    ShowBar(true);
    if (blood <= 0.0f) co_return;
    if (skeletonAnimation) {
      skeletonAnimation->loop = true;
      Play(move);
      if (_moveObj && _curEnemy) _moveObj->SetMoveSpeed(_curEnemy->speed, 0.0f);
      enemyStatus = EnemyStatus::Moving;
      if (_moveObj) _moveObj->enabled = true;
      Place({x, y});
    }
  }
}

engine::Routine BossTombKeeper::BossUsedSkill() {
  for (;;) {
    if (blood <= 0.0f) co_return;
    co_await engine::Wait(kSkillInterval);
    while (isAtackNormal) co_await engine::Wait(kRotationRecheck);
    if (_moveObj) _moveObj->SetMoveSpeed(0.0f, 0.0f);
    if (blood <= 0.0f) co_return;
    isUsedSkill = true;

    std::string picked;
    switch (curskill) {
      case 3:
        StartRoutine(BossUsedSkill3());
        picked = skill3;
        break;
      case 2:
        // The eggs come once a life; later turns of skill 2 only play its animation.
        if (!isUsedSkill2) StartRoutine(BossUsedSkill2());
        isUsedSkill2 = true;
        picked = skill2;
        break;
      case 1:
        StartRoutine(BossUsedSkill1());
        picked = skill1;
        break;
      default:
        break;
    }
    if (skeletonAnimation) skeletonAnimation->loop = false;
    Play(picked);
    curskill = curskill >= 3 ? 1 : curskill + 1;
    co_await engine::Wait(AnimationDuration(picked) + kSkillPause);

    if (skeletonAnimation) skeletonAnimation->loop = true;
    Play(move);
    if (_moveObj && _curEnemy) _moveObj->SetMoveSpeed(_curEnemy->speed, 0.0f);
    isUsedSkill = false;
    enemyStatus = EnemyStatus::Moving;
  }
}

engine::Routine BossTombKeeper::BossUsedSkill1() {
  co_await engine::Wait(AnimationDuration(skill1));
  while (isAtackNormal) co_await engine::Wait(kSplitRecheck);
  if (blood <= 0.0f) co_return;
  Split();
}

engine::Routine BossTombKeeper::BossUsedSkill2() {
  co_await engine::Wait(AnimationDuration(skill2) / 2.0f);
  while (isAtackNormal) co_await engine::Wait(kEggsRecheck);
  if (blood <= 0.0f) co_return;
  ThrowSandEggs();
}

engine::Routine BossTombKeeper::BossUsedSkill3() {
  // The shots leave half-way through the eggs' animation, whatever the shot's own lasts.
  co_await engine::Wait(AnimationDuration(skill2) / 2.0f);
  while (isAtackNormal) co_await engine::Wait(kShotRecheck);
  if (blood <= 0.0f) co_return;
  FireTripleShot();
}

void BossTombKeeper::Split() {
  // The copies live on the wave driver's handlers (their deaths, the boss positions): the stage's,
  // else the boss hunt's director; a battle without either gets no copies.
  battle::EnemyWaveManager* driver = battle::EnemyWaveManager::Instance();
  battle::EndlessWaveManager* director = driver ? nullptr : battle::EndlessWaveManager::Instance();
  if ((!driver && !director) || !_curEnemy) return;
  engine::SpawnPool* pool = engine::PoolManager::Get(kEnemyPool);
  if (!pool) throw std::runtime_error("BossTombKeeper on \"" + name() + "\": no pool \"" + kEnemyPool + "\"");

  auto first = std::make_shared<data::EnemyModel>();
  first->CopyByOther(*_curEnemy);
  first->minCoinRefund = 0;
  first->maxcoinRefund = 0;
  first->blood = std::max(_curEnemy->blood * kCloneBloodShare, kCloneMinBlood);
  auto second = std::make_shared<data::EnemyModel>();
  second->CopyByOther(*first);

  // A pooled object carries the name of the template it was made from.
  const std::string templateName = gameObject()->name;
  const engine::Vector2 at = transform()->position();
  engine::GameObject* left = pool->Spawn(templateName, {at.x - kCloneOffset, at.y}, 0.0f);
  engine::GameObject* right = pool->Spawn(templateName, {at.x + kCloneOffset, at.y}, 0.0f);
  auto* leftCopy = left->GetComponent<BossTombKeeper>();
  auto* rightCopy = right->GetComponent<BossTombKeeper>();
  if (!leftCopy || !rightCopy)
    throw std::logic_error("BossTombKeeper on \"" + name() + "\": the template \"" + templateName +
                           "\" makes no tomb keeper");
  leftCopy->SetEnemy(first);
  rightCopy->SetEnemy(second);
  leftCopy->isClone = true;
  rightCopy->isClone = true;
  leftCopy->timeDelay2Attacks = kLeftCloneDelay;
  rightCopy->timeDelay2Attacks = kRightCloneDelay;
  if (driver) {
    driver->SpawnNewEnemy(left);
    driver->SpawnNewEnemy(right);
  } else {
    director->SpawnNewEnemy(left);
    director->SpawnNewEnemy(right);
  }
}

void BossTombKeeper::ThrowSandEggs() {
  if (!sandEggs) return;
  // The stage wave driver (else the boss hunt's director) brings the minions on; without either an
  // egg only cracks and goes.
  const engine::ObjectRef<battle::EnemyWaveManager> driver(battle::EnemyWaveManager::Instance());
  const engine::ObjectRef<battle::EndlessWaveManager> director(
      driver ? nullptr : battle::EndlessWaveManager::Instance());
  const engine::Vector2 from = sandEggs->transform()->position();
  for (int r = 0; r < kEggRows; ++r) {
    for (int i = 0; i < kEggsPerRow; ++i) {
      engine::GameObject* egg = engine::Instantiate(sandEggs.Get(), nullptr, from);
      egg->transform()->SetRotation(0.0f);
      egg->SetActive(true);
      const engine::Vector2 target{static_cast<float>(i - 2), from.y - kEggDrop - static_cast<float>(r)};
      engine::ObjectRef<BossTombKeeper> self(this);
      engine::ObjectRef<engine::GameObject> thrown(egg);
      engine::Tween::DOMove(egg->transform(), target, kEggFlight)
          .SetDelay(kEggStagger * static_cast<float>(i))
          .OnComplete([self, thrown, driver, director] {
            if (self) {
              self->HatchSandEgg(thrown, driver, director);
            } else if (thrown) {
              engine::Destroy(thrown.Get());
            }
          });
    }
  }
}

void BossTombKeeper::HatchSandEgg(engine::ObjectRef<engine::GameObject> egg,
                                  engine::ObjectRef<battle::EnemyWaveManager> driver,
                                  engine::ObjectRef<battle::EndlessWaveManager> director) {
  engine::ObjectRef<BossTombKeeper> self(this);
  engine::Transform* body = transform();
  engine::Tween::DOMove(body, body->position(), kHoldTween)
      .SetDelay(kBeforeCrack)
      .OnComplete([self, egg, driver, director] {
        if (egg && egg->transform()->childCount() > 0)
          egg->transform()->GetChild(0)->gameObject()->SetActive(true);
        engine::Transform* held = self->transform();
        engine::Tween::DOMove(held, held->position(), kHoldTween)
            .SetDelay(kBeforeHatch)
            .OnComplete([self, egg, driver, director] {
              if (!egg) return;
              const engine::Vector2 at = egg->transform()->position();
              if (driver) {
                driver->BossCallEnemySpawn(self->sandEnemyPrefabs, at.x, at.y, kSandEnemyID);
              } else if (director) {
                // Blood 0: the minion keeps its record's hit points.
                director->BossCallEnemySpawn(self->sandEnemyPrefabs, at.x, at.y, kSandEnemyID, 0.0f);
              }
              engine::Destroy(egg.Get());
            });
      });
}

void BossTombKeeper::FireTripleShot() {
  const engine::Vector2 muzzle = (bulletPos ? bulletPos.Get() : gameObject())->transform()->position();
  const float damage = kShotDamageFactor * (_curEnemy ? _curEnemy->damage : 0.0f);
  for (int i = 0; i < kShots; ++i) {
    const auto n = static_cast<float>(i);
    SpawnShot(_spawnPoolBullet.Get(), bulletPrefab, muzzle,
              {kShotSpread * n - kShotSpread, kShotSpread * static_cast<float>(i % 2) - 1.0f, 0.0f})
        .damage = damage;
  }
}

void BossTombKeeper::Play(const std::string& animation) {
  if (skeletonAnimation && !animation.empty()) skeletonAnimation->SetAnimationName(animation);
}

void BossTombKeeper::Place(engine::Vector2 at) {
  transform()->SetPosition(at);
  if (_moveObj) _moveObj->SetPostion(at);
}

void BossTombKeeper::ShowBar(bool shown) {
  if (heathObj) heathObj->SetActive(shown);
}

void BossTombKeeper::SetColliderOn(bool on) {
  if (_collider) _collider->enabled = on;
}

void BossTombKeeper::StrikeCastle() const {
  if (!_curEnemy) return;
  if (battle::CastleIngameController* castle = battle::CastleIngameController::GetInstance())
    castle->EnemyAttack(_curEnemy->damage, 0.0f);
}

// ---- Template.

void BossTombKeeper::CheckTemplate(const KindTemplateCheck& check, const BossTombKeeperTemplate& section) {
  check.RequireProjectile("bulletPrefab", section.bulletPrefab);
  check.RequireNotNegative("counterTimeSkills", section.counterTimeSkills);
  check.RequireNotNegative("timeDelay2Attacks", section.timeDelay2Attacks);
  check.RequireEnemyTemplate("sandEnemyPrefabs", section.sandEnemyPrefabs);
  check.RequireLook("sandEggs", section.sandEggs);
  check.RequireLook("sandEggHatch", section.sandEggHatch);
  check.RequireAnimation("skill1", section.skill1);
  check.RequireAnimation("skill2", section.skill2);
  check.RequireAnimation("skill3", section.skill3);
  check.RequireAnimation("jumpUpAnim", section.jumpUpAnim);
  check.RequireAnimation("jumpDownAnim", section.jumpDownAnim);
}

void BossTombKeeper::BuildTemplate(BossTombKeeper& kind, const KindTemplateBuild& build,
                                   const BossTombKeeperTemplate& section) {
  kind.bulletPos = build.AddPoint(build.root, "BulletPos", section.bulletPos);
  kind.bulletPrefab = section.bulletPrefab;
  kind.counterTimeSkills = section.counterTimeSkills;
  kind.timeDelay2Attacks = section.timeDelay2Attacks;
  kind.sandEnemyPrefabs = section.sandEnemyPrefabs;
  // The egg waits hidden on the boss; its thrown copies show, and the hatching effect on each shows
  // when it cracks.
  engine::GameObject* egg = build.AddLook(build.root, "SandEggs", section.sandEggs, false);
  build.AddLook(*egg, "Hatch", section.sandEggHatch, false);
  kind.sandEggs = egg;
  kind.skill1 = section.skill1;
  kind.skill2 = section.skill2;
  kind.skill3 = section.skill3;
  kind.jumpUpAnim = section.jumpUpAnim;
  kind.jumpDownAnim = section.jumpDownAnim;
}

}  // namespace game::enemies
