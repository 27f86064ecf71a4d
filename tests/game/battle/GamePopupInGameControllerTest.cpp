/*
 * Drives the popups of a running battle through the back key, button clicks and direct calls, and
 * checks what each does to the battle. The popup host keeps the open popup in curPopup, shows a
 * dark filter behind it, and works together with GamePlayController's status and time scale. Most
 * tests select a level and start a battle first, because the host exists only within a loaded
 * battle scene. Opening and closing take time to play, so the tests step once for the state and
 * advance further for the visuals.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/test/TestHost.h"
#include "game/battle/BattleEndTestSupport.h"
#include "game/battle/GamePlayController.h"
#include "game/battle/GamePlayScene.h"
#include "game/battle/GamePopupInGameController.h"
#include "game/battle/PopupLoseBossController.h"
#include "game/battle/PopupLoseController.h"
#include "game/battle/PopupWinController.h"
#include "game/data/PlayerManager.h"
#include "support/DrawnArt.h"

namespace game::battle {
namespace {

using engine::Time;

constexpr const char* kHost = "Canvas/GamePopupInGame";

class GamePopupInGameControllerTest : public battle_end::BattleEndTest {
 protected:
  // Host() is the popup host of the battle, while host() is the test host. The instance is
  // dereferenced unchecked, so a battle scene has to be loaded and stepped before this is called.
  GamePopupInGameController& Host() { return *GamePopupInGameController::GetInstance(); }
  bool FilterShown() { return host().Get(std::string(kHost) + "/BlackFilter")->activeSelf(); }
  engine::GameObject* Pause() { return host().Get(std::string(kHost) + "/PopupPause"); }
};

TEST_F(GamePopupInGameControllerTest, TheBackKeyPausesBehindTheFilterAndResumesAtTheSpeedUpChoice) {
  Select(1, 2, battle_end::LevelMode::Easy);
  StartBattle();
  GamePlayController& game = *GamePlayController::GetInstance();
  // The speed-up choice is applied inside SetTimeScale: a request for 1.0 gives a real scale of
  // 1.5. That differs from the default, so the resume below proves that the choice was kept and
  // not simply reset to 1.
  game.isSpeedUp = true;
  game.SetTimeScale(1.0f);
  ASSERT_FLOAT_EQ(1.5f, Time::timeScale());
  ASSERT_FALSE(FilterShown());

  host().PressBack();
  host().Step();
  EXPECT_EQ(GameStatus::Pause, game.gameStatus);
  EXPECT_TRUE(Pause()->activeSelf());
  EXPECT_EQ(Pause(), Host().curPopup.Get());
  EXPECT_TRUE(FilterShown());
  EXPECT_EQ(0.0f, Time::timeScale());
  // The play time is read after the pause has taken hold. The host then runs two more seconds of
  // frames, and exact equality shows that none of them was counted.
  const float played = game.GetTimePlay();
  host().Advance(2.0);
  EXPECT_EQ(played, game.GetTimePlay()) << "a paused battle counts no play time";

  host().PressBack();
  host().Step();
  EXPECT_EQ(GameStatus::Play, game.gameStatus);
  // Status, time scale and filter change back at once, while the popup itself stays active until
  // its closing has played.
  EXPECT_FLOAT_EQ(1.5f, Time::timeScale());
  EXPECT_FALSE(FilterShown());
  host().Advance(1.0);
  EXPECT_FALSE(Pause()->activeSelf()) << "the popup hides once its close has played";
}

TEST_F(GamePopupInGameControllerTest, ThePauseButtonAndTheContinueButtonOfThePopup) {
  Select(1, 2, battle_end::LevelMode::Easy);
  StartBattle();
  GamePlayController& game = *GamePlayController::GetInstance();
  ASSERT_TRUE(host().Click("Canvas/ButtonPause"));
  host().Step();
  EXPECT_EQ(GameStatus::Pause, game.gameStatus);
  EXPECT_TRUE(Pause()->activeSelf());
  EXPECT_TRUE(FilterShown());
  // Lets the popup open before its button is clicked.
  host().Advance(0.5);

  ASSERT_TRUE(host().Click(std::string(kHost) + "/PopupPause/Panel/ButtonContinue"));
  host().Step();
  EXPECT_EQ(GameStatus::Play, game.gameStatus);
  EXPECT_FALSE(FilterShown());
  // No speed-up was chosen in this test, so the scale goes back to 1.
  EXPECT_FLOAT_EQ(1.0f, Time::timeScale());
}

TEST_F(GamePopupInGameControllerTest, ASecondWinReusesThePopupAndTheAllyUnlockLeavesTheFilterAlone) {
  Select(1, 2, battle_end::LevelMode::Easy);
  Win();
  host().Step();
  engine::GameObject* first = host().Get(battle_end::kWinPopup);
  EXPECT_EQ(first, Host().curPopup.Get());
  EXPECT_TRUE(FilterShown());
  EXPECT_EQ(GameStatus::Win, GamePlayController::GetInstance()->gameStatus);

  Host().ShowPopupWin();
  host().Step();
  // Counts the children by name, because comparing curPopup alone would not reveal a second popup
  // left underneath.
  int made = 0;
  engine::Transform* popups = host().Get(kHost)->transform();
  for (int i = 0; i < popups->childCount(); ++i)
    if (popups->GetChild(i)->gameObject()->name == "PopupWin") ++made;
  EXPECT_EQ(1, made);
  EXPECT_EQ(first, Host().curPopup.Get());

  engine::GameObject* unlock = Host().ShowPopupUnlockHero();
  ASSERT_NE(nullptr, unlock);
  EXPECT_TRUE(unlock->activeSelf());
  EXPECT_EQ(first, Host().curPopup.Get()) << "the unlock popup is not the one the back key closes";
  EXPECT_EQ(unlock->transform(), popups->GetChild(popups->childCount() - 1)) << "drawn on top";
}

TEST_F(GamePopupInGameControllerTest, AStageLossIsFilledByTheStageLossPopupOnce) {
  Select(1, 2, battle_end::LevelMode::Easy);
  StartBattle();
  // The 40 coins earned in the battle are what the loss popup pays out to the player.
  EnemyWaveManager::Instance()->curMoney = 40;
  GamePlayController::GetInstance()->gameStatus = GameStatus::GameOver;
  data::PlayerDataModel& player = Player();
  player.vipLevel = 1;
  // The player may own money already, so the test compares the difference and not the balance.
  const int money = player.money;
  Host().ShowPopupLose();
  host().Step();
  engine::GameObject* lose = Host().curPopup.Get();
  ASSERT_NE(nullptr, lose);
  EXPECT_NE(nullptr, lose->GetComponent<PopupLoseController>());
  EXPECT_TRUE(FilterShown());
  EXPECT_EQ(40, player.money - money);

  // The castle can't fall twice, but a second call must not pay twice either.
  Host().ShowPopupLose();
  EXPECT_EQ(40, player.money - money);
}

TEST_F(GamePopupInGameControllerTest, TheBossHunterBattleMakesItsLossFromTheBossLossTemplate) {
  // This test builds its own scene, since the boss hunter choice is an option of the build. It
  // therefore does without Select and StartBattle.
  engine::SceneManager::RegisterScene("BossLossTest", [](engine::Scene&) {
    GamePlayScene::Options options;
    options.bossHunter = true;
    GamePlayScene::Build(options);
  });
  host().LoadScene("BossLossTest");
  host().Step(2);
  ASSERT_NE(nullptr, GamePopupInGameController::GetInstance());
  Host().ShowPopupLose();
  engine::GameObject* lose = Host().curPopup.Get();
  ASSERT_NE(nullptr, lose);
  // Both components are checked: the boss popup must be there and the stage one must not, as the
  // wrong template would still give a popup.
  EXPECT_EQ(nullptr, lose->GetComponent<PopupLoseController>());
  EXPECT_NE(nullptr, lose->GetComponent<PopupLoseBossController>());
}

TEST_F(GamePopupInGameControllerTest, ThePauseAndLossPopupsAreDrawnOverTheBattle) {
  Select(1, 2, battle_end::LevelMode::Easy);
  StartBattle();
  // A failed ASSERT inside a lambda leaves just the lambda. The test is marked as failed but goes
  // on to the next popup.
  auto keep = [this](const char* name) {
    const std::filesystem::path file = host().dataPath() / name;
    ASSERT_TRUE(host().Screenshot(file.string()));
    stonewatch::test::ExpectDrawnArt(host());
    if (const char* folder = std::getenv("STONEWATCH_SCREENSHOTS"))
      std::filesystem::copy_file(file, std::filesystem::path(folder) / name,
                                 std::filesystem::copy_options::overwrite_existing);
  };
  host().PressBack();
  host().Advance(0.5);
  EXPECT_TRUE(host().Get(std::string(kHost) + "/PopupPause/Panel/ButtonContinue")->activeInHierarchy());
  keep("PopupPause.png");
  // The pause has to be closed and played out first, or it would still be on screen in the picture
  // of the loss.
  host().PressBack();
  host().Advance(1.0);

  EnemyWaveManager::Instance()->curMoney = 101;
  GamePlayController::GetInstance()->gameStatus = GameStatus::GameOver;
  Host().ShowPopupLose();
  host().Advance(0.5);
  EXPECT_EQ(Host().curPopup->name, "PopupLose");
  keep("PopupLose.png");
}

TEST_F(GamePopupInGameControllerTest, WithoutAPausePopupPausingChangesNothing) {
  Select(1, 2, battle_end::LevelMode::Easy);
  StartBattle();
  // Takes the reference away to show that pausing gives up as a whole. Stopping the time without a
  // popup would leave the player with nothing to continue from.
  Host().popupPause = nullptr;
  Host().ShowPopupPause();
  host().Step();
  EXPECT_FALSE(FilterShown());
  EXPECT_EQ(nullptr, Host().curPopup.Get());
  EXPECT_FLOAT_EQ(1.0f, Time::timeScale());

  // Closing with nothing open only hides the filter.
  Host().ClosePopup();
  host().Step();
  EXPECT_FALSE(FilterShown());
}

}  // namespace
}  // namespace game::battle
