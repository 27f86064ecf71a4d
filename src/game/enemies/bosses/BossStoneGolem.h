#pragma once

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector2.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyTemplateParts.h"
#include "game/enemies/bosses/BossGolemSkill.h"
#include "game/services/JsonMapping.h"

namespace engine {
class SpawnPool;
}

namespace game::enemies {

class KindTemplateCheck;
struct KindTemplateBuild;

/// The "stoneGolem" section of a BossStoneGolem template: the three skill animations, the thrown
/// projectile (a projectile of the file), the stone it lifts and the stone's three path points (from
/// the feet), the shield's look, the eye beam, the beam's sound (a sound name, "" for none) and the
/// two timings.
struct BossStoneGolemTemplate {
  std::string skill1 = "skill1";
  std::string skill2 = "skill2";
  std::string skill3 = "skill3";
  std::string bulletPrefab;
  EnemyLookModel curBigStone;
  std::vector<TemplatePoint> listPosAtackNomalPos;
  EnemyLookModel shieldProtectObj;
  BossBeamTemplate bossGolemSkill;
  std::string skill1Audio;
  float counterTimeSkill = 5.0f;
  float timeDelay2Attack = 10.0f;

  static constexpr auto JsonFields() {
    using S = BossStoneGolemTemplate;
    return std::tuple{services::Field("skill1", &S::skill1),
                      services::Field("skill2", &S::skill2),
                      services::Field("skill3", &S::skill3),
                      services::Field("bulletPrefab", &S::bulletPrefab),
                      services::Field("curBigStone", &S::curBigStone),
                      services::Field("listPosAtackNomalPos", &S::listPosAtackNomalPos),
                      services::Field("shieldProtectObj", &S::shieldProtectObj),
                      services::Field("bossGolemSkill", &S::bossGolemSkill),
                      services::Field("skill1Audio", &S::skill1Audio),
                      services::Field("counterTimeSkill", &S::counterTimeSkill),
                      services::Field("timeDelay2Attack", &S::timeDelay2Attack)};
  }
};

/// A walking boss that stops every `timeDelay2Attack` seconds to throw a stone at the castle, and
/// `counterTimeSkill` seconds after each throw uses the next of three skills in turn: an eye beam
/// that hits the castle three times, a stone that stuns the heroes, and a shield that takes half of
/// every hit for 20 s. The throws and skills start once the golem is first seen on screen and stop
/// at the castle, where it strikes like any enemy; a skill already begun runs to its end unless the
/// golem dies. It keeps to its own path: the boss positions are not read.
class BossStoneGolem : public engine::ComponentOf<BossStoneGolem, Enemy> {
 public:
  /// Skill animations: eye beam, stunning stone, shield.
  std::string skill1;
  std::string skill2;
  std::string skill3;
  /// Carried; not read by this boss.
  std::vector<engine::Vector2> bossPos;
  int curPos = -1;
  engine::Vector2 bulletPos;
  /// The thrown projectile (a template with a `ThornBullet`), from the pool "Bullet".
  std::string bulletPrefab;
  /// The stone lifted and thrown.
  engine::ObjectRef<engine::GameObject> curBigStone;
  /// The stone's path, local positions: where it shows, where it is swung back to, where it leaves.
  std::vector<engine::Vector2> listPosAtackNomalPos;
  /// Shown while the shield holds.
  engine::ObjectRef<engine::GameObject> shieldProtectObj;
  /// The eye beam, on a child object.
  engine::ObjectRef<BossGolemSkill> bossGolemSkill;
  /// The beam's sound name ("" for none).
  std::string skill1Audio;
  /// The beam's sound is on for the skill being used (it follows the sound switch at each skill).
  bool skill1AudioEnabled = false;
  engine::RoutineHandle _attackNormal;
  engine::RoutineHandle _useSkillEnumerator;
  /// Seconds from a throw to the next skill; at 0 or below the golem never throws.
  float counterTimeSkill = 5.0f;
  /// Seconds between throws.
  float timeDelay2Attack = 10.0f;
  /// The next skill: 1, 2, 3, 1, ...
  int curskill = 1;
  /// The pool "Bullet", taken at set-up.
  engine::ObjectRef<engine::SpawnPool> _spawnPoolBullet;

  /// The lift: the attack plays this long before the stone shows.
  static constexpr float kLiftSeconds = 1.0f;
  /// The stone is held up this long before it is swung.
  static constexpr float kHoldSeconds = 0.5f;
  /// The swing: to point 1, to point 2, a pause, back to point 1, and the release.
  static constexpr float kSwingToPoint1 = 0.6f;
  static constexpr float kSwingToPoint2 = 0.4f;
  static constexpr float kSwingPause = 0.05f;
  static constexpr float kSwingBack = 0.34f;
  /// Added to an animation's length before the golem goes on.
  static constexpr float kAfterAnimation = 0.1f;
  /// The eye beam holds the golem this much longer.
  static constexpr float kBeamExtraSeconds = 4.0f;
  /// Seconds between the beam's start and each of its three castle hits.
  static constexpr float kBeamHitInterval = 1.0f;
  static constexpr int kBeamHits = 3;
  /// The stunning stone stuns every hero this long.
  static constexpr float kStoneStunSeconds = 2.0f;
  /// Share of every hit the shield takes, and for how long.
  static constexpr float kShieldShare = 0.5f;
  static constexpr float kShieldSeconds = 20.0f;

  /// Seen on screen: the collider goes on and the throws (re)start.
  void OnBecameVisible() override;
  /// The base set-up with the pool "Bullet" at hand, the shield and the stun mark down, no throw or
  /// skill running and the rotation back at the eye beam.
  void SetEnemy(std::shared_ptr<data::EnemyModel> model) override;
  using Enemy::SetEnemy;
  /// Walks on: the walk queued after what plays, sped up for a fast golem, with its foot dust.
  void EnemyMove() override;
  /// The death stops every throw, skill and hit still to come and hides the beam and the stone.
  void EnemyDie(engine::Vector2 direction) override;
  /// At the castle the throws and the rotation stop; the base contact handling follows.
  void OnTriggerEnter2D(engine::Collider2D* other) override;

  /// The throw loop.
  engine::Routine AttachNormal();
  /// One step of the skill rotation, started by every throw.
  engine::Routine BossUsedSkill();
  /// The eye beam and its three castle hits.
  engine::Routine BossUsedSkill1();
  /// The stunning stone.
  engine::Routine BossUsedSkill2();
  /// The shield.
  engine::Routine BossUsedSkill3();

  /// Checks the template section; failures name the field.
  static void CheckTemplate(const KindTemplateCheck& check, const BossStoneGolemTemplate& section);
  /// Builds what the section asks for on the enemy object.
  static void BuildTemplate(BossStoneGolem& kind, const KindTemplateBuild& build,
                            const BossStoneGolemTemplate& section);

 private:
  /// Sets the walking speed (0 to stand).
  void SetSpeed(float speed);
  /// The record's walking speed.
  float RecordSpeed() const;
  /// The battle is being played.
  bool Playing() const;
  /// Puts the stone at the first path point and shows it.
  void LiftStone();
  /// Swings the stone along its path and releases a projectile carrying `stun`.
  void ThrowStone(float stun);
  /// The projectile leaves from the stone, straight down.
  void ReleaseStone(float stun);
  /// Path point `index`, or where the stone is when the path has none.
  engine::Vector2 PathPoint(size_t index) const;
  /// One castle hit of the record's damage.
  void HitCastle() const;
};

}  // namespace game::enemies
