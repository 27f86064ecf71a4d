// The developer hero panel inside the hero screen and the ally detail screen, driven as a developer
// drives it: clicking and typing into its inputs by name, pressing its save button, and reading the
// inputs, the readouts, the player's rows and the screen behind it back.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/InputEvent.h"
#include "engine/test/TestHost.h"
#include "game/data/PlayerManager.h"
#include "game/data/PlayerModel.h"
#include "game/data/database/AllyHeroesDBModel.h"
#include "game/data/database/MainHeroesDBModel.h"
#include "game/data/records/CharacterModel.h"
#include "game/management/heroes/HeroScreens.h"
#include "game/management/heroes/HeroSupportDetailPanel.h"
#include "game/management/heroes/HeroSupportDetailUI.h"
#include "game/management/heroes/HeroTestSupport.h"
#include "game/management/heroes/HeroUIController.h"
#include "game/shell/devtools/DevTools.h"
#include "game/shell/devtools/HeroDebugInfo.h"

namespace game::shell {
namespace {

using data::CharacterModel;
using management::HeroSupportDetailUI;
using management::HeroUIController;
using management::hero_testing::HeroTestBed;

constexpr const char* kHeroPanel = "Canvas/PanelHero/HeroDebugInfo";
constexpr const char* kAllyPanel = "Canvas/PanelHeroSupportDetail/HeroDebugInfo";

// Five tiers. Tier 1 caps at 30 for 100 coins a level, tier 2 at 40 for 200, then 50, 60, 70 for 300,
// 400, 500. At level 1 of tier 1 a hero hits for 50 once a second, with 150 % critical damage at a 10 %
// chance: 57.5 a second before any skill term.
constexpr const char* kTiers = R"([
  {"evolutionID": 1, "maxLevel": 30, "goldLvUp": 100, "damage": 50, "atkRate": 1.0, "crit": 150,
   "critRate": 10, "armor": 20, "blood": 500,
   "_levelUpModel": {"damage": 5, "atkRate": 0.02, "crit": 1, "armor": 2, "blood": 50}},
  {"evolutionID": 2, "maxLevel": 40, "goldLvUp": 200, "damage": 80, "atkRate": 1.2, "crit": 160,
   "critRate": 12, "armor": 30, "blood": 800},
  {"evolutionID": 3, "maxLevel": 50, "goldLvUp": 300, "damage": 130, "atkRate": 1.5, "crit": 180,
   "critRate": 15, "armor": 45, "blood": 1200},
  {"evolutionID": 4, "maxLevel": 60, "goldLvUp": 400, "damage": 180, "atkRate": 1.6, "crit": 190,
   "critRate": 16, "armor": 50, "blood": 1500},
  {"evolutionID": 5, "maxLevel": 70, "goldLvUp": 500, "damage": 230, "atkRate": 1.7, "crit": 200,
   "critRate": 17, "armor": 55, "blood": 1800}
])";

// Three skills priced 500, 300 and 100 coins a level.
constexpr const char* kSkills = R"([
  {"skillID": 1, "level": 1, "maxLevel": 10, "goldUpgrade": 500, "characterEvolution": 1},
  {"skillID": 2, "level": 1, "maxLevel": 10, "goldUpgrade": 300, "characterEvolution": 1},
  {"skillID": 3, "level": 1, "maxLevel": 10, "goldUpgrade": 100, "characterEvolution": 1}
])";

std::string Hero(int id, bool ally) {
  return std::string(R"({"charID": )") + std::to_string(id) + R"(, "name": "Hero )" + std::to_string(id) +
         R"(", "level": 1, "evolutionLevel": 1, "characterTypes": 1, "isSupport": )" +
         (ally ? "true" : "false") + R"(, "skillList": )" + kSkills + R"(, "evolutionList": )" + kTiers + "}";
}

