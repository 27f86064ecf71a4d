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
  engine::ObjectRef<engine::SpawnPool> _spawnPoolBullet;
  /// Carried, not used.
  bool isMove = true;
  engine::ObjectRef<engine::GameObject> _castle;

  /// The sound of a shot.
  static constexpr const char* kAttackSound = "Thorn attack";
  /// The share of the attack animation after which the thorn leaves it.
  static constexpr float kShotFraction = 1.1f;

  void Update() override;
  void SetEnemy(std::shared_ptr<data::EnemyModel> model) override;
  using Enemy::SetEnemy;

  /// The shooting loop.
  engine::Routine AttackCastle();
};

}  // namespace game::enemies
