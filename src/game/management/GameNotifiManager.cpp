#include "game/management/GameNotifiManager.h"

namespace game::management {

std::unique_ptr<GameNotifiManager> GameNotifiManager::instance;

GameNotifiManager* GameNotifiManager::GetInstance() {
  if (!instance) instance = std::make_unique<GameNotifiManager>();
  return instance.get();
}

void GameNotifiManager::ResetInstance() { instance.reset(); }

}  // namespace game::management
