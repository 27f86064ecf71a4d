// Every control of the leaderboard popup answers a press: each is pressed once from a freshly opened
// popup showing the stars board, filled by the loopback service.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/Toggle.h"
#include "game/live/TopUserTestSupport.h"
#include "support/ControlSweep.h"

namespace game::live {
namespace {

class TopUserControlsTest : public topuser::TopUserFixture {
 public:
  /// The popup opened afresh on the stars tab, its boards read.
  engine::GameObject* Fresh() {
    if (engine::GameObject* shown = host().Find(topuser::kPopup)) {
      shown->SetActive(false);
      host().Get(topuser::ButtonPath(TopUserType::Star))->GetComponent<engine::ui::Toggle>()->SetIsOn(true);
    }
    CloseAlert();
    return Open();
  }
};

TEST_F(TopUserControlsTest, EveryControlOfThePopupAnswersAPress) {
  const std::string starButton = topuser::ButtonPath(TopUserType::Star);
  const auto pressed = stonewatch::test::SweepControls(
      host(), {"leaderboard", [this] { return Fresh(); }, 1.0,
               [&](const std::string& path) { return path.ends_with(starButton); }});
  for (const char* control :
       {"/Tabs/ButtonStar", "/Tabs/ButtonLevel", "/Tabs/ButtonCP", "/Panel/ButtonClose"}) {
    EXPECT_TRUE(std::any_of(pressed.begin(), pressed.end(),
                            [&](const std::string& path) { return path.ends_with(control); }))
        << control << " was not pressed";
  }
}

}  // namespace
}  // namespace game::live
