#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "game/heroes/HeroDataModel.h"

namespace engine {
class Collider2D;
class GameObject;
class TrailRenderer;
class Transform;
}  // namespace engine

namespace game::heroes {

/// The straight-flying projectile of every hero: the main hero's shots and some of its skills, and
/// the allies' shots. A pooled object from the pool "Bullet": the shooter places it at the muzzle,
/// aims it and hands it its battle stat bundle; it flies, gives the bundle to the first enemy (or boss
/// fireball) it touches, shows a blood effect and goes back to the pool. It carries no damage of its
/// own: the enemy's damage intake reads the bundle. Ally projectiles derive from it.
///
/// Calling order of a shooter: spawn from "Bullet" at the muzzle, optionally `ResetFromPool`,
/// `SetDirection` (or `SetDirectionWithSpeed`), `SetHeroDataModel`.
class BulletPlayerNormal : public engine::ComponentOf<BulletPlayerNormal> {
 public:
  /// The pool bullets come from and go back to.
  static constexpr const char* kPoolName = "Bullet";
  /// The physics layer of the heroes' and allies' shots. Nothing of a shot reacts to another shot, so
  /// the battle has the layer ignore itself: the shots in flight are then no pairs of one another.
  static constexpr int kShotLayer = 9;
  static constexpr const char* kShotLayerName = "HeroShot";
  /// The pool of the hit-blood effect.
  static constexpr const char* kEffectPool = "VFXPool";
  /// Seconds a hit-blood effect shows.
  static constexpr float kBloodSeconds = 2.0f;
  /// Seconds a piercing skill bullet lives on after touching the field's edge.
  static constexpr float kSkillEdgeSeconds = 4.0f;

  /// Takes the children "Projectile" and "Hit" for the looks left unset.
  void Awake() override;
  /// The first activation: the flying look, and the cached transform.
  void Start() override;
  /// Flies along `direction` × `speed`; still once it has hit.
  void Update() override;
  /// The field's edge, an enemy or a boss fireball.
  void OnTriggerEnter2D(engine::Collider2D* other) override;

  /// Aims along `dir` (target minus muzzle): the flight keeps its length `velocity` in the plane and
  /// the bullet turns to face it. A direction of zero length in the plane cannot be flown: the bullet
  /// goes back to its pool instead.
  virtual void SetDirection(engine::Vector3 dir);
  /// Sets `speed`, then `SetDirection`.
  virtual void SetDirectionWithSpeed(engine::Vector3 dir, float newSpeed);
  /// Re-arms the bullet with the shooter's bundle (shared, not copied).
  void SetHeroDataModel(HeroDataModel* heroData);
  /// The flying look on, the hit look off.
  void ResetFromPool();
  /// Switches to the hit look and goes back after `_hitDuration`.
  void HitTarget();
  /// Waits `delayTime`, then goes back to the pool.
  engine::Routine DespawnEnumerator(float delayTime);
  /// Goes back to the pool "Bullet" (after a hit, or out of the field with its looks and scale reset).
  void Despawn();

  float speed = 0.5f;
  engine::Vector3 direction;
  float velocity = 25.0f;
  engine::Transform* _transform = nullptr;
  bool isHit = false;
  /// The shooter's bundle; a bullet never armed carries an empty one of its own.
  HeroDataModel* _heroDataModel = nullptr;
  engine::ObjectRef<engine::TrailRenderer> _trail;
  engine::Vector3 _defaultScale{1.0f, 1.0f, 1.0f};
  bool _isSkill = false;
  bool _ignoreDespawnOnEnemy = false;
  bool _useHitEffect = false;
  engine::ObjectRef<engine::GameObject> _projectileEffect;
  engine::ObjectRef<engine::GameObject> _hitEffect;
  float _hitDuration = 0.0f;

 protected:
  /// The bundle hits carry: the shooter's, or the empty one of a bullet never armed.
  const HeroDataModel* Bundle() const { return _heroDataModel != nullptr ? _heroDataModel : &_emptyBundle; }
  /// The hit-blood effect at the bullet, back to its pool after `kBloodSeconds`.
  void SpawnHitBlood();

 private:
  HeroDataModel _emptyBundle;
};

/// An empty bullet component with no behaviour.
class BulletController : public engine::ComponentOf<BulletController> {};

}  // namespace game::heroes
