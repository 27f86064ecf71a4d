#include "game/shop/PackBonusManager.h"

namespace game::shop {

PackBonusManager* PackBonusManager::GetInstance() {
  static PackBonusManager manager;
  return &manager;
}
void PackBonusManager::CheckShowBonusPackOnWin(int) {}
void PackBonusManager::CheckShowBonusPackOnlose(int) {}

}  // namespace game::shop
