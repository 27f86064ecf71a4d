#pragma once

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/ObjectRef.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyTemplateParts.h"
#include "game/services/JsonMapping.h"

namespace engine {
class SpawnPool;
}

namespace game::enemies {

class KindTemplateCheck;
struct KindTemplateBuild;

/// The "orcChieftain" section of a EnemyBossOrcChieftian template: the appearance effect (an effect
/// of the file), the skill animations (boost, weakening, burning shot; `skill4` and `jumpUp` are
/// carried and may be left out), the release point of the throws (from the feet), the projectile (a
/// projectile of the file), the seconds from a throw to the next skill and between two throws.
struct EnemyBossOrcChieftianTemplate {
  std::string bossSpawnEffect;
  std::string skill1;
  std::string skill2;
  std::string skill3;
  std::string skill4;
  std::string jumpUp;
  TemplatePoint bulletPos;
  std::string bulletPrefab;
  float counterTimeSkill = 3.0f;
  float timeDelay2Attack = 5.0f;

  static constexpr auto JsonFields() {
    using T = EnemyBossOrcChieftianTemplate;
    return std::tuple{services::Field("bossSpawnEffect", &T::bossSpawnEffect),
                      services::Field("skill1", &T::skill1),
                      services::Field("skill2", &T::skill2),
                      services::Field("skill3", &T::skill3),
                      services::Field("skill4", &T::skill4),
                      services::Field("jumpUp", &T::jumpUp),
                      services::Field("bulletPos", &T::bulletPos),
                      services::Field("bulletPrefab", &T::bulletPrefab),
                      services::Field("counterTimeSkill", &T::counterTimeSkill),
                      services::Field("timeDelay2Attack", &T::timeDelay2Attack)};
  }
};

/// A stage boss that drives the other enemies on. It enters at one of the scene's boss positions
/// with an effect and a war cry, throws three projectiles at the castle every few seconds and,
/// after each throw, uses the next of three skills: a boost that makes every enemy 40 % faster and
/// 40 % harder-hitting, a weakening that halves the heroes' damage, and a burning shot. The boost
/// and the weakening live in the global enemy modifiers, and each is cleared 5 s later, which also
/// clears one the other skill set in the meantime.
class EnemyBossOrcChieftian : public engine::ComponentOf<EnemyBossOrcChieftian, Enemy> {
 public:
  /// The appearance effect (a template name).
  std::string bossSpawnEffect;
  /// Skill animations: boost, weakening, burning shot; `skill2` also plays as it enters.
  std::string skill1;
  std::string skill2;
  std::string skill3;
  /// Carried; this boss doesn't play them.
  std::string skill4;
  std::string jumpUp;
  /// The boss positions the wave driver handed over.
  std::vector<engine::Vector2> bossPos;
  /// Index of the position taken; −1 before the first.
  int curPos = -1;
  /// Release point of every projectile (the boss itself when unset).
  engine::ObjectRef<engine::GameObject> bulletPos;
  /// The projectile (a template with a `ThornBullet`), from the pool "Bullet".
  std::string bulletPrefab;
  engine::RoutineHandle _attackNormal;
  engine::RoutineHandle _useSkillEnumerator;
  /// The pool "Bullet", taken at set-up.
  engine::ObjectRef<engine::SpawnPool> _spawnPoolBullet;
  /// Seconds from the end of a throw to the next skill; the throws run only while it is above 0.
  float counterTimeSkill = 3.0f;
  /// Seconds between throws.
  float timeDelay2Attack = 5.0f;
  /// The next skill, cycling 1, 2, 3.
  int curskill = 1;

  /// The war cry as it enters.
  static constexpr const char* kEntrySound = "BigGnoll";
  /// The boost and the weakening.
  static constexpr float kBoostPercent = 40.0f;
  static constexpr float kWeakenPercent = 50.0f;
  /// Seconds each of them lasts, at most.
  static constexpr float kBulfSeconds = 5.0f;
  /// The burning shot's damage over time on the castle: per second, and seconds.
  static constexpr float kBurnDamage = 100.0f;
  static constexpr float kBurnSeconds = 30.0f;
  /// The name the clearing is called by.
  static constexpr const char* kResetBulf = "ResetBulf";

  /// The base handling, then the throws begin.
  void OnBecameVisible() override;
  /// Takes its positions and the first of them: effect, cry, entry animation, and its speed once in.
  void SetBossPos(const std::vector<engine::Vector2>& positions) override;
  /// Sets up standing, at speed 0 until its entry is over, in the Attack status for good.
  void SetEnemy(std::shared_ptr<data::EnemyModel> model) override;
  using Enemy::SetEnemy;
  /// Clears the four global enemy modifiers.
  void ResetBulf();

  /// The throw loop.
  engine::Routine AttachNormal();
  /// One skill step: the next skill after `counterTimeSkill` seconds.
  engine::Routine BossUsedSkill();
  /// Skill 1: every enemy faster and harder-hitting.
  engine::Routine BossUsedSkill1();
  /// Skill 2: the heroes' damage weakened.
  engine::Routine BossUsedSkill2();
  /// Skill 3: one burning shot.
  engine::Routine BossUsedSkill3();

  /// Checks the template section; failures name the field.
  static void CheckTemplate(const KindTemplateCheck& check, const EnemyBossOrcChieftianTemplate& section);
  /// Builds what the section asks for on the enemy object.
  static void BuildTemplate(EnemyBossOrcChieftian& kind, const KindTemplateBuild& build,
                            const EnemyBossOrcChieftianTemplate& section);

 private:
  /// Gives the walk `speed`, finding the walk first if it isn't known yet.
  void SetWalkSpeed(float speed);
  /// One projectile from the release point along `dir` with the record's damage and the damage over
  /// time given.
  void Fire(engine::Vector3 dir, float dpsDamage, float dpsTime);
};

}  // namespace game::enemies
