// Every place of the line-up panel that the castle's level opens answers a press, and the locked ones
// take none.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CastleTestSupport.h"
#include "support/ControlSweep.h"

namespace game::management {
namespace {

using castle_testing::CastleTestBed;
using castle_testing::kElfArcher;
using castle_testing::kMonk;
using castle_testing::kRanger;

TEST(LineUpControlsTest, EveryOpenPlaceAnswersAPressAndLockedOnesTakeNone) {
  CastleTestBed bed;
  bed.OwnHero(kRanger);
  bed.player().mainHero = kRanger;
  bed.OwnAlly(1, kElfArcher);
  bed.OwnAlly(2, kMonk);
  stonewatch::test::SweptScreen screen;
  screen.name = "castle line-up";
  screen.open = [&bed]() -> engine::GameObject* {
    bed.SetCastle(2, 1);  // slots 1 and 2 open, the elf in slot 1
    bed.RebuildScreen();
    return bed.lineUp->gameObject();
  };
  // The main place is the one picked when the panel opens.
  screen.shownAlready = [](const std::string& path) { return path.ends_with("/SlotMain"); };
  const std::vector<std::string> pressed = stonewatch::test::SweepControls(bed.host(), screen);
  EXPECT_EQ(pressed,
            (std::vector<std::string>{"/Canvas/PanelLineUp/SlotLeft1", "/Canvas/PanelLineUp/SlotMain",
                                      "/Canvas/PanelLineUp/SlotRight1"}));
}

}  // namespace
}  // namespace game::management
