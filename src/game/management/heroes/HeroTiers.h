#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/data/records/CharacterModel.h"

namespace game::data {
struct AllyHeroesDBModel;
struct MainHeroesDBModel;
}  // namespace game::data

// What the hero panel, its level-up panel and the evolution popup read of a hero's tiers and rows.
// Tier numbers come from rows the player's saves carry, so every look-up here is bounds-checked.
namespace game::management::hero_tiers {

/// Tier `tier` (from 1) of the hero's `evolutionList`; null when the list has no such tier.
const data::EvolutionLevel* TierRow(const data::CharacterModel& hero, int32_t tier);
/// The hero's current tier (`evolutionLevel` − 1 of the list); null when the list lacks it.
inline const data::EvolutionLevel* CurrentTier(const data::CharacterModel& hero) {
  return TierRow(hero, hero.evolutionLevel);
}
/// The name a hero goes by at its current tier: the tier's own name ("2 Stars"), else the hero's.
inline const std::string& TierName(const data::CharacterModel& hero) {
  const data::EvolutionLevel* tier = CurrentTier(hero);
  return tier ? tier->name : hero.name;
}
/// The tier after the current one; null at the last tier.
inline const data::EvolutionLevel* NextTier(const data::CharacterModel& hero) {
  return TierRow(hero, hero.evolutionLevel + 1);
}

/// Coins of the level step at level `level` of `tier`: `goldLvUp` × L + 1000 for every ten levels.
int64_t LevelUpCoins(const data::EvolutionLevel& tier, int32_t level);
/// Gems of that step: `gemLvUp` × L + 5 for every ten levels; 0 for a tier without a gem rate.
int64_t LevelUpGems(const data::EvolutionLevel& tier, int32_t level);

/// The player's row of an owned main hero (by `charID`); null when it is not owned or is an ally.
std::shared_ptr<data::MainHeroesDBModel> MainHeroRow(const data::CharacterModel& hero);
/// The player's row of an owned ally copy (by its owned index); null when it is not owned or is a
/// main hero.
std::shared_ptr<data::AllyHeroesDBModel> AllyRow(const data::CharacterModel& hero);
/// Whether the player owns the hero: an ally by its owned index among the ally rows, a main hero by
/// its id among the main-hero rows.
bool IsOwned(const data::CharacterModel& hero);

}  // namespace game::management::hero_tiers
