#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "game/data/records/CharacterPassive.h"
#include "game/data/records/ContentEnums.h"
#include "game/data/records/JsonMapping.h"
#include "game/data/records/SkillModel.h"

namespace game::data {

/// Per-level stat growth of a hero within one evolution tier.
struct LevelUpCharacter {
  int32_t stt = 0;
  int32_t evolutionID = 0;
  float damage = 0;
  float regain = 0;
  float range = 0;
  float timeReload = 0;
  float slow = 0;
  float stun = 0;
  float fallBack = 0;
  float atkRate = 0;
  float atkRange = 0;
  float crit = 0;
  float critRate = 0;
  float blood = 0;
  float armor = 0;
  float percentEffect = 0;

  static constexpr auto JsonFields() {
    using L = LevelUpCharacter;
    return std::tuple{Field("stt", &L::stt),           Field("evolutionID", &L::evolutionID),
                      Field("damage", &L::damage),     Field("regain", &L::regain),
                      Field("range", &L::range),       Field("timeReload", &L::timeReload),
                      Field("slow", &L::slow),         Field("stun", &L::stun),
                      Field("fallBack", &L::fallBack), Field("atkRate", &L::atkRate),
                      Field("atkRange", &L::atkRange), Field("crit", &L::crit),
                      Field("critRate", &L::critRate), Field("blood", &L::blood),
                      Field("armor", &L::armor),       Field("percentEffect", &L::percentEffect)};
  }
};

/// One evolution tier of a hero: its stats at level 1 of the tier, level cap, prices and growth.
struct EvolutionLevel {
  std::string name;
  std::string description;
  int32_t level = 0;
  int32_t maxLevel = 0;
  int32_t evolutionID = 0;
  int32_t goldEvolution = 0;
  int32_t gemEvolution = 0;
  int32_t goldLvUp = 0;
  int32_t gemLvUp = 0;
  float damage = 0;
  float regain = 0;
  float atkRange = 0;
  float timeReload = 0;
  float slow = 0;
  float stun = 0;
  float fallBack = 0;
  float atkRate = 0;
  float crit = 0;
  float critRate = 0;
  float blood = 0;
  float armor = 0;
  float percentEffect = 0;
  std::string spritePath;
  LevelUpCharacter _levelUpModel;

  /// Whether a level of this tier is bought with gems (`gemLvUp` 1 or more) rather than coins.
  bool LevelUpInGems() const { return gemLvUp >= 1; }
  /// Coins of the level step at level L of a coin-priced tier: `goldLvUp` × L + 1 000 per ten levels.
  int32_t LevelUpCoins(int32_t level) const { return goldLvUp * level + (level / 10) * 1000; }
  /// Gems of the level step at level L of a gem-priced tier: `gemLvUp` × L + 5 per ten levels.
  int32_t LevelUpGems(int32_t level) const { return (level / 10) * 5 + gemLvUp * level; }

