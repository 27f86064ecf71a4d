#include "game/battle/LossPopupTemplates.h"

#include "engine/core/GameObject.h"

namespace game::battle {

void LossPopupTemplates::Register() {}

engine::GameObject* LossPopupTemplates::BuildPopupPause(engine::Transform*, GamePlayController*) { return nullptr; }

}  // namespace game::battle
