// The tutorial battle's driver: when the panels open, the battle halted while they wait, the skip
// button and the skip.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "game/campaign/tutorials/TutorialTestSupport.h"

namespace game::campaign {
namespace {

using tutorial_test::GameStatus;
using tutorial_test::kSkip;
using tutorial_test::kSteps;
using tutorial_test::kStepShoot;
using tutorial_test::kStepSkill;
using tutorial_test::kWinPopup;

using DriverTest = tutorial_test::TutorialTest;

TEST_F(DriverTest, TheShootingPanelOpensThreeSecondsIntoTheBattleAndHaltsIt) {
  EXPECT_FALSE(Shown(kSkip));
  PassIntro();
  host().Advance(TutorialController::kFirstStepDelay - 0.1);
  EXPECT_FALSE(Shown(kSteps));
  EXPECT_EQ(GameStatus::Play, Status());
  host().Advance(0.2);
  EXPECT_TRUE(Shown(kStepShoot));
  EXPECT_FALSE(Shown(kStepSkill));
  EXPECT_EQ(GameStatus::Idle, Status());
  EXPECT_EQ(0, Driver().step);
  EXPECT_FALSE(Shown(kSkip));
}

TEST_F(DriverTest, TheSkillPanelOpensTwelveSecondsAfterTheShootingStepWhateverThePlayerDoes) {
  OpenShootPanel();
  FinishShootPanel();
  EXPECT_EQ(1, Driver().step);
  host().Advance(TutorialController::kNextStepDelay - 0.1);
  EXPECT_FALSE(Shown(kSteps));
  EXPECT_EQ(GameStatus::Play, Status());
  host().Advance(0.2);
  EXPECT_TRUE(Shown(kStepSkill));
  EXPECT_FALSE(Shown(kStepShoot));
  EXPECT_EQ(GameStatus::Idle, Status());
}

TEST_F(DriverTest, TheSkipButtonShowsFifteenSecondsAfterEachPanelOpens) {
  OpenShootPanel();
  FinishShootPanel();  // about 1.5 s after the panel opened
  host().Advance(TutorialController::kSkipButtonDelay - 1.5 - 0.2);
  EXPECT_FALSE(Shown(kSkip));
  host().Advance(0.3);
  EXPECT_TRUE(Shown(kSkip)) << "15 s after the shooting panel opened";

  // The skill panel opened meanwhile; its own timer shows the button again, hidden here to see it.
  ASSERT_TRUE(Shown(kStepSkill));
  host().Get(kSkip)->SetActive(false);
  host().Advance(TutorialController::kNextStepDelay + 1.5 - 0.2);
  EXPECT_FALSE(Shown(kSkip));
  host().Advance(0.3);
  EXPECT_TRUE(Shown(kSkip)) << "15 s after the skill panel opened";
}

TEST_F(DriverTest, SkippingWithAPanelOpenHidesItAndEndsTheBattleThroughTheWinPopup) {
  OpenShootPanel();
  host().Advance(TutorialController::kSkipButtonDelay + 0.1);
  ASSERT_TRUE(Shown(kSkip));
  const int gems = Player().diamond;
  EXPECT_TRUE(host().Click(kSkip));
  EXPECT_FALSE(Shown(kSkip));
  EXPECT_FALSE(Shown(kSteps));
  EXPECT_FALSE(Shown(kStepShoot));
  EXPECT_EQ(GameStatus::GameOver, Status());
  EXPECT_FALSE(Shown(kWinPopup)) << "the win popup waits for the slow motion";

  host().Advance(1.0);
  EXPECT_TRUE(Shown(kWinPopup));
  EXPECT_EQ(GameStatus::Win, Status());
  EXPECT_EQ(9, Player().Tutorial);
  EXPECT_EQ(gems + 100, Player().diamond);

  // A second skip (the button is gone; this is what a late press would do) grants nothing more.
  Driver().SkipTutorial();
  host().Advance(1.0);
  EXPECT_EQ(GameStatus::Win, Status());
  EXPECT_EQ(gems + 100, Player().diamond);
}

TEST_F(DriverTest, APanelThatFallsDueAfterTheSkipNeverOpens) {
  OpenShootPanel();
  host().Advance(10.0);
  FinishShootPanel();  // the skill panel falls due 12 s from here
  host().Advance(TutorialController::kSkipButtonDelay - 10.0);
  ASSERT_TRUE(Shown(kSkip));
  host().Click(kSkip);
  host().Advance(TutorialController::kNextStepDelay);
  EXPECT_EQ(GameStatus::Win, Status());
  EXPECT_FALSE(Shown(kSteps));
  EXPECT_FALSE(Shown(kStepSkill));
  EXPECT_FALSE(Shown(kSkip));
}

}  // namespace
}  // namespace game::campaign
