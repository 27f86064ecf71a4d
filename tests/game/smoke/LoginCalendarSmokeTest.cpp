// The login calendar on the shipped content over a returning player's home screen: today's week with
// the day that waits, the choice of rare set, the seventh day with its ally, and the items a claim
// granted.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/test/TestHost.h"
#include "game/data/PlayerManager.h"
#include "game/data/assets/PlaceholderArt.h"
#include "game/data/assets/SkeletonContent.h"
#include "game/data/database/PlayerDataModel.h"
#include "game/live/NewDailyGiftUI.h"
#include "game/shell/app/ShellTemplates.h"
#include "game/shell/popups/GamePopupController.h"
#include "game/smoke/Launch.h"
#include "support/DrawnArt.h"
#include "support/FreshHome.h"

namespace {

namespace fs = std::filesystem;
using stonewatch::test::Launch;
using stonewatch::test::Shots;

constexpr const char* kDailyGiftButton = "/Canvas/Panels/FightTab/ButtonDailyGift";

// The calendar opened by the home screen's button on `loginDay` with today's gift waiting.
game::live::NewDailyGiftUI* OpenOn(engine::TestHost& host, int loginDay) {
  game::shell::GamePopupController* popups = game::shell::GamePopupController::GetInstance();
  if (popups->popupDailyGift && popups->popupDailyGift->activeSelf()) {
    popups->ClosePopup();
    host.Advance(1.5);
  }
  game::data::PlayerManager::GetInstance()->_playerdata->loginDay = loginDay;
  engine::PlayerPrefs::SetInt("DailyGiftLogin", 1);
  if (!host.Click(kDailyGiftButton)) return nullptr;
  host.Advance(1.5);
  engine::GameObject* window = popups->popupDailyGift.Get();
  return window && window->activeSelf() ? window->GetComponent<game::live::NewDailyGiftUI>() : nullptr;
}

TEST(LoginCalendarSmokeTest, ScreenshotsOfTheCalendar) {
  const fs::path dir = fs::temp_directory_path() / ("stonewatch-calendar-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  {
    Launch launch(dir);
    engine::TestHost& host = launch.host();
    game::shell::ShellTemplates::Register();
    game::data::PlaceholderArt::RegisterTemplates();
    engine::Instantiate(game::data::PlaceholderArt::kGamePrefabsTemplate);
    game::data::SkeletonContent::Register("Skeletons/Allies");
    stonewatch::test::PrepareHome(host);
    ASSERT_NE(nullptr, stonewatch::test::OpenFreshHome(host));
    game::data::PlayerManager::GetInstance()->_playerdata->mainHero = 1;

    // Week 1: two days collected, the third waiting.
    game::live::NewDailyGiftUI* calendar = OpenOn(host, 3);
    ASSERT_NE(nullptr, calendar);
    EXPECT_TRUE(host.Screenshot((Shots() / "login_calendar.png").string()));
    stonewatch::test::ExpectDrawnArt(host);

    // The seventh day with its ally.
    calendar = OpenOn(host, 7);
    ASSERT_NE(nullptr, calendar);
    EXPECT_TRUE(host.Screenshot((Shots() / "login_calendar_day7.png").string()));
    stonewatch::test::ExpectDrawnArt(host);

    // The set choice of day 2, the middle set chosen.
    calendar = OpenOn(host, 2);
    ASSERT_NE(nullptr, calendar);
    calendar->ClaimDailyGift();
    calendar->SelectSetItemRare(1);
    host.Advance(0.5);
    EXPECT_TRUE(host.Screenshot((Shots() / "login_calendar_sets.png").string()));
    stonewatch::test::ExpectDrawnArt(host);

    // The chosen set granted and listed.
    calendar->ClaimSetRare();
    host.Advance(0.5);
    ASSERT_TRUE(calendar->popupClaim->activeSelf());
    EXPECT_TRUE(host.Screenshot((Shots() / "login_calendar_claim.png").string()));
    stonewatch::test::ExpectDrawnArt(host);
  }
  fs::remove_all(dir);
}

}  // namespace
