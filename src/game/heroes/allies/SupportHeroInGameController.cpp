#include "game/heroes/allies/SupportHeroInGameController.h"

#include <type_traits>

// Placeholder: the owner replaces this file.
namespace game::heroes {

SupportHeroInGameController::SupportHeroInGameController() {}
SupportHeroInGameController::~SupportHeroInGameController() {}
void SupportHeroInGameController::SetAlliesHero(const std::shared_ptr<data::CharacterModel>& hero, bool showSkill) {}
void SupportHeroInGameController::AttachNormal(enemies::Enemy* enemy) {}
void SupportHeroInGameController::PlayCoroutine(float delayTime, std::function<void()> action) {}
engine::Routine SupportHeroInGameController::PlayCoroutine2(float delayTime, std::function<void()> action) { co_return; }
void SupportHeroInGameController::UsedSkillBulf(const HeroDataModel& skillBulf) {}
void SupportHeroInGameController::StunHero(float time) {}
void SupportHeroInGameController::BulfFromMainHeroSkill(const std::shared_ptr<data::SkillModel>& skill) {}
void SupportHeroInGameController::OnMouseDown() {}
engine::Routine SupportHeroInGameController::AlliesUsedSkill(float delay) { co_return; }
std::shared_ptr<data::SkillModel> SupportHeroInGameController::FirstSkill() const { return {}; }
void SupportHeroInGameController::BaseSetUp(const std::shared_ptr<data::CharacterModel>& hero) {}
void SupportHeroInGameController::StartSkillCycle(bool showSkill) {}
void SupportHeroInGameController::RestartSkillCycle() {}
void SupportHeroInGameController::NormalAttack(enemies::Enemy* enemy) {}
void SupportHeroInGameController::FireStep(enemies::Enemy* enemy) {}
void SupportHeroInGameController::AutoSkillAction(const std::shared_ptr<data::SkillModel>& skill) {}
engine::GameObject* SupportHeroInGameController::SpawnBullet() { return {}; }
engine::Vector2 SupportHeroInGameController::MuzzlePosition() const { return {}; }
void SupportHeroInGameController::PlayShotSound() {}
void SupportHeroInGameController::UpdateShootInterval() {}
void SupportHeroInGameController::SetAnimation(const std::string& aniName, float timeScale, bool loop) {}
void SupportHeroInGameController::ShowStars(int32_t evolution) {}
engine::Routine SupportHeroInGameController::EndStun(float time) { co_return; }
engine::Routine SupportHeroInGameController::RemoveBulfActive(std::shared_ptr<data::SkillModel> skill) { co_return; }
engine::Routine SupportHeroInGameController::UsedSkillBuflEnumerator(HeroDataModel skillBulf) { co_return; }

}  // namespace game::heroes
