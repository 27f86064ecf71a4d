#pragma once

#include "game/data/GameDataManager.h"
#include "game/data/GameStageManager.h"
#include "game/data/PlayerManager.h"
#include "game/data/database/DatabaseSeams.h"
#include "game/management/CraftManager.h"
#include "game/shop/LootBoxManager.h"

namespace stonewatch::test {

/// Drops the game's data singletons and the row hooks they set, so the next `GetInstance` of each
/// builds a fresh one on the current data folder, as a new launch of the game would.
inline void DropGameSingletons() {
  game::data::GameDataManager::instance.reset();
  game::data::PlayerManager::_instance = nullptr;
  game::data::GameStageManager::_instance = nullptr;
  game::management::CraftManager::ResetData();
  game::shop::LootBoxManager::ResetInstance();
  game::data::DatabaseSeams::questCounters = {};
  game::data::DatabaseSeams::saveMainHeroes = {};
  game::data::DatabaseSeams::saveAllyHeroes = {};
}

}  // namespace stonewatch::test
