#include "game/heroes/skills/SkillHeroInGameUI.h"

#include "engine/ui/Image.h"
#include "game/data/records/SkillModel.h"

namespace game::heroes {

void SkillHeroInGameUI::CoundownSkill() {
  isUsedSkill = true;
  // A new use always starts the cover from full.
  StopRoutine(counterTimeReset);
  counterTimeReset = StartRoutine(CounterMandSkill(CooldownSeconds()));
}

void SkillHeroInGameUI::ResetCooldown() {
  StopAllRoutines();
  imgBgFill->fillAmount = 0.0f;
  isUsedSkill = false;
}

float SkillHeroInGameUI::CooldownSeconds() const {
  if (!curSkill) return 0.0f;
  const float seconds = curSkill->coolDown - curSkill->lvUpCoolDown * static_cast<float>(curSkill->level - 1);
  return seconds < 0.0f ? kNegativeCooldown : seconds;
}

engine::Routine SkillHeroInGameUI::CounterMandSkillStart() { return CounterMandSkill(kFirstCooldown); }

engine::Routine SkillHeroInGameUI::CounterMandSkill(float seconds) {
  float left = seconds;
  while (left > 0.0f) {
    imgBgFill->fillAmount = left / seconds;
    left -= kCooldownStep;
    co_await engine::Wait(kCooldownStep);
  }
  imgBgFill->fillAmount = 0.0f;
  isUsedSkill = false;
}

void SkillHeroInGameUI::OnDestroy() {}
void SkillHeroInGameUI::SetSkillData(const std::shared_ptr<data::SkillModel>& skill,
                                     const std::shared_ptr<data::CharacterModel>& hero) {
  curSkill = skill;
  curHero = hero;
}
void SkillHeroInGameUI::UsedSkill(int) {}
bool SkillHeroInGameUI::AutoUsedSkill(engine::GameObject*) { return false; }
void SkillHeroInGameUI::OneUsedSkill1(engine::Vector2) {}
void SkillHeroInGameUI::OnEnemyKill() {}
void SkillHeroInGameUI::SkillInfoAction() {}
engine::Routine SkillHeroInGameUI::RegisterEnemyDieEvent() { co_return; }

}  // namespace game::heroes
