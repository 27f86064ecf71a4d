// The thirty-day gift window and the seven-day gift on the shipped content over a returning player's
// home screen: the window on a day partway through with today's gift waiting, the seven-day popup with
// a day to claim, and its claim panel listing the items of an item day.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/test/TestHost.h"
#include "game/data/PlayerManager.h"
#include "game/data/assets/PlaceholderArt.h"
#include "game/data/database/PlayerDataModel.h"
#include "game/live/DailyGiftScreens.h"
#include "game/shell/app/MainController.h"
#include "game/shell/app/ShellTemplates.h"
#include "game/shell/popups/GamePopupController.h"
#include "game/smoke/Launch.h"
#include "support/DrawnArt.h"
#include "support/FreshHome.h"

namespace {

namespace fs = std::filesystem;
using stonewatch::test::Launch;
using stonewatch::test::Shots;

TEST(DayGiftsSmokeTest, ScreenshotsOfTheThirtyDayWindowAndTheSevenDayGift) {
  const fs::path dir = fs::temp_directory_path() / ("stonewatch-daygifts-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  {
    Launch launch(dir);
    engine::TestHost& host = launch.host();
    game::shell::ShellTemplates::Register();
    game::data::PlaceholderArt::RegisterTemplates();
    engine::Instantiate(game::data::PlaceholderArt::kGamePrefabsTemplate);
    stonewatch::test::PrepareHome(host);
    ASSERT_NE(nullptr, stonewatch::test::OpenFreshHome(host));
    game::data::PlayerDataModel& player = *game::data::PlayerManager::GetInstance()->_playerdata;

    // Day 8 of the thirty: a week collected, today's gift pulsing.
    player.loginDay = 8;
    engine::PlayerPrefs::SetInt("DailyGiftLogin", 1);
    game::shell::GamePopupController* popups = game::shell::GamePopupController::GetInstance();
    ASSERT_NE(nullptr, popups);
    popups->popupDailyGiftTemplate = game::live::DailyGiftScreens::kTemplate;
    popups->ShowPopupDailyGift();
    host.Advance(1.0);
    ASSERT_TRUE(popups->popupDailyGift && popups->popupDailyGift->activeSelf());
    EXPECT_TRUE(host.Screenshot((Shots() / "daily_gift_30.png").string()));
    stonewatch::test::ExpectDrawnArt(host);
    popups->ClosePopup();
    host.Advance(1.5);

    // The seven-day gift on its third day, the armour day, from the home screen's button.
    player.gift7day = 2;
    engine::PlayerPrefs::SetInt("Gift7DayLogin", 1);
    ASSERT_TRUE(host.Click("/Canvas/Panels/FightTab/Button7DayGift"));
    host.Advance(1.0);
    ASSERT_TRUE(host.Get("MainController/Popup7DayGift")->activeSelf());
    EXPECT_TRUE(host.Screenshot((Shots() / "seven_day_gift.png").string()));
    stonewatch::test::ExpectDrawnArt(host);

    ASSERT_TRUE(host.Click("MainController/Popup7DayGift/Panel/ButtonClaim"));
    host.Advance(1.0);
    ASSERT_TRUE(host.Get("MainController/Popup7DayGift/PopupClaim")->activeSelf());
    EXPECT_TRUE(host.Screenshot((Shots() / "seven_day_gift_claim.png").string()));
    stonewatch::test::ExpectDrawnArt(host);
  }
  fs::remove_all(dir);
}

}  // namespace
