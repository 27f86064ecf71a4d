#include "game/shop/admanager.h"

namespace game::shop {

admanager* admanager::instance() { return nullptr; }
void admanager::ShowRewardedVideAdGeneric(int) {}
void admanager::rewardOfRewardedVideo() {}

}  // namespace game::shop
