// The tutorial battle scene as a new player plays it, from the intro to the home screen.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "game/campaign/tutorials/TutorialTestSupport.h"
#include "game/shell/home/HomeController.h"
#include "game/shell/home/HomeScene.h"

namespace game::campaign {
namespace {

using tutorial_test::GameStatus;
using tutorial_test::kIntro;
using tutorial_test::kSkillButton;
using tutorial_test::kSkip;
using tutorial_test::kSteps;
using tutorial_test::kStepSkill;
using tutorial_test::kWinPopup;

using TutorialSceneTest = tutorial_test::TutorialTest;

// Checks the freshly loaded scene, then plays the whole tutorial from the intro to the home
// screen. The first test looks at the state before any touch, with controller and castle off and
// only the intro showing. The second finishes both panels, lets the battle run to its win, and
// follows the reward and the tutorial step from memory into the database before it leaves by the
// popup's home button.
TEST_F(TutorialSceneTest, TheBattleWaitsForTheIntroAndThePopupsCoverTheTutorial) {
  EXPECT_EQ(std::string(TutorialScene::kSceneName), engine::SceneManager::GetActiveScene().name());
  EXPECT_EQ(nullptr, host().Find("Canvas/Message")) << "the stand-in is still registered";
  EXPECT_TRUE(Game().isTutorial);
  EXPECT_FALSE(ControllerObject()->activeSelf());
  EXPECT_FALSE(Castle().enabled);
  EXPECT_TRUE(Shown(kIntro));
  EXPECT_FALSE(Shown(kSteps));
  EXPECT_FALSE(Shown(kSkip));

  // Drawn below the battle's popup host, so its dark filter and popups take every touch.
  const int host = this->host().Get("Canvas/GamePopupInGame")->transform()->GetSiblingIndex();
  // All three are children of Canvas like the popup host, so their sibling indices can be compared
  // directly.
  for (const char* part : {kIntro, kSteps, kSkip})
    EXPECT_LT(this->host().Get(part)->transform()->GetSiblingIndex(), host) << part;
}

TEST_F(TutorialSceneTest, TheWholeTutorialIsWonAndLeadsHomeWithTheTutorialDone) {
  ASSERT_EQ(0, Player().Tutorial);
  // Read before the battle, so that the reward is checked as a gain of 100 whatever the starting
  // amount.
  const int gems = Player().diamond;

  OpenShootPanel();
  FinishShootPanel();
  ASSERT_TRUE(AdvanceUntil([&] { return Shown(kSkillButton); },
                           TutorialController::kNextStepDelay + TutorialInGameStep2::kChatSlide + 0.2));
  host().Click(kSkillButton);
  ASSERT_FALSE(Shown(kStepSkill));
  ASSERT_EQ(GameStatus::Play, Status());

  // The 600 s are an upper limit; the loop ends on the first frame with the win.
  ASSERT_TRUE(AdvanceUntil([&] { return Status() == GameStatus::Win; }, 600.0))
      << "the tutorial battle was not won";
  EXPECT_TRUE(Shown(kWinPopup));
  host().Advance(5.0);  // the popup's reveal, to its buttons
  EXPECT_EQ(9, Player().Tutorial);
  EXPECT_EQ(gems + 100, Player().diamond);
  // The row is read from the database, not from the player in memory, after one more frame.
  host().Step();
  EXPECT_EQ(9, SavedPlayer().Tutorial);

  EXPECT_TRUE(host().Click(std::string(kWinPopup) + "/Panel/buttonObj/ButtonHome"));
  ASSERT_TRUE(AdvanceUntil([] { return shell::HomeController::GetInstance() != nullptr; }, 15.0));
  EXPECT_EQ(std::string(shell::HomeScene::kSceneName), engine::SceneManager::GetActiveScene().name());
}

}  // namespace
}  // namespace game::campaign
