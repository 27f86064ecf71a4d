#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

/// An RGBA colour with float channels in [0, 1].
struct Color {
  float r = 1.0f;
  float g = 1.0f;
  float b = 1.0f;
  float a = 1.0f;

  /// The colour from 8-bit channels.
  static Color FromBytes(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255);
  /// Parses "#RGB", "#RRGGBB", "#RRGGBBAA" or a colour name ("red", "white", "yellow", ...).
  static std::optional<Color> Parse(std::string_view text);
  /// The same colour with alpha replaced.
  Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  /// Channel-wise product (tinting).
  Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  bool operator==(const Color&) const = default;
  /// A channel as a byte, clamped and rounded.
  static uint8_t ToByte(float channel);

  static Color White() { return {1, 1, 1, 1}; }
  static Color Black() { return {0, 0, 0, 1}; }
  static Color Clear() { return {0, 0, 0, 0}; }
  static Color Red() { return {1, 0, 0, 1}; }
  static Color Green() { return {0, 1, 0, 1}; }
  static Color Blue() { return {0, 0, 1, 1}; }
  static Color Yellow() { return {1, 0.92f, 0.016f, 1}; }
  static Color Gray() { return {0.5f, 0.5f, 0.5f, 1}; }
};

}  // namespace engine
