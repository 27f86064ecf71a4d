#include "game/battle/CoinGroup.h"

namespace game::battle {

void CoinGroup::SetText(int) {}
void CoinGroup::OnDisable() {}

}  // namespace game::battle
