#pragma once

#include <cmath>

#include "engine/core/Vector2.h"

namespace engine {

/// A 3D point or vector in world units: a 2D position with a depth, for game code that keeps the
/// third coordinate of its points (smoothed line paths, effect positions given as x, y, z). The world
/// itself is 2D; `xy()` is what is drawn.
struct Vector3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  constexpr Vector3() = default;
  constexpr Vector3(float xValue, float yValue, float zValue) : x(xValue), y(yValue), z(zValue) {}
  /// A 2D position at depth `zValue`.
  constexpr explicit Vector3(Vector2 v, float zValue = 0.0f) : x(v.x), y(v.y), z(zValue) {}

  /// (0, 0, 0).
  static constexpr Vector3 zero() { return {0.0f, 0.0f, 0.0f}; }

  /// The x and y coordinates.
  constexpr Vector2 xy() const { return {x, y}; }
  /// Length of the vector.
  float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
  /// Squared length (no square root).
  constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
  /// Distance between two points.
  static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }

  constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
  constexpr bool operator==(const Vector3&) const = default;
};

}  // namespace engine
