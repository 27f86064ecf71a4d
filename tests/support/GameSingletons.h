#pragma once

#include "game/services/SingletonHolder.h"

namespace stonewatch::test {

/// Drops what a new launch of the game reads again from the player database: the data singletons
/// (content hub, player, stage, crafting, loot-box and castle managers, the new-content flags) and the
/// row hooks the player manager sets, each listed in `services::ResetScope::Launch` by itself. The next
/// `GetInstance` of each builds a fresh one on the current data folder, as a new launch would. The rest
/// of the run (the app, its data folder, the assets root, what is queued on the dispatcher, the other
/// singletons) is left as it is; `ResetGame` (support/GameReset.h) resets everything.
inline void DropGameSingletons() { game::services::ResetRegistry::ResetLaunch(); }

}  // namespace stonewatch::test
