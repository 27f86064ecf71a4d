#include "game/enemies/bosses/EnemyBossHunter.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/records/BossHunterModel.h"
#include "game/data/records/SkillModel.h"

// Interface only: the hunter bosses' shared behaviour is filled in by its owner.

namespace game::enemies {

void EnemyBossHunter::Start() { Enemy::Start(); }

void EnemyBossHunter::SetBossData(engine::ui::Text* lblBlood, engine::ui::Image* imgProgess) {
  lblBossBlood = lblBlood;
  imgBossProgess = imgProgess;
}

void EnemyBossHunter::SetBossPos(const std::vector<engine::Vector2>& positions) { bossPos = positions; }

void EnemyBossHunter::SetBossHunterModel(std::shared_ptr<data::BossHunterModel> record) {
  curBossHunter = std::move(record);
}

void EnemyBossHunter::SetEnemy(std::shared_ptr<data::EnemyModel> model) { Enemy::SetEnemy(std::move(model)); }

void EnemyBossHunter::AttachByHero(const heroes::HeroDataModel* hero, bool isSkill) {
  Enemy::AttachByHero(hero, isSkill);
}
void EnemyBossHunter::AttachByHero(const heroes::HeroDataModel* hero, bool isSkill, float damageBasePercent) {
  Enemy::AttachByHero(hero, isSkill, damageBasePercent);
}
void EnemyBossHunter::AttachByHero(const heroes::HeroDataModel* hero, engine::Vector2 direction, bool isSkill,
                                   bool ignoreFallback) {
  Enemy::AttachByHero(hero, direction, isSkill, ignoreFallback);
}

engine::Routine EnemyBossHunter::BossUsedSkillBulfShieldAll(std::shared_ptr<data::SkillModel>, float) {
  co_return;
}
engine::Routine EnemyBossHunter::BossUsedSkillBulfHPAll(std::shared_ptr<data::SkillModel>, float) {
  co_return;
}
engine::Routine EnemyBossHunter::BossUsedSkillBulfAll(std::shared_ptr<data::SkillModel>, float) { co_return; }
engine::Routine EnemyBossHunter::BossUsedSkillSumonEnemy(std::shared_ptr<data::SkillModel>, float) {
  co_return;
}
engine::Routine EnemyBossHunter::BossUsedSkillSumonMiniBoss(std::shared_ptr<data::SkillModel>, float) {
  co_return;
}
engine::Routine EnemyBossHunter::BossChannelsSkill(std::shared_ptr<data::SkillModel> skill) {
  _curSkillModel = std::move(skill);
  co_return;
}
engine::Routine EnemyBossHunter::CreateClone(float) { co_return; }
engine::Routine EnemyBossHunter::BossUsedSkillShield(std::shared_ptr<data::SkillModel>, float) { co_return; }
engine::Routine EnemyBossHunter::BossUsedSkillAttack1(std::shared_ptr<data::SkillModel>, float) { co_return; }
engine::Routine EnemyBossHunter::BossUsedSkillAttack2(std::shared_ptr<data::SkillModel>, float) { co_return; }
engine::Routine EnemyBossHunter::BossUSedSkillLaser(std::shared_ptr<data::SkillModel>, float) { co_return; }
void EnemyBossHunter::BossSkill5Health() {}
void EnemyBossHunter::BossIncreaseStarSkill() {}

}  // namespace game::enemies
