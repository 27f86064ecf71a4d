#pragma once

#include "game/data/GameDataManager.h"
#include "game/data/GameStageManager.h"
#include "game/data/PlayerManager.h"
#include "game/data/database/DatabaseSeams.h"
#include "game/management/CastleManager.h"
#include "game/management/CraftManager.h"
#include "game/management/GameNotifiManager.h"
#include "game/shop/LootBoxManager.h"

namespace stonewatch::test {

/// Drops the game's data singletons, the new-content flags and the row hooks the player manager sets,
/// so the next `GetInstance` of each builds a fresh one on the current data folder, as a new launch of
/// the game would. The rest of the run (the app, its data folder, the assets root, what is queued on the
/// dispatcher) is left as it is; `ResetGame` (support/GameReset.h) resets everything.
inline void DropGameSingletons() {
  game::data::GameDataManager::instance.reset();
  game::data::PlayerManager::_instance = nullptr;
  game::data::GameStageManager::_instance = nullptr;
  game::management::CraftManager::ResetData();
  game::management::GameNotifiManager::ResetInstance();
  game::shop::LootBoxManager::ResetInstance();
  game::management::CastleManager::ResetInstance();
  game::data::DatabaseSeams::questCounters = {};
  game::data::DatabaseSeams::saveMainHeroes = {};
  game::data::DatabaseSeams::saveAllyHeroes = {};
}

}  // namespace stonewatch::test
