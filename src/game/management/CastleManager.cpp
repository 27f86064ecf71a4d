#include "game/management/CastleManager.h"

#include <stdexcept>

namespace game::management {

CastleManager* CastleManager::GetInstance() { return nullptr; }
void CastleManager::ResetInstance() {}
void CastleManager::GetCastleData() { throw std::logic_error("CastleManager::GetCastleData not written yet"); }

}  // namespace game::management
