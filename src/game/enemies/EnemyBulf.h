#pragma once

namespace game::enemies {

/// The global enemy modifiers, in percent, one record for the whole run: a boss raises them for a
/// while, the battle controller clears them when a battle starts.
class EnemyBulf {
 public:
  /// The record, made on first use and kept for the run.
  static EnemyBulf* GetInstance();
  /// Clears the four modifiers.
  void ResetBulf();

  /// Extra walking speed of every enemy.
  float speedBulf = 0;
  /// Extra damage of enemy blows on the castle.
  float damageBulf = 0;
  /// Cleared with the others; nothing reads it.
  float armorBulf = 0;
  /// Weakening of every hero hit.
  float damageDebuf = 0;
};

}  // namespace game::enemies
