// Every control of both lucky-spin wheels answers a press: each is pressed once from a fresh home
// screen whose Lucky Spin button opened the wheel, and one that leaves the screen as it was is named.
// A spin answers when the wheel rests and pays, so a press may take a whole spin to show its answer.

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/io/PlayerPrefs.h"
#include "game/shop/LuckySpinTestSupport.h"
#include "support/ControlSweep.h"

namespace game::shop {
namespace {

constexpr const char* kLuckySpinButton = "/Canvas/Panels/FightTab/LateButtons/ButtonLuckySpin";
// Long enough for a spin to come to rest and pay.
constexpr double kSpinAnswer = LuckySpinWheel::kSpinSeconds + 1.0;

class LuckySpinControlsTest : public test::LuckySpinFixture {
 public:
  /// The normal wheel as the home screen's Lucky Spin button opens it, with `freeSpins` left today;
  /// with `golden`, the golden wheel its Golden Spin button opens from there.
  engine::GameObject* Fresh(int freeSpins, bool golden) {
    if (!stonewatch::test::OpenFreshHome(host())) return nullptr;
    engine::PlayerPrefs::SetInt("FreeSpin", freeSpins);
    engine::PlayerPrefs::SetInt("totalSpinToday", 0);
    store_->answer = platform::StoreAnswer::Approve;
    if (!host().Click(kLuckySpinButton)) return nullptr;
    host().Advance(0.6);
    if (golden) {
      if (!host().Click(test::kNormal + "/Panel/ButtonGoldSpin")) return nullptr;
      host().Advance(0.6);
    }
    engine::GameObject* popup = host().Find(golden ? test::kGolden : test::kNormal);
    return popup && popup->activeInHierarchy() ? popup : nullptr;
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

TEST_F(LuckySpinControlsTest, EveryControlOfTheNormalWheelWithFreeSpinsAnswersAPress) {
  const auto pressed = stonewatch::test::SweepControls(
      host(), {"normal wheel, free spins", [this] { return Fresh(2, false); }, kSpinAnswer, {}});
  ExpectPressed(pressed, {"/Panel/ButtonFreeSpin", "/Panel/ButtonGoldSpin", "/Slot1/ButtonDetail",
                          "/Slot6/ButtonDetail", "/Panel/ButtonClose"});
}

TEST_F(LuckySpinControlsTest, EveryControlOfTheNormalWheelWithoutFreeSpinsAnswersAPress) {
  const auto pressed = stonewatch::test::SweepControls(
      host(), {"normal wheel, video spins", [this] { return Fresh(0, false); }, kSpinAnswer, {}});
  ExpectPressed(pressed, {"/Panel/ButtonSpin", "/Panel/ButtonGoldSpin", "/Panel/ButtonClose"});
}

TEST_F(LuckySpinControlsTest, EveryControlOfTheGoldenWheelAnswersAPress) {
  const auto pressed = stonewatch::test::SweepControls(
      host(), {"golden wheel", [this] { return Fresh(0, true); }, kSpinAnswer, {}});
  ExpectPressed(pressed, {"/Panel/ButtonBuy", "/Panel/ButtonClose"});
}

}  // namespace
}  // namespace game::shop
