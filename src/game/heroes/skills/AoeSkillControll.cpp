#include "game/heroes/skills/AoeSkillControll.h"

#include <stdexcept>

namespace game::heroes {

void AoeSkillControll::SetAoeSkillData(const HeroDataModel& skillDataModel, SkillHeroInGameUI* skillInGame) {}
void AoeSkillControll::ShowAoeSkillData() {}
engine::Routine AoeSkillControll::HideAoeSkill() { co_return; }

}  // namespace game::heroes
