#include "game/data/GameDataManager.h"

// Placeholder until the account reset is built.
namespace game::data {
void GameDataManager::ResetData() {}
bool GameDataManager::IsResetPending() { return false; }
}  // namespace game::data
