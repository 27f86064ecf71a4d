#include "game/heroes/HeroDataModel.h"

#include <stdexcept>

#include "game/data/records/CharacterModel.h"
#include "game/data/records/SkillModel.h"
#include "game/heroes/HeroData.h"

namespace game::heroes {

void HeroDataModel::GetHeroData(HeroData* hero) {
  if (hero == nullptr)
    throw std::invalid_argument("HeroDataModel::GetHeroData: no hero to take the stats from");
  // A calculator made for a skill's hero is let go once the bundle follows another hero.
  if (_ownHeroData.get() != hero) _ownHeroData.reset();
  _heroData = hero;
  damage = hero->GetHeroDamage();
  atkRate = hero->GetHeroAtkRate();
  crit = hero->GetHeroCrit();
  CritRate = hero->GetHeroCritRate();
  blood = hero->GetHeroBlood();
  slow = hero->GetHeroslow();
  stun = hero->GetHeroStun();
  armor = hero->GetHeroArmor();
  atkRange = hero->GetHeroAtkRange();
  fallBack = hero->GetHeroFallback();
  percentEffect = hero->GetHeroPercentEffect();
  regain = hero->GetHeroRegain();
  timeSlow = hero->GetHeroTimeSlow();
}

float HeroDataModel::HeroDamage() const { return _heroData != nullptr ? _heroData->GetHeroDamage() : 0.0f; }

void HeroDataModel::GetDataFromSkill(const data::SkillModel& skill,
                                     const std::shared_ptr<data::CharacterModel>& hero) {
  if (hero && _heroData == nullptr) {
    _ownHeroData = std::make_shared<HeroData>();
    _ownHeroData->SetHeroModel(hero);
    _heroData = _ownHeroData.get();
  }
  // The skill's stored level, even 0: the skill screens raise it to 1, a battle bundle does not.
  const float steps = static_cast<float>(skill.level - 1);

  damage = (skill.damagePercentIncrease + skill.lvUpDamage * steps) * HeroDamage() / 100.0f;
  if (skill.inreaseDamage > 0) {
    damage += (skill.inreaseDamage + skill.lvUpInCreaseDamage * steps) * HeroDamage() / 100.0f;
  }
  crit = skill.crit + skill.lvUpCrit * steps;
  slow = skill.slow + skill.lvUpSlow * steps;
  stun = skill.stun + skill.lvUpStun * steps;
  fallBack = skill.fallBack + skill.lvUpFallBack * steps;
  atkRate = skill.atkRate + skill.lvUpAtkRate * steps;
  if (skill.atkRatePercent > 0) atkRate = skill.atkRatePercent;
  // A skill's hits always apply their slow, stun and knock-back.
  percentEffect = kSkillPercentEffect;
  atkRange = skill.atkRange + skill.lvUpAtkRange * steps;
  timeSlow = skill.duaration + skill.lvUpDuaration * steps;
  duration = timeSlow;
}

void HeroDataModel::AdditionFromOther(const HeroDataModel& other) {
  damage += other.damage;
  crit += other.crit;
  blood += other.blood;
  slow += other.slow;
  stun += other.stun;
  armor += other.armor;
  atkRange += other.atkRange;
  fallBack += other.fallBack;
  regain += other.regain;
  timeSlow += other.timeSlow;
  atkRate = atkRate * (1.0f + other.atkRate / 100.0f);
}

void HeroDataModel::ReduceFromOther(const HeroDataModel& other) {
  damage -= other.damage;
  crit -= other.crit;
  blood -= other.blood;
  slow -= other.slow;
  stun -= other.stun;
  armor -= other.armor;
  atkRange -= other.atkRange;
  fallBack -= other.fallBack;
  regain -= other.regain;
  timeSlow -= other.timeSlow;
  atkRate = atkRate / (1.0f + other.atkRate / 100.0f);
}

HeroDataModel HeroDataModel::SkillBundle(const data::SkillModel& skill) const {
  // A fresh bundle with a calculator of its own: the buff comes from the hero's unbuffed stats, so the
  // removal of a skill's buff takes away exactly what its addition gave.
  HeroDataModel bundle;
  bundle.GetDataFromSkill(skill, _heroData != nullptr ? _heroData->curHero : nullptr);
  return bundle;
}

void HeroDataModel::AddBulfFromSkill(const data::SkillModel& skill) { AdditionFromOther(SkillBundle(skill)); }

void HeroDataModel::RemoveBulfSkillActive(const data::SkillModel& skill) {
  ReduceFromOther(SkillBundle(skill));
}

data::SkillKind HeroDataModel::GetSkillKind(int32_t index) const {
  if (_heroData == nullptr) return data::SkillKind::Active;
  const std::shared_ptr<data::SkillModel> skill = _heroData->GetHeroSkill(index);
  return skill ? skill->Kind : data::SkillKind::Active;
}

std::shared_ptr<data::CharacterPassive> HeroDataModel::GetPassive() const {
  return _heroData != nullptr ? _heroData->GetPassive() : nullptr;
}

}  // namespace game::heroes
