#include "engine/core/Random.h"

#include <random>

namespace engine {
namespace {

std::mt19937& Generator() {
  static std::mt19937 generator(5489u);
  return generator;
}

// 2^24 steps: every float of the grid is exact, and both 0 and 1 can come out.
constexpr uint32_t kFloatSteps = 1u << 24;

}  // namespace

void Random::InitState(uint32_t seed) { Generator().seed(seed); }

float Random::value() {
  std::uniform_int_distribution<uint32_t> steps(0, kFloatSteps);
  return static_cast<float>(steps(Generator())) / static_cast<float>(kFloatSteps);
}

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  std::uniform_int_distribution<int> draw(minInclusive, maxExclusive - 1);
  return draw(Generator());
}

float Random::Range(float minInclusive, float maxInclusive) {
  return minInclusive + (maxInclusive - minInclusive) * value();
}

}  // namespace engine
