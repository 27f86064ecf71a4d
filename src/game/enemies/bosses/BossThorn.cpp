#include "game/enemies/bosses/BossThorn.h"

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
#include "game/battle/CastleIngameController.h"
#include "game/battle/EnemyWaveManager.h"
#include "game/data/records/EnemyModel.h"
#include "game/enemies/EnemyKindTemplate.h"
#include "game/enemies/bosses/BossPositionPick.h"
#include "game/enemies/projectiles/ThornBullet.h"

namespace game::enemies {

namespace {

/// Every rotation step gives the volleys this long again.
constexpr float kVolleyTime = 5.0f;
/// A pause after each volley and after each skill's animation.
constexpr float kAfterAnimation = 0.1f;
/// Skill 1's fans and skill 3's eggs leave at this fraction of the skill's animation.
constexpr float kSkillReleaseDivisor = 2.5f;
/// The eggs: two rows of five, thrown 0.2 s apart, each flying 0.4 s, landing at x = −2 .. 2, 3 and
/// 4 units below the egg; the hatching shows 0.6 s after the landing and the thorn comes 0.85 s
/// after that.
constexpr int kEggRows = 2;
constexpr int kEggsPerRow = 5;
constexpr float kEggStagger = 0.2f;
constexpr float kEggFlight = 0.4f;
constexpr float kEggDrop = 3.0f;
constexpr float kEggToHatching = 0.6f;
constexpr float kHatchingToThorn = 0.85f;

}  // namespace

void BossThorn::SetBossPos(const std::vector<engine::Vector2>& positions) {
  bossPos = positions;
  TakeNewPosition();
}

void BossThorn::TakeNewPosition() { TakeBossPosition(*this, bossPos, curPos, thornBossSpawnEffect); }

void BossThorn::SetEnemy(std::shared_ptr<data::EnemyModel> model) {
  _spawnPoolBullet = engine::PoolManager::Get(kBulletPool);
  // The boss stands: its own copy of the record walks nowhere.
  if (model) model->speed = 0.0f;
  Enemy::SetEnemy(std::move(model));
  RestartAttachNormal();
  enemyStatus = EnemyStatus::Attack;
  RestartBossUsedSkill();
}

void BossThorn::EnemyHadStun() {
  if (isStun) {
    if (_attackNormal) StopRoutine(_attackNormal);
    if (_useSkillEnumerator) StopRoutine(_useSkillEnumerator);
    return;
  }
  RestartAttachNormal();
  RestartBossUsedSkill();
}

void BossThorn::EnemyDie(engine::Vector2 direction) {
  StopAllRoutines();
  Enemy::EnemyDie(direction);
}

void BossThorn::ShowBossAfterInvisible() {
  if (blood <= 0.0f) return;
  // A boss set up anew meanwhile (taken again from its pool) is not pulled away by an old return.
  if (enemyStatus != EnemyStatus::Invisible) return;
  curskill = 1;
  TakeNewPosition();
  gameObject()->SetActive(true);
  RestartAttachNormal();
  enemyStatus = EnemyStatus::Attack;
  RestartBossUsedSkill();
}

void BossThorn::RestartAttachNormal() {
  if (_attackNormal) StopRoutine(_attackNormal);
  _attackNormal = StartRoutine(AttachNormal());
}

void BossThorn::RestartBossUsedSkill() {
  if (_useSkillEnumerator) StopRoutine(_useSkillEnumerator);
  _useSkillEnumerator = StartRoutine(BossUsedSkill());
}

engine::Routine BossThorn::AttachNormal() {
  const float rate = _curEnemy ? _curEnemy->atkRate : 0.0f;
  // A boss without an attack rate never volleys (one over it would be a wait without end).
  if (rate <= 0.0f) co_return;
  // Taken once: a change of the record shows from the next loop on.
  const float delay = 1.0f / rate;
  for (;;) {
    if (!(counterTimeSkill > 0.0f)) {
      co_await engine::NextFrame();
      co_return;
    }
    co_await engine::Wait(delay);
    if (blood <= 0.0f) co_return;
    PlayAnimation(attack, false);
    const float swing = AnimationDuration(attack);
    co_await engine::Wait(swing / 2.0f);
    engine::GameObject* muzzle = thornBulletPos.Get();
    for (int i = 0; i < 5; ++i) {
      const float fi = static_cast<float>(i);
      Fire(muzzle, {0.2f * fi - 0.4f, 0.2f * static_cast<float>(i % 3) - 1.0f, 0.0f});
    }
    co_await engine::Wait(swing + kAfterAnimation);
    if (skeletonAnimation) PlayAnimation(idle, true);
  }
}

engine::Routine BossThorn::BossUsedSkill() {
  counterTimeSkill = kVolleyTime;
  co_await engine::Wait(kSkillWait);
  if (blood <= 0.0f) co_return;
  if (_attackNormal) StopRoutine(_attackNormal);

  // A stun that ends between skill 3 and the vanish starts a step with no skill left: it uses none
  // and goes on to the vanish.
  std::string picked;
  if (curskill == 3) {
    StartRoutine(BossUsedSkill3());
    picked = skill3;
  } else if (curskill == 2) {
    picked = skill2;
    if (battle::CastleIngameController* castle = battle::CastleIngameController::GetInstance())
      castle->TiedUpHero(_curEnemy ? _curEnemy->stun : 0.0f);
  } else if (curskill == 1) {
    StartRoutine(BossUsedSkill1());
    picked = skill1;
  }
  if (curskill >= 1 && curskill <= 3) {
    PlayAnimation(picked, false);
    ++curskill;
    co_await engine::Wait(AnimationDuration(picked) + kAfterAnimation);
    PlayAnimation(idle, true);
  }

  if (curskill > 3) {
    co_await engine::Wait(kVanishDelay);
    Vanish();
    co_return;
  }
  // Stopping this very step takes effect when it ends, right below.
  RestartBossUsedSkill();
  RestartAttachNormal();
}

void BossThorn::Vanish() {
  enemyStatus = EnemyStatus::Invisible;
  Invoke(kShowAfterInvisible, kInvisibleSeconds, [this] { ShowBossAfterInvisible(); });
  // Switching the object off ends its routines, this one included.
  gameObject()->SetActive(false);
}

engine::Routine BossThorn::BossUsedSkill1() {
  const float step = AnimationDuration(skill1) / kSkillReleaseDivisor;
  co_await engine::Wait(step);
  for (int i = 0; i < 5; ++i) {
    const float fi = static_cast<float>(i);
    Fire(skill1BulletPosRight.Get(), {-0.1f * fi, 0.2f * static_cast<float>(i % 3) - 1.0f, 0.0f});
  }
  co_await engine::Wait(step);
  for (int i = 0; i < 5; ++i) {
    const float fi = static_cast<float>(i);
    Fire(skill1BulletPosLeft.Get(), {0.1f * fi, 0.2f * static_cast<float>(i % 3) - 1.0f, 0.0f});
  }
}

engine::Routine BossThorn::BossUsedSkill3() {
  co_await engine::Wait(AnimationDuration(skill3) / kSkillReleaseDivisor);
  if (blood <= 0.0f) co_return;
  if (!thornEgg) {
    throw std::runtime_error("BossThorn on \"" + name() + "\": no egg to throw");
  }
  // Without a stage wave driver the eggs still fly and break, but nothing hatches.
  const engine::ObjectRef<battle::EnemyWaveManager> driver(battle::EnemyWaveManager::Instance());
  const engine::Vector2 from = thornEgg->transform()->position();
  for (int r = 0; r < kEggRows; ++r) {
    for (int i = 0; i < kEggsPerRow; ++i) {
      engine::GameObject* egg = engine::Instantiate(thornEgg.Get(), nullptr, from);
      egg->transform()->SetRotation(0.0f);
      egg->SetActive(true);
      const engine::Vector2 landing{static_cast<float>(i - 2), from.y - kEggDrop - static_cast<float>(r)};
      const engine::ObjectRef<engine::GameObject> eggRef(egg);
      const std::string minion = thornEnemyPrefab;
      // The hatching is timed on the egg itself: it goes on when the boss dies or has moved on,
      // and ends quietly with the egg.
      engine::Tween::Sequence()
          .AppendInterval(kEggStagger * static_cast<float>(i))
          .Append(engine::Tween::DOMove(egg->transform(), landing, kEggFlight))
          .AppendInterval(kEggToHatching)
          .AppendCallback([eggRef] {
            if (eggRef && eggRef->transform()->childCount() > 0)
              eggRef->transform()->GetChild(0)->gameObject()->SetActive(true);
          })
          .AppendInterval(kHatchingToThorn)
          .AppendCallback([eggRef, driver, minion] {
            if (!eggRef) return;
            if (driver) {
              const engine::Vector2 at = eggRef->transform()->position();
              driver->BossCallEnemySpawn(minion, at.x, at.y, kHatchEnemyId);
            }
            engine::Destroy(eggRef.Get());
          })
          .SetTarget(egg);
    }
  }
}

void BossThorn::Fire(engine::GameObject* muzzle, engine::Vector3 dir) {
  const engine::Vector2 at = (muzzle ? muzzle : gameObject())->transform()->position();
  SpawnShot(_spawnPoolBullet.Get(), thornBulletPrefab, at, dir);
}

void BossThorn::CheckTemplate(const KindTemplateCheck& check, const BossThornTemplate& section) {
  check.RequireEffect("thornBossSpawnEffect", section.thornBossSpawnEffect);
  check.RequireAnimation("skill1", section.skill1);
  check.RequireAnimation("skill2", section.skill2);
  check.RequireAnimation("skill3", section.skill3);
  check.RequireProjectile("thornBulletPrefab", section.thornBulletPrefab);
  check.RequireEnemyTemplate("thornEnemyPrefab", section.thornEnemyPrefab);
  check.RequireLook("thornEgg", section.thornEgg);
  check.RequireLook("thornEggHatch", section.thornEggHatch);
  check.RequireNotNegative("counterTimeSkill", section.counterTimeSkill);
}

void BossThorn::BuildTemplate(BossThorn& kind, const KindTemplateBuild& build,
                              const BossThornTemplate& section) {
  kind.thornBossSpawnEffect = section.thornBossSpawnEffect;
  kind.skill1 = section.skill1;
  kind.skill2 = section.skill2;
  kind.skill3 = section.skill3;
  kind.thornBulletPos = build.AddPoint(build.root, "ThornBulletPos", section.thornBulletPos);
  kind.skill1BulletPosLeft = build.AddPoint(build.root, "Skill1BulletPosLeft", section.skill1BulletPosLeft);
  kind.skill1BulletPosRight =
      build.AddPoint(build.root, "Skill1BulletPosRight", section.skill1BulletPosRight);
  kind.thornBulletPrefab = section.thornBulletPrefab;
  kind.thornEnemyPrefab = section.thornEnemyPrefab;
  engine::GameObject* egg = build.AddLook(build.root, "ThornEgg", section.thornEgg, false);
  build.AddLook(*egg, "Hatching", section.thornEggHatch, false);
  kind.thornEgg = egg;
  kind.counterTimeSkill = section.counterTimeSkill;
}

}  // namespace game::enemies
