/*
 * Checks how `BuffInfoUI::Init` turns a skill's `spritePath` into the sprite of its Image. A
 * reference is a sheet, a plus sign and a sprite name; an empty one leaves the current picture,
 * and one that leads to no sprite clears it.
 */
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/test/TestHost.h"
#include "engine/ui/Image.h"
#include "game/battle/BuffInfoUI.h"
#include "game/data/records/SkillModel.h"
#include "game/services/SpriteSheets.h"
#include "support/GameTest.h"

namespace game::battle {
namespace {

using engine::Sprite;
using engine::SpriteShape;

struct PictureCase {
  const char* name;
  std::string spritePath;
  std::optional<std::string> shows;  // the picture's name afterwards; none for no picture
};

/// An icon whose picture shows "Old", and a sheet "Skills" of two pictures.
class BuffInfoUITest : public stonewatch::test::GameTest {
 protected:
  BuffInfoUITest() {
    services::SpriteSheets::Register("Skills",
                                     {Sprite::Make(SpriteShape::Star, engine::Color::Red(), "Fire"),
                                      Sprite::Make(SpriteShape::Circle, engine::Color::Blue(), "Ice")});
    engine::GameObject* object = engine::GameObject::Create("Icon");
    picture_ = object->AddComponent<engine::ui::Image>();
    // "Old" is in no registered sheet, so finding it afterwards proves that `Init` left the
    // picture alone.
    picture_->sprite = Sprite::Make(SpriteShape::Diamond, engine::Color::Green(), "Old");
    icon_ = object->AddComponent<BuffInfoUI>();
    icon_->_skillIcon = picture_;
  }

  engine::TestHost host_;
  engine::ui::Image* picture_ = nullptr;
  BuffInfoUI* icon_ = nullptr;
};

class BuffInfoUIInitTest : public BuffInfoUITest, public testing::WithParamInterface<PictureCase> {};

TEST_P(BuffInfoUIInitTest, ThePictureFollowsTheSkillsIconReference) {
  const PictureCase& c = GetParam();
  data::SkillModel skill;
  skill.spritePath = c.spritePath;
  icon_->Init(skill);
  // Both branches matter: a cleared picture is an empty sprite, which must not be mistaken for the
  // old one being kept.
  if (c.shows) {
    ASSERT_TRUE(picture_->sprite);
    EXPECT_EQ(*c.shows, picture_->sprite->name);
  } else {
    EXPECT_FALSE(picture_->sprite);
  }
}

// A path such as "Assets/Resources/Skills.png" finds the sheet registered as "Skills", so folder
// and extension play no part in the match. Without a plus sign there is no sprite name, and the
// picture is cleared even though the sheet exists.
INSTANTIATE_TEST_SUITE_P(
    References, BuffInfoUIInitTest,
    testing::Values(PictureCase{"NoneKeepsThePicture", "", "Old"},
                    PictureCase{"SheetAndName", "Skills+Ice", "Ice"},
                    PictureCase{"AssetPathOfTheSheet", "Assets/Resources/Skills.png+Fire", "Fire"},
                    PictureCase{"NameTheSheetLacksClears", "Skills+Thunder", std::nullopt},
                    PictureCase{"UnknownSheetClears", "Effects+Fire", std::nullopt},
                    PictureCase{"NoPlusClears", "Skills", std::nullopt}),
    [](const testing::TestParamInfo<PictureCase>& info) { return info.param.name; });

// With an empty reference the missing Image is never needed, so `Init` passes quietly. Once a
// sprite has to be shown, the same icon throws.
TEST_F(BuffInfoUITest, AnIconWithoutItsImageFailsOnlyWhenThereIsAPictureToShow) {
  icon_->_skillIcon = nullptr;
  data::SkillModel skill;
  EXPECT_NO_THROW(icon_->Init(skill));
  skill.spritePath = "Skills+Fire";
  EXPECT_THROW(icon_->Init(skill), std::logic_error);
}

}  // namespace
}  // namespace game::battle
