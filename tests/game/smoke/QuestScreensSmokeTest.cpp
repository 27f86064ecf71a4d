// A story quest claimed through the home scene's quest window, on the shipped content and database;
// then read back by a second process from the same data folder, as the next launch of the game
// would. And the screenshots of the window's two lists.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/test/TestHost.h"
#include "game/campaign/quests/QuestPanel.h"
#include "game/data/GameDataManager.h"
#include "game/data/PlayerManager.h"
#include "game/data/assets/PlaceholderArt.h"
#include "game/data/database/PlayerDataModel.h"
#include "game/data/database/SQLiteConnection.h"
#include "game/shell/app/ShellTemplates.h"
#include "game/smoke/Launch.h"
#include "support/DrawnArt.h"
#include "support/FreshHome.h"

namespace {

namespace fs = std::filesystem;
using game::data::PlayerManager;
using stonewatch::test::EnvInt;
using stonewatch::test::Launch;
using stonewatch::test::Shots;
using stonewatch::test::ThisProgram;

// Set for the reading process only: the data folder and the coins the first process left.
constexpr const char* kDirEnv = "STONEWATCH_QUEST_DIR";
constexpr const char* kCoinsEnv = "STONEWATCH_QUEST_COINS";
constexpr const char* kReadBackMark = "quest-read-back-ok";

// The shipped first story quest, "Monster Hunter": its first step asks for 50 kills of any kind.
constexpr int kQuest = 1;
constexpr int kKills = 50;
constexpr const char* kCell = "/Canvas/QuestWindow/ScrollStory/Viewport/Content/Monster Hunter";

/// The home scene with the quest window open, for a player who has killed 50 enemies.
void OpenQuestWindow(engine::TestHost& host) {
  game::shell::ShellTemplates::Register();
  game::data::PlaceholderArt::RegisterTemplates();
  engine::Instantiate(game::data::PlaceholderArt::kGamePrefabsTemplate);
  stonewatch::test::PrepareHome(host);
  game::data::GameDataManager::GetInstance();
  PlayerManager::GetInstance()->SaveKillQuestData({{1, kKills}});
  ASSERT_NE(nullptr, stonewatch::test::OpenFreshHome(host));
  ASSERT_TRUE(host.Click("/Canvas/Panels/FightTab/ButtonQuest"));
  host.Advance(0.5);
  ASSERT_NE(nullptr, game::campaign::QuestPanel::Instance());
}

TEST(QuestScreensSmokeTest, AClaimedQuestStepIsReadBackByTheNextLaunch) {
  if (std::getenv(kDirEnv)) GTEST_SKIP() << "this is the reading process";
  const fs::path dir = fs::temp_directory_path() / ("stonewatch-quest-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);

  int coins = 0;
  {
    Launch launch(dir);
    engine::TestHost& host = launch.host();
    OpenQuestWindow(host);
    const int before = PlayerManager::GetInstance()->_playerdata->money;
    ASSERT_EQ(host.TextOf(std::string(kCell) + "/ButtonClaim/Text"), "Claim");
    ASSERT_TRUE(host.Click(std::string(kCell) + "/ButtonClaim"));
    host.Advance(1.0);
    coins = PlayerManager::GetInstance()->_playerdata->money;
    EXPECT_GT(coins, before);
    EXPECT_TRUE(PlayerManager::GetInstance()->CheckQuestClaimState(false, kQuest, 1));
  }

  const std::string command = std::string(kDirEnv) + "='" + dir.string() + "' " + kCoinsEnv + "=" +
                              std::to_string(coins) + " '" + ThisProgram().string() +
                              "' --gtest_filter=QuestScreensSmokeTest.ReadBack";
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  EXPECT_TRUE(fs::exists(dir / kReadBackMark)) << "the second process did not read the claim back";
  fs::remove_all(dir);
}

// Run by the test above in a second process: the player row as the file holds it.
TEST(QuestScreensSmokeTest, ReadBack) {
  const char* dirText = std::getenv(kDirEnv);
  if (!dirText) GTEST_SKIP() << "run in a second process by the test above";
  const fs::path dir = dirText;
  {
    game::data::SQLiteConnection db((dir / PlayerManager::DB_NAME).string());
    const auto players = db.Table<game::data::PlayerDataModel>().ToList();
    ASSERT_FALSE(players.empty());
    EXPECT_EQ(players.front().Quest, "1.1");
    EXPECT_EQ(players.front().money, EnvInt(kCoinsEnv));
  }
  {
    // The next launch holds the step as claimed.
    Launch launch(dir);
    game::data::GameDataManager::GetInstance();
    EXPECT_TRUE(PlayerManager::GetInstance()->CheckQuestClaimState(false, kQuest, 1));
  }
  if (!::testing::Test::HasFailure()) std::ofstream(dir / kReadBackMark) << "ok\n";
}

// The quest window on the shipped content at 1080 x 1920: the story list, then the daily list.
TEST(QuestScreensSmokeTest, ScreenshotsOfTheQuestWindow) {
  if (std::getenv(kDirEnv)) GTEST_SKIP() << "this is the reading process";
  const fs::path dir = fs::temp_directory_path() / ("stonewatch-quest-shots-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  {
    Launch launch(dir);
    engine::TestHost& host = launch.host();
    OpenQuestWindow(host);
    EXPECT_TRUE(host.Screenshot((Shots() / "quest_story.png").string()));
    stonewatch::test::ExpectDrawnArt(host);
    ASSERT_TRUE(host.Click("/Canvas/QuestWindow/TabDaily"));
    host.Advance(0.5);
    EXPECT_TRUE(host.Screenshot((Shots() / "quest_daily.png").string()));
    stonewatch::test::ExpectDrawnArt(host);
  }
  fs::remove_all(dir);
}

}  // namespace
