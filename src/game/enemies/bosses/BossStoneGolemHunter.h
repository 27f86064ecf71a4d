#pragma once

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector2.h"
#include "game/enemies/bosses/BossGolemSkill.h"
#include "game/enemies/bosses/BossStoneGolem.h"
#include "game/enemies/bosses/EnemyBossHunter.h"
#include "game/services/JsonMapping.h"

namespace engine {
class SpawnPool;
}

namespace game::enemies {

class KindTemplateCheck;
struct KindTemplateBuild;

/// The "stoneGolemHunter" section of a BossStoneGolemHunter template: the stage stone golem's fields
/// ("golem": skill animations, stone projectile, the stone and its path, shield look, eye beam, beam
/// sound, the two timings) and the hunter boss's shared ones ("hunter").
struct BossStoneGolemHunterTemplate {
  BossStoneGolemTemplate golem;
  BossHunterTemplate hunter;

  static constexpr auto JsonFields() {
    using T = BossStoneGolemHunterTemplate;
    return std::tuple{services::Field("golem", &T::golem), services::Field("hunter", &T::hunter)};
  }
};

/// The stone golem of the boss-hunter battle. It walks toward the castle, stops every
/// `timeDelay2Attack` seconds to throw a stone, and after each throw uses the next of three skills: an
/// eye beam that hits the castle six times, a stunning stone, a shield. At the castle it strikes like
/// any enemy for 10 s, then jumps back to one of the director's boss positions and uses the next bonus
/// skill of its record: a volley, a fireball barrage, a shield, the army shield, a summon, or a channel
/// whose success brings a reward and whose failure stuns it for 5 s. Main thread only.
class BossStoneGolemHunter : public engine::ComponentOf<BossStoneGolemHunter, EnemyBossHunter> {
 public:
  /// Animations: the eye beam (also the volley, the barrage and the laser); the stunning stone; the
  /// shield, the jump, the summons and the channel.
  std::string skill1;
  std::string skill2;
  std::string skill3;
  /// Carried; not read by this boss.
  int curPos = -1;
  engine::Vector2 bulletPos;
  /// The stone projectile (a template with a `ThornBullet`), from the pool "Bullet".
  std::string bulletPrefab;
  engine::ObjectRef<engine::GameObject> curBigStone;
  /// The stone's path, local positions: where it shows, where it is swung back to, where it leaves.
  std::vector<engine::Vector2> listPosAtackNomalPos;
  engine::ObjectRef<engine::GameObject> shieldProtectObj;
  engine::ObjectRef<BossGolemSkill> bossGolemSkill;
  engine::RoutineHandle _attackNormal;
  engine::RoutineHandle _useSkillEnumerator;
  /// Seconds from the end of a throw to the next rotation skill; the golem throws only while above 0.
  float counterTimeSkill = 5.0f;
  /// Seconds between throws.
  float timeDelay2Attack = 4.0f;
  /// The next rotation skill: 1, 2, 3, 1, ...
  int curskill = 1;
  engine::ObjectRef<engine::SpawnPool> _spawnPoolBullet;

  static constexpr float kLiftSeconds = 1.0f;
  static constexpr float kHoldSeconds = 0.5f;
  static constexpr float kSwingToPoint1 = 0.6f;
  static constexpr float kSwingToPoint2 = 0.4f;
  static constexpr float kSwingPause = 0.05f;
  static constexpr float kSwingBack = 0.34f;
  /// The eye beam holds the rotation this much longer.
  static constexpr float kBeamExtraSeconds = 4.0f;
  /// The beam: six castle hits 0.5 s apart, the first 0.5 s after it shows.
  static constexpr int kBeamHits = 6;
  static constexpr float kBeamHitInterval = 0.5f;
  /// Damage of a throw, of the stunning stone and of a beam hit, in multiples of the model's damage.
  static constexpr float kThrowFactor = 3.0f;
  static constexpr float kStunStoneFactor = 5.0f;
  static constexpr float kBeamFactor = 2.0f;
  static constexpr float kStoneStunSeconds = 2.0f;
  static constexpr float kShieldShare = 0.5f;
  static constexpr float kShieldSeconds = 20.0f;
  /// At the castle: strikes this long, winds up this long, jumps this long.
  static constexpr float kCastleSeconds = 10.0f;
  static constexpr float kJumpWindUp = 2.0f;
  static constexpr float kJumpSeconds = 1.0f;
  /// The path is taken up again this long after a bonus begins.
  static constexpr float kResetPosDelay = 1.0f;
  static constexpr float kBonusLead = 5.0f;
  static constexpr float kLaserHold = 4.0f;
  static constexpr float kChannelFailStun = 5.0f;

  /// Seen on screen: the throws (re)start.
  void OnBecameVisible() override;
  /// The hunter set-up with the shield and the stun mark down and nothing running until it is seen.
  void SetEnemy(std::shared_ptr<data::EnemyModel> model) override;
  using Enemy::SetEnemy;
  /// Walks on: the walk queued after what plays, sped up for a fast golem, with its foot dust.
  void EnemyMove() override;
  /// Every routine stops, then the death, then the beam goes.
  void EnemyDie(engine::Vector2 direction) override;
  /// At the castle the throws and the rotation stop and the jump is prepared; the base contact follows.
  void OnTriggerEnter2D(engine::Collider2D* other) override;

  engine::Routine BossUsedSkillSumonEnemy(std::shared_ptr<data::SkillModel> skill, float delayTime) override;
  engine::Routine BossUsedSkillSumonMiniBoss(std::shared_ptr<data::SkillModel> skill,
                                             float delayTime) override;
  engine::Routine BossChannelsSkill(std::shared_ptr<data::SkillModel> skill) override;
  void OnChannelsSucces() override;
  void OnChannelsFail() override;

  engine::Routine AttachNormal();
  engine::Routine BossUsedSkill();
  engine::Routine BossUsedSkill1();
  engine::Routine BossUsedSkill2();
  engine::Routine BossUsedSkill3();
  engine::Routine BossJumbOutCastle();
  engine::Routine BossResetPos();
  void UsedSkillBonus();
  engine::Routine UsedSkillBonus1(std::shared_ptr<data::SkillModel> skill);
  engine::Routine UsedSkillBonus2(std::shared_ptr<data::SkillModel> skill);
  engine::Routine UsedSkillShield(std::shared_ptr<data::SkillModel> skill);
  engine::Routine UsedSkillLaser(std::shared_ptr<data::SkillModel> skill);
  /// Back on the path: idle, new throws and rotation, walking at the model's speed.
  void BeComeNormal() override;

  static void CheckTemplate(const KindTemplateCheck& check, const BossStoneGolemHunterTemplate& section);
  static void BuildTemplate(BossStoneGolemHunter& kind, const KindTemplateBuild& build,
                            const BossStoneGolemHunterTemplate& section);

 private:
  void RestartAttachNormal();
  void RestartBossUsedSkill();
  void StopFighting();
  void SetSpeed(float speed);
  float ModelSpeed() const;
  float ModelDamage() const;
  bool Playing() const;
  void EnableWalk(bool on);
  void GoIdle();
  void LiftStone();
  /// Swings the stone along its path and releases a projectile of `damage` carrying `stun`.
  void ThrowStone(float damage, float stun);
  engine::Vector2 PathPoint(size_t index) const;
  void ShowParticles(bool show);
  /// Idle, new throws, `enemyStatus` Attack, a new rotation.
  void ResumeAfterBonus();
};

}  // namespace game::enemies
