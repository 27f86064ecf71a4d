#include "game/heroes/skills/MageSkillEffects.h"

#include <type_traits>

// Placeholder: the owner replaces this file.
namespace game::heroes {

void MageSkill1Control::Start() {}
void MageSkill1Control::Update() {}
void MageSkill1Control::SetAoeSkillData(const HeroDataModel& skillDataModel, MainHeroIngameController* mainHero) {}
void MageSkill1Control::ShowAoeSkillData() {}
engine::Routine MageSkill1Control::HideAoeSkill() { co_return; }
void MageSkill2Control::Start() {}
void MageSkill2Control::SetMainHero(const std::shared_ptr<data::CharacterModel>& hero) {}
void MageSkill2Control::StartUsedSkill() {}
void MageSkill2Control::EndUsedSkill() {}
void MageSkill2Control::UsedSkill(const std::shared_ptr<data::SkillModel>& skill) {}
void MageSkill3Control::SetMainHero(const std::shared_ptr<data::CharacterModel>& hero, const std::shared_ptr<data::SkillModel>& skillModel) {}
void MageSkill3Control::StartUsedSkill(const std::shared_ptr<data::SkillModel>& skillModel) {}
engine::Routine MageSkill3Control::StormSnow(std::shared_ptr<data::SkillModel> skillModel) { co_return; }

}  // namespace game::heroes
