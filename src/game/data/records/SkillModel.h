#pragma once

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "game/data/records/ContentEnums.h"
#include "game/data/records/JsonMapping.h"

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
    return std::tuple{Field("name", &S::name),
                      Field("description", &S::description),
                      Field("skillID", &S::skillID),
                      Field("level", &S::level),
                      Field("maxLevel", &S::maxLevel),
                      Field("goldUpgrade", &S::goldUpgrade),
                      Field("gemUpgrade", &S::gemUpgrade),
                      Field("damagePercentIncrease", &S::damagePercentIncrease),
                      Field("atkRange", &S::atkRange),
                      Field("crit", &S::crit),
                      Field("coolDown", &S::coolDown),
                      Field("manaUsed", &S::manaUsed),
                      Field("slow", &S::slow),
                      Field("stun", &S::stun),
                      Field("fallBack", &S::fallBack),
                      Field("duaration", &S::duaration),
                      Field("dpsDamage", &S::dpsDamage),
                      Field("timeProgress", &S::timeProgress),
                      Field("inreaseDamage", &S::inreaseDamage),
                      Field("atkRate", &S::atkRate),
                      Field("armorBulf", &S::armorBulf),
                      Field("bloodBulf", &S::bloodBulf),
                      Field("regainBulf", &S::regainBulf),
                      Field("regainBulfPercent", &S::regainBulfPercent),
                      Field("critBuf", &S::critBuf),
                      Field("lvUpInCreaseDamage", &S::lvUpInCreaseDamage),
                      Field("lvUpCoolDown", &S::lvUpCoolDown),
                      Field("lvUpArmorBulf", &S::lvUpArmorBulf),
                      Field("lvUpBloodBulf", &S::lvUpBloodBulf),
                      Field("lvUpRegainBulf", &S::lvUpRegainBulf),
                      Field("lvUpRegainBulfPecent", &S::lvUpRegainBulfPecent),
                      Field("lvUpCritBuf", &S::lvUpCritBuf),
                      Field("atkRatePercent", &S::atkRatePercent),
                      Field("lvUpDamage", &S::lvUpDamage),
                      Field("lvUpAtkRange", &S::lvUpAtkRange),
                      Field("lvUpAtkRate", &S::lvUpAtkRate),
                      Field("lvUpCritRate", &S::lvUpCritRate),
                      Field("lvUpCrit", &S::lvUpCrit),
                      Field("lvUpTimeReload", &S::lvUpTimeReload),
                      Field("lvUpManaUsed", &S::lvUpManaUsed),
                      Field("lvUpSlow", &S::lvUpSlow),
                      Field("lvUpStun", &S::lvUpStun),
                      Field("lvUpFallBack", &S::lvUpFallBack),
                      Field("lvUpDpsDamage", &S::lvUpDpsDamage),
                      Field("lvUpDuaration", &S::lvUpDuaration),
                      Field("iconItem", &S::iconItem),
                      Field("spritePath", &S::spritePath),
                      Field("prefabPath", &S::prefabPath),
                      Field("Kind", &S::Kind),
                      Field("skillTypes", &S::skillTypes),
                      Field("damageType", &S::damageType),
                      Field("targetType", &S::targetType),
                      Field("characterLevel", &S::characterLevel),
                      Field("characterEvolution", &S::characterEvolution),
                      Field("bonusDamageKill", &S::bonusDamageKill),
                      Field("bonusDamageKillUpgrade", &S::bonusDamageKillUpgrade),
                      Field("castleRegainBuff", &S::castleRegainBuff),
                      Field("castleRegainBuffUpgrade", &S::castleRegainBuffUpgrade),
                      Field("maxStack", &S::maxStack)};
  }
};

/// A list of shared skill records, in slot order.
using SkillList = std::vector<std::shared_ptr<SkillModel>>;

}  // namespace game::data
