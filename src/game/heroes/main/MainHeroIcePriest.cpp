/*
 * Delays the priest's shots and passes his skills to separate effect objects. A release event
 * starts a routine that waits, flashes and then calls the base release. Skill 1 creates a blast
 * object and gives it damage data, while skills 2 and 3 hand the caster to controllers already
 * attached to the hero.
 */
#include "game/heroes/main/MainHeroIcePriest.h"

#include <memory>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/pool/SpawnPool.h"
#include "game/data/records/CharacterModel.h"
#include "game/data/records/SkillModel.h"
#include "game/heroes/skills/MageSkillEffects.h"

namespace game::heroes {

namespace {
/// The passive's share of the figure: two hits' worth.
constexpr float kPassiveHits = 2.0f;
}  // namespace

void MainHeroIcePriest::SpinAttackEndEvent() {
  if (!CurHero || !gameObject()->activeInHierarchy()) return;
  StartRoutine(AttachRandom());
}

engine::Routine MainHeroIcePriest::AttachRandom() {
  co_await engine::Wait(engine::Random::Range(kShotDelayMin, kShotDelayMax));
  // No flash template or no pool costs only the flash; the release below still happens.
  if (!bulletStartParticle.empty()) {
    if (engine::SpawnPool* pool = BulletPool()) pool->Spawn(bulletStartParticle, MuzzlePosition(), 0.0f);
  }
  // The base release: its passive turn calls the empty passive, so that attack fires nothing.
  MainHeroIngameController::SpinAttackEndEvent();
}

void MainHeroIcePriest::UsedSkill1(engine::Vector2 direction) {
  if (!CurHero || !GetSkill1State()) return;
  const std::shared_ptr<data::SkillModel> skill = SkillRecord(1);
  if (!skill) return;
  // A zero vector means that no point was given, so the blast starts at the muzzle instead.
  const bool aimed = direction.x != 0.0f || direction.y != 0.0f;
  engine::GameObject* object =
      engine::Instantiate(skill1Prefabs, nullptr, aimed ? direction : MuzzlePosition());
  auto* blast = object->GetComponent<MageSkill1Control>();
  if (blast == nullptr) {
    // The object already stands in the scene, so it is removed before the throw to leave no inert
    // blast behind.
    engine::Destroy(object);
    throw std::runtime_error("MainHeroIcePriest '" + name() + "': frost blast template \"" + skill1Prefabs +
                             "\" has no MageSkill1Control");
  }
  HeroDataModel bundle;
  bundle.GetDataFromSkill(*skill, CurHero);
  // The data and the caster go in before ShowAoeSkillData, which sets off an aimed blast straight
  // away.
  blast->SetAoeSkillData(bundle, this);
  // A point given by the automatic skill explodes there at once; otherwise the player drags it.
  if (aimed) blast->ShowAoeSkillData();
}

void MainHeroIcePriest::UsedSkill2() {
  // The caster must be in place before the base call starts the animation, because that
  // animation's events charge and fire the volley.
  if (skill2Controll) skill2Controll->SetMainHero(CurHero);
  MainHeroIngameController::UsedSkill2();
}

void MainHeroIcePriest::UsedSkill3(engine::Vector2 direction) {
  MainHeroIngameController::UsedSkill3(direction);
  if (CurHero && skill3Controll) skill3Controll->SetMainHero(CurHero, nullptr);
}

int64_t MainHeroIcePriest::GetDPSHero() {
  const HeroDataModel& d = _heroDataModel;
  // The passive's share is not divided by a shot count here: damage 100 gives 200.
  return ReportDps("Priest DPS:",
                   DpsFigure(d.damage, d.CritRate, d.crit, kPassiveHits * d.damage, d.atkRate));
}

}  // namespace game::heroes
