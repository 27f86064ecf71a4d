#include "game/heroes/skills/AllySkillControls.h"

#include <type_traits>

// Placeholder: the owner replaces this file.
namespace game::heroes {

void AlliesSkillLineControl::Update() {}
void AlliesSkillLineControl::SetSkillData(const std::shared_ptr<data::CharacterModel>& heroModel, const std::shared_ptr<data::SkillModel>& _skill) {}
void AlliesSkillLineControl::UsedAOESkill(engine::Vector2 enemyPos) {}
engine::Routine AlliesSkillLineControl::UsedSkill() { co_return; }
void AllieshAOESkillControl::Update() {}
void AllieshAOESkillControl::SetSkillData(const std::shared_ptr<data::CharacterModel>& heroModel, const std::shared_ptr<data::SkillModel>& _skill) {}
void AllieshAOESkillControl::UsedAOESkill(engine::Vector2 enemyPos) {}
engine::Routine AllieshAOESkillControl::HideAoeSkill() { co_return; }

}  // namespace game::heroes
