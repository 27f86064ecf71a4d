#pragma once

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector2.h"
#include "game/enemies/bosses/BossThorn.h"
#include "game/enemies/bosses/EnemyBossHunter.h"
#include "game/services/JsonMapping.h"

namespace engine {
class SpawnPool;
}

namespace game::enemies {

class KindTemplateCheck;
struct KindTemplateBuild;

/// The "motherThornHunter" section of a BossMotherThornHunter template: the stage thorn boss's fields
/// ("thorn": appearance effect, skill animations, muzzles, thorn projectile, hatching enemy, egg and
/// its hatching look, the first volley time) and the hunter boss's shared ones ("hunter").
struct BossMotherThornHunterTemplate {
  BossThornTemplate thorn;
  BossHunterTemplate hunter;

  static constexpr auto JsonFields() {
    using T = BossMotherThornHunterTemplate;
    return std::tuple{services::Field("thorn", &T::thorn), services::Field("hunter", &T::hunter)};
  }
};

/// The mother thorn of the boss-hunter battle. It stands at one of the director's boss positions and
/// fights in a fixed cycle: fans of five thorns on its own timer, and three skill steps 10 s apart (two
/// fans, tying up the main hero, ten eggs that hatch into thorns). After the third step it vanishes,
/// comes back 4 s later at another position and uses the next bonus skill of its record: a volley, a
/// fireball barrage, a shield, an army-wide skill or a channel whose success brings a reward and whose
/// failure stuns it for 5 s. Then the cycle begins again. Main thread only.
class BossMotherThornHunter : public engine::ComponentOf<BossMotherThornHunter, EnemyBossHunter> {
 public:
  std::string thornBossSpawnEffect;
  /// Animations: the two fans; the tie-up, the barrage, the laser and the army heal; the eggs, the
  /// shield, the army shield, the summons and the channel.
  std::string skill1;
  std::string skill2;
  std::string skill3;
  /// Index in `bossPos` of the position held now; −1 before the first.
  int curPos = -1;
  engine::ObjectRef<engine::GameObject> thornBulletPos;
  engine::ObjectRef<engine::GameObject> skill1BulletPosLeft;
  engine::ObjectRef<engine::GameObject> skill1BulletPosRight;
  std::string thornBulletPrefab;
  std::string thornEnemyPrefab;
  /// The egg, kept hidden: its copies fly out from where it stands; its first child is the hatching.
  engine::ObjectRef<engine::GameObject> thornEgg;
  engine::RoutineHandle _attackNormal;
  engine::RoutineHandle _useSkillEnumerator;
  /// The volleys repeat while this is above 0; every start of the skill cycle sets it to 5.
  float counterTimeSkill = 10.0f;
  /// The next skill step, 1 to 3 (4 after the third).
  int curskill = 1;
  engine::ObjectRef<engine::SpawnPool> _spawnPoolBullet;

  /// Seconds between the start of a cycle step and its skill.
  static constexpr float kSkillWait = 10.0f;
  static constexpr float kVolleyTime = 5.0f;
  static constexpr float kVanishDelay = 1.0f;
  static constexpr float kInvisibleSeconds = 4.0f;
  /// The volley and barrage bonuses wait this long first; the laser holds the boss this long.
  static constexpr float kBonusLead = 5.0f;
  static constexpr float kLaserHold = 4.0f;
  /// A failed channel stuns the boss this long; the channel opens this long after it is chosen.
  static constexpr float kChannelFailStun = 5.0f;
  static constexpr int kHatchEnemyId = 2;
  static constexpr const char* kShowAfterInvisible = "ShowBossAfterInvisible";

  /// Takes the positions and a first one, with the appearance effect.
  void SetBossPos(const std::vector<engine::Vector2>& positions) override;
  /// Stands (speed 0), then the hunter set-up, the volleys and the skill cycle.
  void SetEnemy(std::shared_ptr<data::EnemyModel> model) override;
  using Enemy::SetEnemy;
  /// Stops the skill cycle, then dies as every enemy does.
  void EnemyDie(engine::Vector2 direction) override;
  /// A stun stops the volleys and the cycle; its end begins them again.
  void EnemyHadStun() override;

  engine::Routine BossUsedSkillBulfShieldAll(std::shared_ptr<data::SkillModel> skill,
                                             float delayTime) override;
  engine::Routine BossUsedSkillBulfHPAll(std::shared_ptr<data::SkillModel> skill, float delayTime) override;
  engine::Routine BossUsedSkillSumonEnemy(std::shared_ptr<data::SkillModel> skill, float delayTime) override;
  engine::Routine BossUsedSkillSumonMiniBoss(std::shared_ptr<data::SkillModel> skill,
                                             float delayTime) override;
  engine::Routine BossChannelsSkill(std::shared_ptr<data::SkillModel> skill) override;
  void OnChannelsSucces() override;
  void OnChannelsFail() override;

  engine::Routine AttachNormal();
  engine::Routine BossUsedSkill();
  engine::Routine BossUsedSkill1();
  engine::Routine BossUsedSkill3();
  /// Comes back from a vanish at another position and uses the next bonus skill.
  void ShowBossAfterInvisible();
  void UsedSkillBonus();
  engine::Routine UsedSkillBonus1(std::shared_ptr<data::SkillModel> skill);
  engine::Routine UsedSkillBonus2(std::shared_ptr<data::SkillModel> skill);
  engine::Routine UsedSkillShield(std::shared_ptr<data::SkillModel> skill);
  engine::Routine UsedSkillLaser(std::shared_ptr<data::SkillModel> skill);
  /// Back to fighting: idle, new volleys and a new cycle from its first step.
  void BeComeNormal() override;

  static void CheckTemplate(const KindTemplateCheck& check, const BossMotherThornHunterTemplate& section);
  static void BuildTemplate(BossMotherThornHunter& kind, const KindTemplateBuild& build,
                            const BossMotherThornHunterTemplate& section);

 private:
  void TakeNewPosition();
  void RestartAttachNormal();
  void RestartBossUsedSkill();
  void StopFighting();
  /// Idle, new volleys, `enemyStatus` Attack, a new cycle from step 1.
  void ResumeAfterBonus();
  void Fire(engine::GameObject* muzzle, engine::Vector3 dir);
};

}  // namespace game::enemies
