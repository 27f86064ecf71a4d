/*
 * Cool-down calls that leave the button's state as it is; the length reported is 0 seconds.
 */
#include "game/heroes/SkillHeroInGameUI.h"

namespace game::heroes {

void SkillHeroInGameUI::CoundownSkill() {}
void SkillHeroInGameUI::ResetCooldown() {}
float SkillHeroInGameUI::CooldownSeconds() const { return 0.0f; }
engine::Routine SkillHeroInGameUI::CounterMandSkill(float) { co_return; }

}  // namespace game::heroes
