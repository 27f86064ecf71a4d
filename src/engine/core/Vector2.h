#pragma once

#include <cmath>

namespace engine {

/// A 2D vector in world units (positions, directions, scales).
struct Vector2 {
  float x = 0.0f;
  float y = 0.0f;

  constexpr Vector2() = default;
  constexpr Vector2(float xValue, float yValue) : x(xValue), y(yValue) {}

  /// (0, 0).
  static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
  /// (1, 1).
  static constexpr Vector2 one() { return {1.0f, 1.0f}; }
  /// (0, 1): toward the top of the screen.
  static constexpr Vector2 up() { return {0.0f, 1.0f}; }
  /// (0, -1): toward the castle at the bottom.
  static constexpr Vector2 down() { return {0.0f, -1.0f}; }
  /// (-1, 0).
  static constexpr Vector2 left() { return {-1.0f, 0.0f}; }
  /// (1, 0).
  static constexpr Vector2 right() { return {1.0f, 0.0f}; }

  /// Length of the vector.
  float magnitude() const { return std::sqrt(x * x + y * y); }
  /// Squared length (no square root).
  constexpr float sqrMagnitude() const { return x * x + y * y; }
  /// The vector scaled to length 1; zero stays zero.
  Vector2 normalized() const {
    const float m = magnitude();
    return m > 1e-5f ? Vector2{x / m, y / m} : zero();
  }

  /// Distance between two points.
  static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
  /// Dot product.
  static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
  /// a + (b - a) * t with t clamped to [0, 1].
  static Vector2 Lerp(Vector2 a, Vector2 b, float t) {
    t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
  }
  /// Moves `current` toward `target` by at most `maxDistanceDelta`, never past it.
  static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
    const Vector2 d = target - current;
    const float dist = d.magnitude();
    if (dist <= maxDistanceDelta || dist == 0.0f) return target;
    return current + d / dist * maxDistanceDelta;
  }

  constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vector2 operator-() const { return {-x, -y}; }
  constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
  constexpr Vector2& operator+=(Vector2 o) {
    x += o.x;
    y += o.y;
    return *this;
  }
  constexpr Vector2& operator-=(Vector2 o) {
    x -= o.x;
    y -= o.y;
    return *this;
  }
  constexpr Vector2& operator*=(float s) {
    x *= s;
    y *= s;
    return *this;
  }
  constexpr Vector2& operator/=(float s) {
    x /= s;
    y /= s;
    return *this;
  }
  constexpr bool operator==(const Vector2&) const = default;
};

/// Scalar times vector.
constexpr Vector2 operator*(float s, Vector2 v) { return {v.x * s, v.y * s}; }

}  // namespace engine