// Main heroes 1 to 5 and allies 1, 3 and 5 to 8: every id the damage readout knows, on both sides,
// and some it does not.
std::map<std::string, std::string> Content() {
  auto content = management::hero_testing::HeroContent();
  std::string heroes;
  for (int id : {1, 2, 3, 4, 5}) heroes += (heroes.empty() ? "" : ",") + Hero(id, false);
  std::string allies;
  for (int id : {1, 3, 5, 6, 7, 8}) allies += (allies.empty() ? "" : ",") + Hero(id, true);
  content["gameCharacters"] = R"({"listCharacters": [)" + heroes + "]}";
  content["gameAllies"] = R"({"listCharacters": [)" + allies + "]}";
  return content;
}

class HeroDebugInfoTest : public ::testing::Test {
 public:
  HeroDebugInfoTest() : bed_(Content(), {.screenWidth = 1080, .screenHeight = 1920}) { DevTools::Register(); }
  ~HeroDebugInfoTest() override { DevTools::Unregister(); }

  engine::TestHost& host() { return bed_.host(); }

  /// The hero screen showing `hero`, as the heroes tab shows it.
  HeroUIController* ShowHero(const std::shared_ptr<CharacterModel>& hero) {
    HeroUIController* screen = management::HeroScreens::BuildHeroPanel(bed_.Canvas());
    screen->SetHeroData(hero);
    host().Advance(1.1);
    return screen;
  }
  /// The ally detail screen showing `ally` at its own tier.
  HeroSupportDetailUI* ShowAlly(const std::shared_ptr<CharacterModel>& ally) {
    HeroSupportDetailUI* screen = management::BuildHeroSupportDetailPanel(bed_.Canvas());
    screen->SetHeroData(ally, 0);
    host().Advance(0.5);
    return screen;
  }
  /// A copy of the content record of ally `charID` that the player does not own.
  std::shared_ptr<CharacterModel> ContentAlly(int charID) {
    auto copy = std::make_shared<CharacterModel>();
    copy->CopyDataFromOtherChar(*bed_.hub().GetAlliesHeroWithID(charID));
    copy->isSupport = true;
    return copy;
  }

  /// Clicks the input `name` of the panel at `panel`, clears it and types `text` and Return.
  void Retype(const std::string& panel, const std::string& name, const std::string& text) {
    const std::string path = panel + "/" + name;
    ASSERT_TRUE(host().Click(path)) << path;
    const size_t held = host().TextOf(path).size();
    for (size_t i = 0; i < held; ++i) host().PressKey(engine::KeyCode::Backspace);
    if (!text.empty()) host().TypeText(text);
    host().PressKey(engine::KeyCode::Return);
    ASSERT_EQ(host().TextOf(path), text) << path;
  }
  void Save(const std::string& panel) {
    ASSERT_TRUE(host().Click(panel + "/ButtonSave"));
    host().Advance(0.2);
  }
  std::string Text(const std::string& panel, const std::string& name) {
    return host().TextOf(panel + "/" + name);
  }
  bool Shown(const std::string& panel, const std::string& name) {
    return host().Get(panel + "/" + name)->activeInHierarchy();
  }

  HeroTestBed bed_;
};

TEST_F(HeroDebugInfoTest, AMainHeroLoadsWithItsSkillInputsAndAnAllyWithout) {
  auto hero = bed_.OwnHero(2, 12, 2);
  auto row = bed_.model().listMainHeroesDB.at(2);
  row->skill2Level = 4;
  row->GetListSkill(*hero);
  ShowHero(hero);
  EXPECT_EQ(Text(kHeroPanel, "txtLevel"), "12");
  EXPECT_EQ(Text(kHeroPanel, "txtEvo"), "2");
  for (const char* name : {"txtSkill1", "txtSkill2", "txtSkill3"})
    EXPECT_TRUE(Shown(kHeroPanel, name)) << name;
  EXPECT_EQ(Text(kHeroPanel, "txtSkill1"), "1");
  EXPECT_EQ(Text(kHeroPanel, "txtSkill2"), "4");
  EXPECT_EQ(Text(kHeroPanel, "txtSkill3"), "1");

  auto ally = bed_.OwnAlly(1, 7, 5);
  ally->evolutionLevel = 3;
  ShowAlly(ally);
  EXPECT_EQ(Text(kAllyPanel, "txtLevel"), "7");
  EXPECT_EQ(Text(kAllyPanel, "txtEvo"), "3");
  for (const char* name : {"txtSkill1", "txtSkill2", "txtSkill3"})
    EXPECT_FALSE(Shown(kAllyPanel, name)) << name;
}

