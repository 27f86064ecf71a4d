#include "game/shop/BonusPackKinds.h"

#include "game/shop/PopupBonusPackUI.h"

namespace game::shop {

void RegisterBonusPackKinds() {}

}  // namespace game::shop
