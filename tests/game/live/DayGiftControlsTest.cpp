// Every control of the thirty-day window and of the seven-day gift answers a press: each is pressed
// once from a fresh home screen on which the window or popup was opened as the game opens it, and one
// that leaves the screen as it was is named.

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/io/PlayerPrefs.h"
#include "game/live/DayGiftTestSupport.h"
#include "support/ControlSweep.h"

namespace game::live {
namespace {

// Long enough for the flying reward to reach the box and the window to close.
constexpr double kFlightAnswer = 3.0;

class DayGiftControlsTest : public test::DayGiftFixture {
 public:
  engine::GameObject* FreshThirtyDay(int loginDay, bool waiting) {
    if (!stonewatch::test::OpenFreshHome(host())) return nullptr;
    DailyGiftController* window = OpenThirtyDay(loginDay, waiting);
    return window ? window->gameObject() : nullptr;
  }
  /// The seven-day popup from the home screen's button on gift `taken`; with `claimed`, after its
  /// claim button was pressed, its claim panel (an item gift's).
  engine::GameObject* FreshSevenDay(int taken, bool waiting, bool claimed) {
    if (!stonewatch::test::OpenFreshHome(host())) return nullptr;
    player().gift7day = taken;
    engine::PlayerPrefs::SetInt("Gift7DayLogin", waiting ? 1 : 0);
    Popup7DayBonusUI* popup = OpenSevenDay();
    if (!popup) return nullptr;
    if (claimed) {
      if (!host().Click(test::kSevenDay + "/Panel/ButtonClaim")) return nullptr;
      host().Advance(0.6);
      // The panel lies over the popup: only its own controls can be pressed.
      return popup->popupClaim && popup->popupClaim->activeSelf() ? popup->popupClaim.Get() : nullptr;
    }
    return popup->gameObject();
  }

  static void ExpectPressed(const std::vector<std::string>& pressed,
                            std::initializer_list<const char*> controls) {
    for (const char* control : controls) {
      EXPECT_TRUE(std::any_of(pressed.begin(), pressed.end(),
                              [control](const std::string& path) { return path.ends_with(control); }))
          << control << " was not pressed";
    }
  }
};

TEST_F(DayGiftControlsTest, EveryControlOfTheThirtyDayWindowAnswersAPress) {
  const auto pressed = stonewatch::test::SweepControls(
      host(), {"thirty-day window", [this] { return FreshThirtyDay(6, true); }, kFlightAnswer, {}});
  ExpectPressed(pressed, {"/Panel/ButtonClaim", "/Panel/ButtonClose"});
}

TEST_F(DayGiftControlsTest, EveryControlOfTheSevenDayGiftAnswersAPress) {
  for (int taken : {0, 6}) {
    SCOPED_TRACE("gift " + std::to_string(taken));
    const auto pressed = stonewatch::test::SweepControls(
        host(), {"seven-day gift", [this, taken] { return FreshSevenDay(taken, true, false); }, 1.5, {}});
    ExpectPressed(pressed, {"/Panel/ButtonClaim", "/Panel/ButtonClose"});
  }
  const auto waitingNothing = stonewatch::test::SweepControls(
      host(),
      {"seven-day gift, nothing waiting", [this] { return FreshSevenDay(2, false, false); }, 1.5, {}});
  ExpectPressed(waitingNothing, {"/Panel/ButtonClaim", "/Panel/ButtonClose"});
}

TEST_F(DayGiftControlsTest, EveryControlOfTheSevenDayClaimPanelAnswersAPress) {
  const auto pressed = stonewatch::test::SweepControls(
      host(), {"seven-day claim panel", [this] { return FreshSevenDay(2, true, true); }, 1.5, {}});
  ExpectPressed(pressed,
                {"/PopupClaim/Panel/ButtonOk", "/ItemBonusPack0", "/ItemBonusPack1", "/ItemBonusPack2"});
}

}  // namespace
}  // namespace game::live
