// The row of skill icons (`ListSkillUIController`) and one icon (`SkillUIController`) as the template
// builds them, opening the skill detail popup.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/PopupRegistry.h"
#include "game/data/records/CharacterModel.h"
#include "game/data/records/SkillModel.h"
#include "game/management/heroes/ListSkillUIController.h"
#include "game/management/heroes/SkillDetailUI.h"
#include "game/management/heroes/SkillScreens.h"
#include "game/management/heroes/SkillTestSupport.h"
#include "game/management/heroes/SkillUIController.h"
#include "game/services/SpriteSheets.h"
#include "game/shell/popups/GamePopupController.h"

namespace game::management {
namespace {

using preview_testing::SkillBed;

// Fills a row of three skill icons and a passive icon from an owned hero or ally, then reads back
// tints, locks, labels and pictures by object path. Each test gets a new bed, popup and row from
// the fixture. SetListSkillData spreads the character's skills over the icons, ReloadSkill redraws
// one icon from the models it already holds, and a click passes the icon's skill to the detail
// panel in the popup. The tests change the shared hero and skill models directly, so an icon shows
// such a change only after one of those calls.
const std::string kRow = "Canvas/SkillRow";
const std::string kPanel = "Canvas/PanelSkillDetail";

class SkillUIControllerTest : public ::testing::Test {
 protected:
  SkillUIControllerTest() {
    popup_ = engine::ui::PopupRegistry::Open(SkillScreens::kPopupSkillDetail, bed_.canvas);
    row_ = SkillScreens::BuildSkillRow("SkillRow", bed_.canvas, {0, -700}, popup_);
    // {0} takes the evolution and {1} the hero level that the skill needs.
    services::Lang::getInstance()->languageData["skill_request_alert"] = "Evolution {0}, level {1}";
    bed_.Settle();
  }

  // Asks just the object at the path for its own flag, so a label and the badge around it are
  // separate questions.
  bool Shown(const std::string& path) { return bed_.host().Get(path)->activeSelf(); }
  std::string Text(const std::string& path) { return bed_.host().TextOf(path); }
  // Takes the icon's name within the row, unlike the two helpers above, which take a full path.
  engine::Color Tint(const std::string& icon) {
    return bed_.host().Get(kRow + "/" + icon)->GetComponent<engine::ui::Image>()->color;
  }