  static constexpr auto JsonFields() {
    using E = EvolutionLevel;
    return std::tuple{Field("name", &E::name),
                      Field("description", &E::description),
                      Field("level", &E::level),
                      Field("maxLevel", &E::maxLevel),
                      Field("evolutionID", &E::evolutionID),
                      Field("goldEvolution", &E::goldEvolution),
                      Field("gemEvolution", &E::gemEvolution),
                      Field("goldLvUp", &E::goldLvUp),
                      Field("gemLvUp", &E::gemLvUp),
                      Field("damage", &E::damage),
                      Field("regain", &E::regain),
                      Field("atkRange", &E::atkRange),
                      Field("timeReload", &E::timeReload),
                      Field("slow", &E::slow),
                      Field("stun", &E::stun),
                      Field("fallBack", &E::fallBack),
                      Field("atkRate", &E::atkRate),
                      Field("crit", &E::crit),
                      Field("critRate", &E::critRate),
                      Field("blood", &E::blood),
                      Field("armor", &E::armor),
                      Field("percentEffect", &E::percentEffect),
                      Field("spritePath", &E::spritePath),
                      Field("_levelUpModel", &E::_levelUpModel)};
  }
};

/// Evolution tiers, tier 1 first; shared between a hero record and its copies.
using EvolutionList = std::vector<std::shared_ptr<EvolutionLevel>>;

/// One hero, main hero or ally. The player's heroes are copies that share the skill list, the
/// evolution tiers and the passive with the content record.
class CharacterModel {
 public:
  std::string name;
  std::string description;
  int32_t charID = 0;
  int32_t level = 0;
  int32_t levelMax = 0;
  int32_t evolutionLevel = 0;
  float damage = 0;
  float atkRate = 0;
  float crit = 0;
  float critRate = 0;
  float blood = 0;
  float slow = 0;
  float stun = 0;
  float armor = 0;
  float atkRange = 0;
  float fallBack = 0;
  float percentEffect = 0;
  float regain = 0;
  float timeSlow = 0;
  int32_t index = 0;
  float NormalBulletSpeed = 0.5f;
  std::string spritePath;
  std::shared_ptr<SkillList> skillList = std::make_shared<SkillList>();
  std::shared_ptr<EvolutionList> evolutionList = std::make_shared<EvolutionList>();
  std::shared_ptr<CharacterPassive> Passive = std::make_shared<CharacterPassive>();
  CharacterType characterTypes = CharacterType::Knight;
  DamageType damageTypes = DamageType::Physic;
  GameItemsType gameItemType = GameItemsType::Common;
  bool equip = false;
  bool isSupport = false;

  /// Copies the documented fields of `other`; the skill list, evolution tiers and passive become the
  /// same objects as the source's, not duplicates.
  void CopyDataFromOtherChar(const CharacterModel& other);
  /// Whether the hero's level and evolution reach what skill `index` needs; false past the list.
  bool CheckLearnSkill(int index) const;
  /// The current evolution tier (`evolutionLevel` − 1, a value of 0 or less read as tier 1); throws
  /// `std::out_of_range` naming the hero when the tier is not in `evolutionList`.
  const std::shared_ptr<EvolutionLevel>& GetEvolutionTier() const;
  /// The current evolution tier itself, for the stats read from it: a tier `evolutionList` lacks or
  /// holds as null throws `ContentError` naming the hero's content file ("gameAllies" for an ally,
  /// else "gameCharacters"), the key, the hero and the tier.
  EvolutionLevel& EvolutionTier() const;

  static constexpr auto JsonFields() {
    using C = CharacterModel;
    return std::tuple{Field("name", &C::name),
                      Field("description", &C::description),
                      Field("charID", &C::charID),
                      Field("level", &C::level),
                      Field("levelMax", &C::levelMax),
                      Field("evolutionLevel", &C::evolutionLevel),
                      Field("damage", &C::damage),
                      Field("atkRate", &C::atkRate),
                      Field("crit", &C::crit),
                      Field("critRate", &C::critRate),
                      Field("blood", &C::blood),
                      Field("slow", &C::slow),
                      Field("stun", &C::stun),
                      Field("armor", &C::armor),
                      Field("atkRange", &C::atkRange),
                      Field("fallBack", &C::fallBack),
                      Field("percentEffect", &C::percentEffect),
                      Field("regain", &C::regain),
                      Field("timeSlow", &C::timeSlow),
                      Field("index", &C::index),
                      Field("NormalBulletSpeed", &C::NormalBulletSpeed),
                      Field("spritePath", &C::spritePath),
                      Field("skillList", &C::skillList),
                      Field("evolutionList", &C::evolutionList),
                      Field("Passive", &C::Passive),
                      Field("characterTypes", &C::characterTypes),
                      Field("damageTypes", &C::damageTypes),
                      Field("gameItemType", &C::gameItemType),
                      Field("equip", &C::equip),
                      Field("isSupport", &C::isSupport)};
  }
};

}  // namespace game::data
