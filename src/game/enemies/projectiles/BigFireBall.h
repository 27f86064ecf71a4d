#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {
class Collider2D;
}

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

  void Start() override;
  void Update() override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;

  /// Aims the ball along `dir` and re-arms it.
  virtual void SetDirection(engine::Vector3 dir);
  /// One hero hit on the ball.
  virtual void AttachByHero(const heroes::HeroDataModel* heroDataModel, engine::Vector2 direction, bool isSkill,
                            bool ignoreFallback);
};

}  // namespace game::enemies
