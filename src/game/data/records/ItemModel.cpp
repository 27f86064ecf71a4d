/*
 * Works out an item's stats at a given level, copies item records, and condenses one item into a
 * single combat power number. The per-stat getters all go through ValueAtLevel, which grows a base
 * value linearly by the capped level count from LevelSteps. GetItemCP uses the same step count and
 * growth rule but works from the record's own level and stores its result in the record. The
 * getters change nothing, so they can be called in any order.
 */
#include "game/data/records/ItemModel.h"

#include <algorithm>

#include "engine/core/SaturatingCast.h"

namespace game::data {

namespace {

// The level steps above level 1, capped at the item's highest upgrade level (no lower bound).
float LevelSteps(int32_t lv, int32_t maxLevelUpgrade) {
  // Widening to 64 bits keeps the subtraction below from overflowing even for the lowest int32
  // level. Level 7 with a cap of 5 gives 4 steps; level 1 gives 0; level 0 gives -1.
  const int64_t capped = std::min(lv, maxLevelUpgrade);
  return static_cast<float>(capped - 1);
}

// With base 10, gain 2 and a cap of 10, level 4 gives 10 + 2 * 3 = 16, while level 0 gives 8, one
// gain below the base. A cap of 0 also yields base minus gain for levels of 0 and up.
float ValueAtLevel(float base, float gain, int32_t lv, int32_t maxLevelUpgrade) {
  const float steps = LevelSteps(lv, maxLevelUpgrade);
  const float grown = gain * steps;
  return base + grown;
}

}  // namespace

// The list is written out by hand, so a field added to the class is not copied until it gets a
// line here. The stats are copied as base values and gains, not as levelled results. Since itemCP
// is left alone, it still reflects the earlier stats until GetItemCP runs again.
void ItemModel::CopyFromOther(const ItemModel& other) {
  name = other.name;
  description = other.description;
  itemID = other.itemID;
  level = other.level;
  damage = other.damage;
  atkRange = other.atkRange;
  crit = other.crit;
  coolDown = other.coolDown;
  manaUsed = other.manaUsed;
  slow = other.slow;
  stun = other.stun;
  fallBack = other.fallBack;
  slowDuaration = other.slowDuaration;
  dpsDamage = other.dpsDamage;
  dpsDamageDuration = other.dpsDamageDuration;
  lvUpGold = other.lvUpGold;
  lvUpGem = other.lvUpGem;
  maxLevelUpgrade = other.maxLevelUpgrade;
  itemRate = other.itemRate;
  gameItemType = other.gameItemType;
  atkRate = other.atkRate;
  armorBulf = other.armorBulf;
  inreaseDamage = other.inreaseDamage;
  atkRateBulf = other.atkRateBulf;
  bloodBulf = other.bloodBulf;
  regainBulf = other.regainBulf;
  critBufPecent = other.critBufPecent;
  lvUpInCreaseDamage = other.lvUpInCreaseDamage;
  lvUpCoolDown = other.lvUpCoolDown;
  lvUpArmorBulf = other.lvUpArmorBulf;
  lvUpBloodBulf = other.lvUpBloodBulf;
  lvUpRegainBulf = other.lvUpRegainBulf;
  lvUpCritBufPecent = other.lvUpCritBufPecent;
  armorBulfPecent = other.armorBulfPecent;
  lvUpArmorBulfPecent = other.lvUpArmorBulfPecent;
  bloodBulfPecent = other.bloodBulfPecent;
  lvUpBloodBulfPecent = other.lvUpBloodBulfPecent;
  atkRateBulfPecent = other.atkRateBulfPecent;
  lvUpAtkRateBulfPecent = other.lvUpAtkRateBulfPecent;
  lvUpDamage = other.lvUpDamage;
  lvUpAtkRange = other.lvUpAtkRange;
  lvUpAtkRate = other.lvUpAtkRate;
  lvUpCrit = other.lvUpCrit;
  lvUpManaUsed = other.lvUpManaUsed;
  lvUpSlow = other.lvUpSlow;
  lvUpStun = other.lvUpStun;
  lvUpFallBack = other.lvUpFallBack;
  lvUpDpsDamage = other.lvUpDpsDamage;
  lvUpDuaration = other.lvUpDuaration;
  lvUpDpsDuration = other.lvUpDpsDuration;
  lvUpSlowDuration = other.lvUpSlowDuration;
  lvUpAtkRateBulf = other.lvUpAtkRateBulf;
  spritePath = other.spritePath;
  itemType = other.itemType;
  characterType = other.characterType;
  itemPassiveType = other.itemPassiveType;
  craftID = other.craftID;
  numb = other.numb;
  equip = other.equip;
  counterID = other.counterID;
}

float ItemModel::GetItemDamage(int32_t lv) const {
  return ValueAtLevel(damage, lvUpDamage, lv, maxLevelUpgrade);
}

float ItemModel::GetItemDamagePecentBulf(int32_t lv) const {
  return ValueAtLevel(inreaseDamage, lvUpInCreaseDamage, lv, maxLevelUpgrade);
}

float ItemModel::GetItemAtkRate(int32_t lv) const {
  return ValueAtLevel(atkRate, lvUpAtkRate, lv, maxLevelUpgrade);
}

// Reads the percent pair of fields, not atkRateBulf and lvUpAtkRateBulf, which are separate stats
// that none of these getters use.
float ItemModel::GetItemAtkRatePecentBulf(int32_t lv) const {
  return ValueAtLevel(atkRateBulfPecent, lvUpAtkRateBulfPecent, lv, maxLevelUpgrade);
}

float ItemModel::GetItemArmorBulf(int32_t lv) const {
  return ValueAtLevel(armorBulf, lvUpArmorBulf, lv, maxLevelUpgrade);
}

// The result is in percent points, where 25 means 25%, and is not combined with the flat value
// from GetItemArmorBulf.
float ItemModel::GetItemArmorBulfPecent(int32_t lv) const {
  return ValueAtLevel(armorBulfPecent, lvUpArmorBulfPecent, lv, maxLevelUpgrade);
}

float ItemModel::GetItemBloodBulf(int32_t lv) const {
  return ValueAtLevel(bloodBulf, lvUpBloodBulf, lv, maxLevelUpgrade);
}

float ItemModel::GetItemBloodBulfPecent(int32_t lv) const {
  return ValueAtLevel(bloodBulfPecent, lvUpBloodBulfPecent, lv, maxLevelUpgrade);
}

float ItemModel::GetItemRegain(int32_t lv) const {
  return ValueAtLevel(regainBulf, lvUpRegainBulf, lv, maxLevelUpgrade);
}

float ItemModel::GetItemCritBulf(int32_t lv) const {
  return ValueAtLevel(critBufPecent, lvUpCritBufPecent, lv, maxLevelUpgrade);
}

float ItemModel::GetItemCrit(int32_t lv) const { return ValueAtLevel(crit, lvUpCrit, lv, maxLevelUpgrade); }

float ItemModel::GetItemSlow(int32_t lv) const { return ValueAtLevel(slow, lvUpSlow, lv, maxLevelUpgrade); }

float ItemModel::GetItemStun(int32_t lv) const { return ValueAtLevel(stun, lvUpStun, lv, maxLevelUpgrade); }

float ItemModel::GetItemFailBack(int32_t lv) const {
  return ValueAtLevel(fallBack, lvUpFallBack, lv, maxLevelUpgrade);
}

float ItemModel::GetItemDps(int32_t lv) const {
  return ValueAtLevel(dpsDamage, lvUpDpsDamage, lv, maxLevelUpgrade);
}

// Not const, because it caches the result in itemCP. The cache does not follow later edits, so
// call this again after changing the level or a stat.
int64_t ItemModel::GetItemCP() {
  const float L = LevelSteps(level, maxLevelUpgrade);
  const float dmg = damage + lvUpDamage * L;
  const float rate = atkRate + lvUpAtkRate * L;
  const float ratePercent = atkRateBulfPecent + lvUpAtkRateBulfPecent * L;
  const float critChance = crit + lvUpCrit * L;
  const float armour = armorBulf + lvUpArmorBulf * L;
  const float armourPercent = armorBulfPecent + lvUpArmorBulfPecent * L;
  const float bloodValue = bloodBulf + lvUpBloodBulf * L;
  const float bloodPercent = bloodBulfPecent + lvUpBloodBulfPecent * L;

  // The percent is added as a fraction and does not multiply the flat armour: armour 100 with 20
  // percent gives (100 + 0.2) * 0.05 + 1 = 6.01. With no armour the factor is 1.
  const float a = (armour + armourPercent / 100.0f) * 0.05f + 1.0f;
  const float r1 = rate + ratePercent / 100.0f;
  // The critical-damage bonus enters at its base value: its growth does not raise the power.
  const float r2 = rate + critBufPecent / 100.0f;
  // The floor of 1 means critical chance has no effect on the power up to 100; at 150 the factor
  // becomes 1.5.
  const float c = std::max(critChance / 100.0f, 1.0f);
  // Armour scales both the fixed 10 and the blood part. With a = 1 and blood 200 this is 10 + 2 =
  // 12, and it stays at 10 when both stats are zero.
  const float d = a * 10.0f + (a * (bloodValue + bloodPercent / 100.0f)) / 100.0f;
  // Damage 10 and rate 1 with no bonuses give 40 + (2000 + 10) = 2050, so the attack rate
  // outweighs damage at small values.
  const float o = (dmg * 4.0f) * c + ((r1 * 1000.0f + r2 * 1000.0f) + c * ((dmg * r1) * r2));
  // The defensive part also multiplies the offensive one: d = 10 and o = 2050 give 10 + 2050 +
  // 20500 = 22560. As a float, a power above 16777216 can no longer represent every whole number,
  // so small stat changes may not show.
  const float power = d + (o + o * d);

  // Content that overflows the power saturates instead of converting out of range.
  itemCP = engine::SaturatingInt64(power);
  return itemCP;
}

}  // namespace game::data
