/*
 * Checks a small hero tile: binding a model fills its labels, binding null leaves the current hero
 * in place, and a level changed directly on the model reaches the label within one check cycle.
 * The fixture builds the tile, steps a frame and then fills the model, so each test binds that
 * model itself and moves time on through the host.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/test/TestHost.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "game/data/records/CharacterModel.h"
#include "game/management/heroes/HeroPreviewScreens.h"
#include "game/management/heroes/SmallHeroUI.h"
#include "support/GameTest.h"

namespace game::management {
namespace {

class SmallHeroUITest : public stonewatch::test::GameTest {
 protected:
  SmallHeroUITest() {
    icon_ = HeroPreviewScreens::BuildSmallHero("SmallHero",
                                               engine::ui::UIFactory::CreateCanvas()->transform(), {0, 0});
    host_.Step();
    hero_->name = "Ranger";
    hero_->level = 9;
  }

  engine::TestHost host_;
  SmallHeroUI* icon_ = nullptr;
  std::shared_ptr<data::CharacterModel> hero_ = std::make_shared<data::CharacterModel>();
};

TEST_F(SmallHeroUITest, ShowsTheNameAndLevelAndNothingForNoHero) {
  icon_->SetHeroData(nullptr);
  EXPECT_EQ("", icon_->lblName->text);
  icon_->SetHeroData(hero_);
  EXPECT_EQ("Ranger", host_.TextOf("Canvas/SmallHero/lblName"));
  EXPECT_EQ("Level 9", host_.TextOf("Canvas/SmallHero/lblLevel"));
  icon_->SetHeroData(nullptr);  // keeps the hero shown
  EXPECT_EQ(hero_, icon_->curHero);
}

// Whenever in the ten-frame cycle the level changes, the label follows by the tenth frame after it.
TEST_F(SmallHeroUITest, ALevelChangeShowsWithinTenFrames) {
  icon_->SetHeroData(hero_);
  for (int offset = 0; offset < SmallHeroUI::kCheckFrames; ++offset) {
    SCOPED_TRACE(offset);
    // Each pass starts the change at another point of the check cycle.
    host_.Step(offset);
    hero_->level += 1;
    const std::string expected = "Level " + std::to_string(hero_->level);
    int frames = 0;
    // Twice the cycle bounds the wait, so a label that stays behind fails the expectation below
    // instead of looping forever.
    while (icon_->lblLevel->text != expected && frames < 2 * SmallHeroUI::kCheckFrames) {
      host_.Step();
      ++frames;
    }
    EXPECT_GE(frames, 1);
    EXPECT_LE(frames, SmallHeroUI::kCheckFrames);
  }
  // Level 9 plus one for each of ten passes gives 19.
  EXPECT_EQ("Level 19", icon_->lblLevel->text);
}

}  // namespace
}  // namespace game::management
