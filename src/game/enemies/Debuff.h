#pragma once

namespace game::enemies {

/// A burn or a poison running on an enemy: damage steps every eleventh visit of the enemy's update
/// routine, and for a poison a slow while it runs. A finished entry stays in the enemy's list and is
/// refreshed by the next debuff of its type.
class Debuff {
 public:
  enum class Type { Burn = 0, Poison = 1, Slow = 2, Normal = 100 };

  Type DebuffType = Type::Burn;
  /// Damage steps given at set-up; a poison compares it with `TempTimeCounterTotal` to know its
  /// first visit.
  float Duration = 0.0f;
  /// Hit points taken at each damage step.
  float DamagePerSecond = 0.0f;
  /// Slow while a poison runs, percent.
  float SlowPercent = 0.0f;
  /// Raised by 0.1 a visit; a damage step falls once it has reached 1.
  float TempTimeCounter = 0.0f;
  /// Damage steps left.
  float TempTimeCounterTotal = 0.0f;
  bool Done = false;
  /// True while a poison's slow is on the enemy (so a refresh never adds it twice).
  bool SlowApplied = false;
};

}  // namespace game::enemies
