#pragma once

#include <tuple>

#include "engine/core/Routine.h"
#include "engine/core/Vector2.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyTemplateParts.h"
#include "game/services/JsonMapping.h"

namespace engine {
class Collider2D;
}

namespace game::enemies {

class KindTemplateCheck;
struct KindTemplateBuild;

/// The "harpy" section of a EnemyHarpy template.
struct EnemyHarpyTemplate {
  /// Planar distance to the castle at which the harpy stops and starts swooping.
  float _distanceToAttack = 6.0f;

  static constexpr auto JsonFields() {
    return std::tuple{services::Field("_distanceToAttack", &EnemyHarpyTemplate::_distanceToAttack)};
  }
};

/// A flying enemy: it flies toward the castle until it is `_distanceToAttack` away, then stops and
/// swoops on it in a loop of its own: down to just above the castle, one strike, back up to where it
/// hovered, 2 s of hovering, and down again. The loop keeps its schedule whatever befalls the harpy
/// (a stun included) and ends only with its death. Touching the castle does nothing to it.
class EnemyHarpy : public engine::ComponentOf<EnemyHarpy, Enemy> {
 public:
  /// Planar distance to the castle at which the harpy stops and starts swooping.
  float _distanceToAttack = 6.0f;
  /// True once the swoop loop has started; cleared by the pool reset.
  bool _reachToAttack = false;
  /// Where the harpy hovered when the current swoop began.
  engine::Vector2 _oldPosition;

  /// The dive to just above the castle and the climb back take this long each.
  static constexpr float kDiveSeconds = 0.5f;
  /// The strike lands this long before the attack animation ends.
  static constexpr float kStrikeBeforeEnd = 0.3f;
  /// The pause after the strike before the climb.
  static constexpr float kAfterStrikeSeconds = 0.5f;
  /// Seconds of hovering between two swoops.
  static constexpr float kHoverSeconds = 2.0f;
  /// The dive ends this high above the castle.
  static constexpr float kAboveCastle = 1.0f;
  /// The wings beat this much faster during the dive.
  static constexpr float kDiveWingRate = 2.0f;

  /// Checks the template section; failures name the field.
  static void CheckTemplate(const KindTemplateCheck& check, const EnemyHarpyTemplate& section);
  /// Builds what the section asks for on the enemy object.
  static void BuildTemplate(EnemyHarpy& kind, const KindTemplateBuild& build,
                            const EnemyHarpyTemplate& section);

  /// Starts swooping once within reach of the castle.
  void Update() override;
  /// The castle's contact does nothing; a buff area's adds its armour without showing the icon.
  void OnTriggerEnter2D(engine::Collider2D* other) override;
  /// Ends the swoop loop, then the base death.
  void EnemyDie(engine::Vector2 direction) override;
  /// Re-arms the swoop loop, then the base reset.
  void ResetFromPool() override;

  /// Stops flying and starts the swoop loop.
  void PrepareForAttack();
  /// One swoop: down to the castle, a strike, back up; then the hover.
  engine::Routine DoAttack();
  /// The hover between two swoops; then the next swoop.
  engine::Routine DoIdle();

 private:
};

}  // namespace game::enemies