TEST_F(HeroDebugInfoTest, TheScreensLoadThePanelWithTheFirstHeroOnly) {
  auto first = bed_.OwnHero(1, 5, 1);
  auto second = bed_.OwnHero(2, 9, 1);
  HeroUIController* screen = ShowHero(first);
  screen->SetHeroData(second);
  host().Advance(0.2);
  EXPECT_EQ(Text(kHeroPanel, "txtLevel"), "5");
  EXPECT_EQ(host().Get(kHeroPanel)->GetComponent<HeroDebugInfo>()->curHero, first);
}

TEST_F(HeroDebugInfoTest, SavingAMainHeroWritesItsRecordAndRowAndReloadsTheScreen) {
  auto hero = bed_.OwnHero(1, 3, 1);
  ShowHero(hero);
  Retype(kHeroPanel, "txtLevel", "25");
  Retype(kHeroPanel, "txtEvo", "2");
  Retype(kHeroPanel, "txtSkill1", "3");
  Retype(kHeroPanel, "txtSkill3", "4");
  Save(kHeroPanel);

  EXPECT_EQ(hero->level, 25);
  EXPECT_EQ(hero->evolutionLevel, 2);
  EXPECT_EQ(hero->skillList->at(0)->level, 3);
  EXPECT_EQ(hero->skillList->at(2)->level, 4);
  const data::MainHeroesDBModel stored = bed_.StoredHero(1);
  EXPECT_EQ(stored.level, 25);
  EXPECT_EQ(stored.evolutionLevel, 2);
  EXPECT_EQ(stored.skill1Level, 3);
  EXPECT_EQ(stored.skill2Level, 1);
  EXPECT_EQ(stored.skill3Level, 4);
  // The screen behind shows the hero again.
  EXPECT_EQ(host().TextOf("Canvas/PanelHero/Frame/_txtLevel"), "Level 25");
  // Both readouts follow: skills (2 + 3) × 500 and (2 + 3 + 4) × 100.
  EXPECT_EQ(Text(kHeroPanel, "lblUpgradeSkill1"), "2500");
  EXPECT_EQ(Text(kHeroPanel, "lblUpgradeSkill3"), "900");
}

TEST_F(HeroDebugInfoTest, AnEmptyInputSavesNothing) {
  auto hero = bed_.OwnHero(1, 3, 1);
  ShowHero(hero);
  for (const char* name : {"txtLevel", "txtEvo", "txtSkill1", "txtSkill2", "txtSkill3"}) {
    SCOPED_TRACE(name);
    const std::string held = Text(kHeroPanel, name);
    Retype(kHeroPanel, "txtLevel", "20");
    Retype(kHeroPanel, name, "");
    Save(kHeroPanel);
    EXPECT_EQ(hero->level, 3);
    EXPECT_EQ(bed_.StoredHero(1).level, 3);
    EXPECT_EQ(Text(kHeroPanel, "lblStatus"), "");
    Retype(kHeroPanel, name, name == std::string("txtLevel") ? "20" : held);
  }

  auto ally = bed_.OwnAlly(1, 4);
  ShowAlly(ally);
  Retype(kAllyPanel, "txtLevel", "");
  Save(kAllyPanel);
  EXPECT_EQ(ally->level, 4);
  EXPECT_EQ(bed_.StoredAlly(1).level, 4);
}

