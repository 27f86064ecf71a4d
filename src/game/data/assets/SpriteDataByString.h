#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"

namespace game::data {

/// One picture of a `SpriteDataByString` table and its key.
struct SpriteSettingByString {
  std::string Key;
  engine::Sprite Image;
};

/// Pictures by name: language flags, zone maps, hero classes. Fixed data.
class SpriteDataByString {
 public:
  /// The picture of the first entry whose key equals `key` ignoring letter case; null when none does.
  const engine::Sprite* GetSprite(std::string_view key) const;

  std::vector<SpriteSettingByString> Sprites;
};

}  // namespace game::data
