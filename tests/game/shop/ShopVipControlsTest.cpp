// Every control of the exchange popup, the VIP offer popup and the VIP panel answers a press: each is
// pressed once from a fresh home screen that opened the popup, and one that leaves the screen as it
// was is named.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/io/PlayerPrefs.h"
#include "game/shop/ShopVipTestSupport.h"
#include "support/ControlSweep.h"

namespace game::shop {
namespace {

class ShopVipControlsTest : public test::ShopVipFixture {
 public:
  /// The app-wide popup `name` as a press of `button` on a fresh home screen opens it, for a player
  /// of VIP level `vip` with gems to spend and today's VIP gift waiting.
  engine::GameObject* Fresh(const std::string& button, const std::string& name, int vip) {
    if (!stonewatch::test::OpenFreshHome(host())) return nullptr;
    player().vipLevel = vip;
    player().diamond = 5000;
    engine::PlayerPrefs::SetInt("VipUserDailyGift", 1);
    if (!host().Click(button)) return nullptr;
    host().Advance(0.6);
    engine::GameObject* popup = host().Find("MainController/" + name);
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

TEST_F(ShopVipControlsTest, EveryControlOfTheExchangePopupAnswersAPress) {
  const auto pressed = stonewatch::test::SweepControls(
      host(), {"exchange popup",
               [this] { return Fresh("/Canvas/TopBar/Coins/ButtonExchange", "PopupExchangeGem", 1); },
               1.5,
               {}});
  ExpectPressed(pressed, {"/Stamina/ButtonBuy", "/RaidTicket/ButtonBuy", "/SmallCoins/ButtonBuy",
                          "/MediumCoins/ButtonBuy", "/BigCoins/ButtonBuy", "/ButtonClose"});
}

TEST_F(ShopVipControlsTest, EveryControlOfTheVipOfferAnswersAPress) {
  const auto pressed = stonewatch::test::SweepControls(
      host(), {"VIP offer",
               [this] { return Fresh("/Canvas/Panels/FightTab/ButtonVip", "PopupIAPSubscribe", 1); },
               1.5,
               {}});
  ExpectPressed(pressed, {"/ButtonBuy", "/ButtonTermOfUse", "/ButtonClose"});
}

TEST_F(ShopVipControlsTest, EveryControlOfTheVipPanelAnswersAPress) {
  const auto pressed = stonewatch::test::SweepControls(
      host(), {"VIP panel",
               [this] { return Fresh("/Canvas/Panels/FightTab/ButtonVip", "PopupDetailSubscribe", 2); },
               1.5,
               {}});
  ExpectPressed(pressed, {"/ButtonClaim", "/ButtonTermOfUse", "/ButtonClose"});
}

}  // namespace
}  // namespace game::shop
