// The guide of the first two home lessons on the home scene: putting a hero into the castle on the
// Upgrade tab (step 1) and the hero's level-up and skill upgrade on the Heroes tab (step 2), each
// stepping on the player's presses; the lessons' ends and skips, and what the guide ignores while
// it is hidden.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/test/TestHost.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/campaign/tutorials/HostLessonTestSupport.h"
#include "game/campaign/tutorials/TutorialEquipHero.h"
#include "game/data/GameDataManager.h"
#include "game/data/records/CharacterModel.h"
#include "game/data/records/SkillModel.h"
#include "game/management/castle/CastleSlotUI.h"
#include "game/management/castle/HeroCellTabCastleUI.h"
#include "game/management/castle/HeroInCastleUI.h"
#include "game/management/heroes/SkillDetailUI.h"
#include "game/management/heroes/SkillUIController.h"
#include "game/services/Lang.h"
#include "support/ControlSweep.h"

namespace game::campaign {
namespace {

using stonewatch::test::HomeLessonTest;
using stonewatch::test::HostPanel;
using stonewatch::test::LessonPaths;
using stonewatch::test::LessonPlayer;
using stonewatch::test::PathOf;
using stonewatch::test::Pref;
using stonewatch::test::Shows;

// Looks the wording up by key through the same Lang singleton, so the expected texts follow the
// loaded language instead of being fixed in the tests.
std::string Text(const char* key) { return services::Lang::getInstance()->getString(key); }

/// The middles of two objects on the screen are within a pixel.
void ExpectOver(const engine::GameObject& copy, const engine::GameObject& real) {
  // Screen rectangles are compared because a guide's copy and the real control may sit under
  // different parents, where local positions would not match. Both objects need a RectTransform,
  // as the pointer is used unchecked.
  const engine::RectF a = copy.GetComponent<engine::ui::RectTransform>()->ScreenRect();
  const engine::RectF b = real.GetComponent<engine::ui::RectTransform>()->ScreenRect();
  EXPECT_NEAR(a.CenterX(), b.CenterX(), 1.0f);
  EXPECT_NEAR(a.CenterY(), b.CenterY(), 1.0f);
  // The size has to agree too, so a copy that is centred on the real control but scaled
  // differently fails.
  EXPECT_NEAR(a.w, b.w, 1.0f);
  EXPECT_NEAR(a.h, b.h, 1.0f);
}

// ---- Step 1: a hero into the castle ----

class TutorialEquipHeroCastleTest : public HomeLessonTest {
 public:
  /// The home at step 1 on the Upgrade tab, the guide's bubble arrived.
  TutorialEquipHero* OpenLesson(int step = 1) {
    LessonPlayer who;
    who.step = step;
    // A failed opening is reported as a null guide, because gtest's ASSERT macros cannot be used
    // in a function that returns a value. Callers must therefore assert on the result before using
    // it.
    if (!Open(who)) return nullptr;
    // The arrival's castle panel leads there at step 1; other steps take the tab bar.
    if (!stonewatch::test::PressGo(host(), 1.5) && !stonewatch::test::OpenTab(host(), 4, 1.5)) return nullptr;
    // The guide is returned whether or not it shows; at step 9 the tests get a hidden one and rely
    // on that.
    return host().Get(LessonPaths::EquipGuide())->GetComponent<TutorialEquipHero>();
  }
  management::CastleSlotUI* LineUp() {
    return host().Get(LessonPaths::Castle())->GetComponentInChildren<management::CastleSlotUI>(true);
  }
  // The path is worked out from the live line-up at each call, so it follows the main place
  // wherever the castle screen puts it.
  std::string Place() { return PathOf(*LineUp()->mainHero->gameObject()); }
  std::string List() { return LessonPaths::Castle() + "/ViewHeroes"; }
  std::string UseButton() { return LessonPaths::Castle() + "/ViewHeroes/HeroView/ButtonUseHero"; }
  int MainHero() { return game::data::PlayerManager::GetInstance()->_playerdata->mainHero; }
};

// Nothing is pressed after the tab opens: the castle screen, the bubble's text and the hand must
// all come from the guide itself, while the step stays at 1.
TEST_F(TutorialEquipHeroCastleTest, TheGuideOpensOnTheCastleScreenWithTheHandOnTheMainPlace) {
  TutorialEquipHero* guide = OpenLesson();
  ASSERT_NE(nullptr, guide);
  EXPECT_TRUE(guide->gameObject()->activeInHierarchy());
  EXPECT_TRUE(Shows(host(), LessonPaths::Castle())) << "the guide opened the castle screen";
  EXPECT_EQ(1, stonewatch::test::StepInMemory()) << "the castle filling its line-up is no placement";
  EXPECT_TRUE(guide->handObj->activeSelf());
  EXPECT_FALSE(guide->heroSelect->activeSelf());
  EXPECT_TRUE(guide->btnSkip->activeSelf());
  EXPECT_EQ(Text("tutorial_16"), guide->langTutorial->text);
  EXPECT_EQ(Text("skip"), guide->langSkip->text);
  // Only the middles are compared here, not the sizes as in ExpectOver, since the hand points at
  // the place and does not copy it.
  const engine::RectF hand = guide->handObj->GetComponent<engine::ui::RectTransform>()->ScreenRect();
  const engine::RectF place =
      LineUp()->mainHero->gameObject()->GetComponent<engine::ui::RectTransform>()->ScreenRect();
  EXPECT_NEAR(hand.CenterX(), place.CenterX(), 1.0f);
  EXPECT_NEAR(hand.CenterY(), place.CenterY(), 1.0f);
}

// The panel's button is clicked directly because OpenLesson lets 1.5 s pass, by which time the
// glide is over. The checks fall at 0.55 s and 1.25 s after the click: wait and glide take 0.6 s,
// and even counted from the end of the 0.3 s fade they finish by 0.9 s.
TEST_F(TutorialEquipHeroCastleTest, TheBubbleWaitsAFifthOfASecondAndGlidesForTwoFifths) {
  LessonPlayer who;
  ASSERT_NE(nullptr, Open(who));
  ASSERT_TRUE(host().Click("/GamePopupController/PopupTutorialHome/Panel0/ButtonGo"));
  // The tab fades in over 0.3 s; the guide opens as it shows.
  TutorialEquipHero* guide = host().Get(LessonPaths::EquipGuide())->GetComponent<TutorialEquipHero>();
  // Read before any time passes, so this is the bubble's place ahead of the glide. Comparing it
  // with the resting place at the end proves that there was a distance to cover.
  const engine::Vector2 start = guide->chatBox->transform()->localPosition();
  host().Advance(0.25);
  const engine::Vector2 rest = guide->chatPos->transform()->localPosition();
  host().Advance(0.3);
  EXPECT_FALSE(guide->handObj->activeSelf()) << "the hand waits for the bubble";
  host().Advance(0.7);
  EXPECT_NEAR(rest.y, guide->chatBox->transform()->localPosition().y, 0.5f);
  EXPECT_NE(start.y, rest.y);
  EXPECT_TRUE(guide->handObj->activeSelf());
}

// A placement takes three presses: the main place opens the list, a cell picks the hero, and the
// use button puts it in. Only the last may end the lesson, and it must do so even when the chosen
// hero already stands there.
TEST_F(TutorialEquipHeroCastleTest, PlacingTheListsHeroInTheMainPlaceEndsTheLesson) {
  struct Case {
    const char* name;
    bool pickSecondHero;  // the player picks hero 2 instead of the first cell the guide points at
  };
  // Each pass opens the home again at step 1, as the pass before has left the step at 2. A failed
  // ASSERT leaves the whole test, so the second case then does not run.
  for (const Case& c : {Case{"the first cell, already in place", false}, Case{"another hero", true}}) {
    SCOPED_TRACE(c.name);
    TutorialEquipHero* guide = OpenLesson();
    ASSERT_NE(nullptr, guide);
    ASSERT_TRUE(host().Click(Place()));
    host().Advance(0.3);
    ASSERT_TRUE(Shows(host(), List()));
    // The frame on the first cell, the hand gliding from it to the place.
    ASSERT_TRUE(guide->heroSelect->activeSelf());
    // The guide has to have taken hold of a cell by now; the assertion stops the test before the
    // lines below dereference it.
    ASSERT_NE(nullptr, guide->_heroCellTabCastle.Get());
    EXPECT_EQ(guide->_heroCellTabCastle->transform()->GetSiblingIndex(), 0);
    ExpectOver(*guide->heroSelect, *guide->_heroCellTabCastle->gameObject());
    const float before = guide->handObj->transform()->localPosition().y;
    host().Advance(0.4);
    EXPECT_NE(before, guide->handObj->transform()->localPosition().y) << "the hand moves to the place";

    if (c.pickSecondHero) {
      // The real cell in the list is clicked, not the guide's frame, which shows that the player
      // is not bound to the suggested hero.
      ASSERT_TRUE(host().Click(PathOf(*guide->tabHero) + "/Hero2"));
    } else {
      // The frame lies over the first cell and takes the press in its place, so it has to pass the
      // selection on to that cell.
      ASSERT_TRUE(host().Click(PathOf(*guide->heroSelect)));
      EXPECT_TRUE(guide->_heroCellTabCastle->selectHero->activeSelf()) << "the frame selects the cell";
    }
    host().Advance(0.2);
    EXPECT_EQ(1, stonewatch::test::StepInMemory()) << "nothing is placed before the use button";
    ASSERT_TRUE(host().Click(UseButton()));
    host().Advance(0.3);
    EXPECT_EQ(c.pickSecondHero ? 2 : 1, MainHero());
    EXPECT_FALSE(guide->gameObject()->activeSelf());
    EXPECT_EQ(2, stonewatch::test::StepInMemory());
    // The saved step is checked beside the one in memory, since a step held only in memory would
    // be lost when the game closes.
    EXPECT_EQ(2, stonewatch::test::StepOnDisk(host()));
    // With the flag at 0 the next lesson does not start at once: at step 2 the Heroes tab shows
    // its guide only while ReadyTutorial is 1.
    EXPECT_EQ(0, Pref("ReadyTutorial"));
    EXPECT_EQ(TutorialHomeUI::kPanelFight, HostPanel()) << "the go-fight panel";
    EXPECT_EQ(1, Pref("ShowMapTutorial"));

    // The castle works as before once the lesson is over.
    ASSERT_TRUE(stonewatch::test::PressGo(host()));
    ASSERT_TRUE(stonewatch::test::OpenTab(host(), 4));
    // The castle screen has to be opened by hand this time, because the guide that opened it
    // during the lesson stays hidden at step 2.
    ASSERT_TRUE(host().Click(std::string(LessonPaths::kUpgradeTab) + "/TabCastle"));
    host().Step();
    ASSERT_TRUE(host().Click(Place()));
    host().Advance(0.3);
    // The hero not placed before is chosen, so that the main hero visibly changes: after hero 2
    // comes hero 1, and after hero 1 comes hero 2.
    ASSERT_TRUE(host().Click(PathOf(*guide->tabHero) + (c.pickSecondHero ? "/Hero1" : "/Hero2")));
    host().Advance(0.2);
    ASSERT_TRUE(host().Click(UseButton()));
    host().Advance(0.2);
    EXPECT_EQ(c.pickSecondHero ? 1 : 2, MainHero());
    EXPECT_EQ(2, stonewatch::test::StepInMemory()) << "a later placement moves nothing";
  }
}

TEST_F(TutorialEquipHeroCastleTest, APlacementWhileTheGuideIsHiddenChangesNothing) {
  // Step 1 covers a guide that opened and was then hidden, step 9 one that did not open at all.
  for (const int step : {1, 9}) {
    SCOPED_TRACE("step " + std::to_string(step));
    TutorialEquipHero* guide = OpenLesson(step);
    ASSERT_NE(nullptr, guide);
    EXPECT_EQ(step == 1, guide->gameObject()->activeSelf()) << "the Upgrade tab's hook";
    guide->gameObject()->SetActive(false);
    host().Step();
    // At step 1 the guide has already opened the castle screen; at step 9 nothing has, so the
    // sub-tab is pressed here.
    if (!Shows(host(), LessonPaths::Castle())) {
      ASSERT_TRUE(host().Click(std::string(LessonPaths::kUpgradeTab) + "/TabCastle"));
      host().Step();
    }
    ASSERT_TRUE(host().Click(Place()));
    host().Advance(0.3);
    ASSERT_TRUE(host().Click(PathOf(*guide->tabHero) + "/Hero2"));
    host().Advance(0.2);
    ASSERT_TRUE(host().Click(UseButton()));
    host().Advance(0.3);
    // The placement itself must succeed, otherwise the unchanged step and flag below would prove
    // nothing.
    EXPECT_EQ(2, MainHero()) << "the hero is placed";
    EXPECT_EQ(step, stonewatch::test::StepInMemory());
    EXPECT_EQ(1, Pref("ReadyTutorial"));
    EXPECT_EQ(-1, HostPanel());
    // Called straight, too: a hidden guide takes no placement.
    guide->EquipHero();
    EXPECT_EQ(step, stonewatch::test::StepInMemory());
  }
}

TEST_F(TutorialEquipHeroCastleTest, TheSkipButtonEndsTheWholeTutorial) {
  TutorialEquipHero* guide = OpenLesson();
  ASSERT_NE(nullptr, guide);
  // Set to 1 first, so that the 0 expected below can only come from the skip and not from a
  // preference that was 0 all along.
  engine::PlayerPrefs::SetInt("ShowMapTutorial", 1);
  ASSERT_TRUE(host().Click(PathOf(*guide->btnSkip)));
  EXPECT_FALSE(guide->gameObject()->activeSelf());
  EXPECT_EQ(9, stonewatch::test::StepInMemory());
  EXPECT_EQ(9, stonewatch::test::StepOnDisk(host()));
  EXPECT_EQ(0, Pref("ReadyTutorial"));
  EXPECT_EQ(0, Pref("ShowMapTutorial"));
  // The Upgrade tab comes back without the lesson.
  ASSERT_TRUE(stonewatch::test::OpenTab(host(), 2));
  ASSERT_TRUE(stonewatch::test::OpenTab(host(), 4));
  EXPECT_FALSE(guide->gameObject()->activeSelf());
}

// ---- Step 2: the hero's level and its skill ----

class TutorialEquipHeroUpgradeTest : public HomeLessonTest {
 public:
  /// The home at `step` with "ReadyTutorial" `ready` on the Heroes tab, past the hook's 0.5 s and the
  /// guide's bubble.
  TutorialEquipHero* OpenLesson(int step = 2, int ready = 1) {
    LessonPlayer who;
    who.step = step;
    who.ready = ready;
    if (!Open(who)) return nullptr;
    // The arrival's heroes panel leads there at step 2 with the lesson ready; else the tab bar.
    if (!stonewatch::test::PressGo(host()) && !stonewatch::test::OpenTab(host(), 3, 1.8)) return nullptr;
    return host().Get(LessonPaths::UpgradeGuide())->GetComponent<TutorialEquipHero>();
  }
  std::string RealUpgrade() {
    return LessonPaths::HeroPanel() + "/listBtnUpgrade/LevelUp/UpgradeHero/ButtonUpgrade";
  }
  std::string Skill1() { return LessonPaths::HeroPanel() + "/ListSkill/Skill1"; }
  std::shared_ptr<data::CharacterModel> Hero1() {
    // Despite the method's name this is whichever hero is the main one; the tests of this fixture
    // do not change it, so levels read before and after a press belong to the same hero.
    return data::GameDataManager::GetInstance()->GetMainHero();
  }
  management::SkillDetailUI* SkillPopup() {
    // The popup is reached through the skill icon's own reference, so the tests look at the very
    // object that the icon opens.
    auto* icon = host().Get(Skill1())->GetComponent<management::SkillUIController>();
    return icon->popupSkillDetail->GetComponent<management::SkillDetailUI>();
  }
};

TEST_F(TutorialEquipHeroUpgradeTest, TheGuideShowsOnTheHeroesTabOnlyAtStepTwoWithTheLessonReady) {
  struct Case {
    int step, ready;
    bool shown;
  };
  // Each hidden row breaks one condition: the second clears only the flag, the last two keep it
  // and take the steps on either side of 2.
  for (const Case& c : {Case{2, 1, true}, Case{2, 0, false}, Case{1, 1, false}, Case{3, 1, false}}) {
    SCOPED_TRACE("step " + std::to_string(c.step) + ", ReadyTutorial " + std::to_string(c.ready));
    TutorialEquipHero* guide = OpenLesson(c.step, c.ready);
    ASSERT_NE(nullptr, guide);
    EXPECT_EQ(c.shown, guide->gameObject()->activeInHierarchy());
  }
}

// The lesson runs in a fixed order: the guide's upgrade button, the skill marker, then the real
// upgrade button in the skill's popup. The step moves at the first press, while the guide closes
// only at the last.
TEST_F(TutorialEquipHeroUpgradeTest, TheLessonStepsFromTheUpgradeToTheSkillAndEndsWithTheSkillsUpgrade) {
  TutorialEquipHero* guide = OpenLesson();
  ASSERT_NE(nullptr, guide);
  ASSERT_TRUE(guide->gameObject()->activeInHierarchy());
  engine::GameObject* real = host().Get(RealUpgrade());
  ExpectOver(*guide->btnUpgrade, *real);
  EXPECT_TRUE(guide->btnUpgrade->activeSelf());
  EXPECT_FALSE(guide->skillObj->activeSelf());
  EXPECT_TRUE(guide->handObj->activeSelf());
  EXPECT_FALSE(guide->handUpgradeSkill->activeSelf());
  EXPECT_EQ(Text("tutorial_8"), guide->langTutorial->text);
  EXPECT_EQ(Text("upgrade"), guide->langUpgrade->text);

  // The guide's upgrade levels the hero up as the real button does, and saves the new step at once.
  const int level = Hero1()->level;
  // The price is left open: the level must rise by exactly one, but the coins need only be fewer
  // than before.
  const int coins = data::PlayerManager::GetInstance()->_playerdata->money;
  ASSERT_TRUE(host().Click(PathOf(*guide->btnUpgrade)));
  EXPECT_EQ(level + 1, Hero1()->level);
  EXPECT_LT(data::PlayerManager::GetInstance()->_playerdata->money, coins);
  EXPECT_EQ(3, stonewatch::test::StepInMemory());
  EXPECT_EQ(3, stonewatch::test::StepOnDisk(host()));
  // The flag drops in the middle of the lesson, not at its end. A player who leaves now is at step
  // 3, where the guide no longer opens, so the paid level-up is not taught twice.
  EXPECT_EQ(0, Pref("ReadyTutorial"));
  EXPECT_FALSE(guide->btnUpgrade->activeSelf());
  EXPECT_TRUE(guide->skillObj->activeSelf());
  host().Step();
  ExpectOver(*guide->skillObj, *host().Get(Skill1()));
  EXPECT_EQ(Text("tutorial_15"), guide->lblChat->text);
  host().Advance(0.75);
  const engine::RectF hand = guide->handObj->GetComponent<engine::ui::RectTransform>()->ScreenRect();
  const engine::RectF marker = guide->skillObj->GetComponent<engine::ui::RectTransform>()->ScreenRect();
  EXPECT_NEAR(hand.CenterX(), marker.CenterX(), 1.0f) << "the hand glided to the skill";
  EXPECT_NEAR(hand.CenterY(), marker.CenterY(), 1.0f);

  // The skill marker opens the skill's detail; the hand waits on its upgrade.
  ASSERT_TRUE(host().Click(PathOf(*guide->skillObj)));
  host().Advance(0.6);
  management::SkillDetailUI* popup = SkillPopup();
  ASSERT_TRUE(popup->gameObject()->activeInHierarchy());
  EXPECT_FALSE(guide->handObj->activeSelf());
  EXPECT_TRUE(guide->handUpgradeSkill->activeInHierarchy());
  // Opening the popup fills in its skill; the assertion guards the reads of its level below.
  ASSERT_NE(nullptr, popup->curSkill);
  const int skillLevel = popup->curSkill->level;
  // This is the popup's own button, not a copy: one press has to raise the skill and also tell the
  // guide to finish.
  ASSERT_TRUE(host().Click(PathOf(*popup->btnUpgrade)));
  host().Step();
  EXPECT_EQ(skillLevel + 1, popup->curSkill->level) << "the real upgrade ran";
  EXPECT_FALSE(guide->gameObject()->activeSelf());
  EXPECT_FALSE(guide->handUpgradeSkill->activeSelf());
  EXPECT_EQ(3, stonewatch::test::StepInMemory()) << "the skill's upgrade moves no step";
  EXPECT_EQ(0, Pref("ReadyTutorial"));
  EXPECT_EQ(TutorialHomeUI::kPanelFight, HostPanel());
  EXPECT_EQ(1, Pref("ShowMapTutorial"));

  // The real controls work on after the lesson.
  ASSERT_TRUE(host().Click(PathOf(*popup->btnUpgrade)));
  EXPECT_EQ(skillLevel + 2, popup->curSkill->level);
}

TEST_F(TutorialEquipHeroUpgradeTest, TheUpgradeMovesTheStepOnlyAtStepTwoWithTheLessonReady) {
  struct Case {
    int step, readyAtPress, stepAfter, readyAfter;
  };
  // Step and flag change together or not at all. From 2 and 1 the press gives 3 and 0; with the
  // flag at 0 the step stays 2; at step 5 the flag keeps its 1.
  for (const Case& c : {Case{2, 1, 3, 0}, Case{2, 0, 2, 0}, Case{5, 1, 5, 1}}) {
    SCOPED_TRACE("step " + std::to_string(c.step) + ", ReadyTutorial " + std::to_string(c.readyAtPress));
    TutorialEquipHero* guide = OpenLesson();
    ASSERT_NE(nullptr, guide);
    ASSERT_TRUE(guide->gameObject()->activeInHierarchy());
    // The guide opens only at step 2 with the flag set, so the values under test are written after
    // it is on the screen.
    data::PlayerManager::GetInstance()->_playerdata->Tutorial = c.step;
    engine::PlayerPrefs::SetInt("ReadyTutorial", c.readyAtPress);
    ASSERT_TRUE(host().Click(PathOf(*guide->btnUpgrade)));
    EXPECT_EQ(c.stepAfter, stonewatch::test::StepInMemory());
    EXPECT_EQ(c.readyAfter, Pref("ReadyTutorial"));
    EXPECT_TRUE(guide->skillObj->activeSelf()) << "the lesson goes on to the skill all the same";
  }
}

TEST_F(TutorialEquipHeroUpgradeTest, ASkillUpgradeWhileTheGuideIsHiddenChangesNothing) {
  // Step 9 with the flag still 1 keeps the guide hidden, and any run of the lesson's ending would
  // show up as the flag falling to 0.
  TutorialEquipHero* guide = OpenLesson(9, 1);
  ASSERT_NE(nullptr, guide);
  ASSERT_FALSE(guide->gameObject()->activeInHierarchy());
  ASSERT_TRUE(host().Click(Skill1()));
  host().Advance(0.6);
  management::SkillDetailUI* popup = SkillPopup();
  const int skillLevel = popup->curSkill->level;
  ASSERT_TRUE(host().Click(PathOf(*popup->btnUpgrade)));
  EXPECT_EQ(skillLevel + 1, popup->curSkill->level);
  EXPECT_EQ(1, Pref("ReadyTutorial"));
  EXPECT_EQ(-1, HostPanel());
  // Called directly as well, because the press above may not reach a hidden guide; the method
  // itself must refuse.
  guide->FinishUpgradeSkill();
  EXPECT_EQ(1, Pref("ReadyTutorial"));
  EXPECT_EQ(9, stonewatch::test::StepInMemory());
}

TEST_F(TutorialEquipHeroUpgradeTest, TheSkipButtonEndsTheWholeTutorialAlsoAfterTheSkillOpened) {
  TutorialEquipHero* guide = OpenLesson();
  ASSERT_NE(nullptr, guide);
  ASSERT_TRUE(host().Click(PathOf(*guide->btnUpgrade)));
  ASSERT_TRUE(host().Click(PathOf(*guide->skillObj)));
  host().Advance(0.6);
  // The popup is switched off directly, which leaves the guide waiting for a skill upgrade that
  // will not come; the skip must still work from there.
  SkillPopup()->gameObject()->SetActive(false);
  engine::PlayerPrefs::SetInt("ShowMapTutorial", 1);
  ASSERT_TRUE(host().Click(PathOf(*guide->btnSkip)));
  EXPECT_FALSE(guide->gameObject()->activeSelf());
  // The object's own flag is read, because activeInHierarchy would also be false merely through a
  // hidden parent, and the hand could then reappear with the popup.
  EXPECT_FALSE(guide->handUpgradeSkill->activeSelf());
  // The level-up has already moved the step from 2 to 3, so the skip jumps from 3 to 9 here, where
  // the castle lesson's skip goes from 1.
  EXPECT_EQ(9, stonewatch::test::StepInMemory());
  EXPECT_EQ(9, stonewatch::test::StepOnDisk(host()));
  EXPECT_EQ(0, Pref("ReadyTutorial"));
  EXPECT_EQ(0, Pref("ShowMapTutorial"));
}

}  // namespace
}  // namespace game::campaign
