#include "game/management/CastleManager.h"

#include <stdexcept>

namespace game::management {

CastleManager* CastleManager::GetInstance() { static CastleManager m; return &m; }
void CastleManager::ResetInstance() {}
void CastleManager::GetCastleData() {}

}  // namespace game::management