TEST_F(HeroDebugInfoTest, AnAllyNeedsOnlyItsLevel) {
  auto ally = bed_.OwnAlly(1, 4);
  ShowAlly(ally);
  Retype(kAllyPanel, "txtEvo", "");
  Retype(kAllyPanel, "txtLevel", "9");
  Save(kAllyPanel);
  EXPECT_EQ(ally->level, 9);
  EXPECT_EQ(ally->evolutionLevel, 1);
  EXPECT_EQ(bed_.StoredAlly(1).level, 9);
}

// What is typed that is no whole number of 1 or more saves nothing and says which input is wrong.
TEST_F(HeroDebugInfoTest, ATextThatIsNoWholeNumberOfOneOrMoreSavesNothingAndSaysSo) {
  struct Case {
    const char* input;
    const char* typed;
    const char* message;
  };
  const std::vector<Case> cases{
      {"txtLevel", "-", "Not saved: level \"-\" is not a whole number"},
      {"txtLevel", "0", "Not saved: level must be 1 or more"},
      {"txtEvo", "-2", "Not saved: evolution must be 1 or more"},
      {"txtSkill2", "0", "Not saved: skill 2 must be 1 or more"},
  };
  auto hero = bed_.OwnHero(1, 3, 1);
  ShowHero(hero);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.input) + " \"" + c.typed + "\"");
    Retype(kHeroPanel, "txtLevel", "20");
    Retype(kHeroPanel, c.input, c.typed);
    Save(kHeroPanel);
    EXPECT_EQ(Text(kHeroPanel, "lblStatus"), c.message);
    EXPECT_EQ(hero->level, 3);
    EXPECT_EQ(bed_.StoredHero(1).level, 3);
    Retype(kHeroPanel, c.input, "1");
  }

  auto ally = bed_.OwnAlly(1, 4);
  ShowAlly(ally);
  Retype(kAllyPanel, "txtLevel", "0");
  Save(kAllyPanel);
  EXPECT_EQ(Text(kAllyPanel, "lblStatus"), "Not saved: level must be 1 or more");
  EXPECT_EQ(bed_.StoredAlly(1).level, 4);
  // Letters never reach a number input.
  ASSERT_TRUE(host().Click(std::string(kAllyPanel) + "/txtEvo"));
  host().TypeText("x");
  EXPECT_EQ(Text(kAllyPanel, "txtEvo"), "1");
}

TEST_F(HeroDebugInfoTest, AnEvolutionPastTheLastTierIsSavedAsTheLastTierAndRewritten) {
  auto hero = bed_.OwnHero(1, 3, 1);
  ShowHero(hero);
  Retype(kHeroPanel, "txtEvo", "9");
  Save(kHeroPanel);
  EXPECT_EQ(hero->evolutionLevel, 5);
  EXPECT_EQ(Text(kHeroPanel, "txtEvo"), "5");
  EXPECT_EQ(bed_.StoredHero(1).evolutionLevel, 5);

  // An ally is capped the same way, and its row keeps the evolution.
  auto ally = bed_.OwnAlly(1, 4);
  ShowAlly(ally);
  Retype(kAllyPanel, "txtEvo", "9");
  Save(kAllyPanel);
  EXPECT_EQ(ally->evolutionLevel, 5);
  EXPECT_EQ(Text(kAllyPanel, "txtEvo"), "5");
  const data::AllyHeroesDBModel stored = bed_.StoredAlly(1);
  EXPECT_EQ(stored.evolutionLevel, 5);
  EXPECT_EQ(stored.level, 4);
}

