// The black market on the shipped content, as a returning player sees it: the shop tab scrolled to
// its black-market section (a first showing, seeded), and the detail popup of its first offer.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/test/TestHost.h"
#include "game/data/assets/PlaceholderArt.h"
#include "game/shell/app/ShellTemplates.h"
#include "game/shop/GemPackKinds.h"
#include "game/shop/TabShopController.h"
#include "game/smoke/Launch.h"
#include "support/DrawnArt.h"
#include "support/FreshHome.h"

namespace {

namespace fs = std::filesystem;
using stonewatch::test::Launch;
using stonewatch::test::Shots;

// A single test starts the game on a new temporary folder, builds the home screen, then reaches
// the shop by clicks on scene paths and simulated time. Each of its two screenshots is followed by
// a check of the drawn art.
constexpr const char* kSection = "/Canvas/Panels/ShopTab/Scroll/Viewport/Content/BlackMarket";

TEST(BlackMarketSmokeTest, ScreenshotsOfTheBlackMarket) {
  // The process id in the name keeps test processes running at once out of each other's folders.
  const fs::path dir = fs::temp_directory_path() / ("stonewatch-blackmarket-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  {
    // The inner block destroys the launch before the folder it was given is deleted.
    Launch launch(dir);
    engine::TestHost& host = launch.host();
    game::shell::ShellTemplates::Register();
    game::data::PlaceholderArt::RegisterTemplates();
    engine::Instantiate(game::data::PlaceholderArt::kGamePrefabsTemplate);
    game::shop::RegisterGemPackKinds();
    stonewatch::test::PrepareHome(host);
    ASSERT_NE(nullptr, stonewatch::test::OpenFreshHome(host));

    // Seeded after the home is set up, so random draws made during setup cannot shift those the
    // shop makes.
    engine::Random::InitState(54);
    ASSERT_TRUE(host.Click("/Canvas/Tabbar/Buttons/Tab0"));
    host.Advance(1.0);
    host.Get("/Canvas/Panels/ShopTab")->GetComponent<game::shop::TabShopController>()->ScrollToBlackMarket();
    host.Advance(1.5);
    // A failed screenshot does not end the test, so the detail popup is still tried.
    EXPECT_TRUE(host.Screenshot((Shots() / "shop_black_market.png").string()));
    stonewatch::test::ExpectDrawnArt(host);

    ASSERT_TRUE(host.Click(std::string(kSection) + "/Cells/ItemBlackMarket0/Info/ButtonInfo"));
    host.Advance(1.0);
    EXPECT_TRUE(host.Screenshot((Shots() / "black_market_detail.png").string()));
    stonewatch::test::ExpectDrawnArt(host);
  }
  fs::remove_all(dir);
}

}  // namespace
