/*
 * Follows presses of the back key from GameUIManager to whatever should answer them. The scene
 * supplies a popup host with one open popup, and each test adds an app-wide controller with its
 * quit dialog. Outside a battle the order is app-wide popup, scene popup, quit dialog, with one
 * press for each. During a battle the last two are left alone.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/test/TestHost.h"
#include "engine/ui/UIFactory.h"
#include "game/shell/app/GameUIManager.h"
#include "game/shell/app/MainController.h"
#include "game/shell/app/MainControllerTestSupport.h"
#include "game/shell/popups/GamePopupController.h"
#include "game/shell/popups/PopupController.h"
#include "support/GameTest.h"

// The back key's whole route, through the scene's popup host and the app-wide quit dialog.

namespace game::shell {
namespace {

using testing::MakeController;
using testing::PopupOf;

class GameUIManagerRoutingTest : public stonewatch::test::GameTest {
 protected:
  GameUIManagerRoutingTest() {
    engine::SceneManager::RegisterScene("BackKeyMenu", [](engine::Scene&) {
      engine::GameObject* canvas = engine::ui::UIFactory::CreateCanvas("PopupCanvas", 50);
      auto* popups = canvas->AddComponent<GamePopupController>();
      engine::GameObject* setting = engine::GameObject::Create("PopupSetting", canvas->transform());
      setting->AddComponent<PopupController>();
      // Makes the popup the host's current one, which is what the back key closes. It is created
      // active, so it counts as open from the start.
      popups->curPopup = setting;
    });
    host.LoadScene("BackKeyMenu");
  }

  engine::TestHost host;
};

TEST_F(GameUIManagerRoutingTest, BackClosesTheAppWidePopupThenTheScenePopupThenAsksToQuit) {
  GameUIManager::GetInstance();
  MainController* controller = MakeController(1);
  engine::GameObject* quit = engine::GameObject::Create("PopupQuitGame", controller->transform());
  quit->AddComponent<PopupController>();
  // The dialog starts hidden, so finding it active later means that the back key opened it.
  quit->SetActive(false);
  controller->popupQuitGame = quit;
  host.Step();
  ASSERT_NE(GamePopupController::GetInstance(), nullptr);
  engine::GameObject* setting = host.Get("PopupCanvas/PopupSetting");
  PopupOf(controller, 0)->SetActive(true);
  host.Advance(1.5);

  host.PressBack();
  // A popup is deactivated only after its closing delay, so activeSelf is read after a wait and
  // not right after the press.
  host.Advance(0.6);
  EXPECT_FALSE(PopupOf(controller, 0)->activeSelf()) << "the app-wide popup goes first";
  EXPECT_TRUE(setting->activeSelf()) << "and only it";

  host.PressBack();
  host.Advance(0.6);
  EXPECT_FALSE(setting->activeSelf()) << "the second press closes the scene's popup";
  EXPECT_FALSE(quit->activeSelf());

  host.PressBack();
  host.Advance(0.6);
  EXPECT_TRUE(quit->activeSelf()) << "with nothing left to close, the third asks to quit";
}

TEST_F(GameUIManagerRoutingTest, ABattleKeepsTheBackKeyFromTheScenePopupAndTheQuitDialog) {
  GameUIManager::GetInstance()->inGamePlay = true;
  MainController* controller = MakeController();
  engine::GameObject* quit = engine::GameObject::Create("PopupQuitGame", controller->transform());
  quit->AddComponent<PopupController>();
  quit->SetActive(false);
  controller->popupQuitGame = quit;
  host.Step();
  // A scene without a popup host ignores the key anyway, so the checks below only say something
  // about the battle flag if the host exists.
  ASSERT_NE(GamePopupController::GetInstance(), nullptr);
  host.Advance(1.5);
  host.PressBack();
  host.Advance(0.6);
  // This popup is still the host's current one, so outside a battle the same press would have
  // closed it.
  EXPECT_TRUE(host.Get("PopupCanvas/PopupSetting")->activeSelf());
  EXPECT_FALSE(quit->activeSelf());
}

}  // namespace
}  // namespace game::shell
