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
  if (!skillList || skillIndex < 0 || static_cast<size_t>(skillIndex) >= skillList->size()) return false;
  const SkillModel& skill = *(*skillList)[static_cast<size_t>(skillIndex)];
  return level >= skill.characterLevel && evolutionLevel >= skill.characterEvolution;
}

const std::shared_ptr<EvolutionLevel>& CharacterModel::GetEvolutionTier() const {
  const int32_t tier = evolutionLevel <= 0 ? 1 : evolutionLevel;
  const size_t count = evolutionList ? evolutionList->size() : 0;
  if (static_cast<size_t>(tier) > count) {
    throw std::out_of_range("CharacterModel " + std::to_string(charID) + " (\"" + name +
                            "\"): evolution tier " + std::to_string(tier) + " is not among its " +
                            std::to_string(count) + " tiers");
  }
  return (*evolutionList)[static_cast<size_t>(tier - 1)];
}

}  // namespace game::data
