#include "game/live/DailyEventManager.h"

namespace game::live {

DailyEventManager* DailyEventManager::GetInstance() { return nullptr; }
void DailyEventManager::ResetInstance() {}

}  // namespace game::live