TEST_F(HeroDebugInfoTest, SavingAMainHeroWithoutARowMakesOne) {
  auto hero = bed_.ContentHero(4);
  ASSERT_EQ(bed_.model().listMainHeroesDB.count(4), 0u);
  ShowHero(hero);
  Retype(kHeroPanel, "txtLevel", "8");
  Retype(kHeroPanel, "txtSkill2", "2");
  Save(kHeroPanel);
  ASSERT_EQ(bed_.model().listMainHeroesDB.count(4), 1u);
  EXPECT_EQ(bed_.model().listMainHeroesDB.at(4)->charID, 4);
  const data::MainHeroesDBModel stored = bed_.StoredHero(4);
  EXPECT_EQ(stored.charID, 4);
  EXPECT_EQ(stored.level, 8);
  EXPECT_EQ(stored.evolutionLevel, 1);
  EXPECT_EQ(stored.skill1Level, 1);
  EXPECT_EQ(stored.skill2Level, 2);
  EXPECT_EQ(stored.skill3Level, 1);
}

TEST_F(HeroDebugInfoTest, SavingAnAllyWithoutARowMakesOneAndShowsTheAllyAgain) {
  bed_.OwnAlly(1, 4, 1);
  bed_.OwnAlly(2, 6, 3);
  auto ally = ContentAlly(7);
  ally->index = 40;
  HeroSupportDetailUI* screen = ShowAlly(ally);
  Retype(kAllyPanel, "txtLevel", "12");
  Retype(kAllyPanel, "txtEvo", "3");
  Save(kAllyPanel);

  // The next free index after the player's allies 1 and 2.
  data::PlayerModel& model = bed_.model();
  ASSERT_EQ(model.listAllyHeroesDB.count(3), 1u);
  const data::AllyHeroesDBModel stored = bed_.StoredAlly(3);
  EXPECT_EQ(stored.charID, 7);
  EXPECT_EQ(stored.level, 12);
  EXPECT_EQ(stored.evolutionLevel, 3);
  EXPECT_EQ(stored.items, "");
  EXPECT_EQ(stored.skillLevel, "1");
  auto owned = model.GetAlliesHeroWithID(3);
  ASSERT_NE(owned, nullptr);
  EXPECT_EQ(owned->charID, 7);
  EXPECT_EQ(owned->level, 12);
  EXPECT_EQ(owned->evolutionLevel, 3);
  // The screen shows the saved ally at its new level and tier.
  EXPECT_EQ(screen->curHero, ally);
  EXPECT_EQ(host().TextOf("Canvas/PanelHeroSupportDetail/Frame/lvlLevel"), "12");
  int stars = 0;
  for (const auto& star : screen->_evolutionStars) stars += star->activeSelf() ? 1 : 0;
  EXPECT_EQ(stars, 3);

  // A second save updates that row instead of making another.
  Retype(kAllyPanel, "txtLevel", "13");
  Save(kAllyPanel);
  EXPECT_EQ(model.listAllyHeroesDB.size(), 3u);
  EXPECT_EQ(bed_.StoredAlly(3).level, 13);
}

// Level 1 of tier 1 for every hero: 50 a hit, once a second, 150 % critical damage at 10 %.
TEST_F(HeroDebugInfoTest, TheDamageReadoutAddsTheSkillTermOfEachHeroId) {
  struct Case {
    bool ally;
    int charID;
    const char* shown;
  };
  const std::vector<Case> cases{
      {true, 5, "157/s"},   // 57.5 + 2 × 50
      {true, 6, "207/s"},   // 57.5 + 3 × 50
      {true, 7, "207/s"},   // 57.5 + 3 × 50
      {true, 8, "70/s"},    // 57.5 + 0.25 × 50
      {true, 1, "57/s"},    // no term
      {true, 3, "57/s"},    // an ally 3 is not the main hero 3
      {false, 3, "207/s"},  // 57.5 + 3 × 50
      {false, 2, "107/s"},  // 57.5 + 50 × (1 / 5 × 5)
      {false, 1, "70/s"},   // 57.5 + 50 × (1 / 20 × 5)
      {false, 4, "57/s"},   // no term
      {false, 5, "57/s"},   // a main hero 5 is not the ally 5
  };
  auto* panel = ShowAlly(ContentAlly(1))->GetComponentInChildren<HeroDebugInfo>();
  ASSERT_NE(panel, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE((c.ally ? "ally " : "main hero ") + std::to_string(c.charID));
    panel->SetHeroData(c.ally ? ContentAlly(c.charID) : bed_.ContentHero(c.charID));
    EXPECT_EQ(Text(kAllyPanel, "lblDamages"), c.shown);
  }
}

