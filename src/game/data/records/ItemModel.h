#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "game/data/records/ContentEnums.h"
#include "game/data/records/JsonMapping.h"

namespace game::data {

/// An item of any kind (weapon, armour, artifact, material): a content definition, an owned copy
/// (a deep copy of the definition with the row's level, count, equip flag and counter id) or a
/// preview copy. Each stat has its value at level 1 and a gain per level; the getters cap the level
/// at `maxLevelUpgrade`. A new record has every field zero, empty or false.
class ItemModel {
 public:
  std::string name;
  std::string description;
  int32_t itemID = 0;
  int32_t level = 0;
  float damage = 0;
  float atkRange = 0;
  float crit = 0;
  float coolDown = 0;
  float manaUsed = 0;
  float slow = 0;
  float stun = 0;
  float fallBack = 0;
  float slowDuaration = 0;
  float dpsDamage = 0;
  float dpsDamageDuration = 0;
  int32_t lvUpGold = 0;
  int32_t lvUpGem = 0;
  int32_t maxLevelUpgrade = 0;
  int32_t itemRate = 0;
  GameItemsType gameItemType{};
  float atkRate = 0;
  float armorBulf = 0;
  float inreaseDamage = 0;
  float atkRateBulf = 0;
  float bloodBulf = 0;
  float regainBulf = 0;
  float critBufPecent = 0;
  float lvUpInCreaseDamage = 0;
  float lvUpCoolDown = 0;
  float lvUpArmorBulf = 0;
  float lvUpBloodBulf = 0;
  float lvUpRegainBulf = 0;
  float lvUpCritBufPecent = 0;
  float armorBulfPecent = 0;
  float lvUpArmorBulfPecent = 0;
  float bloodBulfPecent = 0;
  float lvUpBloodBulfPecent = 0;
  float atkRateBulfPecent = 0;
  float lvUpAtkRateBulfPecent = 0;
  float lvUpDamage = 0;
  float lvUpAtkRange = 0;
  float lvUpAtkRate = 0;
  float lvUpCrit = 0;
  float lvUpManaUsed = 0;
  float lvUpSlow = 0;
  float lvUpStun = 0;
  float lvUpFallBack = 0;
  float lvUpDpsDamage = 0;
  float lvUpDuaration = 0;
  float lvUpDpsDuration = 0;
  float lvUpSlowDuration = 0;
  float lvUpAtkRateBulf = 0;
  std::string spritePath;
  ItemType itemType{};
  CharacterType characterType{};
  ItemPassiveType itemPassiveType{};
  int32_t craftID = 0;
  int32_t numb = 0;
  int32_t equip = 0;
  int32_t counterID = 0;
  int64_t itemCP = 0;
  bool isTest = false;

  /// Copies every field from `name` through `counterID`; `itemCP` and `isTest` keep their values.
  void CopyFromOther(const ItemModel& other);

  /// `damage` + `lvUpDamage` × (min(lv, maxLevelUpgrade) − 1).
  float GetItemDamage(int32_t lv) const;
  /// `inreaseDamage` + `lvUpInCreaseDamage` × (min(lv, maxLevelUpgrade) − 1).
  float GetItemDamagePecentBulf(int32_t lv) const;
  /// `atkRate` + `lvUpAtkRate` × (min(lv, maxLevelUpgrade) − 1).
  float GetItemAtkRate(int32_t lv) const;
  /// `atkRateBulfPecent` + `lvUpAtkRateBulfPecent` × (min(lv, maxLevelUpgrade) − 1).
  float GetItemAtkRatePecentBulf(int32_t lv) const;
  /// `armorBulf` + `lvUpArmorBulf` × (min(lv, maxLevelUpgrade) − 1).
  float GetItemArmorBulf(int32_t lv) const;
  /// `armorBulfPecent` + `lvUpArmorBulfPecent` × (min(lv, maxLevelUpgrade) − 1).
  float GetItemArmorBulfPecent(int32_t lv) const;
  /// `bloodBulf` + `lvUpBloodBulf` × (min(lv, maxLevelUpgrade) − 1).
  float GetItemBloodBulf(int32_t lv) const;
  /// `bloodBulfPecent` + `lvUpBloodBulfPecent` × (min(lv, maxLevelUpgrade) − 1).
  float GetItemBloodBulfPecent(int32_t lv) const;
  /// `regainBulf` + `lvUpRegainBulf` × (min(lv, maxLevelUpgrade) − 1).
  float GetItemRegain(int32_t lv) const;
  /// `critBufPecent` + `lvUpCritBufPecent` × (min(lv, maxLevelUpgrade) − 1).
  float GetItemCritBulf(int32_t lv) const;
  /// `crit` + `lvUpCrit` × (min(lv, maxLevelUpgrade) − 1).
  float GetItemCrit(int32_t lv) const;
  /// `slow` + `lvUpSlow` × (min(lv, maxLevelUpgrade) − 1).
  float GetItemSlow(int32_t lv) const;
  /// `stun` + `lvUpStun` × (min(lv, maxLevelUpgrade) − 1).
  float GetItemStun(int32_t lv) const;
  /// `fallBack` + `lvUpFallBack` × (min(lv, maxLevelUpgrade) − 1).
  float GetItemFailBack(int32_t lv) const;
  /// `dpsDamage` + `lvUpDpsDamage` × (min(lv, maxLevelUpgrade) − 1).
  float GetItemDps(int32_t lv) const;
  /// `GetItemArmorBulf` at the record's own `level`.
  float GetItemArmorBulf() const { return GetItemArmorBulf(level); }
  /// The combat power at the record's own level; stored in `itemCP` and returned.
  int64_t GetItemCP();

