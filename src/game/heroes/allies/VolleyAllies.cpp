#include "game/heroes/allies/VolleyAllies.h"

#include <type_traits>

// Placeholder: the owner replaces this file.
namespace game::heroes {

engine::Routine VolleyAllyHero::DoSkill() { co_return; }
void VolleyAllyHero::TapSkillAction(const std::shared_ptr<data::SkillModel>& skill) {}

}  // namespace game::heroes
