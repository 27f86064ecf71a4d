// Every control of the login calendar answers a press: the calendar as the home screen's Daily Gift
// button opens it, its set choice and its list of granted items, each pressed once from a fresh home
// screen.

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "game/live/LoginCalendarTestSupport.h"
#include "support/ControlSweep.h"

namespace game::live {
namespace {

class LoginCalendarControlsTest : public test::LoginCalendarFixture {
 public:
  /// A new home scene with the calendar opened on `loginDay`, today's gift waiting.
  NewDailyGiftUI* Fresh(int loginDay) {
    if (!stonewatch::test::OpenFreshHome(host())) return nullptr;
    player().mainHero = 1;
    return Open(loginDay, true);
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

TEST_F(LoginCalendarControlsTest, EveryControlOfTheCalendarAnswersAPress) {
  const auto pressed = stonewatch::test::SweepControls(
      host(), {"calendar, day 1 waiting",
               [this]() -> engine::GameObject* { return Fresh(1) ? Window() : nullptr; },
               1.5,
               {}});
  ExpectPressed(pressed,
                {"/Panel/ButtonClose", "/Panel/ButtonNextWeek", "/Panel/Days/Day2", "/Panel/ButtonClaim"});
}

TEST_F(LoginCalendarControlsTest, EveryControlOfTheLastWeekAnswersAPress) {
  const auto pressed = stonewatch::test::SweepControls(
      host(), {"calendar, week 4",
               [this]() -> engine::GameObject* { return Fresh(24) ? Window() : nullptr; },
               1.5,
               {}});
  ExpectPressed(pressed, {"/Panel/ButtonPrevWeek", "/Panel/ButtonClaim"});
}

TEST_F(LoginCalendarControlsTest, EveryControlOfTheSetChoiceAnswersAPress) {
  auto open = [this]() -> engine::GameObject* {
    NewDailyGiftUI* calendar = Fresh(2);
    if (!calendar) return nullptr;
    calendar->ClaimDailyGift();
    calendar->SelectSetItemRare(1);
    return calendar->popupListItemRare.Get();
  };
  // The set chosen already shows as chosen.
  auto chosen = [](const std::string& path) { return path.ends_with("/Set1"); };
  const auto pressed =
      stonewatch::test::SweepControls(host(), {"set choice, day 2 waiting", open, 1.5, chosen});
  ExpectPressed(pressed, {"/Panel/Set0", "/Panel/Set2", "/Panel/ButtonClaim", "/Panel/ButtonClose"});
}

TEST_F(LoginCalendarControlsTest, EveryControlOfTheGrantedItemsAnswersAPress) {
  auto open = [this]() -> engine::GameObject* {
    NewDailyGiftUI* calendar = Fresh(5);
    if (!calendar) return nullptr;
    calendar->ClaimDailyGift();
    return calendar->popupClaim.Get();
  };
  const auto pressed = stonewatch::test::SweepControls(host(), {"granted items", open, 1.5, {}});
  ExpectPressed(pressed, {"/Cells/ItemBonusPack0", "/Panel/ButtonOk"});
}

}  // namespace
}  // namespace game::live
