#include "game/shop/UserDetailManager.h"

namespace game::shop {

UserDetailManager* UserDetailManager::GetInstance() {
  static UserDetailManager manager;
  return &manager;
}
void UserDetailManager::GetUserDetail() {}

}  // namespace game::shop
