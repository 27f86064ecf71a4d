#include "game/heroes/allies/SupportingAllies.h"

#include <type_traits>

// Placeholder: the owner replaces this file.
namespace game::heroes {

void SeraphHero::SetAlliesHero(const std::shared_ptr<data::CharacterModel>& hero, bool showSkill) {}
engine::Routine SeraphHero::BulfForAll() { co_return; }
void SeraphHero::TapSkillAction(const std::shared_ptr<data::SkillModel>& skill) {}
void WhiteMageHero::Update() {}
void WhiteMageHero::FireStep(enemies::Enemy* enemy) {}
void WhiteMageHero::TapSkillAction(const std::shared_ptr<data::SkillModel>& skill) {}

}  // namespace game::heroes
