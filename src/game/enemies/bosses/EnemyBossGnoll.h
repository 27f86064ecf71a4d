#pragma once

#include <memory>
#include <string>
#include <tuple>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyTemplateParts.h"
#include "game/services/JsonMapping.h"

namespace game::enemies {

class KindTemplateCheck;
struct KindTemplateBuild;

/// The "gnollBoss" section of a EnemyBossGnoll template: the power animation, its sound (a sound
/// name, "" for none) and whether the boss carries the `BossAnubis` component.
struct EnemyBossGnollTemplate {
  std::string showPower = "showPower";
  std::string powerSound;
  bool bossAnubis = false;

  static constexpr auto JsonFields() {
    using S = EnemyBossGnollTemplate;
    return std::tuple{services::Field("showPower", &S::showPower),
                      services::Field("powerSound", &S::powerSound),
                      services::Field("bossAnubis", &S::bossAnubis)};
  }
};

/// A walking boss that stops once to show its power: 11 to 16 s after it is set up, as soon as it
/// walks unstunned, it stands, plays its power animation with its sound, idles a second and walks on.
/// Everything else is the base enemy's.
class EnemyBossGnoll : public engine::ComponentOf<EnemyBossGnoll, Enemy> {
 public:
  /// The power animation.
  std::string showPower;
  /// Its sound name ("" for none).
  std::string powerSound;
  /// The running power routine.
  engine::RoutineHandle ShowPowerIEnum;

  /// The wait before the show: 10 s and a whole number of seconds from 1 to 6.
  static constexpr float kPowerBaseWait = 10.0f;
  static constexpr int kPowerExtraMin = 1;
  static constexpr int kPowerExtraMax = 6;
  /// The boss idles this long after its power animation.
  static constexpr float kIdleAfterPower = 1.0f;

  /// The base set-up, then a fresh wait for the show.
  void SetEnemy(std::shared_ptr<data::EnemyModel> model) override;
  using Enemy::SetEnemy;

  /// The show of strength, once per set-up.
  engine::Routine ShowBossPower();

  /// Checks the template section; failures name the field.
  static void CheckTemplate(const KindTemplateCheck& check, const EnemyBossGnollTemplate& section);
  /// Builds what the section asks for on the enemy object.
  static void BuildTemplate(EnemyBossGnoll& kind, const KindTemplateBuild& build,
                            const EnemyBossGnollTemplate& section);

 private:
};

/// Carried by the Anubis boss; it does nothing of its own.
class BossAnubis : public engine::ComponentOf<BossAnubis> {
 public:
  void Start() override {}
  void Update() override {}
};

}  // namespace game::enemies
