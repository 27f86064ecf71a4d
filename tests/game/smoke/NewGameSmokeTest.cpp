// A new game played headless, then read back by a second process from the same data folder, as the
// next launch of the game would.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/io/AppData.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/Resources.h"
#include "engine/test/TestHost.h"
#include "game/data/GameDataManager.h"
#include "game/data/GameStageManager.h"
#include "game/data/PlayerManager.h"
#include "game/data/PlayerModel.h"
#include "game/data/database/PlayerQuestData.h"
#include "game/data/records/GameTextAssets.h"
#include "game/smoke/Launch.h"
#include "support/GameSingletons.h"

namespace {

namespace fs = std::filesystem;
using game::data::GameDataManager;
using game::data::GameStageManager;
using game::data::PlayerManager;
using stonewatch::test::Launch;
using stonewatch::test::ThisProgram;

// Set for the reading process only: the data folder to read, and what the first process left there.
constexpr const char* kDirEnv = "STONEWATCH_SMOKE_DIR";
// The value is put in single quotes on the command line, because a new player's name holds a space
// after "Guest".
constexpr const char* kNameEnv = "STONEWATCH_SMOKE_NAME";
// Passed as decimal text. The reading process takes -1 when it is missing, which does not match
// the balance of a normal run.
constexpr const char* kMoneyEnv = "STONEWATCH_SMOKE_MONEY";
// Written by the reading process when everything read back as expected.
constexpr const char* kReadBackMark = "read-back-ok";
// The second process looks for this amount in three places: the balance, the totalCoinsUsed
// preference and the sum of the "Using" quest rows.
constexpr int kCoinsSpent = 37;

// The first process plays and saves, closes its Launch, and then starts this same program again
// with a filter that selects ReadBack. What the second process knows comes from the data folder
// and the environment variables, so a value that lived in memory alone would be missed there.
TEST(NewGameSmokeTest, ANewGameIsReadBackByTheNextLaunch) {
  if (std::getenv(kDirEnv)) GTEST_SKIP() << "this is the reading process";
  const fs::path dir = fs::temp_directory_path() / ("stonewatch-smoke-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);

  // Declared outside the block because the command is built after the Launch, and the player data
  // with it, is gone.
  std::string name;
  int money = 0;
  {
    Launch launch(dir);
    GameDataManager* hub = GameDataManager::GetInstance();
    ASSERT_NE(hub->playerData, nullptr);
    game::data::PlayerDataModel& player = *hub->playerData->_playerdata;
    EXPECT_EQ(player.money, hub->GetGameConfig()->initialCoins);
    // A search with rfind from position 0 can match at index 0 alone, so this tests for the prefix
    // "Guest ".
    EXPECT_EQ(player.name.rfind("Guest ", 0), 0u) << player.name;
    ASSERT_GE(player.money, kCoinsSpent);

    // The tutorial is finished, coins are spent in the shop.
    player.Tutorial = 1;
    player.DecreaseMoney(kCoinsSpent, game::data::CurrencyDestination::Shop);
    hub->playerData->SavePlayerData();

    // Stage 1 of zone 1 is entered and won on easy, as the level list and the win popup save it.
    GameStageManager* stages = GameStageManager::GetInstance();
    // The same row is saved three times: as entered, as won on easy, and with its star. The reader
    // expects the last state, with dailyPlay 1, easyMode 1 and numbStar 1.
    auto stage = stages->GetGameStage(1, 1);
    stages->SaveGameStage(stage);
    stage->dailyPlay += 1;
    stage->easyMode = 1;
    stages->SaveGameStage(stage);
    stage->numbStar = 1;
    stages->SaveGameStage(stage);
    player.stageID = 1;
    PlayerManager::GetInstance()->SaveCompleteStage(1);
    hub->playerData->SavePlayerData();
    ASSERT_NE(stages->GetNextLevel(1, 1), nullptr);

    name = player.name;
    money = player.money;
    launch.host().Step(2);
  }
  ASSERT_TRUE(fs::exists(dir / "gamedata2.sqlite"));

  // The assignments stand before the program's name, so the shell sets them for the child alone
  // and this process stays without kDirEnv.
  const std::string command = std::string(kDirEnv) + "='" + dir.string() + "' " + kNameEnv + "='" + name +
                              "' " + kMoneyEnv + "=" + std::to_string(money) + " '" + ThisProgram().string() +
                              "' --gtest_filter=NewGameSmokeTest.ReadBack";
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  // An exit code of 0 is not enough, since a run whose test was skipped or not matched by the
  // filter also returns it. The mark file proves that the checks were reached and passed.
  EXPECT_TRUE(fs::exists(dir / kReadBackMark)) << "the second process did not read the game back";
  fs::remove_all(dir);
}

// Run by the test above in a second process.
TEST(NewGameSmokeTest, ReadBack) {
  const char* dirText = std::getenv(kDirEnv);
  if (!dirText) GTEST_SKIP() << "run in a second process by ANewGameIsReadBackByTheNextLaunch";
  const fs::path dir = dirText;
  const std::string name = std::getenv(kNameEnv) ? std::getenv(kNameEnv) : "";
  const int money = std::getenv(kMoneyEnv) ? std::atoi(std::getenv(kMoneyEnv)) : -1;
  {
    // A second Launch on the same folder starts with the singletons dropped, so the managers load
    // what was saved.
    Launch launch(dir);
    GameDataManager* hub = GameDataManager::GetInstance();
    ASSERT_NE(hub->playerData, nullptr);
    const game::data::PlayerDataModel& player = *hub->playerData->_playerdata;
    EXPECT_EQ(player.name, name);
    EXPECT_EQ(player.money, money);
    // Compared with the config as well, because the line above would still pass if both processes
    // agreed on a wrong balance.
    EXPECT_EQ(player.money, hub->GetGameConfig()->initialCoins - kCoinsSpent);
    EXPECT_EQ(player.Tutorial, 1);
    EXPECT_EQ(player.zoneID, 1);
    EXPECT_EQ(player.stageID, 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("firstOpenApp", 0), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("totalCoinsUsed", 0), kCoinsSpent);

    GameStageManager* stages = GameStageManager::GetInstance();
    // Checked before the lookup below, since at() throws on a missing key.
    ASSERT_EQ(stages->listStage1.count(1), 1u);
    const auto& stage = *stages->listStage1.at(1);
    EXPECT_EQ(stage.numbStar, 1);
    EXPECT_EQ(stage.dailyPlay, 1);
    EXPECT_EQ(stage.easyMode, 1);
    EXPECT_EQ(stages->TotalStar, 1);
    ASSERT_EQ(stages->listZoneID.count(1), 1u);
    EXPECT_GE(stages->listZoneID.at(1)->stageID, 1);

    PlayerManager* players = PlayerManager::GetInstance();
    players->GetPlayerData();
    EXPECT_EQ(players->GetCurrentCompleteStage(1, true), 1);
    EXPECT_EQ(players->GetCurrentStageId(), 1);
    int coinSpends = 0;
    for (const auto& row : players->_questData)
      if (row->Type == "Using") coinSpends += row->Value1;
    EXPECT_EQ(coinSpends, kCoinsSpent);
  }
  // A failed ASSERT has already left the test, and a failed EXPECT is caught by HasFailure, so the
  // mark appears after a full pass only.
  if (!::testing::Test::HasFailure()) std::ofstream(dir / kReadBackMark) << "ok\n";
}

}  // namespace
