/*
 * Runs the controller against a scene holding an inactive popup object and checks when that object
 * becomes active. The wait is about three seconds of scaled game time, and it ends the same way
 * whether or not the popup carries a PopupController. `MakeScene` wires both objects and returns
 * the popup, whose `activeSelf` is what the tests read.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/test/TestHost.h"
#include "game/battle/BossHunterGameController.h"
#include "game/shell/popups/PopupController.h"
#include "support/GameTest.h"

namespace game::battle {
namespace {

class BossHunterGameControllerTest : public stonewatch::test::GameTest {
 protected:
  /// The boss-hunter scene's controller with its boss-info popup standing hidden in the scene.
  engine::GameObject* MakeScene(bool withPopupController = true) {
    engine::GameObject* info = engine::GameObject::Create("PopupBossInfo");
    if (withPopupController) info->AddComponent<shell::PopupController>();
    info->SetActive(false);
    auto* controller =
        engine::GameObject::Create("BossHunterGameController")->AddComponent<BossHunterGameController>();
    controller->popupBossInfo = info;
    return info;
  }

  engine::TestHost host_;
};

TEST_F(BossHunterGameControllerTest, TheBossInfoOpensThreeSecondsAfterTheStart) {
  for (bool withPopupController : {true, false}) {
    SCOPED_TRACE(withPopupController);
    engine::GameObject* info = MakeScene(withPopupController);
    host_.Advance(2.9);
    EXPECT_FALSE(info->activeSelf());
    host_.Advance(0.2);
    EXPECT_TRUE(info->activeSelf());
  }
}

TEST_F(BossHunterGameControllerTest, APauseInBetweenPutsItOff) {
  engine::GameObject* info = MakeScene();
  host_.Advance(1.0);
  engine::Time::SetTimeScale(0.0f);
  host_.Advance(10.0);
  EXPECT_FALSE(info->activeSelf());
  engine::Time::SetTimeScale(1.0f);
  // 1.0 s and 1.8 s make 2.8 s of game time, still short of three; the 0.3 s below brings it to
  // 3.1. The ten seconds at scale zero add nothing.
  host_.Advance(1.8);
  EXPECT_FALSE(info->activeSelf());
  host_.Advance(0.3);
  EXPECT_TRUE(info->activeSelf());
}

}  // namespace
}  // namespace game::battle
