#include "game/heroes/skills/SkillIngameController.h"

#include <stdexcept>

namespace game::heroes {

void SkillIngameController::Update() {}
void SkillIngameController::UsedLineSkill() {}
void SkillIngameController::UsedSkillAoe(const std::shared_ptr<data::CharacterModel>& _hero,
                                         SkillHeroInGameUI* _skillIngame) {}
void SkillIngameController::UsedSkillAoeAllScene() {}
void SkillIngameController::UseSkill1Action() {}
void SkillIngameController::UseSkill2Action() {}
void SkillIngameController::UseSkill3Action() {}
void SkillIngameController::AutoUsedSkill1(engine::GameObject* enemy) {}
void SkillIngameController::AutoUsedSkill1Hero3(engine::GameObject* enemy) {}
void SkillIngameController::AutoUsedSkill2(engine::GameObject* enemy) {}
void SkillIngameController::AutoUsedSkill3(engine::GameObject* enemy,
                                           const std::shared_ptr<data::CharacterModel>& _hero,
                                           SkillHeroInGameUI* _skillIngame) {}
data::SkillKind SkillIngameController::GetSkillKind(int index) const { return {}; }
engine::Routine SkillIngameController::SkillAoeAllSceneAction() { co_return; }
engine::Vector2 SkillIngameController::TouchWorldPoint() { return {}; }
void SkillIngameController::Arm(bool line, bool area, bool wholeScene) {}

}  // namespace game::heroes
