/*
 * Checks the lookup of pictures by name, first on a small hand-made list and then on the
 * placeholder pictures, which must cover each known language and two named places.
 */
#include <gtest/gtest.h>

#include "game/data/assets/PlaceholderArt.h"
#include "game/data/assets/SpriteDataByString.h"
#include "game/services/Lang.h"

namespace game::data {
namespace {

TEST(SpriteDataByStringTest, KeyComparedIgnoringCaseFirstMatchWins) {
  SpriteDataByString data;
  data.Sprites = {{"English", engine::Sprite::Make(engine::SpriteShape::Rect, {}, "EN")},
                  {"ENGLISH", engine::Sprite::Make(engine::SpriteShape::Rect, {}, "second")},
                  {"Dead Swamp", engine::Sprite::Make(engine::SpriteShape::Rect, {}, "DS")}};
  // Two keys differ only in case, so both spellings must reach the earlier entry, "EN", and never
  // "second".
  EXPECT_EQ("EN", data.GetSprite("english")->label);
  EXPECT_EQ("EN", data.GetSprite("ENGLISH")->label);
  EXPECT_EQ("DS", data.GetSprite("dead swamp")->label);
  // The whole key has to match: neither a longer text nor the shortened "Englis" finds a picture,
  // and the result is null.
  EXPECT_EQ(nullptr, data.GetSprite("Dead Swamp II"));
  EXPECT_EQ(nullptr, data.GetSprite("Englis"));
  EXPECT_EQ(nullptr, data.GetSprite(""));
}

TEST(SpriteDataByStringTest, EveryOfferedLanguageHasAFlag) {
  const SpriteDataByString pictures = PlaceholderArt::NamedPictures();
  for (const std::string& language : services::Lang::KnownLanguages()) {
    EXPECT_NE(nullptr, pictures.GetSprite(language)) << language;
  }
  EXPECT_NE(nullptr, pictures.GetSprite("Mirkwood"));
  EXPECT_NE(nullptr, pictures.GetSprite("Dead Swamp II"));
}

}  // namespace
}  // namespace game::data
