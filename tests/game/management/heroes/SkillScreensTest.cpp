// The skill screens' templates as a player meets them: every control answers, and screenshots of
// the skill detail popup and of the ally detail panel with its skill panel and preview.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/PopupRegistry.h"
#include "game/data/assets/SkeletonContent.h"
#include "game/data/records/CharacterModel.h"
#include "game/data/records/SkillModel.h"
#include "game/heroes/allies/AllyTemplates.h"
#include "game/management/heroes/HeroSupportDetailPanel.h"
#include "game/management/heroes/HeroSupportDetailUI.h"
#include "game/management/heroes/ListSkillUIController.h"
#include "game/management/heroes/SkillScreens.h"
#include "game/management/heroes/SkillTestSupport.h"
#include "support/ControlSweep.h"
#include "support/DrawnArt.h"

namespace game::management {
namespace {

using preview_testing::SkillBed;

// Puts the skill popup, a row of skill icons and the ally detail panel on one canvas, sweeps their
// controls and writes two screenshots. The constructor opens the popup first because the row is
// handed it, then settles so that set-up events and sounds are forgotten. OpenSkill1 closes the
// popup, restores the level and coins and reopens it with a click on the row's icon, so it gives
// the same starting state however often it runs. The ally tests build their panel themselves and
// feed it an owned ally copy.
class SkillScreensTest : public ::testing::Test {
 protected:
  SkillScreensTest() {
    data::SkeletonContent::Register(heroes::AllyTemplates::kSkeletonsResource);
    auto& texts = services::Lang::getInstance()->languageData;
    texts["hero_1_skill_1_name"] = "Piercing Arrow";
    texts["hero_1_skill_1_des"] = "Fires an arrow that pierces every enemy on its line.";
    texts["damage"] = "Damage";
    texts["upgrade"] = "Upgrade";
    popup_ = engine::ui::PopupRegistry::Open(SkillScreens::kPopupSkillDetail, bed_.canvas);
    row_ = SkillScreens::BuildSkillRow("SkillRow", bed_.canvas, {0, -700}, popup_);
    hero_ = bed_.OwnHero(1);
    bed_.Settle();
  }

  /// The popup opened afresh on skill 1 of the hero at level 1 with coins to spare.
  engine::GameObject* OpenSkill1() {
    // Closed first, so that the click below has to open the popup again.
    popup_->SetActive(false);
    // A pressed upgrade raises the level, and at the cap of 5 there is nothing left to buy. Back
    // at level 1 the next one costs 500 coins, well within the 100000 set below.
    hero_->skillList->front()->level = 1;
    bed_.player().money = 100000;
    // Hands the hero over after the reset, so the icon is filled from level 1.
    row_->SetListSkillData(hero_);
    bed_.host().Click("Canvas/SkillRow/Skill1");
    bed_.host().Advance(0.5);
    return popup_;
  }

  static std::filesystem::path Shots() {
    // The literal is joined to the macro by the preprocessor's neighbour-string rule, so
    // STONEWATCH_BUILD_DIR must itself be a string literal. create_directories accepts a directory
    // that already exists.
    const std::filesystem::path shots = STONEWATCH_BUILD_DIR "/screenshots";
    std::filesystem::create_directories(shots);
    return shots;
  }

  // Declared first, so the bed is built before the other members and outlives them. The two raw
  // pointers below refer to objects on its canvas and own nothing.
  SkillBed bed_;
  engine::GameObject* popup_ = nullptr;
  ListSkillUIController* row_ = nullptr;
  std::shared_ptr<data::CharacterModel> hero_;
};

TEST_F(SkillScreensTest, EveryControlOfTheSkillPopupAnswers) {
  const auto pressed =
      stonewatch::test::SweepControls(bed_.host(), {"skill detail", [&] { return OpenSkill1(); }});
  // Pressed paths carry their parents in front, so they are compared by their endings.
  for (const char* control :
       {"/PanelSkillDetail/Frame/upgradeObj/btnUpgrade", "/PanelSkillDetail/Frame/ButtonClose"})
    EXPECT_TRUE(std::any_of(pressed.begin(), pressed.end(),
                            [&](const std::string& path) { return path.ends_with(control); }))
        << control << " was not pressed";
}

TEST_F(SkillScreensTest, EveryControlOfTheAllySkillPanelAnswers) {
  HeroSupportDetailUI* detail = BuildHeroSupportDetailPanel(bed_.canvas);
  auto ally = bed_.OwnAlly(1, 2, 1);  // the monk's skill is open from evolution 1
  bed_.Settle();
  const auto pressed = stonewatch::test::SweepControls(bed_.host(), {"ally skill", [&] {
                                                                       // The monk's skill is capped at level 3, so the
                                                                       // level goes back to 1 and the coins are refilled
                                                                       // before the panel is shown.
                                                                       ally->skillList->front()->level = 1;
                                                                       bed_.player().money = 100000;
                                                                       detail->SetHeroData(ally, 0);
                                                                       // Returns the skill panel instead of the whole
                                                                       // detail panel, which keeps the sweep to the
                                                                       // controls beneath it; the test expects one.
                                                                       return bed_.host().Get(
                                                                           "Canvas/PanelHeroSupportDetail/"
                                                                           "Frame/SkillAllies");
                                                                     }});
  EXPECT_EQ(1u, pressed.size());
}

TEST_F(SkillScreensTest, ScreenshotsOfTheSkillPopupAndTheAllyPanel) {
  auto skill = hero_->skillList->front();
  // The fixture gives this skill damage figures but no cooldown or range. They are set before the
  // popup opens, and OpenSkill1 resets only the level, so they are still there when the panel is
  // filled.
  skill->coolDown = 12;
  skill->lvUpCoolDown = 0.5f;
  skill->atkRange = 20;
  OpenSkill1();
  const std::filesystem::path file = Shots() / "skill_detail_popup.png";
  // Has to stop the test on failure, because file_size below throws when the file doesn't exist.
  ASSERT_TRUE(bed_.host().Screenshot(file.string()));
  stonewatch::test::ExpectDrawnArt(bed_.host());
  EXPECT_GT(std::filesystem::file_size(file), 0u);

  // The popup and the row share the canvas with the ally panel and would otherwise still be in the
  // second picture.
  popup_->SetActive(false);
  row_->gameObject()->SetActive(false);
  auto& texts = services::Lang::getInstance()->languageData;
  texts["allies_1_name"] = "Elf Archer";
  texts["allies_1_des"] = "Quick arrows from the castle's side.";
  texts["allies_1_skill"] = "Arrow Fan";
  texts["allies_1_skill_des"] = "Four quick fans of arrows up the field.";
  texts["allies_skill_alert"] = "Unlocks at evolution {0}";
  HeroSupportDetailUI* detail = BuildHeroSupportDetailPanel(bed_.canvas);
  // Ally 1 at evolution 1, while its skill needs evolution 2, so the panel is pictured with a
  // locked skill and the unlock text has a use.
  auto ally = bed_.OwnAlly(1, 1, 1);
  bed_.Settle();
  detail->SetHeroData(ally, 0);
  bed_.host().Advance(0.5);
  EXPECT_TRUE(bed_.host().Screenshot((Shots() / "ally_detail_with_skill.png").string()));
  stonewatch::test::ExpectDrawnArt(bed_.host());
}

}  // namespace
}  // namespace game::management
