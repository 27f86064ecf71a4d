#include "game/shell/components/LineSmoother.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace game::shell {
namespace {

// One coordinate of the chain as a curve over the point index: key i holds point i's value at
// parameter i, and the curve is cubic Hermite between keys. Tangents are smoothed: an inner key takes
// the mean of the slopes to its two neighbours, an end key the slope to its one neighbour.
class Curve {
 public:
  Curve(const std::vector<engine::Vector3>& points, float engine::Vector3::*axis) {
    const std::size_t n = points.size();
    values_.reserve(n);
    for (const engine::Vector3& p : points) values_.push_back(p.*axis);
    tangents_.assign(n, 0.0f);
    if (n < 2) return;
    tangents_[0] = values_[1] - values_[0];
    tangents_[n - 1] = values_[n - 1] - values_[n - 2];
    for (std::size_t i = 1; i + 1 < n; ++i) {
      tangents_[i] = ((values_[i] - values_[i - 1]) + (values_[i + 1] - values_[i])) * 0.5f;
    }
  }

  // The value at parameter `key` + `u`, for u in [0, 1] between key and key + 1.
  float Evaluate(std::size_t key, float u) const {
    const float u2 = u * u;
    const float u3 = u2 * u;
    const float h00 = 2.0f * u3 - 3.0f * u2 + 1.0f;
    const float h10 = u3 - 2.0f * u2 + u;
    const float h01 = -2.0f * u3 + 3.0f * u2;
    const float h11 = u3 - u2;
    return h00 * values_[key] + h10 * tangents_[key] + h01 * values_[key + 1] + h11 * tangents_[key + 1];
  }

 private:
  std::vector<float> values_;
  std::vector<float> tangents_;
};

}  // namespace

std::vector<engine::Vector3> LineSmoother::SmoothLine(const std::vector<engine::Vector3>& inputPoints,
                                                      float segmentSize) {
  if (!(segmentSize > 0.0f)) {
    throw std::invalid_argument("LineSmoother::SmoothLine: the segment size must be positive, not " +
                                std::to_string(segmentSize));
  }
  const Curve x(inputPoints, &engine::Vector3::x);
  const Curve y(inputPoints, &engine::Vector3::y);
  const Curve z(inputPoints, &engine::Vector3::z);
  std::vector<engine::Vector3> out;
  out.reserve(inputPoints.size());
  for (std::size_t i = 0; i < inputPoints.size(); ++i) {
    out.push_back(inputPoints[i]);
    if (i + 1 >= inputPoints.size()) break;
    // Whole segments between the two points; a span under two segments gets no curve points.
    const float segments =
        std::floor(engine::Vector3::Distance(inputPoints[i], inputPoints[i + 1]) / segmentSize);
    if (segments < 2.0f) continue;
    for (long long s = 1; static_cast<float>(s) < segments; ++s) {
      const float u = static_cast<float>(s) / segments;
      out.push_back({x.Evaluate(i, u), y.Evaluate(i, u), z.Evaluate(i, u)});
    }
  }
  return out;
}

}  // namespace game::shell
