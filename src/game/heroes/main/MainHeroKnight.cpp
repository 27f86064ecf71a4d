/*
 * Runs the knight's attacks and skills on top of the base controller, whose version of each skill
 * is called first. Skills 1 and 3 wait for part of their animation before touching their area,
 * while skill 2 acts at once. The delayed steps fetch their area through its reference when they
 * run, so one that is gone by then is skipped.
 */
#include "game/heroes/main/MainHeroKnight.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "game/battle/CastleIngameController.h"
#include "game/data/records/CharacterModel.h"
#include "game/data/records/SkillModel.h"
#include "game/heroes/skills/HeroSkillControll.h"

namespace game::heroes {

namespace {
/// The passive shot deals this many hits' worth once every V shots.
constexpr float kPassiveHits = 3.0f;
}  // namespace

void MainHeroKnight::DoPassive() {
  ShootBullet(_passiveBulletPrefab, attackDirection, engine::Vector2{kPassiveScale, kPassiveScale});
}

void MainHeroKnight::UsedSkill1(engine::Vector2 direction) {
  MainHeroIngameController::UsedSkill1(direction);
  if (!CurHero || !GetSkill1State()) return;
  // A 1.5 s animation gives a wait of 1.5 / 1.5 = 1 s; the area then hides 3 s later, 4 s after
  // the call.
  PlayCoroutine(AnimationDuration(_skill1Asset) / kSkillEffectDivisor, [this] {
    HeroSkillControll* area = skill1Control.Get();
    if (area == nullptr) return;
    area->SetHeroData(&GetSkillData(1));
    area->gameObject()->SetActive(true);
    area->AttachEnemy();
    PlayCoroutine(kSkill1ShownSeconds, [this] {
      if (skill1Control) skill1Control->gameObject()->SetActive(false);
    });
  });
}

void MainHeroKnight::UsedSkill2() {
  MainHeroIngameController::UsedSkill2();
  const std::shared_ptr<data::SkillModel> skill = SkillRecord(2);
  if (!skill) return;
  // With no castle the support is skipped, but the buff below still runs.
  if (battle::CastleIngameController* castle = Castle()) castle->UsedSkillSupport(*skill, GetSkillData(2));
  UsedSkillBulfActive(skill);
}

void MainHeroKnight::UsedSkill3(engine::Vector2 direction) {
  MainHeroIngameController::UsedSkill3(direction);
  if (!CurHero || !GetSkill3State()) return;
  PlayCoroutine(AnimationDuration(_skill3Asset) / kSkillEffectDivisor, [this] {
    Hero1Skill3Controll* areas = skill3Control.Get();
    if (areas == nullptr) return;
    areas->gameObject()->SetActive(true);
    areas->SetHeroData(&GetSkillData(3));
    areas->ShowListCollider2dSkill();
  });
}

int64_t MainHeroKnight::GetDPSHero() {
  const HeroDataModel& d = _heroDataModel;
  const float P = PassiveDamageFigure(d.damage, kPassiveHits, PassiveValue());
  return ReportDps("Knight DPS:", DpsFigure(d.damage, d.CritRate, d.crit, P, d.atkRate));
}

battle::CastleIngameController* MainHeroKnight::Castle() {
  // A reference that tests empty is looked up again on the next call, so an early null isn't kept.
  if (!_castle) _castle = battle::CastleIngameController::GetInstance();
  return _castle.Get();
}

}  // namespace game::heroes