  SkillBed bed_;
  engine::GameObject* popup_ = nullptr;
  ListSkillUIController* row_ = nullptr;
};

TEST_F(SkillUIControllerTest, AMainHerosRowShowsEachSkillsLevelAndLock) {
  auto hero = bed_.OwnHero(1);
  // One level short of skill 2's requirement, so the later step from 9 to 10 crosses the exact
  // boundary.
  hero->level = 9;  // skill 2 needs level 10, skill 3 evolution 3
  row_->SetListSkillData(hero);

  EXPECT_TRUE(Shown(kRow + "/Skill1"));
  EXPECT_EQ("lv 1", Text(kRow + "/Skill1/LevelBadge/lblLevel"));
  EXPECT_EQ(engine::Color::White(), Tint("Skill1"));
  EXPECT_FALSE(Shown(kRow + "/Skill1/lockObj"));
  for (const char* locked : {"Skill2", "Skill3"}) {
    SCOPED_TRACE(locked);
    EXPECT_EQ(engine::Color::Gray(), Tint(locked));
    EXPECT_TRUE(Shown(kRow + "/" + locked + "/lockObj"));
    // A locked skill of a main hero keeps its level label active but empty. An ally's row switches
    // the label off instead.
    EXPECT_TRUE(Shown(kRow + "/" + locked + "/LevelBadge/lblLevel"));
    EXPECT_EQ("", Text(kRow + "/" + locked + "/LevelBadge/lblLevel"));
  }
  EXPECT_FALSE(Shown(kRow + "/Passive"));
  // Each icon shows its skill's picture from the skill sheet.
  EXPECT_EQ("ranger_skill_2",
            bed_.host().Get(kRow + "/Skill2")->GetComponent<engine::ui::Image>()->sprite->name);

  // Learned later, the same icon turns white and shows its level.
  hero->level = 10;
  // The row isn't filled again: the icon still holds the same hero object, so reloading sees level
  // 10 and unlocks skill 2. Skill 3 would stay locked, as the hero's evolution is still 1.
  row_->listSkill[1]->ReloadSkill();
  EXPECT_EQ(engine::Color::White(), Tint("Skill2"));
  EXPECT_FALSE(Shown(kRow + "/Skill2/lockObj"));
  EXPECT_EQ("lv 1", Text(kRow + "/Skill2/LevelBadge/lblLevel"));
}

TEST_F(SkillUIControllerTest, IconsPastTheHerosSkillsAreHidden) {
  auto paladin = bed_.OwnHero(2);  // one skill
  row_->SetListSkillData(paladin);
  EXPECT_TRUE(Shown(kRow + "/Skill1"));
  EXPECT_FALSE(Shown(kRow + "/Skill2"));
  EXPECT_FALSE(Shown(kRow + "/Skill3"));
  // A hero with more skills than icons shows as many as there are icons.
  auto ranger = bed_.OwnHero(1);
  // A fourth skill for three icons: the surplus entry must be left out without reaching past the
  // last icon.
  ranger->skillList->push_back(std::make_shared<data::SkillModel>());
  row_->SetListSkillData(ranger);
  for (const char* icon : {"Skill1", "Skill2", "Skill3"}) EXPECT_TRUE(Shown(kRow + "/" + icon)) << icon;
}

TEST_F(SkillUIControllerTest, AnAllysRowHidesLevelsAndShowsItsPassiveAlwaysLearned) {
  // Evolution 1 against the required 2 locks the active skill, which shows that the passive icon's
  // unlocked look doesn't depend on that lock.
  auto ally = bed_.OwnAlly(1, 1, 1);  // its skill needs evolution 2
  row_->SetListSkillData(ally);
  EXPECT_FALSE(Shown(kRow + "/Skill1/LevelBadge/lblLevel"));
  EXPECT_TRUE(Shown(kRow + "/Skill1/lockObj"));
  EXPECT_FALSE(Shown(kRow + "/Skill2"));

  ASSERT_TRUE(Shown(kRow + "/Passive"));
  SkillUIController* passive = row_->passiveSkill.Get();
  // The ally's skill list has no passive entry. The row gives the icon a skill model that combines
  // the picture of the ally's "Passive" record with the ally's own description, at a price of 0.
  ASSERT_NE(nullptr, passive->curSkill);
  EXPECT_EQ(data::SkillType::Passive, passive->curSkill->skillTypes);
  EXPECT_EQ("Passives+ranger_volley", passive->curSkill->spritePath);
  EXPECT_EQ("Quick arrows.", passive->curSkill->description);
  EXPECT_EQ(0, passive->curSkill->goldUpgrade);
  EXPECT_FALSE(Shown(kRow + "/Passive/LevelBadge/lblLevel"));
  EXPECT_FALSE(Shown(kRow + "/Passive/lockObj"));
  EXPECT_EQ(engine::Color::White(), Tint("Passive"));
  // The path joins sheet and picture with a plus sign: "Passives+ranger_volley" yields the sprite
  // "ranger_volley".
  EXPECT_EQ("ranger_volley", passive->imgSkill->sprite->name);

  // Its panel names it "Passive", with the ally's own text and no stat rows.
  ASSERT_TRUE(bed_.host().Click(kRow + "/Passive"));
  EXPECT_EQ("Passive", Text(kPanel + "/Frame/lblName"));
  // The label is filled through the language key, not from the description "Quick arrows.";
  // without a text for the key, the key itself appears.
  EXPECT_EQ("allies_1_des", Text(kPanel + "/Frame/lblDes"));
  // Walks the panel's own table of stat rows, so a row added there is checked here too.
  for (const SkillDetailUI::StatRowInfo& info : SkillDetailUI::StatRows())
    EXPECT_FALSE(Shown(kPanel + "/Frame/Stats/" + info.rowName)) << info.rowName;
}

TEST_F(SkillUIControllerTest, ATapOpensThePopupOnTheIconsSkillWithItsPictureAndArrow) {
  auto* host = engine::GameObject::Create("PopupHost")->AddComponent<shell::GamePopupController>();
  bed_.host().Step();  // the host becomes the scene's when it starts
  auto hero = bed_.OwnHero(1);
  hero->level = 9;
  row_->SetListSkillData(hero);
  ASSERT_FALSE(popup_->activeSelf());

  ASSERT_TRUE(bed_.host().Click(kRow + "/Skill2"));
  bed_.host().Advance(0.5);
  ASSERT_TRUE(popup_->activeSelf());
  EXPECT_EQ(popup_, host->curPopup.Get());
  auto* panel = popup_->GetComponent<SkillDetailUI>();
  // Compares pointers, not contents: the panel works on the hero's own skill object, so an upgrade
  // made there changes the hero. Index 1 is the second skill, the one behind icon Skill2.
  EXPECT_EQ(hero->skillList->at(1), panel->curSkill);
  EXPECT_EQ(hero, panel->curHero);
  // The panel remembers which icon opened it, which lets an upgrade redraw that icon.
  EXPECT_EQ(row_->listSkill[1].Get(), panel->skillUI.Get());
  EXPECT_EQ("ranger_skill_2",
            bed_.host().Get(kPanel + "/Frame/imgSkill")->GetComponent<engine::ui::Image>()->sprite->name);
  // Each icon has its own arrow position in the panel; the second icon moves the arrow to
  // ArrowPos2.
  EXPECT_EQ(bed_.host().Get(kPanel + "/Frame/ArrowPos2")->transform()->position(),
            bed_.host().Get(kPanel + "/Frame/ArrowHolder")->transform()->position());
  // Locked by the hero's level in the icon and the panel alike; the request names what it needs.
  EXPECT_FALSE(Shown(kPanel + "/Frame/upgradeObj"));
  // Both requirements are named even though evolution 1 is already met and only the level, 9 of
  // 10, is short.
  EXPECT_EQ("Evolution 1, level 10", Text(kPanel + "/Frame/lblRequest"));
}

TEST_F(SkillUIControllerTest, AnIconWithoutASkillKeepsItsLookAndOpensNothing) {
  SkillUIController* icon = row_->listSkill[0].Get();
  // Taken before the call, since a null skill must leave the picture that the icon already had.
  const auto before = icon->imgSkill->sprite;
  icon->SetSkillData(nullptr, bed_.OwnHero(1));
  EXPECT_EQ(before, icon->imgSkill->sprite);
  // The click still finds its target; it is the icon without a skill that opens nothing.
  ASSERT_TRUE(bed_.host().Click(kRow + "/Skill1"));
  EXPECT_FALSE(popup_->activeSelf());
}

TEST_F(SkillUIControllerTest, AMissingPictureLeavesTheLastOne) {
  auto hero = bed_.OwnHero(1);
  // Loads a valid picture first, so that there is a last one to keep when the changed path finds
  // nothing.
  row_->SetListSkillData(hero);
  SkillUIController* icon = row_->listSkill[0].Get();
  hero->skillList->at(0)->spritePath = "Skills+no_such_picture";
  icon->ReloadSkill();
  EXPECT_EQ("ranger_skill_1", icon->imgSkill->sprite->name);
}

}  // namespace
}  // namespace game::management
