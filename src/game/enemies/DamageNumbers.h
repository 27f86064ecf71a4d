#pragma once

#include <cmath>
#include <limits>

namespace game::enemies {

/// A damage figure in whole points toward zero, saturating instead of overflowing on huge values;
/// not-a-number gives 0.
template <class Int>
Int TruncateDamage(float value) {
  if (std::isnan(value)) return 0;
  const float t = std::trunc(value);
  if (t >= static_cast<float>(std::numeric_limits<Int>::max())) return std::numeric_limits<Int>::max();
  if (t <= static_cast<float>(std::numeric_limits<Int>::min())) return std::numeric_limits<Int>::min();
  return static_cast<Int>(t);
}

}  // namespace game::enemies
