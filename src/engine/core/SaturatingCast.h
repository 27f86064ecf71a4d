#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace engine {

/// `value` truncated toward zero into 64 bits, held at the ends of the range instead of converting
/// out of range (undefined behaviour); NaN gives 0. Round first for another rounding.
inline int64_t SaturatingInt64(double value) {
  if (std::isnan(value)) return 0;
  // 2^63: the first whole number past the range; -2^63 itself is the lowest in it.
  constexpr double kLimit = 9223372036854775808.0;
  if (value >= kLimit) return std::numeric_limits<int64_t>::max();
  if (value <= -kLimit) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(value);
}

}  // namespace engine
