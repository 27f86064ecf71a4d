#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyTemplateParts.h"
#include "game/services/JsonMapping.h"

namespace engine {
class GameObject;
class ParticleSystem;
}  // namespace engine

namespace game::enemies {

class KindTemplateCheck;
struct KindTemplateBuild;

/// The "devilFrog" section of a EnemyDevilFrog template.
struct EnemyDevilFrogTemplate {
  /// The projectile it spits (a projectile of the file).
  std::string _bulletPrefab;
  /// Hops between two shots while still far away.
  int32_t _stepToAttack = 2;
  /// Distance to the castle at which it stops hopping and only shoots.
  float _distanceToStopMove = 6.0f;

  static constexpr auto JsonFields() {
    using S = EnemyDevilFrogTemplate;
    return std::tuple{services::Field("_bulletPrefab", &S::_bulletPrefab),
                      services::Field("_stepToAttack", &S::_stepToAttack),
                      services::Field("_distanceToStopMove", &S::_distanceToStopMove)};
  }
};

/// An enemy that does not walk: it hops toward the castle in tweened jumps and, after every
/// `_stepToAttack` hops, spits a thorn projectile straight down at it; once within
/// `_distanceToStopMove` of the castle's height it stops hopping and only spits. Its walk component
/// (path kind `FrogMove`) moves nothing; it only tells the hops whether they may go (a stun, the
/// battle's pause and the castle's contact hold them).
class EnemyDevilFrog : public engine::ComponentOf<EnemyDevilFrog, Enemy> {
 public:
  /// Dust shown at take-off.
  engine::ObjectRef<engine::ParticleSystem> footBegin;
  /// Dust shown on landing.
  engine::ObjectRef<engine::ParticleSystem> footEnd;
  /// The castle, stored when the movement starts.
  engine::ObjectRef<engine::GameObject> _castleObj;
  /// The projectile it fires (a template with a `ThornBullet`).
  std::string _bulletPrefab;
  /// Hops between two shots while still far away.
  int _stepToAttack = 2;
  /// Distance to the castle at which it stops hopping and only shoots.
  float _distanceToStopMove = 6.0f;
  /// Hops since the last shot.
  int _stepCount = 0;
  /// The running hop routine.
  engine::RoutineHandle frogMoveEnumerator;
  /// A shot is in progress.
  bool _isAttacking = false;
  /// Carried, not used.
  bool _isInRange = false;

  /// The take-off dust shows this long after a hop begins, when the frog leaves the ground.
  static constexpr float kTakeOffSeconds = 0.3f;
  /// The flight of a hop is this much shorter than the move animation.
  static constexpr float kFlightShorterBy = 0.4f;
  /// After a hop's move animation the frog rests this long, less the take-off delay already spent.
  static constexpr float kAfterHopSeconds = 1.0f;
  /// The move animation's length × the record's speed over this is the length of a hop.
  static constexpr float kHopDivisor = 5.0f;
  /// A hop never lands closer than this above the castle; one that would is raised by as much.
  static constexpr float kLandingClearance = 1.5f;
  /// The queued end of the hop pose waits this long after landing.
  static constexpr float kLandPoseDelay = 0.2f;
  /// The pause between two hops.
  static constexpr float kBetweenHopsSeconds = 0.5f;
  /// A held frog looks again this often.
  static constexpr float kHeldPollSeconds = 1.0f;
  /// The spit leaves this long into the attack animation.
  static constexpr float kSpitSeconds = 0.6f;
  /// The rest after the attack animation before the next shot may start.
  static constexpr float kAfterShotSeconds = 1.0f;

  /// Checks the template section; failures name the field.
  static void CheckTemplate(const KindTemplateCheck& check, const EnemyDevilFrogTemplate& section);
  /// Builds what the section asks for on the enemy object: the fields and the two dust effects.
  static void BuildTemplate(EnemyDevilFrog& kind, const KindTemplateBuild& build,
                            const EnemyDevilFrogTemplate& section);

  /// (Re)starts the frog: hopping when far from the castle, else one shot.
  void EnemyMove() override;
  /// Stops the hop routine and ends the shot in progress (in place of the base's step).
  void OnDisable() override;

  /// The hop routine: hop, hop, shoot... far away; shoot, shoot... near.
  engine::Routine FrogMove();
  /// One shot, when the frog is on screen and not hidden.
  engine::Routine DoAttack();

 private:
  /// One hop toward the castle: the take-off dust, the jump tween and its landing.
  void Hop(float castleY);
  /// True when the frog may spend a shot: on screen and not hidden.
  bool CanShoot() const;
  /// True when the walk component lets the frog hop.
  bool MayHop() const;
  /// One projectile from the frog, straight down, with the record's damage.
  void Spit();
};

}  // namespace game::enemies
