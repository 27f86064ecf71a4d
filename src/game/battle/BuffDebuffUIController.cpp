#include "game/battle/BuffDebuffUIController.h"

namespace game::battle {

void BuffDebuffUIController::AddBuff(const data::SkillModel&) {}

}  // namespace game::battle
