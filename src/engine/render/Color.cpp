/*
 * Converts colours between float channels, bytes and text. Parse trims the text, takes off one
 * pair of matching quotes, then reads either hex digits after '#' or a name from a fixed table.
 * Text that fits neither form gives nullopt rather than a default colour.
 */
#include "engine/render/Color.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <string>
#include <utility>

namespace engine {

namespace {

std::optional<int> HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return std::nullopt;
}

// The colour names that rich text accepts besides hex values.
const std::array<std::pair<std::string_view, Color>, 16> kNamed = {{
    {"black", {0, 0, 0, 1}},
    {"white", {1, 1, 1, 1}},
    {"red", {1, 0, 0, 1}},
    {"green", {0, 0.5f, 0, 1}},
    {"lime", {0, 1, 0, 1}},
    {"blue", {0, 0, 1, 1}},
    {"yellow", {1, 1, 0, 1}},
    {"orange", {1, 0.647f, 0, 1}},
    {"cyan", {0, 1, 1, 1}},
    {"aqua", {0, 1, 1, 1}},
    {"magenta", {1, 0, 1, 1}},
    {"purple", {0.5f, 0, 0.5f, 1}},
    {"grey", {0.5f, 0.5f, 0.5f, 1}},
    {"gray", {0.5f, 0.5f, 0.5f, 1}},
    {"brown", {0.647f, 0.165f, 0.165f, 1}},
    {"silver", {0.753f, 0.753f, 0.753f, 1}},
}};

}  // namespace

Color Color::FromBytes(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
  return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

uint8_t Color::ToByte(float channel) {
  // Clamps before scaling, so the result fits a byte. Rounding brings every byte that went through
  // FromBytes back unchanged, and 0.5 becomes 128.
  return static_cast<uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

std::optional<Color> Color::Parse(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  // The size check stops a lone quote from counting as its own closing quote. Spaces inside the
  // quotes are kept, so a quoted name with padding is not found.
  if (text.size() >= 2 && (text.front() == '"' || text.front() == '\'') && text.back() == text.front()) {
    text = text.substr(1, text.size() - 2);
  }
  if (text.empty()) return std::nullopt;
  if (text.front() == '#') {
    std::string_view hex = text.substr(1);
    std::array<int, 8> d{};
    for (size_t i = 0; i < hex.size(); ++i) {
      // Stops before a ninth digit could be written past the end of the array.
      if (i >= d.size()) return std::nullopt;
      auto v = HexDigit(hex[i]);
      if (!v) return std::nullopt;
      d[i] = *v;
    }
    auto pair = [&](int i) { return static_cast<uint8_t>(d[i] * 16 + d[i + 1]); };
    // Repeats the digit, as d * 17 equals d * 16 + d: "#F80" gives 255, 136, 0, the same as
    // "#FF8800".
    auto single = [&](int i) { return static_cast<uint8_t>(d[i] * 17); };
    switch (hex.size()) {
      case 3:
        return FromBytes(single(0), single(1), single(2));
      case 4:
        return FromBytes(single(0), single(1), single(2), single(3));
      case 6:
        return FromBytes(pair(0), pair(2), pair(4));
      case 8:
        return FromBytes(pair(0), pair(2), pair(4), pair(6));
      default:
        return std::nullopt;
    }
  }
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  // These values are separate from the colour constants of the class: "green" has 0.5 in its green
  // channel, while Color::Green() has 1.
  for (const auto& [name, color] : kNamed) {
    if (name == lower) return color;
  }
  return std::nullopt;
}

}  // namespace engine
