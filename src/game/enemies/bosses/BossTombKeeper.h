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
#include "game/services/JsonMapping.h"

namespace engine {
class SpawnPool;
}

namespace game::battle {
class EndlessWaveManager;
class EnemyWaveManager;
}  // namespace game::battle

namespace game::enemies {

class KindTemplateCheck;
struct KindTemplateBuild;

/// The "tombKeeper" section of a BossTombKeeper template: the muzzle of the triple shot and its
/// projectile, the jump attack's timings, the minion that hatches from a sand egg, the egg's look with
/// its hatching effect (drawn on the egg), and the skill and leap animations.
struct BossTombKeeperTemplate {
  TemplatePoint bulletPos;
  std::string bulletPrefab;
  float counterTimeSkills = 20.0f;
  float timeDelay2Attacks = 10.0f;
  std::string sandEnemyPrefabs;
  EnemyLookModel sandEggs;
  EnemyLookModel sandEggHatch;
  std::string skill1;
  std::string skill2;
  std::string skill3;
  std::string jumpUpAnim;
  std::string jumpDownAnim;

  static constexpr auto JsonFields() {
    using T = BossTombKeeperTemplate;
    return std::tuple{services::Field("bulletPos", &T::bulletPos),
                      services::Field("bulletPrefab", &T::bulletPrefab),
                      services::Field("counterTimeSkills", &T::counterTimeSkills),
                      services::Field("timeDelay2Attacks", &T::timeDelay2Attacks),
                      services::Field("sandEnemyPrefabs", &T::sandEnemyPrefabs),
                      services::Field("sandEggs", &T::sandEggs),
                      services::Field("sandEggHatch", &T::sandEggHatch),
                      services::Field("skill1", &T::skill1),
                      services::Field("skill2", &T::skill2),
                      services::Field("skill3", &T::skill3),
                      services::Field("jumpUpAnim", &T::jumpUpAnim),
                      services::Field("jumpDownAnim", &T::jumpDownAnim)};
  }
};

/// A walking boss that never strikes the castle on contact: every `timeDelay2Attacks` seconds it leaps
/// onto the castle, deals two blows there and leaps back to a random point of the field, where it walks
/// on. Every 20 s it runs the next skill of its rotation: it splits off two weak copies of itself, throws
/// ten sand eggs that hatch into sand warriors (once per life), or shoots three projectiles. The copies
/// are full tomb keepers that leap and strike but have no skills. Leaps and skills wait for each other.
/// While in the air it has no collider and no bar, so heroes cannot hit it.
///
/// The engine draws in the order of height, so every place the boss puts itself takes its depth
/// (y − 1) from its height by itself.
class BossTombKeeper : public engine::ComponentOf<BossTombKeeper, Enemy> {
 public:
  /// Carried, not read.
  std::vector<engine::Vector2> bossPos;
  /// Release point of the triple shot.
  engine::ObjectRef<engine::GameObject> bulletPos;
  /// The triple shot's projectile (a template with a `ThornBullet`), from the pool "Bullet".
  std::string bulletPrefab;
  /// Carried, not read.
  engine::ObjectRef<engine::GameObject> curBigStone;
  /// Carried, not read.
  std::vector<engine::Vector2> listPosAtackNomalPos;
  /// The running jump-attack loop.
  engine::RoutineHandle _attackNormal;
  /// The running skill rotation.
  engine::RoutineHandle _useSkillEnumerator;
  /// The jump-attack loop runs while this is above 0.
  float counterTimeSkills = 20.0f;
  /// Seconds between two jump attacks (7 and 12 on the two copies of a split).
  float timeDelay2Attacks = 10.0f;
  /// The minion that hatches from a sand egg (an enemy template).
  std::string sandEnemyPrefabs;
  /// The sand egg the copies are thrown from; its first child is the hatching effect.
  engine::ObjectRef<engine::GameObject> sandEggs;
  /// Skill animations: split, sand eggs, triple shot.
  std::string skill1;
  std::string skill2;
  std::string skill3;
  /// The leap off and the landing.
  std::string jumpUpAnim;
  std::string jumpDownAnim;
  /// A skill of the rotation is under way; the jump attack waits for it.
  bool isUsedSkill = false;
  /// A jump attack is under way; the rotation and the skill effects wait for it.
  bool isAtackNormal = false;
  /// The sand eggs were thrown in this life.
  bool isUsedSkill2 = false;
  /// A copy made by a split: no skill rotation.
  bool isClone = false;
  /// The next skill of the rotation, 1, 2, 3, then 1 again.
  int curskill = 1;
  /// The pool "Bullet", taken at set-up.
  engine::ObjectRef<engine::SpawnPool> _spawnPoolBullet;
  /// Extra wait before the first jump attack after the boss is seen.
  float delayTime = 5.0f;

