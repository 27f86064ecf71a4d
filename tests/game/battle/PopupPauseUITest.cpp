/*
 * Checks the pause popup from its hidden start to the ways out of it. BuildPause creates it for a
 * running battle, and Pause puts the battle into the state the buttons expect: popup shown, clock
 * at 0 and status Pause. The tests then click Continue, Home or Replay and read the status, the
 * time scale and the scene. Captions are set when the popup is shown, so a test changes the
 * language or removes a label before that.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/battle/GameStatus.h"
#include "game/battle/LossPopupTemplates.h"
#include "game/battle/LossPopupTestSupport.h"
#include "game/battle/PopupPauseUI.h"
#include "game/shell/app/BaseGameController.h"
#include "game/shell/app/MainController.h"
#include "game/shell/popups/PopupController.h"

namespace game::battle {
namespace {

class PopupPauseUITest : public test::LossPopupTest {
 protected:
  /// The pause popup of a running battle, built hidden as the scene builds it.
  engine::GameObject* BuildPause(GamePlayController* game) {
    return LossPopupTemplates::BuildPopupPause(canvas_->transform(), game);
  }

  /// The pause as the battle enters it: the popup shown, the clock stopped, the status Pause.
  static void Pause(engine::GameObject* popup, GamePlayController* game) {
    popup->GetComponent<shell::PopupController>()->ShowPopup();
    game->SetTimeScale(0.0f);
    game->gameStatus = GameStatus::Pause;
  }
};

TEST_F(PopupPauseUITest, StandsHiddenWithItsPartsAndCaptionsItselfEachTimeItIsShown) {
  engine::GameObject* popup = BuildPause(StartBattle());
  EXPECT_EQ("PopupPause", popup->name);
  EXPECT_FALSE(popup->activeSelf());
  ASSERT_NE(nullptr, popup->GetComponent<shell::PopupController>());
  ASSERT_NE(nullptr, popup->GetComponent<PopupPauseUI>());

  popup->GetComponent<shell::PopupController>()->ShowPopup();
  EXPECT_EQ("Pause", host_.TextOf("Canvas/PopupPause/Panel/TextTitle"));
  EXPECT_EQ("Continue", host_.TextOf("Canvas/PopupPause/Panel/ButtonContinue"));
  EXPECT_EQ("Replay", host_.TextOf("Canvas/PopupPause/Panel/ButtonReplay"));
  EXPECT_EQ("Home", host_.TextOf("Canvas/PopupPause/Panel/ButtonHome"));

  // A language changed in between shows at the next pause.
  popup->SetActive(false);
  // Changed while the popup is hidden. The new word can appear only if showing the popup reads the
  // captions again.
  services::Lang::getInstance()->languageData["continue"] = "Weiter";
  popup->GetComponent<shell::PopupController>()->ShowPopup();
  EXPECT_EQ("Weiter", host_.TextOf("Canvas/PopupPause/Panel/ButtonContinue"));
}

TEST_F(PopupPauseUITest, AMissingCaptionIsSkipped) {
  engine::GameObject* popup = BuildPause(StartBattle());
  auto* captions = popup->GetComponent<PopupPauseUI>();
  // The title is removed before the popup is first shown. Home is still captioned, so a lost label
  // does not stop the ones after it.
  engine::Destroy(captions->langTitle->gameObject());
  host_.Step();
  popup->GetComponent<shell::PopupController>()->ShowPopup();
  EXPECT_EQ("Home", host_.TextOf("Canvas/PopupPause/Panel/ButtonHome"));
}

TEST_F(PopupPauseUITest, ContinueClosesThePopupAndResumesAtTheSpeedUpChoice) {
  GamePlayController* game = StartBattle();
  game->isSpeedUp = true;
  engine::GameObject* popup = BuildPause(game);
  Pause(popup, game);
  host_.Step();
  EXPECT_EQ(0.0f, engine::Time::timeScale());

  ASSERT_TRUE(host_.Click("Canvas/PopupPause/Panel/ButtonContinue"));
  EXPECT_EQ(GameStatus::Play, game->gameStatus);
  EXPECT_EQ(1.5f, engine::Time::timeScale());
  // The popup needs some time to close, so its hidden state is checked a second later, while
  // status and speed are checked right after the click.
  host_.Advance(1.0);
  EXPECT_FALSE(popup->activeSelf());
}

TEST_F(PopupPauseUITest, ReplayAndHomeLeaveThroughTheBattle) {
  std::vector<std::string> switches;
  // Home ends in this recorder, so the battle scene stays and Replay can be clicked in the same
  // test. Replay really changes the scene, which is why GamePlayScene is registered below.
  shell::BaseGameController::appCalls.goToScecen = [&](const std::string& scene) {
    switches.push_back(scene);
  };
  RegisterMarkedScene("GamePlayScene");
  GamePlayController* game = StartBattle();
  engine::GameObject* popup = BuildPause(game);
  Pause(popup, game);
  host_.Step();

  ASSERT_TRUE(host_.Click("Canvas/PopupPause/Panel/ButtonHome"));
  EXPECT_EQ(std::vector<std::string>{"Home_scene_2"}, switches);

  ASSERT_TRUE(host_.Click("Canvas/PopupPause/Panel/ButtonReplay"));
  // No speed-up was chosen here, so the clock goes from 0 back to 1.0 and not to 1.5.
  EXPECT_EQ(1.0f, engine::Time::timeScale());
  host_.Advance(10.0);
  EXPECT_EQ("GamePlayScene", engine::SceneManager::GetActiveScene().name());
}

}  // namespace
}  // namespace game::battle
