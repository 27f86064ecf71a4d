// The app shell as the game puts it together: the app-wide controller and the cover made from their
// templates, a menu scene with its popup host, and the back key driven the way a player presses it.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/test/TestHost.h"
#include "engine/ui/PopupRegistry.h"
#include "game/shell/app/GameUIManager.h"
#include "game/shell/app/MainController.h"
#include "game/shell/app/ShellTemplates.h"
#include "game/shell/popups/GamePopupController.h"
#include "game/shell/popups/PopupController.h"
#include "game/shell/popups/PopupRateGame.h"
#include "game/shell/popups/ScenePopupTemplates.h"
#include "support/GameTest.h"

namespace game::shell {
namespace {

constexpr const char* kMenu = "AppShellMenu";
constexpr const char* kOther = "AppShellOther";

class AppShellTest : public stonewatch::test::GameTest {
 protected:
  AppShellTest() {
    ShellTemplates::Register();
    // A menu scene: its popup host and a rate popup on the host's canvas, not open yet.
    engine::SceneManager::RegisterScene(kMenu, [](engine::Scene&) {
      engine::GameObject* canvas = engine::Instantiate(ScenePopupTemplates::kPopupCanvasTemplate);
      engine::GameObject* rate =
          engine::ui::PopupRegistry::Open(PopupRateGame::kTemplateName, canvas->transform());
      rate->SetActive(false);
    });
    engine::SceneManager::RegisterScene(kOther, [](engine::Scene&) { engine::GameObject::Create(kOther); });
    host_.LoadScene(kMenu);
    controller_ = engine::Instantiate(MainController::kTemplateName)->GetComponent<MainController>();
    GameUIManager::GetInstance();
    host_.Step();
  }

  /// Opens the scene's rate popup as the scene's current popup.
  engine::GameObject* OpenScenePopup() {
    engine::GameObject* rate = host_.Get("GamePopupController/PopupRate");
    rate->GetComponent<PopupController>()->ShowPopup();
    GamePopupController::GetInstance()->SetCurPopup(rate);
    host_.Step();
    return rate;
  }

  /// Presses back and lets any closing animation end.
  void Back() {
    host_.PressBack();
    host_.Advance(PopupController::kHideDelay + 0.1);
  }

  engine::TestHost host_;
  MainController* controller_ = nullptr;
};

TEST_F(AppShellTest, BackClosesTheAppWidePopupThenTheScenePopupThenOpensTheQuitDialog) {
  controller_->ShowAlert("Title", "Content");
  engine::GameObject* scenePopup = OpenScenePopup();
  ASSERT_TRUE(controller_->popupAlert->activeSelf());

  Back();
  EXPECT_FALSE(controller_->popupAlert->activeSelf());
  EXPECT_TRUE(scenePopup->activeSelf());
  EXPECT_FALSE(controller_->popupQuitGame->activeSelf());

  Back();
  EXPECT_FALSE(scenePopup->activeSelf());
  EXPECT_FALSE(controller_->popupQuitGame->activeSelf());

  Back();
  EXPECT_TRUE(controller_->popupQuitGame->activeSelf());
  // The quit dialog is app-wide: the next press closes it again.
  Back();
  EXPECT_FALSE(controller_->popupQuitGame->activeSelf());
}

TEST_F(AppShellTest, BackDuringABattleOnlyClosesAppWidePopups) {
  GameUIManager::GetInstance()->inGamePlay = true;
  engine::GameObject* scenePopup = OpenScenePopup();
  controller_->ShowAlert("Title", "Content");
  Back();
  EXPECT_FALSE(controller_->popupAlert->activeSelf());
  Back();
  EXPECT_TRUE(scenePopup->activeSelf());
  EXPECT_FALSE(controller_->popupQuitGame->activeSelf());
}

TEST_F(AppShellTest, TheCoverSwallowsTheBackKeyAndLiftsAfterTheNewSceneStarted) {
  engine::GameObject* scenePopup = OpenScenePopup();
  controller_->goToScecen(kOther);
  host_.Step();
  ASSERT_TRUE(controller_->coverScenePopup);
  EXPECT_TRUE(controller_->coverScenePopup->activeSelf());
  Back();
  EXPECT_TRUE(scenePopup->activeSelf()) << "the back key closed a popup behind the cover";
  EXPECT_FALSE(controller_->popupQuitGame->activeSelf());

  // A second switch asked for while the first runs is dropped.
  controller_->goToScecen(kMenu);
  host_.Advance(5.0);
  EXPECT_NE(host_.Find(kOther), nullptr);
  EXPECT_EQ(host_.Find("GamePopupController"), nullptr);
  EXPECT_FALSE(controller_->IsSwitchingScene());
  host_.Advance(1.0);
  EXPECT_FALSE(controller_->coverScenePopup->activeSelf());
  // The app-wide controller and its popups came along.
  EXPECT_EQ(MainController::GetInstance(), controller_);
  Back();
  EXPECT_FALSE(controller_->popupQuitGame->activeSelf()) << "a scene without a popup host ignores the key";
}

}  // namespace
}  // namespace game::shell
