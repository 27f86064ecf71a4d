// Screenshots of the exchange popup, the VIP offer popup and the VIP panel at 1080 x 1920 over the
// home screen, on the shipped content.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/core/Clock.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/test/TestHost.h"
#include "game/data/GameDataManager.h"
#include "game/data/PlayerManager.h"
#include "game/data/database/PlayerDataModel.h"
#include "game/data/database/TimeText.h"
#include "game/shell/app/MainController.h"
#include "game/shell/app/ShellTemplates.h"
#include "game/smoke/Launch.h"
#include "support/DrawnArt.h"
#include "support/FreshHome.h"

namespace {

namespace fs = std::filesystem;
using stonewatch::test::Launch;
using stonewatch::test::Shots;

TEST(ShopVipSmokeTest, ScreenshotsOfTheExchangeAndVipPopups) {
  // The process id in the folder name keeps two runs on one machine apart, and the removal below
  // clears what an earlier process with the same id may have left.
  const fs::path dir = fs::temp_directory_path() / ("stonewatch-shopvip-shots-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  {
    // The launch lives in an inner scope so that it is destroyed before the data folder is
    // removed.
    Launch launch(dir);
    engine::TestHost& host = launch.host();
    game::shell::ShellTemplates::Register();
    game::data::GameDataManager::GetInstance();
    stonewatch::test::PrepareHome(host);
    ASSERT_NE(nullptr, stonewatch::test::OpenFreshHome(host));
    // This refers to the live player record, not a copy, so the values set here and further down
    // are what the popups opened later read.
    game::data::PlayerDataModel& player = *game::data::PlayerManager::GetInstance()->_playerdata;
    player.zoneID = 3;
    player.diamond = 1200;
    game::shell::MainController* app = game::shell::MainController::GetInstance();

    ASSERT_TRUE(host.Click("/Canvas/TopBar/Coins/ButtonExchange"));
    host.Advance(0.8);
    EXPECT_TRUE(host.Screenshot((Shots() / "exchange_popup.png").string()));
    stonewatch::test::ExpectDrawnArt(host);
    // The popups hang under MainController rather than under the scene's Canvas, hence the
    // different root of this path.
    ASSERT_TRUE(host.Click("MainController/PopupExchangeGem/Panel/BigCoins/ButtonBuy"));
    host.Advance(0.8);
    EXPECT_TRUE(host.Screenshot((Shots() / "exchange_confirm.png").string()));
    stonewatch::test::ExpectDrawnArt(host);
    // Both popups are hidden before the next click, which aims at a button of the home screen
    // beneath them.
    app->popupConfirm->SetActive(false);
    app->popupExchangeGem->SetActive(false);

    // The same button serves both VIP screens, and the level set before the press picks one: 1
    // leads to the offer popup here, 2 to the panel further down.
    player.vipLevel = 1;
    ASSERT_TRUE(host.Click("/Canvas/Panels/FightTab/ButtonVip"));
    host.Advance(0.8);
    EXPECT_TRUE(host.Screenshot((Shots() / "vip_offer_popup.png").string()));
    stonewatch::test::ExpectDrawnArt(host);
    host.Get("MainController/PopupIAPSubscribe")->SetActive(false);

    player.vipLevel = 2;
    // Today's gift taken: the panel counts down to midnight.
    engine::PlayerPrefs::SetInt("VipUserDailyGift", 0);
    player.lastTimePlay = game::data::TimeText::FormatDateTime(engine::Clock::Now());
    ASSERT_TRUE(host.Click("/Canvas/Panels/FightTab/ButtonVip"));
    host.Advance(1.8);
    EXPECT_TRUE(host.Screenshot((Shots() / "vip_panel.png").string()));
    stonewatch::test::ExpectDrawnArt(host);
  }
  fs::remove_all(dir);
}

}  // namespace
