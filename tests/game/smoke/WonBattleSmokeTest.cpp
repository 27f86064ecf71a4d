// A stage battle won headless on the real battle scene, through the win popup, then read back by a
// second process from the same data folder, as the next launch of the game would.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "engine/core/Random.h"
#include "engine/io/PlayerPrefs.h"
#include "game/battle/EnemyWaveManager.h"
#include "game/battle/GamePlayController.h"
#include "game/battle/GamePlayScene.h"
#include "game/data/GameDataManager.h"
#include "game/data/PlayerManager.h"
#include "game/data/PlayerModel.h"
#include "game/data/database/DataService.h"
#include "game/data/database/GameStageDBModel.h"
#include "game/data/database/PlayerDataModel.h"
#include "game/data/database/SQLiteConnection.h"
#include "game/data/records/LevelModel.h"
#include "game/data/records/ListLevelSave.h"
#include "game/data/records/MapManager.h"
#include "game/smoke/Launch.h"

namespace {

namespace fs = std::filesystem;
using game::battle::GamePlayController;
using game::battle::GameStatus;
using game::data::GameDataManager;
using game::data::PlayerManager;
using stonewatch::test::Launch;
using stonewatch::test::EnvInt;
using stonewatch::test::ThisProgram;

// Set for the reading process only: the data folder and what the winning process left there.
constexpr const char* kDirEnv = "STONEWATCH_WIN_DIR";
// The child process gets the two amounts as text and compares them with what the database holds.
constexpr const char* kMoneyEnv = "STONEWATCH_WIN_MONEY";
constexpr const char* kGemsEnv = "STONEWATCH_WIN_GEMS";
constexpr const char* kReadBackMark = "win-read-back-ok";

TEST(WonBattleSmokeTest, AWonStageIsReadBackByTheNextLaunch) {
  // The variable is set only in the child, so even without the filter the child could not start a
  // further process from here.
  if (std::getenv(kDirEnv)) GTEST_SKIP() << "this is the reading process";
  const fs::path dir = fs::temp_directory_path() / ("stonewatch-win-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);

  // These outlive the block below, because the command is built after the launch and its player
  // data are gone.
  int money = 0;
  int gems = 0;
  {
    Launch launch(dir);
    game::battle::GamePlayScene::Register();
    // A fixed seed makes the battle's draws from this generator repeat from run to run.
    engine::Random::InitState(7);
    engine::PlayerPrefs::SetInt("AutoAttack", 1);
    GameDataManager* hub = GameDataManager::GetInstance();
    game::data::PlayerDataModel& player = *hub->playerData->_playerdata;
    const int startMoney = player.money;
    const int startGems = player.diamond;
    hub->curLevelSelect = hub->_listLevelSave->GetLevel(1, 1);
    ASSERT_NE(nullptr, hub->curLevelSelect);
    // The mode chosen here is why ReadBack expects easyMode to be 1 and the other two modes to be
    // 0.
    game::data::MapManager::GetInstance().GetLevel(hub->curLevelSelect)->leveMode =
        game::data::LevelMode::Easy;

    launch.host().LoadScene(GamePlayController::kSceneName);
    // The controller is looked up on every call. While none exists yet the status reads as Idle,
    // so the loop below keeps stepping through the scene load.
    auto status = [] {
      GamePlayController* game = GamePlayController::GetInstance();
      return game ? game->gameStatus : GameStatus::Idle;
    };
    // The battle may take at most 600 seconds of game time, turned into frames by the host's step.
    // A lost battle ends the loop at once, and the check after it then fails without waiting for
    // the limit.
    const int frames = static_cast<int>(600.0 / launch.host().step());
    for (int i = 0; i < frames && status() != GameStatus::Win && status() != GameStatus::GameOver; ++i)
      launch.host().Step();
    ASSERT_EQ(GameStatus::Win, status()) << "the new player's hero did not win zone 1, stage 1";
    launch.host().Advance(5.0);  // the popup's reveal, to its buttons
    ASSERT_NE(nullptr, launch.host().Find("Canvas/GamePopupInGame/PopupWin/Panel/buttonObj"));

    // The amounts are read after the popup has played out, and nothing advances the game between
    // here and the end of the launch, so they are the ones the child should find.
    money = player.money;
    gems = player.diamond;
    EXPECT_GT(money, startMoney) << "the win paid no coins";
    EXPECT_GT(gems, startGems) << "the first star of a stage pays its gems";
  }

  // The variables stand before the program's name, so the shell sets them for the child alone. The
  // filter spells out the second test's name and has to follow it if that test is renamed.
  const std::string command = std::string(kDirEnv) + "='" + dir.string() + "' " + kMoneyEnv + "=" +
                              std::to_string(money) + " " + kGemsEnv + "=" + std::to_string(gems) + " '" +
                              ThisProgram().string() + "' --gtest_filter=WonBattleSmokeTest.ReadBack";
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  // The exit code alone is not enough: a run whose test was skipped, or whose filter matched
  // nothing, can also end with 0. The mark is written only when the checks were really made and
  // passed.
  EXPECT_TRUE(fs::exists(dir / kReadBackMark)) << "the second process did not read the win back";
  fs::remove_all(dir);
}

// Run by the test above in a second process; it reads the file as it is, without the game's classes.
TEST(WonBattleSmokeTest, ReadBack) {
  // In an ordinary run of the whole program the variable is absent and this test skips itself; it
  // has nothing to read without a folder prepared by the first one.
  const char* dirText = std::getenv(kDirEnv);
  if (!dirText) GTEST_SKIP() << "run in a second process by AWonStageIsReadBackByTheNextLaunch";
  const fs::path dir = dirText;
  {
    game::data::SQLiteConnection db((dir / PlayerManager::DB_NAME).string());
    // An empty optional tells a missing row apart from a row of zeros. Should several rows match,
    // the last one is kept.
    std::optional<game::data::GameStageDBModel> stage;
    for (const auto& row : db.Table<game::data::GameStageDBModel>().ToList())
      if (row.zoneID == 1 && row.stageID == 1) stage = row;
    ASSERT_TRUE(stage) << "no row of zone 1, stage 1";
    EXPECT_EQ(1, stage->numbStar);
    EXPECT_EQ(1, stage->easyMode);
    EXPECT_EQ(0, stage->normalMode);
    EXPECT_EQ(0, stage->hardMode);
    EXPECT_EQ(1, stage->dailyPlay);

    const auto players = db.Table<game::data::PlayerDataModel>().ToList();
    ASSERT_EQ(1u, players.size());
    // Exact equality is wanted here, whereas the first test only asked that the amounts had grown.
    EXPECT_EQ(EnvInt(kMoneyEnv), players[0].money);
    EXPECT_EQ(EnvInt(kGemsEnv), players[0].diamond);
    EXPECT_EQ(1, players[0].zoneID);
    EXPECT_EQ(1, players[0].stageID);
  }
  // A failed EXPECT lets the test run on to this point, so failures are looked up before the mark
  // is written. A failed ASSERT has already returned.
  if (!::testing::Test::HasFailure()) std::ofstream(dir / kReadBackMark) << "ok\n";
}

}  // namespace
