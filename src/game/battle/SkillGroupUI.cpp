#include "game/battle/SkillGroupUI.h"

namespace game::battle {

void SkillGroupUI::Awake() {}
void SkillGroupUI::Start() {}
void SkillGroupUI::UpdateSideArea() {}
void SkillGroupUI::ResetSkill(int) {}

}  // namespace game::battle
