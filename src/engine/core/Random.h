#pragma once

#include <cstdint>

namespace engine {

/// The one engine-wide generator behind every random draw of the game; tests seed it so a battle
/// replays the same way.
class Random {
 public:
  /// Restarts the generator from `seed`.
  static void InitState(uint32_t seed);
  /// Uniform float on [0, 1], both ends possible.
  static float value();
  /// Integer in [minInclusive, maxExclusive); returns minInclusive when maxExclusive <= minInclusive.
  static int Range(int minInclusive, int maxExclusive);
  /// Float on [minInclusive, maxInclusive], both ends possible.
  static float Range(float minInclusive, float maxInclusive);
};

}  // namespace engine
