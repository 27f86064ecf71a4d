#include "game/shop/SaleOffManager.h"

namespace game::shop {

SaleOffManager* SaleOffManager::GetInstance() { return nullptr; }
void SaleOffManager::ResetInstance() {}

}  // namespace game::shop
