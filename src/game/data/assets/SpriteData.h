#pragma once

#include <vector>

#include "engine/render/Sprite.h"
#include "game/data/records/ContentEnums.h"

namespace game::data {

/// One picture of a `SpriteData` table, by hero class and rarity number.
struct SpriteSetting {
  CharacterType characterType = CharacterType::Knight;
  /// Compared by its number with the rarity number asked for.
  ItemType itemType{};
  engine::Sprite Image;
};

/// Pictures by hero class and rarity (the class-and-rarity frame of a hero). Fixed data.
class SpriteData {
 public:
  /// The picture of the first entry of that class whose `itemType` number equals the rarity number;
  /// null when none matches.
  const engine::Sprite* GetSpirte(CharacterType characterType, GameItemsType rarity) const;

  std::vector<SpriteSetting> Sprites;
};

}  // namespace game::data
