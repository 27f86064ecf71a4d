#include "game/heroes/main/MainHeroIngameController.h"

#include <stdexcept>

namespace game::heroes {

MainHeroIngameController::MainHeroIngameController() {}
MainHeroIngameController::MainHeroIngameController(const MainHeroIngameController& other)
    : ComponentOf(other) {}
MainHeroIngameController::~MainHeroIngameController() = default;
void MainHeroIngameController::Awake() {}
void MainHeroIngameController::Start() {}
void MainHeroIngameController::Update() {}
void MainHeroIngameController::SetAnimation(const std::string& aniName, float timeScale, bool loop) {}
void MainHeroIngameController::SetMainHero(const std::shared_ptr<data::CharacterModel>& hero) {}
void MainHeroIngameController::SpinAttackEndEvent() {}
void MainHeroIngameController::UsedSkill1(engine::Vector2 direction) {}
void MainHeroIngameController::UsedSkill2() {}
void MainHeroIngameController::UsedPassiveSkill(const std::shared_ptr<data::SkillModel>& skill) {}
void MainHeroIngameController::UsedSkill3(engine::Vector2 direction) {}
int64_t MainHeroIngameController::GetDPSHero() { return 0; }
void MainHeroIngameController::Attack(engine::Vector2 direction, engine::GameObject* enemy) {}
void MainHeroIngameController::AttachNormal(engine::Vector2 direction) {}
void MainHeroIngameController::UsedSkillBulfActive(const std::shared_ptr<data::SkillModel>& skill) {}
void MainHeroIngameController::UsedSkill1Anim() {}
void MainHeroIngameController::TiedUpHero(float seconds) {}
void MainHeroIngameController::StunHero(float seconds) {}
void MainHeroIngameController::PlayCoroutine(float delayTime, std::function<void()> action) {}
engine::Routine MainHeroIngameController::PlayCoroutine2(float delayTime, std::function<void()> action) {
  co_return;
}
HeroDataModel& MainHeroIngameController::GetSkillData(int skillIndex) { throw std::logic_error("not built"); }
void MainHeroIngameController::CameraShake() {}
void MainHeroIngameController::StopShaking() {}
float MainHeroIngameController::AnimationDuration(const std::string& aniName) const { return 0; }
void MainHeroIngameController::UpdateSkillData() {}
void MainHeroIngameController::UpdateWeapon() {}
void MainHeroIngameController::TakeBuff(const data::SkillModel& skill) {}
void MainHeroIngameController::UpdateShootInterval() {}
engine::Routine MainHeroIngameController::ChangeIdle(float delay, bool endsSkill) { co_return; }
void MainHeroIngameController::PlaySkillAnimation(const std::string& aniName) {}
int64_t MainHeroIngameController::ReportDps(const char* logText, double dps) { return 0; }

}  // namespace game::heroes
