/*
 * Checks the back key handler in scenes that have no popup host, where it can only act on app-wide
 * popups. GetInstance makes a single handler that survives scene changes, and each press closes at
 * most one popup. The table at the end lists the states in which a press must change nothing.
 * Since the handler and the controller both outlive a scene, each case sets or removes what the
 * one before it left.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/test/TestHost.h"
#include "game/shell/app/GameUIManager.h"
#include "game/shell/app/MainController.h"
#include "game/shell/app/MainControllerTestSupport.h"
#include "support/GameTest.h"

namespace game::shell {
namespace {

using testing::MakeController;
using testing::PopupOf;

// A quit dialog that opened would show here; in these cases it never may.
engine::GameObject* AddQuitDialog(MainController* controller) {
  // A bare object is enough, because the tests only read whether it is active.
  engine::GameObject* quit = engine::GameObject::Create("PopupQuitGame", controller->transform());
  quit->SetActive(false);
  controller->popupQuitGame = quit;
  return quit;
}

class GameUIManagerTest : public stonewatch::test::GameTest {
 protected:
  GameUIManagerTest() {
    testing::RegisterPlainScene("BackKeyLaunch");
    testing::RegisterPlainScene("BackKeyHome");
    host.LoadScene("BackKeyLaunch");
  }

  engine::TestHost host;
};

TEST_F(GameUIManagerTest, GetInstanceMakesOneHandlerKeptAcrossScenes) {
  GameUIManager* manager = GameUIManager::GetInstance();
  ASSERT_NE(nullptr, manager);
  EXPECT_EQ("GameUIManager", manager->gameObject()->name);
  EXPECT_FALSE(manager->inGamePlay);
  EXPECT_EQ(manager, GameUIManager::GetInstance());
  host.LoadScene("BackKeyHome");
  host.Step();
  EXPECT_EQ(manager, GameUIManager::GetInstance());
  // Counting by type finds a second handler that comparing pointers would miss.
  EXPECT_EQ(1u, engine::FindObjectsOfType<GameUIManager>(true).size());
}

TEST_F(GameUIManagerTest, TheBackKeyClosesOneAppWidePopupAPress) {
  GameUIManager::GetInstance();
  MainController* controller = MakeController(2);
  engine::GameObject* quit = AddQuitDialog(controller);
  host.Step();
  // Both popups are open before the first press, so a press that closed more than one would be
  // noticed.
  PopupOf(controller, 0)->SetActive(true);
  PopupOf(controller, 1)->SetActive(true);

  // A step without a key press, to show that the handler does not close popups by itself.
  host.Step();
  EXPECT_TRUE(PopupOf(controller, 0)->activeSelf()) << "nothing closes without the back key";
  host.PressBack();
  host.Step();
  EXPECT_FALSE(PopupOf(controller, 0)->activeSelf());
  EXPECT_TRUE(PopupOf(controller, 1)->activeSelf());
  host.PressBack();
  host.Step();
  EXPECT_FALSE(PopupOf(controller, 1)->activeSelf());
  EXPECT_FALSE(quit->activeSelf());
}

TEST_F(GameUIManagerTest, TheBackKeyDoesNothingInTheseCases) {
  // The switching flag needs controller to be true as well, because that branch uses the
  // controller pointer directly.
  struct Case {
    const char* name;
    bool controller;  // an app-wide controller exists
    bool inGamePlay;
    bool switching;  // a covered switch is under way, with an app-wide popup open
  };
  const Case cases[] = {
      {"before the app-wide controller exists", false, false, false},
      {"a scene without a popup host and nothing open (the launch scene)", true, false, false},
      {"a stage battle with no app-wide popup open", true, true, false},
      {"while the cover is up", true, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    host.LoadScene("BackKeyLaunch");
    GameUIManager* manager = GameUIManager::GetInstance();
    // The handler is the same object in every round, so the flag is written each time; otherwise
    // the battle case would carry over into the next one.
    manager->inGamePlay = c.inGamePlay;
    MainController* controller = c.controller ? MakeController(1) : nullptr;
    engine::GameObject* quit = controller ? AddQuitDialog(controller) : nullptr;
    host.Step();
    if (c.switching) {
      // The switch is started first and the popup opened after it, so the press arrives while the
      // cover is up and there is something it could close.
      controller->goToScecen("BackKeyHome");
      PopupOf(controller, 0)->SetActive(true);
    }

    host.PressBack();
    host.Step();
    EXPECT_EQ(c.controller, MainController::Exists()) << "the back key makes no controller";
    if (controller) {
      EXPECT_FALSE(quit->activeSelf()) << "no quit dialog";
      // One comparison serves both situations: during a switch the popup was opened and must stay
      // open, and in the other cases it was never opened.
      EXPECT_EQ(c.switching, PopupOf(controller, 0)->activeSelf()) << "nothing is closed";
      host.Advance(5.0);  // let a switch end
      // The controller is kept across scenes, so loading the launch scene again would not remove
      // it. The step after Destroy lets the removal finish before the next case makes its own.
      engine::Destroy(controller->gameObject());
      host.Step();
    }
  }
}

}  // namespace
}  // namespace game::shell
