#include "game/battle/BossHunterScene.h"

// Interface only: the scene is filled in by its owner.

namespace game::battle {

void BossHunterScene::Register() {}

}  // namespace game::battle
