// The black-market section of the home screen's shop tab on the shipped content: every control in
// view once the tab is scrolled to the section answers a press.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/test/TestHost.h"
#include "game/data/HubTestSupport.h"
#include "game/shop/GemPackKinds.h"
#include "game/shop/TabShopController.h"
#include "platform/Store.h"
#include "platform/StoreDouble.h"
#include "support/ControlSweep.h"
#include "support/FreshHome.h"

namespace game::shop {
namespace {

constexpr const char* kTab = "/Canvas/Panels/ShopTab";

class BlackMarketControlsTest : public ::testing::Test {
 protected:
  BlackMarketControlsTest() : bed_(std::map<std::string, std::string>{}) {}

  void SetUp() override {
    platform::Store::Set(std::make_unique<platform::StoreDouble>());
    RegisterGemPackKinds();
    stonewatch::test::PrepareHome(host());
  }
  void TearDown() override { platform::Store::Set(nullptr); }

  engine::TestHost& host() { return bed_.host(); }

  /// A fresh home screen with the shop tab open at its black market.
  engine::GameObject* FreshBlackMarket() {
    if (!stonewatch::test::OpenFreshHome(host())) return nullptr;
    if (!host().Click("/Canvas/Tabbar/Buttons/Tab0")) return nullptr;
    host().Advance(1.0);
    engine::GameObject* tab = host().Find(kTab);
    if (!tab) return nullptr;
    tab->GetComponent<TabShopController>()->ScrollToBlackMarket();
    host().Advance(0.5);
    return tab;
  }

  data::testing::HubTestBed bed_;
};

TEST_F(BlackMarketControlsTest, EveryControlOfTheBlackMarketInViewAnswersAPress) {
  // The jumps only move the column, which the sweep's reading of the screen does not see.
  auto jump = [](const std::string& path) {
    return path.ends_with("/ButtonTreasure") || path.ends_with("/ButtonGemPacks");
  };
  const auto pressed = stonewatch::test::SweepControls(
      host(), {"black market", [this] { return FreshBlackMarket(); }, 1.5, jump});
  for (const char* control : {"/BlackMarket/ButtonReset", "/ItemBlackMarket0/Info/ButtonBuy",
                              "/ItemBlackMarket0/Info/ButtonInfo"}) {
    EXPECT_TRUE(std::any_of(pressed.begin(), pressed.end(),
                            [control](const std::string& path) { return path.ends_with(control); }))
        << control << " was not pressed";
  }
}

}  // namespace
}  // namespace game::shop
