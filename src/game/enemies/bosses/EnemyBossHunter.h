#pragma once

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector2.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyTemplateParts.h"
#include "game/enemies/bosses/BossChannelsControl.h"
#include "game/enemies/bosses/BossGolemSkill.h"
#include "game/services/JsonMapping.h"

namespace engine {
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

class KindTemplateCheck;
struct KindTemplateBuild;

/// What every hunter boss's template section carries beside its own fields ("hunter"): the shield's
/// look, the volley projectile (a projectile of the file) and where it leaves (from the feet), the
/// fireball (a fireball projectile of the file), the laser, the laser's sound (a sound name, "" for
/// none), the channel bar (none: the boss never channels), the clone (an enemy template of the file)
/// and the effect of the half heal and of evolution (an effect of the file).
struct BossHunterTemplate {
  EnemyLookModel protectShield;
  std::string skill1Bullet;
  TemplatePoint skill1BulletPos;
  std::string skill2Bullet;
  BossBeamTemplate skillLaser;
  std::string skill1Audio;
  std::shared_ptr<BossChannelsTemplate> channelBar;
  std::string bossClone;
  std::string showBossEvolution;

  static constexpr auto JsonFields() {
    using H = BossHunterTemplate;
    return std::tuple{services::Field("protectShield", &H::protectShield),
                      services::Field("skill1Bullet", &H::skill1Bullet),
                      services::Field("skill1BulletPos", &H::skill1BulletPos),
                      services::Field("skill2Bullet", &H::skill2Bullet),
                      services::Field("skillLaser", &H::skillLaser),
                      services::Field("skill1Audio", &H::skill1Audio),
                      services::Field("channelBar", &H::channelBar),
                      services::Field("bossClone", &H::bossClone),
                      services::Field("showBossEvolution", &H::showBossEvolution)};
  }
};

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
  /// The laser's sound name ("" for none), and whether it sounds for the laser being used (it follows
  /// the player's sound switch at each use).
  std::string skill1Audio;
  bool skill1AudioEnabled = false;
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

  /// The boss's half-heal and evolution effect lasts this long; the clone appears this far aside.
  static constexpr float kEvolutionEffectSeconds = 3.0f;
  static constexpr engine::Vector2 kCloneOffset{-2.0f, 0.0f};
  /// The fireballs come from these children of the director's spawn grid (row 14, columns 2 to 17).
  static constexpr int kFireBallFirstAnchor = 296;
  static constexpr int kFireBallLastAnchor = 311;

  /// Checks the shared part of a hunter boss's section under `field`.
  static void CheckHunterTemplate(const KindTemplateCheck& check, const std::string& field,
                                  const BossHunterTemplate& section);
  /// Builds the shared part on the boss's object.
  static void BuildHunterTemplate(EnemyBossHunter& boss, const KindTemplateBuild& build,
                                  const BossHunterTemplate& section);

 protected:
  /// The header's number as a whole number, or in float text form, and the bar's fill from the hit
  /// points; each only when the header has it.
  void ShowBloodWhole();
  void ShowBloodFloat();
  void ShowBloodFill();
  /// What every hero hit does after the base intake: no hit points below 0, the header, the bar.
  void AfterHeroHit(const heroes::HeroDataModel& hero);
  /// The channel's total: max(200000, DPS × R × L) in whole numbers, R drawn from 5 to 14, L the boss
  /// level − 2 from level 6 on, else 1.
  float ChannelTotal() const;
  /// The model's damage × `skill`'s percent / 100.
  float SkillDamage(const data::SkillModel& skill) const;
  /// A copy of the evolution effect at the boss, gone after 3 s.
  void ShowEvolutionEffect();

  /// Seconds a channel waits before its bar opens, and the skeleton's rate in the channel pose.
  static constexpr float kChannelLead = 5.0f;
  static constexpr float kChannelTimeScale = 0.5f;
  /// Seconds after an animation before the boss goes on.
  static constexpr float kAfterAnimation = 0.1f;
  /// Back to the boss's own fight (its attack and rotation); each boss says what that is.
  virtual void BeComeNormal() {}
  /// Plays `animation` once, then starts what `then` gives (when anything) and goes back to normal.
  engine::Routine AnimatedThen(std::string animation, std::function<engine::Routine()> then);
  /// A channel: the skill is kept, and 5 s later, unless the boss died, the bar opens with the
  /// channel's total while the boss holds `pose` at half speed. A boss without a bar fights on.
  engine::Routine OpenChannel(std::shared_ptr<data::SkillModel> skill, std::string pose);
  /// The director's summons (none outside the boss-hunter battle) after `animation`.
  engine::Routine SummonAfter(std::string animation, std::shared_ptr<data::SkillModel> skill,
                              bool miniBosses);
};

}  // namespace game::enemies
