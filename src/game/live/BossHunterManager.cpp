#include "game/live/BossHunterManager.h"

#include "game/data/database/BossHunterDBModel.h"

namespace game::live {

BossHunterManager* BossHunterManager::GetInstance() { return nullptr; }
std::shared_ptr<data::BossHunterDBModel> BossHunterManager::GetBossHunterDBModel(int, int) { return nullptr; }
void BossHunterManager::UpgradeBossDBModel(const data::BossHunterDBModel&) {}

}  // namespace game::live
