#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {
class Collider2D;
class Transform;
}  // namespace engine

namespace game::heroes {
class HeroDataModel;
}

namespace game::enemies {

/// A boss's slow fire ball with hit points (tag "BossSkillBullet"): it hits the castle like a thorn
/// projectile, but hero bullets can shoot it down, and then it explodes among the enemies near it.
class BigFireBall : public engine::ComponentOf<BigFireBall> {
 public:
  /// Radius of the explosion among the enemies.
  static constexpr float kExplosionRadius = 3.0f;
  /// Stun the explosion carries.
  static constexpr float kExplosionStun = 2.0f;

  /// Explosion effect (a template name).
  std::string explorePrefabs;
  float speed = 5.0f;
  float damage = 5.0f;
  /// Carried; nothing reads it.
  float stun = 0.0f;
  float blood = 0.0f;
  engine::Vector3 direction{0.0f, -1.0f, 0.0f};
  float velocity = 25.0f;
  bool isHit = false;

  /// Caches the own transform.
  void Start() override;
  /// The flight.
  void Update() override;
  /// The castle takes the ball's damage (and no stun); the field's edge takes the ball back.
  void OnTriggerEnter2D(engine::Collider2D* other) override;

  /// Aims the ball along `dir` and re-arms it; an aim without a planar length sends it back to the
  /// pool on its first frame of flight.
  virtual void SetDirection(engine::Vector3 dir);
  /// One hero hit on the ball: the bundle's damage, critical on its `CritRate`; the last one explodes
  /// the ball among the enemies around it. `direction`, `isSkill` and `ignoreFallback` change nothing.
  virtual void AttachByHero(const heroes::HeroDataModel* heroDataModel, engine::Vector2 direction,
                            bool isSkill, bool ignoreFallback);

 protected:
  /// The own transform, cached by the start step and by the aim.
  engine::Transform* _transform = nullptr;

 private:
  /// Back to the pool "Bullet".
  void ReturnToPool();
  /// The explosion of a ball shot down: `dmg` and a stun to every enemy within reach.
  void Explode(float dmg);

  /// Set by an aim that gave no direction: the next frame of flight ends it.
  bool _aimless = false;
};

}  // namespace game::enemies
