#pragma once

#include <memory>
#include <string>

#include "engine/core/ObjectRef.h"
#include "game/enemies/Enemy.h"

namespace engine {
class SpawnPool;
}

namespace game::enemies {

/// A ranged enemy: walks until its height is within its record's attack range above the castle,
/// then stops for good and shoots thorn projectiles straight down at its attack rate.
class EnemyThorn : public engine::ComponentOf<EnemyThorn, Enemy> {
 public:
  /// Carried; the range comes from the record.
  float rangeAtk = 3.0f;
  /// Muzzle point where projectiles appear.
  engine::ObjectRef<engine::GameObject> thornBulletPos;
  /// The projectile it fires (a template with a `ThornBullet`).
  std::string thornBulletPrefab;
  /// The pool "Bullet", taken at set-up.
  engine::ObjectRef<engine::SpawnPool> _spawnPoolBullet;
  /// Carried, not used.
  bool isMove = true;
  /// The castle's object, taken from the battle controller at set-up.
  engine::ObjectRef<engine::GameObject> _castle;

  /// The sound of a shot.
  static constexpr const char* kAttackSound = "Thorn attack";
  /// The shot leaves after the attack animation's length divided by this.
  static constexpr float kShotFraction = 1.1f;

  /// Stops and starts shooting once its height is within range above the castle.
  void Update() override;
  /// The base set-up, then walking, with the castle and the pool "Bullet" at hand.
  void SetEnemy(std::shared_ptr<data::EnemyModel> model) override;
  using Enemy::SetEnemy;

  /// The shooting loop.
  engine::Routine AttackCastle();

 private:
  /// One projectile from the muzzle, straight down, with the record's damage.
  void Fire();
};

}  // namespace game::enemies
