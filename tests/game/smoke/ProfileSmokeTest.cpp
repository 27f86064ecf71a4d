// The profile popup on the shipped content over a returning player's home screen: the card over the
// statistics, offline (no game service set), logged out, logged in, and with the account question
// of a log-in to an account that already has a cloud copy.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/test/TestHost.h"
#include "game/data/GameItemManager.h"
#include "game/data/GameStageManager.h"
#include "game/data/PlayerManager.h"
#include "game/data/assets/PlaceholderArt.h"
#include "game/online/OnlineServices.h"
#include "game/online/SaveGameController.h"
#include "game/shell/app/MainController.h"
#include "game/shell/app/ShellTemplates.h"
#include "game/smoke/Launch.h"
#include "support/DrawnArt.h"
#include "support/FreshHome.h"
#include "support/GameServiceServer.h"

namespace {

namespace fs = std::filesystem;
using game::shell::MainController;
using stonewatch::test::Launch;
using stonewatch::test::Shots;

const std::string kPopup = "MainController/PopupProfile";

// The profile popup opened afresh and past its show animation.
void Open(engine::TestHost& host) {
  MainController* app = MainController::GetInstance();
  for (engine::Transform* popup : app->transform()->children()) popup->gameObject()->SetActive(false);
  host.Step();
  app->ShowPopupProfile();
  host.Advance(1.2);
}

TEST(ProfileSmokeTest, ScreenshotsOfTheProfileCardAndTheStatistics) {
  const fs::path dir = fs::temp_directory_path() / ("stonewatch-profile-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  {
    Launch launch(dir);
    engine::TestHost& host = launch.host();
    game::shell::ShellTemplates::Register();
    game::data::PlaceholderArt::RegisterTemplates();
    engine::DontDestroyOnLoad(engine::Instantiate(game::data::PlaceholderArt::kGamePrefabsTemplate));
    stonewatch::test::PrepareHome(host);
    ASSERT_NE(nullptr, stonewatch::test::OpenFreshHome(host));
    game::online::OnlineServices::Make();

    // A player some way into the campaign, a VIP, with two heroes and a few stars.
    game::data::PlayerManager* players = game::data::PlayerManager::GetInstance();
    game::data::PlayerDataModel& player = *players->_playerdata;
    player.name = "Stonewatch Keeper";
    player.zoneID = 4;
    player.stageID = 3;
    player.vipLevel = 2;
    game::data::GameItemManager::GetInstance()->UnlockMainHero(1);
    game::data::GameItemManager::GetInstance()->UnlockMainHero(2);
    player.mainHero = 2;
    game::data::GameStageManager* stages = game::data::GameStageManager::GetInstance();
    for (int stage = 1; stage <= 10; ++stage) {
      auto row = stages->GetGameStage(1, stage);
      row->numbStar = stage % 3 + 1;
      stages->SaveGameStage(row);
    }
    if (!players->_gameStatsDBModel) players->_gameStatsDBModel = players->GetGameStatsDBModel();
    players->_gameStatsDBModel->enemyKill = 48210;
    players->_gameStatsDBModel->bossKill = 37;
    players->_gameStatsDBModel->totalCP = "15230";

    // No game service set: the card says why it cannot link.
    Open(host);
    ASSERT_TRUE(host.Get(kPopup)->activeInHierarchy());
    EXPECT_TRUE(host.Screenshot((Shots() / "profile_offline.png").string()));
    stonewatch::test::ExpectDrawnArt(host);

    ::test::GameServiceServer server;
    server.Configure();
    Open(host);
    EXPECT_TRUE(host.Screenshot((Shots() / "profile_logged_out.png").string()));
    stonewatch::test::ExpectDrawnArt(host);

    auto& row = *players->_playerSaveLoginDBModel;
    row.login = 1;
    row.fbId = "g123";
    row.userName = "Platform Player";
    row.userId = "u-1";
    row.sessionKey = "session-1";
    Open(host);
    EXPECT_TRUE(host.Screenshot((Shots() / "profile_logged_in.png").string()));
    stonewatch::test::ExpectDrawnArt(host);

    game::online::SaveGameController::SetCloudChoicePending(true);
    Open(host);
    ASSERT_TRUE(host.Get(kPopup + "/Panel/UserDetail/PopupConfirmAccount")->activeInHierarchy());
    EXPECT_TRUE(host.Screenshot((Shots() / "profile_account_question.png").string()));
    stonewatch::test::ExpectDrawnArt(host);
    game::online::SaveGameController::SetCloudChoicePending(false);
  }
  fs::remove_all(dir);
}

}  // namespace