  static constexpr auto JsonFields() {
    using I = ItemModel;
    return std::tuple{Field("name", &I::name),
                      Field("description", &I::description),
                      Field("itemID", &I::itemID),
                      Field("level", &I::level),
                      Field("damage", &I::damage),
                      Field("atkRange", &I::atkRange),
                      Field("crit", &I::crit),
                      Field("coolDown", &I::coolDown),
                      Field("manaUsed", &I::manaUsed),
                      Field("slow", &I::slow),
                      Field("stun", &I::stun),
                      Field("fallBack", &I::fallBack),
                      Field("slowDuaration", &I::slowDuaration),
                      Field("dpsDamage", &I::dpsDamage),
                      Field("dpsDamageDuration", &I::dpsDamageDuration),
                      Field("lvUpGold", &I::lvUpGold),
                      Field("lvUpGem", &I::lvUpGem),
                      Field("maxLevelUpgrade", &I::maxLevelUpgrade),
                      Field("itemRate", &I::itemRate),
                      Field("gameItemType", &I::gameItemType),
                      Field("atkRate", &I::atkRate),
                      Field("armorBulf", &I::armorBulf),
                      Field("inreaseDamage", &I::inreaseDamage),
                      Field("atkRateBulf", &I::atkRateBulf),
                      Field("bloodBulf", &I::bloodBulf),
                      Field("regainBulf", &I::regainBulf),
                      Field("critBufPecent", &I::critBufPecent),
                      Field("lvUpInCreaseDamage", &I::lvUpInCreaseDamage),
                      Field("lvUpCoolDown", &I::lvUpCoolDown),
                      Field("lvUpArmorBulf", &I::lvUpArmorBulf),
                      Field("lvUpBloodBulf", &I::lvUpBloodBulf),
                      Field("lvUpRegainBulf", &I::lvUpRegainBulf),
                      Field("lvUpCritBufPecent", &I::lvUpCritBufPecent),
                      Field("armorBulfPecent", &I::armorBulfPecent),
                      Field("lvUpArmorBulfPecent", &I::lvUpArmorBulfPecent),
                      Field("bloodBulfPecent", &I::bloodBulfPecent),
                      Field("lvUpBloodBulfPecent", &I::lvUpBloodBulfPecent),
                      Field("atkRateBulfPecent", &I::atkRateBulfPecent),
                      Field("lvUpAtkRateBulfPecent", &I::lvUpAtkRateBulfPecent),
                      Field("lvUpDamage", &I::lvUpDamage),
                      Field("lvUpAtkRange", &I::lvUpAtkRange),
                      Field("lvUpAtkRate", &I::lvUpAtkRate),
                      Field("lvUpCrit", &I::lvUpCrit),
                      Field("lvUpManaUsed", &I::lvUpManaUsed),
                      Field("lvUpSlow", &I::lvUpSlow),
                      Field("lvUpStun", &I::lvUpStun),
                      Field("lvUpFallBack", &I::lvUpFallBack),
                      Field("lvUpDpsDamage", &I::lvUpDpsDamage),
                      Field("lvUpDuaration", &I::lvUpDuaration),
                      Field("lvUpDpsDuration", &I::lvUpDpsDuration),
                      Field("lvUpSlowDuration", &I::lvUpSlowDuration),
                      Field("lvUpAtkRateBulf", &I::lvUpAtkRateBulf),
                      Field("spritePath", &I::spritePath),
                      Field("itemType", &I::itemType),
                      Field("characterType", &I::characterType),
                      Field("itemPassiveType", &I::itemPassiveType),
                      Field("craftID", &I::craftID),
                      Field("numb", &I::numb),
                      Field("equip", &I::equip),
                      Field("counterID", &I::counterID),
                      Field("itemCP", &I::itemCP),
                      Field("isTest", &I::isTest)};
  }
};

}  // namespace game::data
