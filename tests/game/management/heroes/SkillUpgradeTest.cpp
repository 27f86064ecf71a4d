// The skill detail panel's upgrade, from a skill icon of the hero screens and from a battle skill
// button's info, read back from the database by a fresh player manager.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/PopupRegistry.h"
#include "engine/ui/UIFactory.h"
#include "game/data/database/SQLiteConnection.h"
#include "game/data/records/CharacterModel.h"
#include "game/data/records/SkillModel.h"
#include "game/heroes/skills/SkillHeroInGameUI.h"
#include "game/management/heroes/ListSkillUIController.h"
#include "game/management/heroes/SkillDetailUI.h"
#include "game/management/heroes/SkillScreens.h"
#include "game/management/heroes/SkillTestSupport.h"
#include "game/management/heroes/SkillUIController.h"

namespace game::management {
namespace {

using preview_testing::SkillBed;

// Buys skill levels through the detail panel and checks the result in memory, on screen, in the
// recorded side effects and in the database. A purchase costs the base price times the current
// level and is saved through a queue, so tests step the host once before reading the file. The
// fixture gives each test its own popup and row; one parameterised fixture covers shortages and
// another covers skills that may not be upgraded. Tests set money and levels straight on the
// models, then settle, so that what is counted afterwards comes from the upgrade.
const std::string kPanel = "Canvas/PanelSkillDetail";
const std::string kUpgrade = kPanel + "/Frame/upgradeObj";
const std::string kButton = kUpgrade + "/btnUpgrade";

/// Skill `skillID` of `hero`.
std::shared_ptr<data::SkillModel> SkillOf(const data::CharacterModel& hero, int skillID) {
  // Matches by id, not by position in the list, and takes the first hit.
  for (const auto& skill : *hero.skillList)
    if (skill->skillID == skillID) return skill;
  // Callers use the result straight away, so the id must be one that the fixture lists for that
  // hero.
  return nullptr;
}

class SkillUpgradeTest : public ::testing::Test {
 protected:
  SkillUpgradeTest() {
    popup_ = engine::ui::PopupRegistry::Open(SkillScreens::kPopupSkillDetail, bed_.canvas);
    // The panel is a component of the popup object, so it can be reached while the popup is
    // closed.
    panel_ = popup_->GetComponent<SkillDetailUI>();
    row_ = SkillScreens::BuildSkillRow("SkillRow", bed_.canvas, {0, -700}, popup_);
    bed_.Settle();
  }

  /// Opens the panel from the row's icon of `skillID`, as a tap on it does.
  void OpenFromIcon(const std::shared_ptr<data::CharacterModel>& hero, int skillID) {
    row_->SetListSkillData(hero);
    // Icons are named by position, which equals the skill id because the fixture lists ids 1 to 3
    // in order. A failed ASSERT leaves just this helper; the calling test carries on.
    ASSERT_TRUE(bed_.host().Click("Canvas/SkillRow/Skill" + std::to_string(skillID)));
    bed_.host().Advance(0.5);  // past the popup's opening
  }

  /// The level of skill `skillID` in the row of main hero `charID` on file; -1 without a row.
  int SkillLevelOnFile(int charID, int skillID) {
    // Reads the stored rows and not the models in memory, so a queued save shows up only once the
    // host has stepped.
    for (const auto& row : bed_.bed.OpenDatabase()->Table<data::MainHeroesDBModel>().ToList()) {
      if (row.charID != charID) continue;
      // Levels sit in one column per skill; an id other than 1 or 2 reads the third.
      return skillID == 1 ? row.skill1Level : skillID == 2 ? row.skill2Level : row.skill3Level;
    }
    return -1;
  }

