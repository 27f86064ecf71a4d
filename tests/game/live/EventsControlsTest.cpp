// Every control of the events popup answers a press: each is pressed once from a fresh home screen
// whose events button opened the popup, with a task of each prize kind waiting to be claimed.

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "game/live/EventsTestSupport.h"
#include "support/ControlSweep.h"

namespace game::live {
namespace {

using data::DailyEventType;
using data::EventPrizeType;
using test::Prize;

class EventsControlsTest : public test::EventsFixture {
 public:
  /// Today's tasks: a claimable one of each prize kind, and a running one.
  void Tasks() {
    ClearTasks();
    app().timeOnline = 0;
    AddTask(DailyEventType::Time, 1800, 0, 0, Prize(EventPrizeType::gem, 5, 15, 0), "Online 30 minutes");
    AddTask(DailyEventType::LevelPass, 0, 0, 1, Prize(EventPrizeType::coins, 3000, 8000, 0), "Pass a level");
    AddTask(DailyEventType::LevelPass, 0, 0, 1, Prize(EventPrizeType::gem, 0, 0, 100), "Pass a level");
    AddTask(DailyEventType::KillBoss, 0, 0, 1, Prize(EventPrizeType::raidTicket, 2, 5, 0), "Kill a boss");
    auto box = Prize(EventPrizeType::items, 0, 0, 1, "Equipment Box");
    box->id = 2;
    box->listItemsNormal = manager().GetPrizeWithID(2)->listItemsNormal;
    AddTask(DailyEventType::KillBoss, 0, 0, 1, box, "Kill a boss");
  }
  /// The popup from a fresh home screen's button; with `open`, the tabs of those kinds opened.
  engine::GameObject* Fresh(std::initializer_list<DailyEventType> open) {
    Tasks();
    if (!Home()) return nullptr;
    engine::GameObject* popup = OpenFromHome();
    if (!popup) return nullptr;
    SetTabs(open);
    return popup;
  }
  static void ExpectPressed(const std::vector<std::string>& pressed,
                            std::initializer_list<std::string> controls) {
    for (const std::string& control : controls) {
      EXPECT_TRUE(std::any_of(pressed.begin(), pressed.end(),
                              [&control](const std::string& path) { return path.ends_with(control); }))
          << control << " was not pressed";
    }
  }
};

TEST_F(EventsControlsTest, EveryControlOfThePopupWithItsTabsClosedAnswersAPress) {
  const auto pressed =
      stonewatch::test::SweepControls(host(), {"events, tabs closed", [this] { return Fresh({}); }, 1.0, {}});
  ExpectPressed(pressed, {"/TabTime/Header", "/TabLevelPass/Header", "/TabKillBoss/Header",
                          "/Panel/ButtonClose", "/Panel/ButtonBeComeVip"});
}

// A claim answers with the gain popup, or, for a box, with the boxes opening in the scene's popup.
TEST_F(EventsControlsTest, EveryControlWithTheLevelTabOpenAnswersAPress) {
  const auto pressed = stonewatch::test::SweepControls(
      host(), {"events, level tab open", [this] { return Fresh({DailyEventType::LevelPass}); }, 2.0, {}});
  ExpectPressed(pressed,
                {"/TabLevelPass/Body/EventCell0/ButtonClaim", "/TabLevelPass/Body/EventCell1/ButtonClaim"});
}

TEST_F(EventsControlsTest, EveryControlWithTheBossTabOpenAnswersAPress) {
  const auto pressed = stonewatch::test::SweepControls(
      host(), {"events, boss tab open", [this] { return Fresh({DailyEventType::KillBoss}); }, 7.0, {}});
  ExpectPressed(pressed,
                {"/TabKillBoss/Body/EventCell0/ButtonClaim", "/TabKillBoss/Body/EventCell1/ButtonClaim"});
}

}  // namespace
}  // namespace game::live
