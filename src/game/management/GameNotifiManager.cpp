#include "game/management/GameNotifiManager.h"

#include "game/services/SingletonHolder.h"

namespace game::management {
namespace {

// A new launch drops the flags.
using Holder = services::SingletonHolder<GameNotifiManager, services::ResetScope::Launch>;

}  // namespace

GameNotifiManager* GameNotifiManager::GetInstance() {
  return Holder::GetOrMake([] { return std::make_unique<GameNotifiManager>(); });
}

void GameNotifiManager::ResetInstance() { Holder::Reset(); }

}  // namespace game::management
