// Every control of the offline-earnings popup, the push-gift popup, the star-chest popup and the home
// screen's offline button and star chest answers a press: each is pressed once from a fresh home
// screen, opened the way a player opens it, and one that leaves the screen as it was is named.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/io/PlayerPrefs.h"
#include "game/live/LiveTestSupport.h"
#include "support/ControlSweep.h"

namespace game::live {
namespace {

using engine::PlayerPrefs;

class LiveControlsTest : public test::LiveFixture {
 public:
  /// The home screen with 100 minutes away in zone 1 after its final stage was won.
  engine::GameObject* FreshOfflineHome() {
    if (!wonZone1_) {
      WonStage(1, 10, 3, true, true);
      wonZone1_ = true;
    }
    PlayerPrefs::SetInt("OflineMinutes", 100);
    OpenHome(1, 10);
    return host().Find(test::kOfflineButton);
  }
  engine::GameObject* FreshOfflinePopup() {
    if (!FreshOfflineHome() || !host().Click(test::kOfflineButton)) return nullptr;
    host().Advance(0.6);
    engine::GameObject* popup = popups().popupOfflineCoinInfo.Get();
    return ActiveObject(popup) ? popup : nullptr;
  }
  engine::GameObject* FreshPushPopup() {
    PlayerPrefs::SetInt("CoinBonusFromPushMsg", 1000);
    PlayerPrefs::SetInt("GemsBonusFromPushMsg", 5);
    OpenHome(2, 3);
    engine::GameObject* popup = host().Find(test::kPushPopup);
    return popup && popup->activeSelf() ? popup : nullptr;
  }
  /// The home chest with 20 stars and `opened` chests opened.
  engine::GameObject* FreshChestHome(int opened) {
    if (!stars_) {
      for (int stage = 1; stage <= 7; ++stage) WonStage(1, stage, stage == 7 ? 2 : 3, false, false);
      stars_ = true;
    }
    OpenHome(2, 3, [opened](data::PlayerDataModel& row) { row.starBonus = opened; });
    return host().Find(test::kHomeChest);
  }
  engine::GameObject* FreshStarPopup() {
    if (!FreshChestHome(2) || !host().Click(test::kHomeChest)) return nullptr;
    host().Advance(0.6);
    engine::GameObject* popup = popups().popupStarBonus.Get();
    return ActiveObject(popup) ? popup : nullptr;
  }

  static void ExpectPressed(const std::vector<std::string>& pressed,
                            std::initializer_list<const char*> controls) {
    for (const char* control : controls) {
      EXPECT_TRUE(std::any_of(pressed.begin(), pressed.end(),
                              [control](const std::string& path) { return path.ends_with(control); }))
          << control << " was not pressed";
    }
  }

  bool wonZone1_ = false;
  bool stars_ = false;
};

TEST_F(LiveControlsTest, EveryControlOfTheOfflinePopupAnswersAPress) {
  const auto pressed = stonewatch::test::SweepControls(
      host(), {"offline earnings", [this] { return FreshOfflinePopup(); }, 1.5, {}});
  ExpectPressed(pressed, {"/Panel/ButtonClaim", "/Panel/btnX2", "/Panel/ButtonClose"});
}

TEST_F(LiveControlsTest, EveryControlOfThePushPopupAnswersAPress) {
  const auto pressed =
      stonewatch::test::SweepControls(host(), {"push gifts", [this] { return FreshPushPopup(); }, 1.5, {}});
  ExpectPressed(pressed, {"/Panel/ButtonClaim", "/Panel/btnX2", "/Panel/ButtonClose"});
}

TEST_F(LiveControlsTest, EveryControlOfTheStarPopupAnswersAPress) {
  const auto pressed =
      stonewatch::test::SweepControls(host(), {"star chest", [this] { return FreshStarPopup(); }, 1.5, {}});
  ExpectPressed(pressed, {"/Panel/ButtonClaim", "/Panel/ButtonClose"});
}

TEST_F(LiveControlsTest, TheHomeButtonsOfOfflineEarningsAndTheStarChestAnswerAPress) {
  auto pressed = stonewatch::test::SweepControls(
      host(), {"offline button", [this] { return FreshOfflineHome(); }, 1.5, {}});
  ExpectPressed(pressed, {"/ButtonOfflineCoins"});
  pressed = stonewatch::test::SweepControls(
      host(), {"first star chest", [this] { return FreshChestHome(0); }, 1.5, {}});
  ExpectPressed(pressed, {"/ButtonStarBonus"});
  pressed = stonewatch::test::SweepControls(
      host(), {"later star chest", [this] { return FreshChestHome(2); }, 1.5, {}});
  ExpectPressed(pressed, {"/ButtonStarBonus"});
}

}  // namespace
}  // namespace game::live
