#include "game/data/records/SkillModel.h"

namespace game::data {

float SkillModel::GetSkillDamage() { return 0; }
float SkillModel::GetSkillRange() { return 0; }
float SkillModel::GetSkillCoolDown() { return 0; }
float SkillModel::GetSkillSlow() { return 0; }
float SkillModel::GetSkillStun() { return 0; }
float SkillModel::GetSkillRepel() { return 0; }
float SkillModel::GetSkillDuration() { return 0; }
float SkillModel::GetSkillDamageBulf() { return 0; }
float SkillModel::GetSkillRateBulf() { return 0; }
float SkillModel::GetSkillArmorBulf() { return 0; }
float SkillModel::GetSkillBloodBulf() { return 0; }
float SkillModel::GetSkillRegainBulf() { return 0; }
float SkillModel::GetSkillRegainBulfPecent() { return 0; }
float SkillModel::GetSkillCritBulf() { return 0; }
float SkillModel::GetBonusDamageKill() { return 0; }
float SkillModel::GetCastleRegainBuff() { return 0; }

}  // namespace game::data
