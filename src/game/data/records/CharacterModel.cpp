/*
 * Copies heroes, checks skill requirements and finds a hero's current evolution tier. Both tier
 * lookups use the same two helpers, so they agree on the tier number and on how a missing list
 * counts; they differ in the exception they throw and in how they treat a null entry.
 */
#include "game/data/records/CharacterModel.h"

#include <stdexcept>

namespace game::data {

void CharacterModel::CopyDataFromOtherChar(const CharacterModel& other) {
  name = other.name;
  description = other.description;
  charID = other.charID;
  level = other.level;
  levelMax = other.levelMax;
  evolutionLevel = other.evolutionLevel;
  damage = other.damage;
  blood = other.blood;
  atkRate = other.atkRate;
  crit = other.crit;
  slow = other.slow;
  stun = other.stun;
  armor = other.armor;
  atkRange = other.atkRange;
  fallBack = other.fallBack;
  percentEffect = other.percentEffect;
  regain = other.regain;
  spritePath = other.spritePath;
  characterTypes = other.characterTypes;
  damageTypes = other.damageTypes;
  // Copies the pointer, so both heroes now use one list; the same goes for the tiers and the
  // passive below.
  skillList = other.skillList;
  evolutionList = other.evolutionList;
  Passive = other.Passive;
  equip = other.equip;
  NormalBulletSpeed = other.NormalBulletSpeed;
  timeSlow = other.timeSlow;
  index = other.index;
  isSupport = other.isSupport;
  gameItemType = other.gameItemType;
}

bool CharacterModel::CheckLearnSkill(int skillIndex) const {
  // The negative test must precede the cast, which would turn -1 into a huge index.
  if (!skillList || skillIndex < 0 || static_cast<size_t>(skillIndex) >= skillList->size()) return false;
  const SkillModel& skill = *(*skillList)[static_cast<size_t>(skillIndex)];
  // Both limits must be met: level 10 at evolution 1 does not satisfy a skill that asks for level
  // 10 and evolution 2.
  return level >= skill.characterLevel && evolutionLevel >= skill.characterEvolution;
}

namespace {

// Tier n is entry n − 1; a tier number of 0 or less reads as the first tier.
int32_t TierNumber(const CharacterModel& hero) { return hero.evolutionLevel <= 0 ? 1 : hero.evolutionLevel; }

// A null list counts as zero tiers, so both lookups throw before they dereference it.
size_t TierCount(const CharacterModel& hero) { return hero.evolutionList ? hero.evolutionList->size() : 0; }

}  // namespace

// Does not look inside the entry: the returned pointer may be null if the list holds a null there.
const std::shared_ptr<EvolutionLevel>& CharacterModel::GetEvolutionTier() const {
  const int32_t tier = TierNumber(*this);
  const size_t count = TierCount(*this);
  if (static_cast<size_t>(tier) > count) {
    throw std::out_of_range("CharacterModel " + std::to_string(charID) + " (\"" + name +
                            "\"): evolution tier " + std::to_string(tier) + " is not among its " +
                            std::to_string(count) + " tiers");
  }
  return (*evolutionList)[static_cast<size_t>(tier - 1)];
}

// The method is const, yet the tier it returns can be changed, and a change reaches all heroes
// that share the list.
EvolutionLevel& CharacterModel::EvolutionTier() const {
  const int32_t tier = TierNumber(*this);
  const size_t count = TierCount(*this);
  // Throws on each call, so the lines after a failed check do not run.
  const auto fail = [&](const std::string& key, const std::string& problem) {
    throw services::ContentError(isSupport ? "gameAllies" : "gameCharacters", key,
                                 "hero " + std::to_string(charID) + " (\"" + name + "\") evolution tier " +
                                     std::to_string(tier) + " " + problem);
  };
  if (static_cast<size_t>(tier) > count)
    fail("evolutionList", "is missing: it has " + std::to_string(count) + " tiers");
  const std::shared_ptr<EvolutionLevel>& row = (*evolutionList)[static_cast<size_t>(tier - 1)];
  // The key uses the zero-based position: a null tier 2 is reported as "evolutionList[1]".
  if (!row) fail("evolutionList[" + std::to_string(tier - 1) + "]", "is null");
  return *row;
}

}  // namespace game::data
