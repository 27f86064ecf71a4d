#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector2.h"
#include "game/enemies/Enemy.h"

namespace engine {
class AudioSource;
class GameObject;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace game::data {
class BossHunterModel;
struct SkillModel;
}  // namespace game::data

namespace game::enemies {

class BossChannelsControl;
class BossSkillLaser;

/// What every boss of the boss-hunter battle shares: the battle header's hit-point number and bar,
/// the hunted boss's record with its level and bonus skills, hero hits that refresh the header and
/// drain the channel bar, and the timed skills the concrete bosses start (volley, fireball barrage,
/// castle laser, shield, the army-wide skills the battle's director carries out, channels and their
/// rewards). The concrete bosses own the rotation. Main thread only.
class EnemyBossHunter : public engine::ComponentOf<EnemyBossHunter, Enemy> {
 public:
  engine::ObjectRef<engine::ui::Text> lblBossBlood;
  engine::ObjectRef<engine::ui::Image> imgBossProgess;
  engine::ObjectRef<engine::GameObject> protectShield;
  std::shared_ptr<data::BossHunterModel> curBossHunter;
  /// The volley projectile (a template with a `ThornBullet`) and where it appears.
  std::string skill1Bullet;
  engine::ObjectRef<engine::GameObject> skill1BulletPos;
  /// The big fireball (a template with a `BigFireBall`).
  std::string skill2Bullet;
  /// Index in the record's skill list of the next bonus skill.
  int curBonusSkill = 0;
  engine::ObjectRef<BossSkillLaser> skillLaser;
  engine::ObjectRef<engine::AudioSource> skill1Audio;
  engine::ObjectRef<BossChannelsControl> bossChannelsControl;
  /// The skill of the running or last channel.
  std::shared_ptr<data::SkillModel> _curSkillModel;
  /// The clone's template, and the effect of the half heal and of evolution.
  std::string bossClone;
  std::string showBossEvolution;
  std::vector<engine::Vector2> bossPos;

  void Start() override;

  // ---- Set-up, in the order the director calls it.
  void SetBossData(engine::ui::Text* lblBlood, engine::ui::Image* imgProgess);
  void SetBossPos(const std::vector<engine::Vector2>& positions) override;
  void SetBossHunterModel(std::shared_ptr<data::BossHunterModel> record);
  void SetEnemy(std::shared_ptr<data::EnemyModel> model) override;
  using Enemy::SetEnemy;

  // ---- Hero hits refresh the header and drain the channel bar.
  void AttachByHero(const heroes::HeroDataModel* hero, bool isSkill) override;
  void AttachByHero(const heroes::HeroDataModel* hero, bool isSkill, float damageBasePercent) override;
  void AttachByHero(const heroes::HeroDataModel* hero, engine::Vector2 direction, bool isSkill,
                    bool ignoreFallback) override;

  // ---- Skills the concrete bosses start on themselves.
  virtual engine::Routine BossUsedSkillBulfShieldAll(std::shared_ptr<data::SkillModel> skillModel,
                                                     float delayTime);
  virtual engine::Routine BossUsedSkillBulfHPAll(std::shared_ptr<data::SkillModel> skillModel,
                                                 float delayTime);
  virtual engine::Routine BossUsedSkillBulfAll(std::shared_ptr<data::SkillModel> skillModel, float delayTime);
  virtual engine::Routine BossUsedSkillSumonEnemy(std::shared_ptr<data::SkillModel> skillModel,
                                                  float delayTime);
  virtual engine::Routine BossUsedSkillSumonMiniBoss(std::shared_ptr<data::SkillModel> skillModel,
                                                     float delayTime);
  virtual engine::Routine BossChannelsSkill(std::shared_ptr<data::SkillModel> skillModel);
  virtual void OnChannelsSucces() {}
  virtual void OnChannelsFail() {}
  virtual engine::Routine CreateClone(float delay);

  engine::Routine BossUsedSkillShield(std::shared_ptr<data::SkillModel> skill, float delayTime);
  engine::Routine BossUsedSkillAttack1(std::shared_ptr<data::SkillModel> skill, float delayTime);
  engine::Routine BossUsedSkillAttack2(std::shared_ptr<data::SkillModel> skill, float delayTime);
  engine::Routine BossUSedSkillLaser(std::shared_ptr<data::SkillModel> skill, float delayTime);
  /// Channel rewards: heal half, grow into the next boss level.
  void BossSkill5Health();
  void BossIncreaseStarSkill();
};

}  // namespace game::enemies
