// The quest-unlock lesson of step 3 on the fight tab: when it shows, its two hands and the copy of
// the quest button stepping on the player's presses, its end at step 4 and its skip, which lets the
// tab bar go again.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/test/TestHost.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/campaign/map/MapController.h"
#include "game/campaign/quests/QuestPanel.h"
#include "game/campaign/tutorials/HostLessonTestSupport.h"
#include "game/campaign/tutorials/TutorialUnlockQuest.h"
#include "game/services/Lang.h"
#include "game/shell/home/GameTabbar.h"
#include "game/shell/home/HomeController.h"
#include "support/ControlSweep.h"

namespace game::campaign {
namespace {

using stonewatch::test::HomeLessonTest;
using stonewatch::test::LessonPaths;
using stonewatch::test::LessonPlayer;
using stonewatch::test::PathOf;
using stonewatch::test::Pref;

class TutorialUnlockQuestTest : public HomeLessonTest {
 public:
  /// The home at `step` for a player at the start of zone 1 (the map's lesson holds the tab bar),
  /// `settle` seconds after the fight tab showed.
  TutorialUnlockQuest* OpenLesson(int step = 3, int ready = 1, double settle = 1.5) {
    LessonPlayer who;
    who.step = step;
    who.ready = ready;
    who.zone = 1;
    who.stage = 0;
    if (!Open(who)) return nullptr;
    // Switched off and on: the fight tab's hook runs as it does on each visit.
    host().Get(LessonPaths::QuestGuide())->SetActive(false);
    engine::GameObject* fight = host().Find(LessonPaths::kFightTab);
    fight->SetActive(false);
    fight->SetActive(true);
    host().Advance(settle);
    return host().Get(LessonPaths::QuestGuide())->GetComponent<TutorialUnlockQuest>();
  }
  shell::GameTabbar* Tabbar() { return shell::HomeController::GetInstance()->_tabbar.Get(); }
};

TEST_F(TutorialUnlockQuestTest, TheGuideShowsHalfASecondAfterTheTabAtStepThreeWithTheLessonReady) {
  struct Case {
    int step, ready;
    bool shown;
  };
  for (const Case& c : {Case{3, 1, true}, Case{3, 0, false}, Case{2, 1, false}, Case{4, 1, false}}) {
    SCOPED_TRACE("step " + std::to_string(c.step) + ", ReadyTutorial " + std::to_string(c.ready));
    TutorialUnlockQuest* guide = OpenLesson(c.step, c.ready, 0.45);
    ASSERT_NE(nullptr, guide);
    EXPECT_FALSE(guide->gameObject()->activeSelf());
    host().Advance(0.1);
    EXPECT_EQ(c.shown, guide->gameObject()->activeSelf());
    // The quest button shows from step 3 on.
    EXPECT_EQ(c.step > 2,
              stonewatch::test::Shows(host(), std::string(LessonPaths::kFightTab) + "/ButtonQuest"));
  }
}

TEST_F(TutorialUnlockQuestTest, TheHandsMoveFromTheMapToTheQuestButtonsCopyWhichEndsTheLesson) {
  TutorialUnlockQuest* guide = OpenLesson(3, 1, 0.6);
  ASSERT_NE(nullptr, guide);
  ASSERT_TRUE(guide->gameObject()->activeSelf());
  // The bubble waits 0.4 s and glides 0.4 s; until then nothing points.
  EXPECT_FALSE(guide->handObj->activeSelf());
  EXPECT_FALSE(guide->btnSkip->activeSelf());
  host().Advance(0.9);
  EXPECT_TRUE(guide->handObj->activeSelf());
  EXPECT_TRUE(guide->btnSkip->activeSelf());
  EXPECT_FALSE(guide->handObj2->activeSelf());
  EXPECT_FALSE(guide->btnQuest->activeSelf());
  const services::Lang& lang = *services::Lang::getInstance();
  EXPECT_EQ(lang.getString("tutorial_18"), guide->langTutorial->text);
  EXPECT_EQ(lang.getString("quest18"), guide->langQuest->text);
  for (const auto& hand : guide->mapController->listHandTutorial) {
    if (hand) {
      EXPECT_FALSE(hand->activeSelf()) << "the map's own hand gives way";
    }
  }

  ASSERT_TRUE(host().Click(LessonPaths::QuestGuide() + "/ButtonMap"));
  host().Advance(0.7);
  EXPECT_FALSE(guide->btnQuest->activeSelf()) << "the hand is still on its way";
  host().Advance(0.2);
  EXPECT_TRUE(guide->btnQuest->activeSelf());
  EXPECT_TRUE(guide->handObj2->activeSelf());
  EXPECT_FALSE(guide->handObj->activeSelf());
  EXPECT_FALSE(guide->btnQuest->GetComponentInChildren<engine::ui::Text>(true)->gameObject()->activeSelf());

  // The copy stands on the real button, and pressing it presses the real one too.
  engine::GameObject* real = host().Get(std::string(LessonPaths::kFightTab) + "/ButtonQuest");
  const engine::RectF a = guide->btnQuest->GetComponent<engine::ui::RectTransform>()->ScreenRect();
  const engine::RectF b = real->GetComponent<engine::ui::RectTransform>()->ScreenRect();
  EXPECT_NEAR(a.CenterX(), b.CenterX(), 1.0f);
  EXPECT_NEAR(a.CenterY(), b.CenterY(), 1.0f);
  int realPresses = 0;
  real->GetComponent<engine::ui::Button>()->onClick.AddListener([&realPresses] { ++realPresses; });
  engine::PlayerPrefs::SetInt("ShowMapTutorial", 0);
  ASSERT_TRUE(host().Click(PathOf(*guide->btnQuest)));
  EXPECT_EQ(1, realPresses);
  EXPECT_FALSE(guide->gameObject()->activeSelf());
  EXPECT_EQ(4, stonewatch::test::StepInMemory());
  EXPECT_EQ(4, stonewatch::test::StepOnDisk(host()));
  EXPECT_EQ(0, Pref("ReadyTutorial"));
  EXPECT_EQ(1, Pref("ShowMapTutorial"));
  // The map points at the next stage again.
  host().Advance(0.6);
  EXPECT_TRUE(guide->mapController->listHandTutorial.front()->activeSelf());

  // The real button opened the quest window; once that is closed, the button works on its own.
  ASSERT_NE(nullptr, QuestPanel::Instance());
  QuestPanel::Instance()->Hide();
  ASSERT_TRUE(host().Click(PathOf(*real)));
  EXPECT_EQ(2, realPresses);
}

TEST_F(TutorialUnlockQuestTest, TheSkipButtonEndsTheTutorialAndLetsTheTabBarGo) {
  TutorialUnlockQuest* guide = OpenLesson();
  ASSERT_NE(nullptr, guide);
  ASSERT_TRUE(guide->btnSkip->activeSelf());
  EXPECT_FALSE(Tabbar()->canChangeTab) << "the map's lesson holds the tab bar";
  ASSERT_TRUE(host().Click(PathOf(*guide->btnSkip)));
  EXPECT_TRUE(Tabbar()->canChangeTab);
  EXPECT_FALSE(guide->gameObject()->activeSelf());
  EXPECT_EQ(9, stonewatch::test::StepInMemory());
  EXPECT_EQ(9, stonewatch::test::StepOnDisk(host()));
  EXPECT_EQ(0, Pref("ReadyTutorial"));
  EXPECT_EQ(0, Pref("ShowMapTutorial"));
  ASSERT_TRUE(stonewatch::test::OpenTab(host(), 3));
  EXPECT_EQ(shell::HomeController::HomeTab::Heroes, shell::HomeController::GetInstance()->curHomeTab);
}

}  // namespace
}  // namespace game::campaign
