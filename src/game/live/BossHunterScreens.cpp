#include "game/live/BossHunterScreens.h"

// Interface only: the screens are filled in by their owner.

namespace game::live {

void BossHunterScreens::Register() {}

engine::GameObject* BossHunterScreens::BuildBattleHeader(engine::Transform*) { return nullptr; }

}  // namespace game::live
