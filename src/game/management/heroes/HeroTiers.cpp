/*
 * Looks up tiers by number, prices a level step and finds the player's row for a hero; `isSupport`
 * decides which of the two row kinds is searched, so one of `MainHeroRow` and `AllyRow` gives null
 * for a given hero.
 */
#include "game/management/heroes/HeroTiers.h"

#include "game/data/GameDataManager.h"
#include "game/data/PlayerManager.h"
#include "game/data/PlayerModel.h"
#include "game/data/database/AllyHeroesDBModel.h"
#include "game/data/database/MainHeroesDBModel.h"

namespace game::management::hero_tiers {

const data::EvolutionLevel* TierRow(const data::CharacterModel& hero, int32_t tier) {
  // Numbers below 1 must go before the cast to `size_t`, which would turn a negative into a huge
  // value. With three tiers, 3 reads index 2 and 4 gives null.
  if (!hero.evolutionList || tier < 1) return nullptr;
  const data::EvolutionList& tiers = *hero.evolutionList;
  if (static_cast<size_t>(tier) > tiers.size()) return nullptr;
  return tiers[static_cast<size_t>(tier - 1)].get();
}

int64_t LevelUpCoins(const data::EvolutionLevel& tier, int32_t level) {
  // The division drops the remainder: at rate 100, level 25 costs 2500 + 2 × 1000 = 4500. Widening
  // first keeps the product from overflowing 32 bits.
  return static_cast<int64_t>(tier.goldLvUp) * level + static_cast<int64_t>(level / 10) * 1000;
}

int64_t LevelUpGems(const data::EvolutionLevel& tier, int32_t level) {
  if (tier.gemLvUp <= 0) return 0;
  return static_cast<int64_t>(tier.gemLvUp) * level + static_cast<int64_t>(level / 10) * 5;
}

std::shared_ptr<data::MainHeroesDBModel> MainHeroRow(const data::CharacterModel& hero) {
  if (hero.isSupport) return nullptr;
  return data::PlayerManager::GetInstance()->GetMainHeroWithID(hero.charID);
}

std::shared_ptr<data::AllyHeroesDBModel> AllyRow(const data::CharacterModel& hero) {
  if (!hero.isSupport) return nullptr;
  const data::GameDataManager* hub = data::GameDataManager::GetInstance();
  if (!hub->playerData) return nullptr;
  const auto& rows = hub->playerData->listAllyHeroesDB;
  const auto found = rows.find(hero.index);
  return found == rows.end() ? nullptr : found->second;
}

bool IsOwned(const data::CharacterModel& hero) {
  return hero.isSupport ? AllyRow(hero) != nullptr : MainHeroRow(hero) != nullptr;
}

}  // namespace game::management::hero_tiers
