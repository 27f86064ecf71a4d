#pragma once

#include <cstdint>
#include <memory>

#include "game/data/records/ContentEnums.h"

namespace game::data {
class CharacterModel;
struct CharacterPassive;
struct SkillModel;
}  // namespace game::data

namespace game::heroes {

class HeroData;

/// The battle stats a hero fights with and a hit carries. A hero on the castle fills one from its
/// `HeroData`; a skill fills one from its record at its level; a buff is the addition of a skill's
/// bundle and ends with the subtraction of an equal one. A new bundle has every number 0 and no hero.
/// Plain value; copies share the hero.
class HeroDataModel {
 public:
  /// The hero the bundle belongs to, or null.
  HeroData* GetHeroData() const { return _heroData; }
  /// Fills the bundle from `hero`'s stats (not `bonusDamage` nor `duration`) and keeps `hero`; throws
  /// `std::invalid_argument` when `hero` is null.
  void GetHeroData(HeroData* hero);
  /// Fills the bundle from `skill` at its stored level; binds a calculator to `hero` first when the
  /// bundle has none and `hero` is given. Without any hero the skill's damage has nothing to scale
  /// and is 0.
  void GetDataFromSkill(const data::SkillModel& skill, const std::shared_ptr<data::CharacterModel>& hero);
  /// Applies `other` as a buff.
  void AdditionFromOther(const HeroDataModel& other);
  /// Takes the buff `other` away again (the exact inverse of `AdditionFromOther`).
  void ReduceFromOther(const HeroDataModel& other);
  /// Adds a fresh bundle of `skill` for this bundle's hero.
  void AddBulfFromSkill(const data::SkillModel& skill);
  /// Takes away a fresh bundle of `skill` for this bundle's hero.
  void RemoveBulfSkillActive(const data::SkillModel& skill);
  /// The kind of the hero's skill at `index`; `Active` when there is none.
  data::SkillKind GetSkillKind(int32_t index) const;
  /// The hero's passive, or null without a hero.
  std::shared_ptr<data::CharacterPassive> GetPassive() const;

  float damage = 0;
  float atkRate = 0;
  float CritRate = 0;
  float crit = 0;
  float blood = 0;
  float slow = 0;
  float stun = 0;
  float armor = 0;
  float atkRange = 0;
  float fallBack = 0;
  float percentEffect = 0;
  float regain = 0;
  float timeSlow = 0;
  float bonusDamage = 0;
  float duration = 0;

  /// The effect chance of a skill's bundle: its hits always apply their slow, stun and knock-back.
  static constexpr float kSkillPercentEffect = 100.0f;

  /// The hero; not owned unless the bundle made it itself (`_ownHeroData`).
  HeroData* _heroData = nullptr;

 private:
  /// The hero's damage, the base of a skill's damage; 0 without a hero.
  float HeroDamage() const;
  /// A fresh bundle of `skill` for this bundle's hero, with a calculator of its own.
  HeroDataModel SkillBundle(const data::SkillModel& skill) const;

  /// A calculator this bundle made for a skill's hero.
  std::shared_ptr<HeroData> _ownHeroData;
};

}  // namespace game::heroes