  /// Extra wait before the first jump attack, set whenever the boss comes into view.
  static constexpr float kVisibleDelay = 5.0f;
  /// Seconds from the boss coming into view, or from the end of a skill, to the next skill.
  static constexpr float kSkillInterval = 20.0f;
  /// The landing on the castle is this far above the castle's position.
  static constexpr float kCastleLandingHeight = 0.5f;
  /// The random point a jump attack ends at: x in [−2, 2], y in [3, 6].
  static constexpr float kLandingMinX = -2.0f;
  static constexpr float kLandingMaxX = 2.0f;
  static constexpr float kLandingMinY = 3.0f;
  static constexpr float kLandingMaxY = 6.0f;
  /// A copy of a split gets this share of the boss's starting hit points, at least `kCloneMinBlood`.
  static constexpr float kCloneBloodShare = 0.05f;
  static constexpr float kCloneMinBlood = 10.0f;
  /// The copies stand this far left and right of the boss.
  static constexpr float kCloneOffset = 2.0f;
  /// Seconds between the jump attacks of the left and of the right copy.
  static constexpr float kLeftCloneDelay = 7.0f;
  static constexpr float kRightCloneDelay = 12.0f;
  /// The enemy id of the minion that hatches from a sand egg (the sand warrior).
  static constexpr int kSandEnemyID = 14;
  /// A triple-shot projectile hits for this many times the boss's damage.
  static constexpr float kShotDamageFactor = 1.5f;

  void Awake() override;
  /// Restarts the jump-attack loop, switches the collider on and, unless a copy, restarts the skill
  /// rotation.
  void OnBecameVisible() override;
  /// Ignores every contact: no castle attack loop on foot, no buff areas.
  void OnTriggerEnter2D(engine::Collider2D* other) override;
  /// The base set-up, with the pool "Bullet" at hand, both routines stopped, walking, a full boss again.
  void SetEnemy(std::shared_ptr<data::EnemyModel> model) override;
  using Enemy::SetEnemy;
  /// Walks, with the walk animation queued and the foot dust puffing at the walk's pace.
  void EnemyMove() override;

  /// The jump-attack loop.
  engine::Routine AttachNormal();
  /// The skill rotation.
  engine::Routine BossUsedSkill();
  /// Skill 1: two copies of the boss, left and right of it.
  engine::Routine BossUsedSkill1();
  /// Skill 2: ten sand eggs in two rows that hatch into sand warriors.
  engine::Routine BossUsedSkill2();
  /// Skill 3: three projectiles fanned downwards.
  engine::Routine BossUsedSkill3();

  /// Checks the template section; failures name the field.
  static void CheckTemplate(const KindTemplateCheck& check, const BossTombKeeperTemplate& section);
  /// Builds what the section asks for on the enemy object.
  static void BuildTemplate(BossTombKeeper& kind, const KindTemplateBuild& build,
                            const BossTombKeeperTemplate& section);

 private:
  /// Plays `animation` with the skeleton's current loop flag and time scale.
  void Play(const std::string& animation);
  /// Puts the boss, and its walk, at `at`.
  void Place(engine::Vector2 at);
  void ShowBar(bool shown);
  void SetColliderOn(bool on);
  /// One blow on the castle with the record's damage.
  void StrikeCastle() const;
  /// The copies of a split, handed to the stage wave driver (or, in a boss hunt, its director).
  void Split();
  /// Throws the ten eggs.
  void ThrowSandEggs();
  /// An egg has landed: the boss holds its place while the egg cracks and hatches into a minion that
  /// `driver`, else `director`, brings on (without either the egg only goes).
  void HatchSandEgg(engine::ObjectRef<engine::GameObject> egg,
                    engine::ObjectRef<battle::EnemyWaveManager> driver,
                    engine::ObjectRef<battle::EndlessWaveManager> director);
  /// Fires the three projectiles.
  void FireTripleShot();

  /// The template's interval between jump attacks, which a copy's set-up gives back to the object.
  float _templateTimeDelay2Attacks = 10.0f;
};

}  // namespace game::enemies
