/*
 * Looks up a picture by scanning the table from the front, so entry order decides between
 * duplicates.
 */
#include "game/data/assets/SpriteData.h"

namespace game::data {

const engine::Sprite* SpriteData::GetSpirte(CharacterType characterType, GameItemsType rarity) const {
  for (const auto& entry : Sprites) {
    if (entry.characterType == characterType &&
        static_cast<int>(entry.itemType) == static_cast<int>(rarity)) {
      // Points into Sprites; changing the vector can invalidate it.
      return &entry.Image;
    }
  }
  return nullptr;
}

}  // namespace game::data