  SkillBed bed_;
  engine::GameObject* popup_ = nullptr;
  SkillDetailUI* panel_ = nullptr;
  ListSkillUIController* row_ = nullptr;
};

TEST_F(SkillUpgradeTest, AnUpgradePaysSavesRefreshesAndIsReadBackByAFreshManager) {
  auto hero = bed_.OwnHero(1);
  // Enough for one upgrade but not two: 1800 - 500 leaves 1300, and the next level costs 500 x 2 =
  // 1000.
  bed_.player().money = 1800;
  // Forgets the events, sounds and currency-bar refreshes caused by owning the hero, so the exact
  // counts below belong to the upgrade.
  bed_.Settle();
  OpenFromIcon(hero, 1);
  EXPECT_EQ("500", bed_.host().TextOf(kUpgrade + "/goldUpgrade/lblGoldUpgrade"));
  // Skill 1 has a gem price of 0, and a currency that isn't charged isn't shown.
  EXPECT_FALSE(bed_.host().Get(kUpgrade + "/gemUpgrade")->activeSelf());

  ASSERT_TRUE(bed_.host().Click(kButton));
  const auto skill = SkillOf(*hero, 1);
  EXPECT_EQ(2, skill->level);
  EXPECT_EQ(1300, bed_.player().money);
  EXPECT_EQ("1,000", bed_.host().TextOf(kUpgrade + "/goldUpgrade/lblGoldUpgrade"));
  EXPECT_EQ("lv 2", bed_.host().TextOf(kPanel + "/Frame/lblLevel"));
  EXPECT_EQ("lv 2", bed_.host().TextOf("Canvas/SkillRow/Skill1/LevelBadge/lblLevel"));  // the icon too
  EXPECT_EQ(1, bed_.SkillQuestCount());
  EXPECT_EQ(1, bed_.currencyBar);
  EXPECT_EQ(1, bed_.LevelUpSounds());
  // Checked fatally because the first event is read right after.
  ASSERT_EQ(1u, bed_.Events("upgrade_hero_skill").size());
  EXPECT_EQ((platform::AnalyticsDouble::Event{"upgrade_hero_skill",
                                              {{"id", "1"}, {"hero_id", "1"}, {"success", "1"}}}),
            bed_.Events("upgrade_hero_skill")[0]);

  // The charge and the level reach the file in the same frame.
  bed_.host().Step();
  EXPECT_EQ(2, SkillLevelOnFile(1, 1));
  // The bed's model pointer and this hero were taken before the restart, so the lines below fetch
  // the singletons again to see what was loaded from the file.
  bed_.bed.Restart();
  EXPECT_EQ(1300, data::PlayerManager::GetInstance()->_playerdata->money);
  data::PlayerModel& fresh = *data::GameDataManager::GetInstance()->playerData;
  ASSERT_EQ(1u, fresh.listMainCharacter.listCharacters.size());
  EXPECT_EQ(2, SkillOf(*fresh.listMainCharacter.listCharacters[0], 1)->level);
  // The neighbouring skill stays at level 1, so the new level went into the right column.
  EXPECT_EQ(1, SkillOf(*fresh.listMainCharacter.listCharacters[0], 2)->level);
}

TEST_F(SkillUpgradeTest, ASkillPricedInCoinsAndGemsTakesBothAtItsLevel) {
  auto hero = bed_.OwnHero(1);
  hero->level = 12;  // skill 2 needs hero level 10
  // Starting at level 2 tells a price per level from a flat one: 300 x 2 = 600 coins and 4 x 2 = 8
  // gems, leaving 400 and 2.
  SkillOf(*hero, 2)->level = 2;
  bed_.player().money = 1000;
  bed_.player().diamond = 10;
  bed_.Settle();
  OpenFromIcon(hero, 2);
  EXPECT_EQ("600", bed_.host().TextOf(kUpgrade + "/goldUpgrade/lblGoldUpgrade"));
  EXPECT_EQ("8", bed_.host().TextOf(kUpgrade + "/gemUpgrade/lblGemUpgrade"));
  ASSERT_TRUE(bed_.host().Click(kButton));
  EXPECT_EQ(400, bed_.player().money);
  EXPECT_EQ(2, bed_.player().diamond);
  EXPECT_EQ(3, SkillOf(*hero, 2)->level);
  bed_.host().Step();
  EXPECT_EQ(3, SkillLevelOnFile(1, 2));
}

/// A shortage: the money held, and what the panel reports.
struct ShortCase {
  // Becomes the last part of the test's name, so it must be unique in the list and hold only
  // letters, digits or underscores.
  const char* name;
  int money;
  int diamond;
  bool coinAlert;      // else the gem alert
  // In the cases listed below, a coin shortage reports a failed upgrade, while a shortage of gems
  // alone reports nothing.
  bool eventReported;  // "success" = "0"
};

// Adds GetParam() to the same popup, panel and row, while the plain TEST_F tests stay on the base
// fixture without parameters.
class SkillUpgradeShortTest : public SkillUpgradeTest, public ::testing::WithParamInterface<ShortCase> {};

TEST_P(SkillUpgradeShortTest, AShortageOpensItsAlertAndChangesNothing) {
  auto hero = bed_.OwnHero(1);
  // Lifts the hero past level 10, so the skill is open and money is the one reason left to refuse.
  hero->level = 12;
  bed_.player().money = GetParam().money;
  bed_.player().diamond = GetParam().diamond;
  bed_.Settle();
  OpenFromIcon(hero, 2);  // 300 coins and 4 gems at level 1
  ASSERT_TRUE(bed_.host().Click(kButton));

  EXPECT_EQ(1, SkillOf(*hero, 2)->level);
  EXPECT_EQ(GetParam().money, bed_.player().money);
  EXPECT_EQ(GetParam().diamond, bed_.player().diamond);
  EXPECT_EQ(0, bed_.SkillQuestCount());
  // The alert pointer may still be empty if that alert was never opened, so it is tested before it
  // is used. Together with the next line this demands one alert and rules out the other.
  EXPECT_EQ(GetParam().coinAlert, bed_.main->popupNoMoney && bed_.main->popupNoMoney->activeSelf());
  EXPECT_EQ(!GetParam().coinAlert, bed_.main->popupNoGem && bed_.main->popupNoGem->activeSelf());
  if (GetParam().eventReported) {
    ASSERT_EQ(1u, bed_.Events("upgrade_hero_skill").size());
    EXPECT_EQ((platform::AnalyticsDouble::Event{"upgrade_hero_skill",
                                                {{"id", "2"}, {"hero_id", "1"}, {"success", "0"}}}),
              bed_.Events("upgrade_hero_skill")[0]);
  } else {
    EXPECT_TRUE(bed_.Events("upgrade_hero_skill").empty());
  }
  // Gives a wrongly queued save the chance to reach the file before the level is read.
  bed_.host().Step();
  EXPECT_EQ(1, SkillLevelOnFile(1, 2));
}

// Coins has 299 of the 300 needed and Gems has 3 of 4, each one short with plenty of the other
// currency, so each check is hit at its boundary. Both lacks the two and must still raise just the
// coin alert.
INSTANTIATE_TEST_SUITE_P(Currencies, SkillUpgradeShortTest,
                         ::testing::Values(ShortCase{"Coins", 299, 100, true, true},
                                           ShortCase{"Gems", 5000, 3, false, false},
                                           // Coins are tested first.
                                           ShortCase{"Both", 0, 0, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

/// A skill nobody may pay for here, set up on an owned hero 1 unless said otherwise.
struct RefusedCase {
  const char* name;
  // A function, not a ready hero, because the case list is built outside the test, where there is
  // no bed yet. The test body calls it with its own bed.
  std::function<std::shared_ptr<data::CharacterModel>(SkillBed&)> hero;
  // Receives the hero made by the function above and may adjust the skill before the test records
  // its level.
  std::function<std::shared_ptr<data::SkillModel>(const data::CharacterModel&)> skill;
};

class SkillUpgradeRefusedTest : public SkillUpgradeTest, public ::testing::WithParamInterface<RefusedCase> {};

// The button is hidden or off in each case; pressed anyway, the upgrade spends and changes nothing.
TEST_P(SkillUpgradeRefusedTest, NothingIsSpentOrRaised) {
  // The order matters: the hero first, then its skill, then the level, since the AtTheCap case
  // changes the level while choosing the skill.
  auto hero = GetParam().hero(bed_);
  auto skill = GetParam().skill(*hero);
  const int level = skill->level;
  // Far more than any price here, so a refusal can't be put down to a shortage.
  bed_.player().money = 100000;
  bed_.player().diamond = 100;
  bed_.Settle();
  // Fills the panel directly, with no icon and no arrow position, because these skills needn't be
  // reachable from the row.
  panel_->SetSkillDetail(skill, hero, nullptr, 0, std::nullopt);
  // Calls the upgrade itself, past the button, so the refusal has to come from the method and not
  // from a hidden or disabled control.
  panel_->UpgradeSkill();
  EXPECT_EQ(level, skill->level);
  EXPECT_EQ(100000, bed_.player().money);
  EXPECT_EQ(100, bed_.player().diamond);
  EXPECT_EQ(0, bed_.SkillQuestCount());
  EXPECT_TRUE(bed_.Events("upgrade_hero_skill").empty());
  EXPECT_EQ(0, bed_.LevelUpSounds());
}

INSTANTIATE_TEST_SUITE_P(
    Skills, SkillUpgradeRefusedTest,
    ::testing::Values(RefusedCase{"MainHeroNotOwned",
                                  [](SkillBed& bed) {
                                    bed.OwnHero(2);  // another hero is owned
                                    // Comes from the hub's hero data, not from the player's owned
                                    // copies.
                                    return bed.hub->GetMainHeroWithId(1);
                                  },
                                  [](const data::CharacterModel& h) { return SkillOf(h, 1); }},
                      RefusedCase{"Ally",
                                  [](SkillBed& bed) {
                                    bed.OwnHero(1);  // a main hero of the same id is owned
                                    // Evolution 3 is above the 2 that the ally's skill needs, so
                                    // it isn't locked and the refusal rests on its being an ally.
                                    // The owned main hero with id 1 must not be charged in its
                                    // place.
                                    return bed.OwnAlly(1, 1, 3);
                                  },
                                  [](const data::CharacterModel& h) { return h.skillList->front(); }},
                      RefusedCase{"AtTheCap", [](SkillBed& bed) { return bed.OwnHero(1); },
                                  [](const data::CharacterModel& h) {
                                    auto s = SkillOf(h, 1);
                                    // Level 5 of 5; the hero is owned and the skill open, which
                                    // leaves the cap as the reason to refuse.
                                    s->level = s->maxLevel;
                                    return s;
                                  }},
                      RefusedCase{
                          "Locked", [](SkillBed& bed) { return bed.OwnHero(1); },
                          [](const data::CharacterModel& h) { return SkillOf(h, 3); }}),  // needs evolution 3
    [](const auto& info) { return std::string(info.param.name); });

// Opened from a battle skill button (no icon, no arrow position): the upgrade still pays, saves,
// counts the quest and plays the sound.
TEST_F(SkillUpgradeTest, AnUpgradeFromABattleSkillButtonPaysSavesCountsAndSounds) {
  auto hero = bed_.OwnHero(1);
  bed_.player().money = 700;
  bed_.Settle();
  engine::ui::Image* face = engine::ui::UIFactory::CreateImage("ButtonSkill1", bed_.canvas, {0, -800},
                                                               {130, 130}, engine::Color::White());
  auto* button = face->gameObject()->AddComponent<heroes::SkillHeroInGameUI>();
  button->skillID = 1;
  // The button needs its panel, skill and hero before its info action runs, since that action
  // opens the panel on them.
  button->_skillInfoUI = panel_;
  button->SetSkillData(SkillOf(*hero, 1), hero);
  button->SkillInfoAction();
  bed_.host().Advance(0.5);
  ASSERT_TRUE(popup_->activeSelf());
  // With no icon to redraw, the upgrade below has to get through its refresh without one.
  EXPECT_EQ(nullptr, panel_->skillUI.Get());

  ASSERT_TRUE(bed_.host().Click(kButton));
  EXPECT_EQ(2, SkillOf(*hero, 1)->level);
  // 700 - 500 = 200, the same level 1 price as from a hero screen.
  EXPECT_EQ(200, bed_.player().money);
  EXPECT_EQ(1, bed_.SkillQuestCount());
  EXPECT_EQ(1, bed_.LevelUpSounds());
  bed_.host().Step();
  EXPECT_EQ(2, SkillLevelOnFile(1, 1));
}

}  // namespace
}  // namespace game::management
