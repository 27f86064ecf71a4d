/*
 * Plays the knight's shots and skills on top of the base controller and feeds a damage bonus from
 * the stage's kill count. SetMainHero starts a routine that waits for the wave driver and
 * subscribes OnEnemyKill, which then rewrites the bonus at each kill; OnDestroy ends that
 * subscription. Each skill calls the base first and delays its visible effect by a share of the
 * animation. Skill 3 goes on as a routine of its own that heals the castle and blasts the field.
 */
#include "game/heroes/main/MainHeroCrimsonKnight.h"

#include <algorithm>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "game/battle/CastleIngameController.h"
#include "game/battle/EnemyWaveManager.h"
#include "game/data/records/CharacterModel.h"
#include "game/data/records/SkillModel.h"
#include "game/enemies/Enemy.h"
#include "game/heroes/skills/HeroSkillControll.h"
#include "game/services/SoundManager.h"

namespace game::heroes {

namespace {
/// The passive shot deals this many hits' worth once every V shots.
constexpr float kPassiveHits = 3.0f;
/// The firestorm burns the middle of the field, wherever the hero stands.
constexpr engine::Vector2 kFirestormCentre{0.0f, 0.0f};
/// The skill-1 wave goes straight up the field.
constexpr engine::Vector3 kUpTheField{0.0f, 1.0f, 0.0f};
}  // namespace

// The kill source and the registration handle are left out on purpose. With them empty, the copy's
// own SetMainHero can subscribe it; a copied source would make that call return early and leave
// the copy without a kill bonus.
MainHeroCrimsonKnight::MainHeroCrimsonKnight(const MainHeroCrimsonKnight& other)
    : ComponentOf(other),
      _castle(other._castle),
      skill1Control(other.skill1Control),
      skill1Prefabs(other.skill1Prefabs),
      skill2Prefabs(other.skill2Prefabs),
      skill3Prefabs(other.skill3Prefabs),
      _passiveBulletPrefab(other._passiveBulletPrefab) {}

// Does nothing when no wave driver was ever found, since the source is set only together with the
// subscription.
void MainHeroCrimsonKnight::OnDestroy() {
  if (_killSource) _killSource->OnEnemyKill -= engine::Bind(this, &MainHeroCrimsonKnight::OnEnemyKill);
  _killSource = nullptr;
}

void MainHeroCrimsonKnight::SetMainHero(const std::shared_ptr<data::CharacterModel>& hero) {
  MainHeroIngameController::SetMainHero(hero);
  const std::shared_ptr<data::SkillModel> stack = SkillRecord(2);
  if (!hero || !stack || hero->evolutionLevel < stack->characterEvolution) return;
  // Listening once is enough, however often the hero is set up.
  if (_killSource || _registration) return;
  // Returning here leaves both the source and the registration empty, so a later set-up on an
  // active object can still start the listening.
  if (!gameObject()->activeInHierarchy()) return;
  _registration = StartRoutine(RegisterEnemyDieEvent());
}

engine::Routine MainHeroCrimsonKnight::RegisterEnemyDieEvent() {
  // A battle without a stage wave driver (the boss hunt, the lobby's preview) keeps looking.
  for (;;) {
    // The look comes before the wait, so a driver that already exists is found without losing a
    // second, and the routine ends after its single subscription.
    if (battle::EnemyWaveManager* waves = battle::EnemyWaveManager::Instance()) {
      waves->OnEnemyKill += engine::Bind(this, &MainHeroCrimsonKnight::OnEnemyKill);
      _killSource = waves;
      co_return;
    }
    co_await engine::Wait(kRegisterPoll);
  }
}

void MainHeroCrimsonKnight::OnEnemyKill() {
  const std::shared_ptr<data::SkillModel> stack = SkillRecord(2);
  battle::EnemyWaveManager* waves = _killSource ? _killSource.Get() : battle::EnemyWaveManager::Instance();
  if (!stack || waves == nullptr) return;
  // The bonus grows with the skill's level itself, not its level − 1.
  const float perKill =
      stack->bonusDamageKill + stack->bonusDamageKillUpgrade * static_cast<float>(stack->level);
  // Recomputed from the total kill count rather than added up, so a repeated call cannot count a
  // kill twice. With a kill bonus of 2, an upgrade of 1, level 3 and a cap of 10, one kill is
  // worth 5: 4 kills give 20, and 25 kills give 50.
  bonusDamage = perKill * static_cast<float>(std::min(stack->maxStack, waves->numbEnemyKill));
}

void MainHeroCrimsonKnight::DoPassive() {
  ShootBullet(_passiveBulletPrefab, attackDirection, engine::Vector2{kPassiveScale, kPassiveScale});
}

void MainHeroCrimsonKnight::UsedSkill1(engine::Vector2 direction) {
  MainHeroIngameController::UsedSkill1(direction);
  if (!CurHero || !GetSkill1State()) return;
  // The aim goes to the base call only; the wave ignores it. An animation of 1.2 s delays the
  // effect and the wave by 0.6 s.
  PlayCoroutine(AnimationDuration(_skill1Asset) * kSkillEffectShare, [this] {
    if (skill1Control) {
      skill1Control->gameObject()->SetActive(true);
      PlayCoroutine(kSkill1ShownSeconds, [this] {
        // Checked again because the reference may have emptied during the 3 s wait.
        if (skill1Control) skill1Control->gameObject()->SetActive(false);
      });
    }
    LaunchSkillBullet(skill1Prefabs, kUpTheField, &GetSkillData(1));
  });
}

void MainHeroCrimsonKnight::UsedSkill2() {
  MainHeroIngameController::UsedSkill2();
  const std::shared_ptr<data::SkillModel> skill = SkillRecord(2);
  if (!skill) return;
  // The support takes effect at once, while the look waits for half of the animation.
  if (battle::CastleIngameController* castle = Castle()) castle->UsedSkillSupport(*skill, GetSkillData(2));
  PlayCoroutine(AnimationDuration(_skill2Asset) * kSkillEffectShare,
                [this] { ShowLook(skill2Prefabs, transform()->position(), kSkill2LookSeconds); });
}

void MainHeroCrimsonKnight::UsedSkill3(engine::Vector2 direction) {
  MainHeroIngameController::UsedSkill3(direction);
  if (!CurHero || !GetSkill3State()) return;
  // Dividing by 1.5 starts the firestorm after two thirds of the animation: 1.0 s into one of 1.5
  // s.
  PlayCoroutine(AnimationDuration(_skill3Asset) / kSkill3Divisor, [this] {
    if (skill3Prefabs) skill3Prefabs->SetActive(true);
    StartRoutine(Skill3Attack());
  });
}

engine::Routine MainHeroCrimsonKnight::Skill3Attack() {
  services::SoundManager::GetInstance()->PlaySound(kFirestormSound, 1.0f);
  co_await engine::Wait(kFirestormFirstWait);
  const std::shared_ptr<data::SkillModel> skill = SkillRecord(3);
  // A missing castle or skill record skips the heal alone; the blasts still follow.
  if (battle::CastleIngameController* castle = Castle(); castle && skill)
    castle->HealFromHero(skill->GetCastleRegainBuff());
  const HeroDataModel& bundle = GetSkillData(3);
  // Counted from the routine's start, the blasts fall at about 0.15, 0.35, 0.55, 0.75 and 0.95 s,
  // the last sound at 1.15 s, and the look is hidden at 4.15 s.
  for (int blast = 0; blast < kFirestormBlasts; ++blast) {
    // Queried anew for each blast, so enemies that walk in are hit and those that left are spared,
    // and no collider pointer is kept across a wait.
    const std::vector<engine::Collider2D*> hits = engine::Physics2D::OverlapCircleAll(
        kFirestormCentre, kFirestormRadius, engine::LayerMask::GetMask({"Enemy"}));
    for (engine::Collider2D* hit : hits) {
      if (!hit->CompareTag("Enemy")) continue;
      if (auto* enemy = hit->GetComponent<enemies::Enemy>()) enemy->AttachByHero(&bundle, true);
    }
    co_await engine::Wait(kFirestormGap);
    services::SoundManager::GetInstance()->PlaySound(kFirestormSound, 1.0f);
  }
  co_await engine::Wait(kFirestormLookSeconds);
  if (skill3Prefabs) skill3Prefabs->SetActive(false);
}

int64_t MainHeroCrimsonKnight::GetDPSHero() {
  const HeroDataModel& d = _heroDataModel;
  // Damage 100 with a passive value of 5 gives a share of 100 × 3 / 5 = 60.
  const float P = PassiveDamageFigure(d.damage, kPassiveHits, PassiveValue());
  return ReportDps("Crimson DPS:", DpsFigure(d.damage, d.CritRate, d.crit, P, d.atkRate));
}

battle::CastleIngameController* MainHeroCrimsonKnight::Castle() {
  // Only a castle that was found is kept; while the reference is empty, each call looks again.
  if (!_castle) _castle = battle::CastleIngameController::GetInstance();
  return _castle.Get();
}

}  // namespace game::heroes
