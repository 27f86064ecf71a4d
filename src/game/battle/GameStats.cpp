#include "game/battle/GameStats.h"

namespace game::battle {

GameStats* GameStats::Instance() { return nullptr; }
void GameStats::ResetInstance() {}
void GameStats::Awake() {}
void GameStats::OnDestroy() {}
void GameStats::AddNewKillStat(int, int) {}
void GameStats::SaveKillStats() {}
void GameStats::SaveIngameStats() {}

}  // namespace game::battle
