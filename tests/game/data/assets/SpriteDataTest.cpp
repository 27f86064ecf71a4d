/*
 * Checks the lookup of frames by character class and rarity. A hand-made list pins down the
 * matching rule, and the placeholder frames must then offer a frame in the right colour for three
 * classes and four rarities.
 */
#include <gtest/gtest.h>

#include "game/data/assets/PlaceholderArt.h"
#include "game/data/assets/SpriteData.h"

namespace game::data {
namespace {

TEST(SpriteDataTest, PictureByClassAndRarityNumber) {
  SpriteData data;
  data.Sprites = {
      {CharacterType::Archer, ItemType::Weapon, engine::Sprite::Make(engine::SpriteShape::Rect, {}, "a1")},
      {CharacterType::Archer, ItemType::Armor, engine::Sprite::Make(engine::SpriteShape::Rect, {}, "a2")},
      {CharacterType::Archer, ItemType::Armor, engine::Sprite::Make(engine::SpriteShape::Rect, {}, "dup")},
      {CharacterType::Knight, ItemType::Weapon, engine::Sprite::Make(engine::SpriteShape::Rect, {}, "k1")}};
  // The item-kind number is compared with the rarity number: Weapon 1 = Rare, Armor 2 = Epic.
  EXPECT_EQ("a1", data.GetSpirte(CharacterType::Archer, GameItemsType::Rare)->label);
  // Epic is 2, the number of Armor, so two Archer entries fit; the first, "a2", wins over "dup".
  EXPECT_EQ("a2", data.GetSpirte(CharacterType::Archer, GameItemsType::Epic)->label);
  EXPECT_EQ("k1", data.GetSpirte(CharacterType::Knight, GameItemsType::Rare)->label);
  // Both parts must match: Knight has an entry for number 1 only, and no entry here has number 0,
  // which Common would need.
  EXPECT_EQ(nullptr, data.GetSpirte(CharacterType::Knight, GameItemsType::Epic));
  EXPECT_EQ(nullptr, data.GetSpirte(CharacterType::Archer, GameItemsType::Common));
  EXPECT_EQ(nullptr, data.GetSpirte(CharacterType::Magic, GameItemsType::Rare));
}

TEST(SpriteDataTest, PlaceholderFramesCoverEveryClassAndRarity) {
  const SpriteData frames = PlaceholderArt::HeroFrames();
  for (auto cls : {CharacterType::Knight, CharacterType::Archer, CharacterType::Magic}) {
    for (int rarity = 0; rarity < 4; ++rarity) {
      const engine::Sprite* frame = frames.GetSpirte(cls, static_cast<GameItemsType>(rarity));
      // The assertion stops the test before the null pointer would be used below.
      ASSERT_NE(nullptr, frame);
      EXPECT_EQ(PlaceholderArt::RarityFill(static_cast<GameItemsType>(rarity)), frame->color);
    }
  }
}

}  // namespace
}  // namespace game::data
