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

/// The "thornBoss" section of a BossThorn template: the appearance effect (an effect of the file),
/// the three skill animations, the release points of the volleys and of skill 1's two fans (from the
/// feet), the thorn projectile (a projectile of the file), the enemy template that hatches from an
/// egg, the egg's look and the look of its hatching, shown over the egg, and the seconds the first
/// volleys run before the first skill.
struct BossThornTemplate {
  std::string thornBossSpawnEffect;
  std::string skill1;
  std::string skill2;
  std::string skill3;
  TemplatePoint thornBulletPos;
  TemplatePoint skill1BulletPosLeft;
  TemplatePoint skill1BulletPosRight;
  std::string thornBulletPrefab;
  std::string thornEnemyPrefab;
  EnemyLookModel thornEgg;
  EnemyLookModel thornEggHatch;
  float counterTimeSkill = 10.0f;

  static constexpr auto JsonFields() {
    using T = BossThornTemplate;
    return std::tuple{services::Field("thornBossSpawnEffect", &T::thornBossSpawnEffect),
                      services::Field("skill1", &T::skill1),
                      services::Field("skill2", &T::skill2),
                      services::Field("skill3", &T::skill3),
                      services::Field("thornBulletPos", &T::thornBulletPos),
                      services::Field("skill1BulletPosLeft", &T::skill1BulletPosLeft),
                      services::Field("skill1BulletPosRight", &T::skill1BulletPosRight),
                      services::Field("thornBulletPrefab", &T::thornBulletPrefab),
                      services::Field("thornEnemyPrefab", &T::thornEnemyPrefab),
                      services::Field("thornEgg", &T::thornEgg),
                      services::Field("thornEggHatch", &T::thornEggHatch),
                      services::Field("counterTimeSkill", &T::counterTimeSkill)};
  }
};

/// A stage boss that never walks. It stands at one of the scene's boss positions and shoots fans of
/// five thorns at the castle; beside the volleys it runs a rotation of three skills, one every 5 s:
/// two fans from its sides, tying up the main hero, and ten eggs that hatch into thorns. A second
/// after the eggs it vanishes, and 4 s later it comes back at another boss position and starts the
/// rotation over. A stun stops both loops, which start from their beginning when it ends.
class BossThorn : public engine::ComponentOf<BossThorn, Enemy> {
 public:
  /// The appearance effect made at every position the boss takes (a template name).
  std::string thornBossSpawnEffect;
  /// Skill animations: the two fans, the tie-up, the eggs.
  std::string skill1;
  std::string skill2;
  std::string skill3;
  /// The boss positions the wave driver handed over.
  std::vector<engine::Vector2> bossPos;
  /// Index of the position held now; −1 before the first.
  int curPos = -1;
  /// Release point of the volleys (the boss itself when unset).
  engine::ObjectRef<engine::GameObject> thornBulletPos;
  /// Release points of skill 1's two fans (the boss itself when unset).
  engine::ObjectRef<engine::GameObject> skill1BulletPosLeft;
  engine::ObjectRef<engine::GameObject> skill1BulletPosRight;
  /// The thorn projectile (a template with a `ThornBullet`), from the pool "Bullet".
  std::string thornBulletPrefab;
  /// The minion that hatches from an egg (an enemy template).
  std::string thornEnemyPrefab;
  /// The egg, kept hidden: its copies fly out from where it stands; its first child is the hatching.
  engine::ObjectRef<engine::GameObject> thornEgg;
  engine::RoutineHandle _attackNormal;
  engine::RoutineHandle _useSkillEnumerator;
  /// The volley loop runs while this is above 0; every rotation step sets it to 5.
  float counterTimeSkill = 10.0f;
  /// The next skill, 1 to 3; after skill 3 the boss vanishes.
  int curskill = 1;
  /// The pool "Bullet", taken at set-up.
  engine::ObjectRef<engine::SpawnPool> _spawnPoolBullet;

  /// Seconds between the start of a rotation step and its skill.
  static constexpr float kSkillWait = 5.0f;
  /// From the end of skill 3's animation to the vanish, and from the vanish to the return.
  static constexpr float kVanishDelay = 1.0f;
  static constexpr float kInvisibleSeconds = 4.0f;
  /// Enemy id of the thorns that hatch from the eggs.
  static constexpr int kHatchEnemyId = 2;
  /// The name the return is called by.
  static constexpr const char* kShowAfterInvisible = "ShowBossAfterInvisible";

  /// Takes its positions and the first of them, with the appearance effect.
  void SetBossPos(const std::vector<engine::Vector2>& positions) override;
  /// Sets up standing (speed 0) and starts the volleys and the rotation.
  void SetEnemy(std::shared_ptr<data::EnemyModel> model) override;
  using Enemy::SetEnemy;
  /// A stun stops both loops; its end starts them anew.
  void EnemyHadStun() override;
  /// Stops every routine, then dies as every enemy does.
  void EnemyDie(engine::Vector2 direction) override;
  /// Comes back from a vanish at another position, unless dead meanwhile.
  void ShowBossAfterInvisible();

  /// The volley loop.
  engine::Routine AttachNormal();
  /// One rotation step: 5 s, then the next skill.
  engine::Routine BossUsedSkill();
  /// Skill 1: a fan from the right, then one from the left.
  engine::Routine BossUsedSkill1();
  /// Skill 3: ten eggs thrown in front of the boss.
  engine::Routine BossUsedSkill3();

  /// Checks the template section; failures name the field.
  static void CheckTemplate(const KindTemplateCheck& check, const BossThornTemplate& section);
  /// Builds what the section asks for on the enemy object.
  static void BuildTemplate(BossThorn& kind, const KindTemplateBuild& build,
                            const BossThornTemplate& section);

 private:
  /// Picks a position and takes it with its appearance effect.
  void TakeNewPosition();
  void RestartAttachNormal();
  void RestartBossUsedSkill();
  /// One thorn from `muzzle` (the boss when null) along `dir`, with the record's damage.
  void Fire(engine::GameObject* muzzle, engine::Vector3 dir);
  /// The vanish after skill 3.
  void Vanish();
};

}  // namespace game::enemies
