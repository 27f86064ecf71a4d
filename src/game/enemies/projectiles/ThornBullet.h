#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"

namespace engine {
class Collider2D;
class Transform;
}  // namespace engine

namespace game::enemies {

/// The common enemy projectile, pooled in "Bullet": flies straight at `speed` × `velocity` units a
/// second and, on the castle, hands it its damage, an optional stun of every hero and an optional
/// damage over time, then goes back to the pool; the field's edge takes it back too. Anything else
/// it touches it flies through. A shooter spawns it, aims it with `SetDirection`, then writes
/// `damage` (and the rest as it wishes).
class ThornBullet : public engine::ComponentOf<ThornBullet> {
 public:
  /// Speed factor.
  float speed = 5.0f;
  float damage = 5.0f;
  /// Seconds every hero is stunned; 0 for none.
  float stun = 0.0f;
  /// Hit points a second, for `dpsTime` seconds; 0 for none.
  float dpsDamage = 0.0f;
  float dpsTime = 0.0f;
  /// Flight direction; its planar length is `velocity` once aimed.
  engine::Vector3 direction{0.0f, -1.0f, 0.0f};
  float velocity = 25.0f;
  /// True once it has hit or left the field: the flight stops.
  bool isHit = false;
  /// Optional explosion shown where it hits the castle (a template name).
  std::string exploreObj;

  /// Remembers the template's stun and damage over time, which every new aim starts from.
  void Awake() override;
  /// Caches the own transform.
  void Start() override;
  /// The flight.
  void Update() override;
  /// The contact step.
  void OnTriggerEnter2D(engine::Collider2D* other) override;

  /// Aims the projectile along `dir` and re-arms it with the template's stun and damage over time,
  /// so a shooter that writes only `damage` fires nothing of a previous shooter's; an aim without a
  /// planar length sends it back to the pool on its first frame of flight.
  virtual void SetDirection(engine::Vector3 dir);

 protected:
  /// Back to the pool "Bullet".
  void ReturnToPool();

  /// The own transform, cached by the start step and by the aim.
  engine::Transform* _transform = nullptr;

 private:
  /// The template's values, as they were when the projectile was made.
  float _templateStun = 0.0f;
  float _templateDpsDamage = 0.0f;
  float _templateDpsTime = 0.0f;
  /// Set by an aim that gave no direction: the next frame of flight ends it.
  bool _aimless = false;
};

}  // namespace game::enemies
