#include "game/heroes/allies/AreaSkillAllies.h"

#include <type_traits>

// Placeholder: the owner replaces this file.
namespace game::heroes {

void EntHeroController::SetAlliesHero(const std::shared_ptr<data::CharacterModel>& hero, bool showSkill) {}
void EntHeroController::AttachNormal(enemies::Enemy* enemy) {}
void EntHeroController::FireStep(enemies::Enemy* enemy) {}
void EntHeroController::TapSkillAction(const std::shared_ptr<data::SkillModel>& skill) {}
void EntHeroController::AutoSkillAction(const std::shared_ptr<data::SkillModel>& skill) {}
void GiantGuardianController::FireStep(enemies::Enemy* enemy) {}
void GiantGuardianController::TapSkillAction(const std::shared_ptr<data::SkillModel>& skill) {}
void GiantGuardianController::AutoSkillAction(const std::shared_ptr<data::SkillModel>& skill) {}
void FireSupportHeroController::AttachNormal(enemies::Enemy* enemy) {}
void FireSupportHeroController::FireStep(enemies::Enemy* enemy) {}
void FireSupportHeroController::TapSkillAction(const std::shared_ptr<data::SkillModel>& skill) {}
void FireSupportHeroController::AutoSkillAction(const std::shared_ptr<data::SkillModel>& skill) {}

}  // namespace game::heroes
