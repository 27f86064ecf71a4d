// The loot-box shop on the shipped content, as a returning player sees it: the shop tab's loot-box
// section, and the loot-box popup after a ten-box opening.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/test/TestHost.h"
#include "game/data/PlayerManager.h"
#include "game/data/assets/PlaceholderArt.h"
#include "game/data/database/PlayerDataModel.h"
#include "game/shell/app/ShellTemplates.h"
#include "game/shell/popups/GamePopupController.h"
#include "game/shop/GemPackKinds.h"
#include "game/shop/LootBoxManager.h"
#include "game/smoke/Launch.h"
#include "support/DrawnArt.h"
#include "support/FreshHome.h"

namespace {

namespace fs = std::filesystem;
using stonewatch::test::Launch;
using stonewatch::test::Shots;

// The gem box the ten-box opening buys.
constexpr int kGemBox = 3;

// The section is reached by clicks, as a player would, while the ten-box opening is started by a
// direct call on the popup controller. Both pictures come from one Launch, so the popup is drawn
// over the shop tab that was opened first.
TEST(LootBoxShopSmokeTest, ScreenshotsOfTheLootBoxShop) {
  const fs::path dir = fs::temp_directory_path() / ("stonewatch-lootbox-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  {
    Launch launch(dir);
    engine::TestHost& host = launch.host();
    game::shell::ShellTemplates::Register();
    game::data::PlaceholderArt::RegisterTemplates();
    engine::Instantiate(game::data::PlaceholderArt::kGamePrefabsTemplate);
    // Done before the home scene is opened, along with the other registrations.
    game::shop::RegisterGemPackKinds();
    stonewatch::test::PrepareHome(host);
    ASSERT_NE(nullptr, stonewatch::test::OpenFreshHome(host));

    // The loot-box button sits inside the shop tab's panel, so the tab is opened first and given a
    // second to settle.
    ASSERT_TRUE(host.Click("/Canvas/Tabbar/Buttons/Tab0"));
    host.Advance(1.0);
    ASSERT_TRUE(host.Click("/Canvas/Panels/ShopTab/ButtonTreasure"));
    host.Advance(0.5);
    EXPECT_TRUE(host.Screenshot((Shots() / "shop_lootboxes.png").string()));
    stonewatch::test::ExpectDrawnArt(host);

    game::data::PlayerDataModel& player = *game::data::PlayerManager::GetInstance()->_playerdata;
    const auto box = game::shop::LootBoxManager::GetInstance()->GetTreaSureModelWithID(kGemBox);
    // Exactly the x10Gem amount is added to what the player already holds, so the opening is
    // covered whatever the starting balance is.
    player.diamond += box->x10Gem;
    game::shell::GamePopupController::GetInstance()->ShowPopupLootBoxInfo(box, 10, false);
    // Far longer than the waits for a plain popup, because the picture is to show the result once
    // all ten boxes have been opened.
    host.Advance(7.0);
    EXPECT_TRUE(host.Screenshot((Shots() / "lootbox_popup_ten.png").string()));
    stonewatch::test::ExpectDrawnArt(host);
  }
  fs::remove_all(dir);
}

}  // namespace
