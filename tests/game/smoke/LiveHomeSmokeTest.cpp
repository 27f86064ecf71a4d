// Offline earnings, push gifts and the star chest on the shipped content over a returning player's
// home screen: the home screen with its offline button and star chest, the offline popup, the push
// popup and the star-chest popup.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/test/TestHost.h"
#include "game/data/GameStageManager.h"
#include "game/data/PlayerManager.h"
#include "game/data/assets/PlaceholderArt.h"
#include "game/data/database/GameStageDBModel.h"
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

// Stage `stage` of zone 1 won with `stars` stars.
void WinStage(int stage, int stars) {
  // Stars are written straight into the stage's row and saved, with no battle played. Calling this
  // again for the same stage overwrites its count: stage 2 goes from 2 stars to 3 later in the
  // test, which adds one star to the total, not three.
  game::data::GameStageManager* stages = game::data::GameStageManager::GetInstance();
  auto row = stages->GetGameStage(1, stage);
  row->numbStar = stars;
  row->easyMode = 1;
  stages->SaveGameStage(row);
}

TEST(LiveHomeSmokeTest, ScreenshotsOfTheHomeChestAndTheLivePopups) {
  // The process id in the folder name keeps test processes running at the same time apart. A
  // folder left under the same id is removed first, so the test starts with no saved player.
  const fs::path dir = fs::temp_directory_path() / ("stonewatch-live-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  {
    Launch launch(dir);
    engine::TestHost& host = launch.host();
    game::shell::ShellTemplates::Register();
    game::data::PlaceholderArt::RegisterTemplates();
    engine::Instantiate(game::data::PlaceholderArt::kGamePrefabsTemplate);
    stonewatch::test::PrepareHome(host);
    // Five stars, no chest opened, and three hours away.
    WinStage(1, 3);
    // Together with stage 1 this makes 3 + 2 = 5 stars, which the chest button must show as 5/5
    // below.
    WinStage(2, 2);
    // Set before the home screen opens, because the offline button is expected to be visible as
    // soon as it has.
    engine::PlayerPrefs::SetInt("OflineMinutes", 180);
    ASSERT_NE(nullptr, stonewatch::test::OpenFreshHome(host));
    const std::string fight = "/Canvas/Panels/FightTab/";
    // These two stop the test on failure, since the later steps press or read the same buttons.
    // activeInHierarchy also requires every parent to be active, so a button inside a hidden panel
    // does not pass.
    ASSERT_TRUE(host.Get(fight + "ButtonOfflineCoins")->activeInHierarchy());
    ASSERT_TRUE(host.Get(fight + "LateButtons/ButtonStarBonus")->activeInHierarchy());
    EXPECT_EQ(host.TextOf(fight + "LateButtons/ButtonStarBonus/TextNumbStar"), "5/5");
    EXPECT_TRUE(host.Screenshot((Shots() / "live_home.png").string()));
    stonewatch::test::ExpectDrawnArt(host);

    ASSERT_TRUE(host.Click(fight + "ButtonOfflineCoins"));
    host.Advance(1.0);
    game::shell::GamePopupController* popups = game::shell::GamePopupController::GetInstance();
    ASSERT_TRUE(popups->popupOfflineCoinInfo->activeInHierarchy());
    EXPECT_TRUE(host.Screenshot((Shots() / "live_offline.png").string()));
    stonewatch::test::ExpectDrawnArt(host);
    // The popup is hidden directly, without its own buttons, so that it does not cover the push
    // popup in the next picture.
    popups->popupOfflineCoinInfo->SetActive(false);

    // The gift's three amounts go through PlayerPrefs, so they are stored before the popup is
    // requested.
    engine::PlayerPrefs::SetInt("CoinBonusFromPushMsg", 50000);
    engine::PlayerPrefs::SetInt("GemsBonusFromPushMsg", 50);
    engine::PlayerPrefs::SetInt("StaminasBonusFromPushMsg", 10);
    game::shell::MainController::GetInstance()->ShowPopupNotificationMoneyPush();
    host.Advance(1.0);
    ASSERT_TRUE(host.Get("MainController/PopupNotificationMoney")->activeSelf());
    EXPECT_TRUE(host.Screenshot((Shots() / "live_push.png").string()));
    stonewatch::test::ExpectDrawnArt(host);
    host.Get("MainController/PopupNotificationMoney")->SetActive(false);

    // The second chest, its ten stars collected.
    WinStage(2, 3);
    // With stage 2 raised to three stars the total becomes 3 + 3 + 3 + 1 = 10.
    WinStage(3, 3);
    WinStage(4, 1);
    // One chest counts as already taken, so the popup is about the second. This is set before the
    // popup is shown.
    game::data::PlayerManager::GetInstance()->_playerdata->starBonus = 1;
    popups->ShowPopupStarBonus();
    host.Advance(1.0);
    ASSERT_TRUE(popups->popupStarBonus->activeInHierarchy());
    EXPECT_TRUE(host.Screenshot((Shots() / "live_star_chest.png").string()));
    stonewatch::test::ExpectDrawnArt(host);
  }
  // The block above has ended the Launch by now. Its destructor still steps the host and drops the
  // game singletons, so the data folder has to outlive it.
  fs::remove_all(dir);
}

}  // namespace
