#include "game/battle/BuffInfoUI.h"

namespace game::battle {

void BuffInfoUI::Init(const data::SkillModel&) {}

}  // namespace game::battle
