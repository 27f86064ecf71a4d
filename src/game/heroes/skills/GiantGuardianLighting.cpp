#include "game/heroes/skills/GiantGuardianLighting.h"

#include <type_traits>

// Placeholder: the owner replaces this file.
namespace game::heroes {

void GiantGuardianLighting::Awake() {}
void GiantGuardianLighting::OnEnable() {}
void GiantGuardianLighting::Init(engine::Vector2 startPosition, const HeroDataModel* heroData, enemies::Enemy* enemy, int noOfEnemy, float damageBasePercent) {}
engine::Routine GiantGuardianLighting::DoAttack(engine::Vector2 startPosition, const HeroDataModel* heroData, enemies::Enemy* enemy, int noOfEnemy, float damageBasePercent) { co_return; }
void GiantGuardianLighting::ResetData() {}
void GiantGuardianLighting::Despawn() {}

}  // namespace game::heroes
