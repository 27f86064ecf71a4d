#include "game/online/TopUserManager.h"

namespace game::online {

TopUserManager* TopUserManager::GetInstance() {
  static TopUserManager manager;
  return &manager;
}
void TopUserManager::CheckTopLevel(int, int) {}
void TopUserManager::CheckTopStar() {}
void TopUserManager::CheckTopCP(int64_t) {}
std::string TopUserManager::CheckTopOnWin(const data::LevelModel&, float, float) { return {}; }
std::string TopUserManager::CheckTopOnLose(const data::LevelModel&, float, float) { return {}; }
std::string TopUserManager::CheckTopOnWinBoss(const data::BossHunterModel&) { return {}; }

}  // namespace game::online
