// Every control of the battle's win and loss popups answers a press: each is pressed once from a
// fresh end of a stage battle, and one that leaves the screen as it was is named.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/SceneManager.h"
#include "game/battle/BattleEndTestSupport.h"
#include "game/shell/home/HomeScene.h"
#include "game/shop/admanager.h"
#include "support/ControlSweep.h"

namespace game::battle::battle_end {
namespace {

constexpr const char* kLosePopup = "Canvas/GamePopupInGame/PopupLose";

class EndPopupControlsTest : public BattleEndTest {
 protected:
  void SetUp() override {
    BattleEndTest::SetUp();
    // Where the popups' home button leads: a stand-in, the home screen has its own test.
    engine::SceneManager::RegisterScene(shell::HomeScene::kSceneName,
                                        [](engine::Scene&) { engine::GameObject::Create("Home"); });
    // The advert layer, as the app's start makes it: the advert buttons play its local adverts.
    shop::admanager::GetInstance();
    host().Step();
    // Past the tutorial, with stamina to play again, before the first battle of stage 1-2.
    Player().Tutorial = 9;
    Player().stamina = 999;
    player_ = Player();
    stage_ = *Row(1, 2);
  }

  /// Back to the start between two battles: no switch under way, every app-wide popup closed, the
  /// player and the stage as before the first battle (a second win of a stage pays less, and its popup
  /// shows less).
  void Settle() {
    shell::MainController* app = shell::MainController::GetInstance();
    for (int frame = 0; frame < 600 && app->IsSwitchingScene(); ++frame) host().Step();
    CloseAppPopups();
    Player() = player_;
    // The same draws each time, so the same materials drop.
    engine::Random::InitState(11);
    std::shared_ptr<data::GameStageDBModel> row = Row(1, 2);
    *row = stage_;
    data::GameStageManager::GetInstance()->SaveGameStage(row);
  }

  /// Closes every app-wide popup; after a battle's end, that puts away the pack offer it drew over
  /// the win or loss popup, as the player would.
  static void CloseAppPopups() {
    shell::MainController* app = shell::MainController::GetInstance();
    for (engine::Transform* popup : app->transform()->children()) popup->gameObject()->SetActive(false);
  }

  engine::GameObject* FreshWin() {
    Settle();
    Select(1, 2, LevelMode::Easy);
    Win();
    if (HasFatalFailure()) return nullptr;
    Reveal();
    CloseAppPopups();
    return host().Find(kWinPopup);
  }

  engine::GameObject* FreshLoss() {
    Settle();
    Select(1, 2, LevelMode::Easy);
    StartBattle();
    if (HasFatalFailure()) return nullptr;
    // The castle falls to one blow: the battle ends and its loss popup opens.
    CastleIngameController* castle = CastleIngameController::GetInstance();
    castle->curBlood = 1.0f;
    castle->EnemyAttack(1.0e9f, 0.0f);
    host().Advance(3.0);
    CloseAppPopups();
    return host().Find(kLosePopup);
  }

  data::PlayerDataModel player_;
  data::GameStageDBModel stage_;

  static bool Pressed(const std::vector<std::string>& pressed, const char* name) {
    return std::any_of(pressed.begin(), pressed.end(),
                       [name](const std::string& path) { return path.ends_with(name); });
  }
};

TEST_F(EndPopupControlsTest, EveryControlOfTheWinPopupAnswersAPress) {
  const auto pressed =
      stonewatch::test::SweepControls(host(), {"win popup", [this] { return FreshWin(); }, 1.5});
  EXPECT_TRUE(Pressed(pressed, "/btnUpgradeHero"));
}

TEST_F(EndPopupControlsTest, EveryControlOfTheLossPopupAnswersAPress) {
  const auto pressed =
      stonewatch::test::SweepControls(host(), {"loss popup", [this] { return FreshLoss(); }, 1.5});
  EXPECT_TRUE(Pressed(pressed, "/btnUpgradeHero"));
}

}  // namespace
}  // namespace game::battle::battle_end
