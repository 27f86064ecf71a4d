#pragma once

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "game/data/records/ContentEnums.h"
#include "game/services/JsonMapping.h"

namespace game::data {

/// One skill of a hero, castle or boss: level, prices, effect values and their growth per level.
/// Skill lists hold shared records: a hero's row and the hero's record see the same skill objects.
struct SkillModel {
  std::string name;
  std::string description;
  int32_t skillID = 0;
  int32_t level = 0;
  int32_t maxLevel = 0;
  int32_t goldUpgrade = 0;
  int32_t gemUpgrade = 0;
  float damagePercentIncrease = 0;
  float atkRange = 0;
  float crit = 0;
  float coolDown = 0;
  float manaUsed = 0;
  float slow = 0;
  float stun = 0;
  float fallBack = 0;
  float duaration = 0;
  float dpsDamage = 0;
  float timeProgress = 0;
  float inreaseDamage = 0;
  float atkRate = 0;
  float armorBulf = 0;
  float bloodBulf = 0;
  float regainBulf = 0;
  float regainBulfPercent = 0;
  float critBuf = 0;
  float lvUpInCreaseDamage = 0;
  float lvUpCoolDown = 0;
  float lvUpArmorBulf = 0;
  float lvUpBloodBulf = 0;
  float lvUpRegainBulf = 0;
  float lvUpRegainBulfPecent = 0;
  float lvUpCritBuf = 0;
  float atkRatePercent = 0;
  float lvUpDamage = 0;
  float lvUpAtkRange = 0;
  float lvUpAtkRate = 0;
  float lvUpCritRate = 0;
  float lvUpCrit = 0;
  float lvUpTimeReload = 0;
  float lvUpManaUsed = 0;
  float lvUpSlow = 0;
  float lvUpStun = 0;
  float lvUpFallBack = 0;
  float lvUpDpsDamage = 0;
  float lvUpDuaration = 0;
  std::string iconItem;
  std::string spritePath;
  std::string prefabPath;
  SkillKind Kind = SkillKind::Active;
  SkillType skillTypes = SkillType::Line;
  DamageType damageType = DamageType::Physic;
  SkillTarget targetType = SkillTarget::Enemy;
  int32_t characterLevel = 0;
  int32_t characterEvolution = 0;
  float bonusDamageKill = 0;
  float bonusDamageKillUpgrade = 0;
  float castleRegainBuff = 0;
  float castleRegainBuffUpgrade = 0;
  int32_t maxStack = 0;

  // The skill's values at its level L, for the skill detail panels and the battle: base ± growth ×
  // (L − 1) in 32-bit float. A level of 0 or less is read as 1 and written back as 1.

  /// Damage in percent of the hero's damage.
  float GetSkillDamage();
  /// Range.
  float GetSkillRange();
  /// Seconds between two uses; shrinks as the level rises.
  float GetSkillCoolDown();
  /// Slow percent.
  float GetSkillSlow();
  /// Stun seconds.
  float GetSkillStun();
  /// Knock-back.
  float GetSkillRepel();
  /// The duration shown on the skill screens: base minus growth × (L − 1). Display only: a skill's
  /// battle bundle adds the growth, and buffs timed from the record use the base `duaration`.
  float GetSkillDuration();
  /// Damage buff in percent.
  float GetSkillDamageBulf();
  /// Attack-rate buff in percent.
  float GetSkillRateBulf();
  /// Armour buff.
  float GetSkillArmorBulf();
  /// Hit-point buff.
  float GetSkillBloodBulf();
  /// Regeneration buff per second.
  float GetSkillRegainBulf();
  /// Regeneration buff in percent.
  float GetSkillRegainBulfPecent();
  /// Critical buff in percent.
  float GetSkillCritBulf();
  /// Bonus damage per enemy killed, as the skill screens show it.
  float GetBonusDamageKill();
  /// Castle regeneration in percent (also the castle heal of a main hero kind's skill).
  float GetCastleRegainBuff();

