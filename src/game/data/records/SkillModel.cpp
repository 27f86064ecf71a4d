#include "game/data/records/SkillModel.h"

namespace game::data {

namespace {

/// The level steps above 1 of `skill`, as a float; a level of 0 or less is raised to 1 in the record
/// first, so the skill screens show and price it as a level-1 skill.
float LevelSteps(SkillModel& skill) {
  if (skill.level <= 0) skill.level = 1;
  return static_cast<float>(skill.level - 1);
}

}  // namespace

float SkillModel::GetSkillDamage() { return damagePercentIncrease + lvUpDamage * LevelSteps(*this); }
float SkillModel::GetSkillRange() { return atkRange + lvUpAtkRange * LevelSteps(*this); }
float SkillModel::GetSkillCoolDown() { return coolDown - lvUpCoolDown * LevelSteps(*this); }
float SkillModel::GetSkillSlow() { return slow + lvUpSlow * LevelSteps(*this); }
float SkillModel::GetSkillStun() { return stun + lvUpStun * LevelSteps(*this); }
float SkillModel::GetSkillRepel() { return fallBack + lvUpFallBack * LevelSteps(*this); }
// Shown falling with the level, as the skill screens have always shown it; nothing in battle reads
// it (the battle bundle adds the growth, buffs timed from the record use the base `duaration`).
float SkillModel::GetSkillDuration() { return duaration - lvUpDuaration * LevelSteps(*this); }
float SkillModel::GetSkillDamageBulf() { return inreaseDamage + lvUpInCreaseDamage * LevelSteps(*this); }
float SkillModel::GetSkillRateBulf() { return atkRate + lvUpAtkRate * LevelSteps(*this); }
float SkillModel::GetSkillArmorBulf() { return armorBulf + lvUpArmorBulf * LevelSteps(*this); }
float SkillModel::GetSkillBloodBulf() { return bloodBulf + lvUpBloodBulf * LevelSteps(*this); }
float SkillModel::GetSkillRegainBulf() { return regainBulf + lvUpRegainBulf * LevelSteps(*this); }
float SkillModel::GetSkillRegainBulfPecent() {
  return regainBulfPercent + lvUpRegainBulfPecent * LevelSteps(*this);
}
float SkillModel::GetSkillCritBulf() { return critBuf + lvUpCritBuf * LevelSteps(*this); }
float SkillModel::GetBonusDamageKill() {
  return bonusDamageKill + bonusDamageKillUpgrade * LevelSteps(*this);
}
float SkillModel::GetCastleRegainBuff() {
  return castleRegainBuff + castleRegainBuffUpgrade * LevelSteps(*this);
}

}  // namespace game::data
