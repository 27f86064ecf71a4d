/*
 * Looks up a picture by name with a front-to-back scan that ignores case.
 */
#include "game/data/assets/SpriteDataByString.h"

#include <cctype>

namespace game::data {

namespace {

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  // Equal lengths keep b[i] in range below.
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    // std::tolower is undefined for negative values other than EOF, hence the unsigned char casts.
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

}  // namespace

const engine::Sprite* SpriteDataByString::GetSprite(std::string_view key) const {
  for (const auto& entry : Sprites) {
    if (EqualsIgnoringCase(entry.Key, key)) return &entry.Image;
  }
  return nullptr;
}

}  // namespace game::data
