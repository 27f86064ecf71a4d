#pragma once

#include "engine/core/ObjectRef.h"
#include "game/enemies/projectiles/ThornBullet.h"

namespace engine {
class GameObject;
}

namespace game::enemies {

/// A stone of the stone golem: a thorn projectile that can stay where it hit showing its hit effect
/// for a while before it goes back to the pool.
class GolemStone : public engine::ComponentOf<GolemStone, ThornBullet> {
 public:
  bool _useHitEffect = false;
  /// Shown while the stone flies.
  engine::ObjectRef<engine::GameObject> _projectileEffect;
  /// Shown after the hit.
  engine::ObjectRef<engine::GameObject> _hitEffect;
  float _hitDuration = 0.0f;

  /// The castle takes the stone's hit; the castle or the field's edge ends the flight, with the hit
  /// effect when the stone has one.
  void OnTriggerEnter2D(engine::Collider2D* other) override;
  /// Aims the stone; a return still pending from its previous hit is called off, so it can't end
  /// this flight.
  void SetDirection(engine::Vector3 dir) override;

  /// Hides the flight effect, shows the hit effect and goes back after `_hitDuration`.
  void HitTarget();
  /// Back to the pool, parked out of sight.
  void Despawn();
};

}  // namespace game::enemies
