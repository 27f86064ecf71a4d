#pragma once

#include <cstdint>

namespace game::enemies {

enum class BuffType : int32_t { Armor = 0, Damage = 1 };
enum class BuffValueType : int32_t { PureValue = 0, Percent = 1 };

/// What a buff area gives the enemies standing in it. Entries of one `EnemyId` stack instead of
/// adding up.
class BuffInfo {
 public:
  int32_t EnemyId = 0;
  BuffType Buff = BuffType::Armor;
  BuffValueType ValueType = BuffValueType::PureValue;
  /// Armour added, or percent of the armour added.
  float BuffValue = 0.0f;
  /// How many areas of this id the enemy stands in.
  int32_t Stack = 1;
};

}  // namespace game::enemies
