#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "game/data/records/ContentEnums.h"
#include "game/services/JsonMapping.h"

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
    return std::tuple{services::Field("name", &I::name),
                      services::Field("description", &I::description),
                      services::Field("itemID", &I::itemID),
                      services::Field("level", &I::level),
                      services::Field("damage", &I::damage),
                      services::Field("atkRange", &I::atkRange),
                      services::Field("crit", &I::crit),
                      services::Field("coolDown", &I::coolDown),
                      services::Field("manaUsed", &I::manaUsed),
                      services::Field("slow", &I::slow),
                      services::Field("stun", &I::stun),
                      services::Field("fallBack", &I::fallBack),
                      services::Field("slowDuaration", &I::slowDuaration),
                      services::Field("dpsDamage", &I::dpsDamage),
                      services::Field("dpsDamageDuration", &I::dpsDamageDuration),
                      services::Field("lvUpGold", &I::lvUpGold),
                      services::Field("lvUpGem", &I::lvUpGem),
                      services::Field("maxLevelUpgrade", &I::maxLevelUpgrade),
                      services::Field("itemRate", &I::itemRate),
                      services::Field("gameItemType", &I::gameItemType),
                      services::Field("atkRate", &I::atkRate),
                      services::Field("armorBulf", &I::armorBulf),
                      services::Field("inreaseDamage", &I::inreaseDamage),
                      services::Field("atkRateBulf", &I::atkRateBulf),
                      services::Field("bloodBulf", &I::bloodBulf),
                      services::Field("regainBulf", &I::regainBulf),
                      services::Field("critBufPecent", &I::critBufPecent),
                      services::Field("lvUpInCreaseDamage", &I::lvUpInCreaseDamage),
                      services::Field("lvUpCoolDown", &I::lvUpCoolDown),
                      services::Field("lvUpArmorBulf", &I::lvUpArmorBulf),
                      services::Field("lvUpBloodBulf", &I::lvUpBloodBulf),
                      services::Field("lvUpRegainBulf", &I::lvUpRegainBulf),
                      services::Field("lvUpCritBufPecent", &I::lvUpCritBufPecent),
                      services::Field("armorBulfPecent", &I::armorBulfPecent),
                      services::Field("lvUpArmorBulfPecent", &I::lvUpArmorBulfPecent),
                      services::Field("bloodBulfPecent", &I::bloodBulfPecent),
                      services::Field("lvUpBloodBulfPecent", &I::lvUpBloodBulfPecent),
                      services::Field("atkRateBulfPecent", &I::atkRateBulfPecent),
                      services::Field("lvUpAtkRateBulfPecent", &I::lvUpAtkRateBulfPecent),
                      services::Field("lvUpDamage", &I::lvUpDamage),
                      services::Field("lvUpAtkRange", &I::lvUpAtkRange),
                      services::Field("lvUpAtkRate", &I::lvUpAtkRate),
                      services::Field("lvUpCrit", &I::lvUpCrit),
                      services::Field("lvUpManaUsed", &I::lvUpManaUsed),
                      services::Field("lvUpSlow", &I::lvUpSlow),
                      services::Field("lvUpStun", &I::lvUpStun),
                      services::Field("lvUpFallBack", &I::lvUpFallBack),
                      services::Field("lvUpDpsDamage", &I::lvUpDpsDamage),
                      services::Field("lvUpDuaration", &I::lvUpDuaration),
                      services::Field("lvUpDpsDuration", &I::lvUpDpsDuration),
                      services::Field("lvUpSlowDuration", &I::lvUpSlowDuration),
                      services::Field("lvUpAtkRateBulf", &I::lvUpAtkRateBulf),
                      services::Field("spritePath", &I::spritePath),
                      services::Field("itemType", &I::itemType),
                      services::Field("characterType", &I::characterType),
                      services::Field("itemPassiveType", &I::itemPassiveType),
                      services::Field("craftID", &I::craftID),
                      services::Field("numb", &I::numb),
                      services::Field("equip", &I::equip),
                      services::Field("counterID", &I::counterID),
                      services::Field("itemCP", &I::itemCP),
                      services::Field("isTest", &I::isTest)};
  }
};

}  // namespace game::data
