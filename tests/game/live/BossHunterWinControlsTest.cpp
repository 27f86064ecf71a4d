// Every control of the boss-hunter victory popup answers a press: the popup is opened as a won boss
// battle opens it, revealed to its end, and each control is pressed once from a fresh victory; one
// that leaves the screen as it was is named. A victory with a prize offers its claim, one without it
// the footer.

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "game/live/BossHunterTestSupport.h"
#include "support/ControlSweep.h"

namespace game::live {
namespace {

class BossHunterWinControlsTest : public test::BossHunterFixture {
 public:
  /// A fresh victory over boss 21 at level 1, revealed; without a prize when `noPrize`.
  engine::GameObject* FreshVictory(bool noPrize) {
    // A press that left for the lobby finishes its switch first.
    for (int frame = 0; frame < 600 && app().IsSwitchingScene(); ++frame) host().Step();
    for (engine::Transform* popup : app().transform()->children()) popup->gameObject()->SetActive(false);
    ChooseBoss(21, 1);
    ChosenLevel() = shippedLevel_;
    if (noPrize) NoPrize();
    StartBattle(42.0f);
    PopupWinBossHunterUI* win = ShowWin();
    Reveal();
    return win->gameObject();
  }

  static void ExpectPressed(const std::vector<std::string>& pressed,
                            std::initializer_list<const char*> controls) {
    for (const char* control : controls) {
      EXPECT_TRUE(std::any_of(pressed.begin(), pressed.end(),
                              [control](const std::string& path) { return path.ends_with(control); }))
          << control << " was not pressed";
    }
  }

  void SetUp() override {
    BossHunterFixture::SetUp();
    ChooseBoss(21, 1);
    shippedLevel_ = ChosenLevel();
  }

  data::BossModel shippedLevel_;
};

TEST_F(BossHunterWinControlsTest, EveryControlOfAVictoryWithAPrizeAnswersAPress) {
  const auto pressed = stonewatch::test::SweepControls(
      host(), {"victory with a prize", [this] { return FreshVictory(false); }, 1.5, {}});
  ExpectPressed(pressed, {"/prizeItems/btnClaimPrize"});
}

TEST_F(BossHunterWinControlsTest, EveryControlOfAVictoryWithoutAPrizeAnswersAPress) {
  const auto pressed = stonewatch::test::SweepControls(
      host(), {"victory without a prize", [this] { return FreshVictory(true); }, 1.5, {}});
  ExpectPressed(pressed, {"/buttonObj/ButtonHome", "/buttonObj/btnX2Coins"});
}

}  // namespace
}  // namespace game::live
