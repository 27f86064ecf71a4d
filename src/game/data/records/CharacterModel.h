#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "game/data/records/CharacterPassive.h"
#include "game/data/records/ContentEnums.h"
#include "game/data/records/SkillModel.h"
#include "game/services/JsonMapping.h"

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
    return std::tuple{
        services::Field("stt", &L::stt),           services::Field("evolutionID", &L::evolutionID),
        services::Field("damage", &L::damage),     services::Field("regain", &L::regain),
        services::Field("range", &L::range),       services::Field("timeReload", &L::timeReload),
        services::Field("slow", &L::slow),         services::Field("stun", &L::stun),
        services::Field("fallBack", &L::fallBack), services::Field("atkRate", &L::atkRate),
        services::Field("atkRange", &L::atkRange), services::Field("crit", &L::crit),
        services::Field("critRate", &L::critRate), services::Field("blood", &L::blood),
        services::Field("armor", &L::armor),       services::Field("percentEffect", &L::percentEffect)};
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
    return std::tuple{services::Field("name", &E::name),
                      services::Field("description", &E::description),
                      services::Field("level", &E::level),
                      services::Field("maxLevel", &E::maxLevel),
                      services::Field("evolutionID", &E::evolutionID),
                      services::Field("goldEvolution", &E::goldEvolution),
                      services::Field("gemEvolution", &E::gemEvolution),
                      services::Field("goldLvUp", &E::goldLvUp),
                      services::Field("gemLvUp", &E::gemLvUp),
                      services::Field("damage", &E::damage),
                      services::Field("regain", &E::regain),
                      services::Field("atkRange", &E::atkRange),
                      services::Field("timeReload", &E::timeReload),
                      services::Field("slow", &E::slow),
                      services::Field("stun", &E::stun),
                      services::Field("fallBack", &E::fallBack),
                      services::Field("atkRate", &E::atkRate),
                      services::Field("crit", &E::crit),
                      services::Field("critRate", &E::critRate),
                      services::Field("blood", &E::blood),
                      services::Field("armor", &E::armor),
                      services::Field("percentEffect", &E::percentEffect),
                      services::Field("spritePath", &E::spritePath),
                      services::Field("_levelUpModel", &E::_levelUpModel)};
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
    return std::tuple{services::Field("name", &C::name),
                      services::Field("description", &C::description),
                      services::Field("charID", &C::charID),
                      services::Field("level", &C::level),
                      services::Field("levelMax", &C::levelMax),
                      services::Field("evolutionLevel", &C::evolutionLevel),
                      services::Field("damage", &C::damage),
                      services::Field("atkRate", &C::atkRate),
                      services::Field("crit", &C::crit),
                      services::Field("critRate", &C::critRate),
                      services::Field("blood", &C::blood),
                      services::Field("slow", &C::slow),
                      services::Field("stun", &C::stun),
                      services::Field("armor", &C::armor),
                      services::Field("atkRange", &C::atkRange),
                      services::Field("fallBack", &C::fallBack),
                      services::Field("percentEffect", &C::percentEffect),
                      services::Field("regain", &C::regain),
                      services::Field("timeSlow", &C::timeSlow),
                      services::Field("index", &C::index),
                      services::Field("NormalBulletSpeed", &C::NormalBulletSpeed),
                      services::Field("spritePath", &C::spritePath),
                      services::Field("skillList", &C::skillList),
                      services::Field("evolutionList", &C::evolutionList),
                      services::Field("Passive", &C::Passive),
                      services::Field("characterTypes", &C::characterTypes),
                      services::Field("damageTypes", &C::damageTypes),
                      services::Field("gameItemType", &C::gameItemType),
                      services::Field("equip", &C::equip),
                      services::Field("isSupport", &C::isSupport)};
  }
};

}  // namespace game::data