TEST_F(HeroDebugInfoTest, TheCoinsReadoutCountsEveryTierUpToTheLevelAndEverySkillAboveOne) {
  struct Case {
    const char* name;
    bool ally;
    int level;
    int evolution;
    std::vector<int> skills;
    const char* heroCoins;
    std::vector<const char*> skillCoins;
    const char* total;
  };
  const std::vector<Case> cases{
      // (2 + … + 12) × 100 = 7700, and 1000 for each of the levels 10, 11 and 12.
      {"level 12 of tier 1", false, 12, 1, {1, 1, 1}, "10700", {"0", "0", "0"}, "10700"},
      {"level 1 of tier 1", false, 1, 1, {1, 1, 1}, "0", {"0", "0", "0"}, "0"},
      // Tier 1 full: (2 + … + 30) × 100 + 10 × 1000 + 10 × 2000 + 3000 = 79400; tier 2 to level 5:
      // (2 + 3 + 4 + 5) × 200 = 2800. Skills: (2 + 3) × 500, nothing, (2 + 3 + 4) × 100.
      {"level 5 of tier 2", false, 5, 2, {3, 1, 4}, "82200", {"2500", "0", "900"}, "85600"},
      // Tiers 1 and 2 full (79400 and (2 + … + 40) × 200 + 10 × 1000 + 10 × 2000 + 10 × 3000 +
      // 4000 = 227800), tier 3 to level 10: (2 + … + 10) × 300 + 1000 = 17200.
      {"level 10 of tier 3", false, 10, 3, {2, 2, 2}, "324400", {"1000", "600", "200"}, "326200"},
      // An ally's skills cost nothing here.
      {"an ally at level 12 of tier 1", true, 12, 1, {3, 3, 3}, "10700", {"0", "0", "0"}, "10700"},
  };
  auto* panel = ShowAlly(ContentAlly(1))->GetComponentInChildren<HeroDebugInfo>();
  ASSERT_NE(panel, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto hero = c.ally ? ContentAlly(1) : bed_.ContentHero(1);
    hero->level = c.level;
    hero->evolutionLevel = c.evolution;
    for (size_t i = 0; i < c.skills.size(); ++i) hero->skillList->at(i)->level = c.skills[i];
    panel->SetHeroData(hero);
    EXPECT_EQ(Text(kAllyPanel, "lblUpgradeHeroCoins"), c.heroCoins);
    EXPECT_EQ(Text(kAllyPanel, "lblUpgradeSkill1"), c.skillCoins[0]);
    EXPECT_EQ(Text(kAllyPanel, "lblUpgradeSkill2"), c.skillCoins[1]);
    EXPECT_EQ(Text(kAllyPanel, "lblUpgradeSkill3"), c.skillCoins[2]);
    EXPECT_EQ(Text(kAllyPanel, "lblCoinsUsed"), c.total);
  }
}

TEST_F(HeroDebugInfoTest, WithoutTheToolsPlacedTheScreensHoldNoPanel) {
  DevTools::Unregister();
  ShowHero(bed_.OwnHero(1, 3, 1));
  ShowAlly(bed_.OwnAlly(1, 4));
  EXPECT_EQ(host().Find("Canvas/PanelHero/HeroDebugInfo"), nullptr);
  EXPECT_EQ(host().Find("Canvas/PanelHeroSupportDetail/HeroDebugInfo"), nullptr);
  EXPECT_TRUE(engine::FindObjectsOfType<HeroDebugInfo>().empty());
}

}  // namespace
}  // namespace game::shell
