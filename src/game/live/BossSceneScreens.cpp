#include "game/live/BossSceneScreens.h"

// Interface only: the lobby is filled in by its owner.

namespace game::live {

void BossSceneScreens::Register() {}

}  // namespace game::live
