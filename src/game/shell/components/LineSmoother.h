#pragma once

#include <vector>

#include "engine/core/Vector3.h"

namespace game::shell {

/// Turns a chain of points into a smooth polyline for drawing.
class LineSmoother {
 public:
  /// The chain through `inputPoints` with curve points added between neighbours about every
  /// `segmentSize` world units: each input point unchanged, then, when the next one is at least two
  /// segments away, k - 1 points along the curve, k being the distance in whole segments. Throws
  /// `std::invalid_argument` when `segmentSize` is not positive.
  static std::vector<engine::Vector3> SmoothLine(const std::vector<engine::Vector3>& inputPoints,
                                                 float segmentSize);
};

}  // namespace game::shell
