#pragma once

#include <string>
#include <tuple>

#include "engine/core/Routine.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyTemplateParts.h"
#include "game/services/JsonMapping.h"

namespace game::enemies {

class KindTemplateCheck;
struct KindTemplateBuild;

/// A sand warrior: its first death is not the end. It falls as any enemy does, lies 2 s, rises in
/// 0.5 s and walks on with a third of its record's hit points; nothing hears of that first death.
/// The second death is final and raises `OnEnemyDieing` like every other enemy's.
class EnemySandWarrior : public engine::ComponentOf<EnemySandWarrior, Enemy> {
 public:
  /// Seconds the fallen warrior lies before it rises, and the rising.
  static constexpr float kLieSeconds = 2.0f;
  static constexpr float kRiseSeconds = 0.5f;
  /// The risen warrior's hit points are the record's divided by this.
  static constexpr float kRevivedShare = 3.0f;

  /// The warrior has already revived in this life.
  bool _isRevived = false;

  /// The first death starts the revival; the second is final.
  void EnemyDie(engine::Vector2 direction) override;
  /// The revival: lies, rises, stands again.
  engine::Routine Revive();
  /// Puts the fallen warrior back on its feet with a third of its hit points, walking.
  void ResetFromDead();
};

/// The "giantSpider" section of a EnemyGiantSpider template.
struct EnemyGiantSpiderTemplate {
  /// Child spiders spawned at death.
  float _noOfChilds = 3.0f;
  /// Each child's hit points, percent of the giant spider's record's.
  float _childHPPercent = 10.0f;
  /// The child spiders' template: an enemy template of the same file.
  std::string _childSpider = "EnemyChildSpider";

  static constexpr auto JsonFields() {
    using S = EnemyGiantSpiderTemplate;
    return std::tuple{services::Field("_noOfChilds", &S::_noOfChilds),
                      services::Field("_childHPPercent", &S::_childHPPercent),
                      services::Field("_childSpider", &S::_childSpider)};
  }
};

/// A giant spider: at its death it bursts into child spiders, one unit apart in a row centred on it,
/// which the running stage driver takes on with hit points of their own. Without a driver no child
/// comes out.
class EnemyGiantSpider : public engine::ComponentOf<EnemyGiantSpider, Enemy> {
 public:
  /// Number of child spiders spawned at death (every i from 0 while i is below it).
  float _noOfChilds = 3.0f;
  /// Each child's hit points, percent of the giant spider's record's.
  float _childHPPercent = 10.0f;
  /// Template of the child spiders, taken from the pool "Enemy".
  std::string _childSpider;

  /// The death, then the children, then the death event.
  void EnemyDie(engine::Vector2 direction) override;

  /// Checks the template section; failures name the field.
  static void CheckTemplate(const KindTemplateCheck& check, const EnemyGiantSpiderTemplate& section);
  /// Sets the children's number, hit points and template.
  static void BuildTemplate(EnemyGiantSpider& kind, const KindTemplateBuild& build,
                            const EnemyGiantSpiderTemplate& section);

 private:
  /// Spawns and hands over the children; false when a child template turned out not to be an enemy.
  bool SpawnChildren();
};

}  // namespace game::enemies