  static constexpr auto JsonFields() {
    using S = SkillModel;
    return std::tuple{services::Field("name", &S::name),
                      services::Field("description", &S::description),
                      services::Field("skillID", &S::skillID),
                      services::Field("level", &S::level),
                      services::Field("maxLevel", &S::maxLevel),
                      services::Field("goldUpgrade", &S::goldUpgrade),
                      services::Field("gemUpgrade", &S::gemUpgrade),
                      services::Field("damagePercentIncrease", &S::damagePercentIncrease),
                      services::Field("atkRange", &S::atkRange),
                      services::Field("crit", &S::crit),
                      services::Field("coolDown", &S::coolDown),
                      services::Field("manaUsed", &S::manaUsed),
                      services::Field("slow", &S::slow),
                      services::Field("stun", &S::stun),
                      services::Field("fallBack", &S::fallBack),
                      services::Field("duaration", &S::duaration),
                      services::Field("dpsDamage", &S::dpsDamage),
                      services::Field("timeProgress", &S::timeProgress),
                      services::Field("inreaseDamage", &S::inreaseDamage),
                      services::Field("atkRate", &S::atkRate),
                      services::Field("armorBulf", &S::armorBulf),
                      services::Field("bloodBulf", &S::bloodBulf),
                      services::Field("regainBulf", &S::regainBulf),
                      services::Field("regainBulfPercent", &S::regainBulfPercent),
                      services::Field("critBuf", &S::critBuf),
                      services::Field("lvUpInCreaseDamage", &S::lvUpInCreaseDamage),
                      services::Field("lvUpCoolDown", &S::lvUpCoolDown),
                      services::Field("lvUpArmorBulf", &S::lvUpArmorBulf),
                      services::Field("lvUpBloodBulf", &S::lvUpBloodBulf),
                      services::Field("lvUpRegainBulf", &S::lvUpRegainBulf),
                      services::Field("lvUpRegainBulfPecent", &S::lvUpRegainBulfPecent),
                      services::Field("lvUpCritBuf", &S::lvUpCritBuf),
                      services::Field("atkRatePercent", &S::atkRatePercent),
                      services::Field("lvUpDamage", &S::lvUpDamage),
                      services::Field("lvUpAtkRange", &S::lvUpAtkRange),
                      services::Field("lvUpAtkRate", &S::lvUpAtkRate),
                      services::Field("lvUpCritRate", &S::lvUpCritRate),
                      services::Field("lvUpCrit", &S::lvUpCrit),
                      services::Field("lvUpTimeReload", &S::lvUpTimeReload),
                      services::Field("lvUpManaUsed", &S::lvUpManaUsed),
                      services::Field("lvUpSlow", &S::lvUpSlow),
                      services::Field("lvUpStun", &S::lvUpStun),
                      services::Field("lvUpFallBack", &S::lvUpFallBack),
                      services::Field("lvUpDpsDamage", &S::lvUpDpsDamage),
                      services::Field("lvUpDuaration", &S::lvUpDuaration),
                      services::Field("iconItem", &S::iconItem),
                      services::Field("spritePath", &S::spritePath),
                      services::Field("prefabPath", &S::prefabPath),
                      services::Field("Kind", &S::Kind),
                      services::Field("skillTypes", &S::skillTypes),
                      services::Field("damageType", &S::damageType),
                      services::Field("targetType", &S::targetType),
                      services::Field("characterLevel", &S::characterLevel),
                      services::Field("characterEvolution", &S::characterEvolution),
                      services::Field("bonusDamageKill", &S::bonusDamageKill),
                      services::Field("bonusDamageKillUpgrade", &S::bonusDamageKillUpgrade),
                      services::Field("castleRegainBuff", &S::castleRegainBuff),
                      services::Field("castleRegainBuffUpgrade", &S::castleRegainBuffUpgrade),
                      services::Field("maxStack", &S::maxStack)};
  }
};

/// A list of shared skill records, in slot order.
using SkillList = std::vector<std::shared_ptr<SkillModel>>;

}  // namespace game::data
