// The events popup on the shipped content over a returning player's home screen, opened from the
// events button: several tabs open, with tasks running, complete, claimed, online and counted, and
// prizes of every kind; then the column scrolled to its end.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/test/TestHost.h"
#include "engine/ui/ScrollRect.h"
#include "game/data/assets/PlaceholderArt.h"
#include "game/live/EventsTestSupport.h"
#include "game/online/RemoteSettingSaveGame.h"
#include "game/shell/app/MainController.h"
#include "game/shell/app/ShellTemplates.h"
#include "game/smoke/Launch.h"
#include "support/DrawnArt.h"
#include "support/FreshHome.h"

namespace {

namespace fs = std::filesystem;
using game::data::DailyEventType;
using game::data::EventPrizeType;
using game::live::test::EventsFixture;
using game::live::test::Prize;
using stonewatch::test::Launch;
using stonewatch::test::Shots;

// Presses the object at `path`, then lets 0.4 s of game time pass so that what the press started
// can play out before the next step. The result is that of the press alone, taken before the wait;
// time moves on even when the press fails.
bool Click(engine::TestHost& host, const std::string& path) {
  const bool clicked = host.Click(path);
  host.Advance(0.4);
  return clicked;
}

TEST(EventsSmokeTest, ScreenshotsOfTheEventsPopup) {
  // The process id in the name keeps runs going on at the same time out of each other's data. A
  // folder left under the same id is emptied first, so the launch starts with no earlier save.
  const fs::path dir = fs::temp_directory_path() / ("stonewatch-events-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  {
    // The launch lives in a block of its own so that it is gone before its data folder is deleted
    // below. A failed ASSERT returns from the test and leaves the folder behind.
    Launch launch(dir);
    engine::TestHost& host = launch.host();
    game::shell::ShellTemplates::Register();
    game::data::PlaceholderArt::RegisterTemplates();
    // Kept across scene loads, because the home scene is loaded again further down and still needs
    // these prefabs.
    engine::DontDestroyOnLoad(engine::Instantiate(game::data::PlaceholderArt::kGamePrefabsTemplate));
    stonewatch::test::PrepareHome(host);
    game::online::RemoteSettingSaveGame::GetInstance();
    host.Step();
    game::online::RemoteSettingSaveGame::GetInstance()->showEvent = true;
    engine::PlayerPrefs::SetInt("DailyEvent", 0);

    auto& manager = EventsFixture::manager();
    EventsFixture::ClearTasks();
    // On the scale of the tasks below, where 3600 stands for 60 minutes, this is 29 min 59 s: past
    // the 10 minute task's goal and short of the 60 minute one's.
    game::shell::MainController::GetInstance()->timeOnline = 1799;
    // After the type come the goal, the progress and the state. State 0 goes with a goal not yet
    // reached, 1 and 2 with one that is, so the tasks between them show running, complete and
    // claimed rows.
    EventsFixture::AddTask(DailyEventType::Time, 3600, 0, 0, Prize(EventPrizeType::gem, 5, 15, 0),
                           "Stay online 60 minutes");
    EventsFixture::AddTask(DailyEventType::Time, 600, 600, 2,
                           Prize(EventPrizeType::coins, 0, 0, 5000, "Coins Box"), "Stay online 10 minutes");
    EventsFixture::AddTask(DailyEventType::LevelPass, 3, 1, 0, Prize(EventPrizeType::coins, 3000, 8000, 0),
                           "Pass 3 levels");
    EventsFixture::AddTask(DailyEventType::LevelPass, 1, 1, 1,
                           Prize(EventPrizeType::gem, 0, 0, 100, "Gem Box"), "Pass 1 level");
    // The box takes its id and its normal items from the manager's own prize 21, so it offers
    // shipped contents. That prize must exist, as its pointer is used unchecked.
    auto box = Prize(EventPrizeType::items, 0, 0, 1, "Epic Equipment Box", game::data::GameItemsType::Epic);
    box->id = 21;
    box->listItemsNormal = manager.GetPrizeWithID(21)->listItemsNormal;
    EventsFixture::AddTask(DailyEventType::KillEnemy, 100, 130, 1, box, "Kill 100 enemies");
    EventsFixture::AddTask(DailyEventType::KillEnemy, 300, 130, 0, Prize(EventPrizeType::raidTicket, 2, 5, 0),
                           "Kill 300 enemies");
    EventsFixture::AddTask(DailyEventType::KillBoss, 2, 2, 2, Prize(EventPrizeType::raidTicket, 2, 5, 0),
                           "Kill 2 bosses");

    // Today's counters, which the home screen's start reads into the counted tasks.
    game::data::PlayerManager* players = game::data::PlayerManager::GetInstance();
    // The row is fetched only when the manager holds none, so the counters go into the object it
    // keeps. They agree with the progress given above: 130 kills, for example, pass the goal of
    // 100 and fall short of 300. They must be set before the home screen opens.
    if (!players->_gameStatsDBModel) players->_gameStatsDBModel = players->GetGameStatsDBModel();
    players->_gameStatsDBModel->todayLevelPass = 1;
    players->_gameStatsDBModel->todayenemyKill = 130;
    players->_gameStatsDBModel->todayBossKill = 2;
    ASSERT_NE(nullptr, stonewatch::test::OpenFreshHome(host));
    EXPECT_TRUE(host.Screenshot((Shots() / "events_home_button.png").string()));
    stonewatch::test::ExpectDrawnArt(host);
    // A failed press ends the test, since every later picture would show the wrong screen; a
    // failed screenshot is only recorded and the run goes on.
    ASSERT_TRUE(Click(host, game::live::test::kHomeEventButton));
    host.Advance(0.6);
    ASSERT_TRUE(host.Get(game::live::test::kPopup)->activeSelf());
    EXPECT_TRUE(host.Screenshot((Shots() / "events_closed.png").string()));
    stonewatch::test::ExpectDrawnArt(host);
    // From the bottom up, so each header is still in view when it is pressed.
    for (DailyEventType type : {DailyEventType::KillEnemy, DailyEventType::LevelPass, DailyEventType::Time})
      ASSERT_TRUE(Click(host, game::live::test::TabPath(type) + "/Header"));
    EXPECT_TRUE(host.Screenshot((Shots() / "events_open.png").string()));
    stonewatch::test::ExpectDrawnArt(host);

    auto* scroll =
        host.Get(game::live::test::kPopup + "/Panel/Scroll")->GetComponent<engine::ui::ScrollRect>();
    ASSERT_NE(nullptr, scroll);
    // Position 0 is the bottom of the column and 1 its top.
    scroll->SetVerticalNormalizedPosition(0.0f);
    host.Advance(0.2);
    EXPECT_TRUE(host.Screenshot((Shots() / "events_open_scrolled.png").string()));
    stonewatch::test::ExpectDrawnArt(host);

    // A player below level 10 finds the button locked.
    game::shell::MainController::GetInstance()->CloseCurrentPopup();
    // Stage 5 of zone 1 puts the player under the limit. It is set before the scene loads, so the
    // new home screen starts from it.
    players->_playerdata->zoneID = 1;
    players->_playerdata->stageID = 5;
    host.LoadScene(game::shell::HomeScene::kSceneName);
    host.Advance(2.5);
    // The popups are children of the main controller; hiding them all uncovers the home screen's
    // button for the picture.
    for (engine::Transform* popup : game::shell::MainController::GetInstance()->transform()->children())
      popup->gameObject()->SetActive(false);
    // Checks the lock's parents too: an active icon under a hidden button would not pass.
    ASSERT_TRUE(host.Get(game::live::test::kHomeEventButton + "/IconLock")->activeInHierarchy());
    EXPECT_TRUE(host.Screenshot((Shots() / "events_home_locked.png").string()));
    stonewatch::test::ExpectDrawnArt(host);
  }
  fs::remove_all(dir);
}

}  // namespace
