#include "game/heroes/allies/GreenDragonHeroController.h"

#include <type_traits>

// Placeholder: the owner replaces this file.
namespace game::heroes {

engine::Routine GreenDragonHeroController::DoSkill() { co_return; }
void GreenDragonHeroController::FireStep(enemies::Enemy* enemy) {}
void GreenDragonHeroController::TapSkillAction(const std::shared_ptr<data::SkillModel>& skill) {}

}  // namespace game::heroes
