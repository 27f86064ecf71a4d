#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Vector3.h"
#include "game/heroes/HeroDataModel.h"
#include "game/heroes/skills/BulletPlayerNormal.h"

namespace engine {
class CircleCollider2D;
class Collider2D;
class GameObject;
class Rigidbody2D;
}  // namespace engine

namespace game::heroes {

/// The Ent's thrown rock: flies straight and pushes the enemy it strikes along its flight.
class EntRockByDirection : public engine::ComponentOf<EntRockByDirection, BulletPlayerNormal> {
 public:
  /// The bullet's first activation.
  void Start() override;
  /// Moves on; a position that is no longer a number removes the rock outright.
  void Update() override;
  /// The field's edge sends it back to the pool; an enemy is struck (every one that touches it).
  void OnTriggerEnter2D(engine::Collider2D* other) override;

  /// Arms the rock with the firer's bundle (shared) and aims it as `SetDirection` does.
  void Fire(engine::Vector3 dir, HeroDataModel* heroData);
  /// Back to the pool with its looks reset, out of the way at (−20, −20, −20).
  void Despawn();

  engine::ObjectRef<engine::Rigidbody2D> _rigid;
  engine::ObjectRef<engine::CircleCollider2D> _collider;
  engine::ObjectRef<engine::GameObject> _image;
};

/// The fire support's fireball: its hit circle widens when it strikes, so enemies walking into it
/// during the hit look are struck too.
class FireMageBallByDirection : public engine::ComponentOf<FireMageBallByDirection, BulletPlayerNormal> {
 public:
  /// The bullet's first activation.
  void Start() override;
  /// Flies on until it has struck.
  void Update() override;
  /// The field's edge sends it back to the pool; an enemy is struck and the hit circle widens.
  void OnTriggerEnter2D(engine::Collider2D* other) override;

  /// Arms the ball with the firer's bundle (shared), its flight circle, and aims it.
  void Fire(engine::Vector3 dir, HeroDataModel* heroData);
  /// Back to the pool, picture scale and body reset.
  void Despawn();

  engine::ObjectRef<engine::Rigidbody2D> _rigid;
  engine::ObjectRef<engine::CircleCollider2D> _collider;
  engine::ObjectRef<engine::GameObject> _image;
  float _defaultColliderSize = 0.15f;
  float _activeColliderSize = 0.3f;
};

/// The ice mage's bolt: damages the enemy it strikes, and gives every enemy within a radius of the
/// impact a chance at the bolt's slow (1 s), stun and knock-back.
class IceMageBullet : public engine::ComponentOf<IceMageBullet, BulletPlayerNormal> {
 public:
  /// Seconds of the slow every strike gives.
  static constexpr float kSlowSeconds = 1.0f;

  /// The bullet's first activation.
  void Start() override;
  /// Flies on until it has struck.
  void Update() override;
  /// The field's edge sends it back to the pool; an enemy is struck, and every enemy about the impact
  /// chilled, with a copy of the carried bundle whose slow lasts `kSlowSeconds` (the firer's bundle
  /// keeps its own).
  void OnTriggerEnter2D(engine::Collider2D* other) override;
  /// Back to the pool, body released.
  void Despawn();

  engine::ObjectRef<engine::Rigidbody2D> _rigid;
  /// Radius of the splash about the impact.
  float _defaultColliderSize = 1.0f;
};

}  // namespace game::heroes
