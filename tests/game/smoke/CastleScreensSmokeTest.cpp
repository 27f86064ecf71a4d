// The castle raised twice and two allies put on it through the home scene's Upgrade tab, on the shipped
// content and database, then read back by a second process from the same data folder, as the next
// launch of the game would: the castle row as stored, and the line-up the next battle fields.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/test/TestHost.h"
#include "engine/ui/Button.h"
#include "game/data/GameDataManager.h"
#include "game/data/GameItemManager.h"
#include "game/data/PlayerManager.h"
#include "game/data/PlayerModel.h"
#include "game/data/database/CastleDBModel.h"
#include "game/data/database/PlayerDataModel.h"
#include "game/data/database/SQLiteConnection.h"
#include "game/data/records/CharacterModel.h"
#include "game/management/CastleManager.h"
#include "game/management/castle/HeroCellTabCastleUI.h"
#include "game/management/castle/ListAlliesUI.h"
#include "game/shell/app/ShellTemplates.h"
#include "game/smoke/Launch.h"
#include "support/DrawnArt.h"
#include "support/FreshHome.h"

namespace {

namespace fs = std::filesystem;
using game::data::PlayerManager;
using game::management::CastleManager;
using stonewatch::test::EnvInt;
using stonewatch::test::Launch;
using stonewatch::test::ThisProgram;

// Set for the reading process only: the data folder and the two allies the first process placed.
constexpr const char* kDirEnv = "STONEWATCH_CASTLE_DIR";
constexpr const char* kLeftEnv = "STONEWATCH_CASTLE_LEFT";
constexpr const char* kRightEnv = "STONEWATCH_CASTLE_RIGHT";
constexpr const char* kReadBackMark = "castle-read-back-ok";

constexpr const char* kTab = "/Canvas/Panels/UpgradeTab";
const std::string kCastle = std::string(kTab) + "/PanelCastle";
const std::string kLineUp = kCastle + "/PanelLineUp";

/// Opens the Upgrade tab's castle panel of a new home scene on a player with the shipped main hero 1,
/// two allies (the first two of the content) and plenty of coins and gems; returns their indexes.
std::pair<int, int> OpenCastleTab(engine::TestHost& host) {
  game::shell::ShellTemplates::Register();
  stonewatch::test::PrepareHome(host);
  game::data::GameItemManager* items = game::data::GameItemManager::GetInstance();
  items->UnlockMainHero(1);
  items->GrantAlly(1);
  items->GrantAlly(2);
  const auto& rows = game::data::GameDataManager::GetInstance()->playerData->listAllyHeroesDB;
  const int first = rows.begin()->first;
  const int second = std::next(rows.begin())->first;
  game::data::PlayerDataModel& player = *PlayerManager::GetInstance()->_playerdata;
  player.money = 5000000;
  player.diamond = 50000;
  EXPECT_NE(nullptr, stonewatch::test::OpenFreshHome(host));
  EXPECT_TRUE(host.Click("/Canvas/Tabbar/Buttons/Tab4"));
  host.Advance(0.6);
  EXPECT_TRUE(host.Click(std::string(kTab) + "/TabCastle"));
  host.Advance(0.6);
  return {first, second};
}

/// Presses the line-up place `place`, picks the ally with owned index `index` in the list it opens and
/// presses the ally panel's equip button.
void PlaceAlly(engine::TestHost& host, const std::string& place, int index) {
  ASSERT_TRUE(host.Click(kLineUp + "/" + place));
  host.Advance(0.3);
  auto* list = host.Get(kCastle + "/ViewHeroes/ListAllies")->GetComponent<game::management::ListAlliesUI>();
  ASSERT_NE(nullptr, list);
  bool picked = false;
  for (const auto& cell : list->listAlliesCell) {
    if (!cell || !cell->GetCurrentHero() || cell->GetCurrentHero()->index != index) continue;
    // The cell's own press, as a tap on it gives it.
    cell->gameObject()->GetComponent<engine::ui::Button>()->onClick.Invoke();
    picked = true;
  }
  ASSERT_TRUE(picked) << "ally " << index << " is not listed";
  host.Step();
  ASSERT_TRUE(host.Click(kCastle + "/ViewHeroes/PanelHeroSupportDetail/Frame/btnEquip"));

  host.Advance(0.3);
}

TEST(CastleScreensSmokeTest, AnUpgradedCastleAndItsLineUpAreReadBackByTheNextLaunch) {
  if (std::getenv(kDirEnv)) GTEST_SKIP() << "this is the reading process";
  const fs::path dir = fs::temp_directory_path() / ("stonewatch-castle-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);

  std::pair<int, int> allies;
  {
    Launch launch(dir);
    engine::TestHost& host = launch.host();
    allies = OpenCastleTab(host);
    ASSERT_EQ(1, CastleManager::GetInstance()->curCastleDBModel->level);

    // The free first step, then a paid one.
    ASSERT_TRUE(host.Click(kCastle + "/ViewCastle/ButtonUpgrade"));
    ASSERT_TRUE(host.Click(kCastle + "/ViewCastle/ButtonUpgrade"));
    ASSERT_EQ(3, CastleManager::GetInstance()->curCastleDBModel->level);

    PlaceAlly(host, "SlotLeft1", allies.first);
    PlaceAlly(host, "SlotRight1", allies.second);
    const CastleManager::LineUp& lineUp = CastleManager::GetInstance()->GetListSupportHero();
    ASSERT_EQ(2u, lineUp.size());
    host.Advance(0.5);
  }

  const std::string command = std::string(kDirEnv) + "='" + dir.string() + "' " + kLeftEnv + "=" +
                              std::to_string(allies.first) + " " + kRightEnv + "=" +
                              std::to_string(allies.second) + " '" + ThisProgram().string() +
                              "' --gtest_filter=CastleScreensSmokeTest.ReadBack";
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  EXPECT_TRUE(fs::exists(dir / kReadBackMark)) << "the second process did not read the castle back";
  fs::remove_all(dir);
}

// Run by the test above in a second process: the row as the file holds it, then the line-up the game
// builds from it for the next battle.
TEST(CastleScreensSmokeTest, ReadBack) {
  const char* dirText = std::getenv(kDirEnv);
  if (!dirText) GTEST_SKIP() << "run in a second process by the test above";
  const fs::path dir = dirText;
  const int left = EnvInt(kLeftEnv);
  const int right = EnvInt(kRightEnv);
  {
    game::data::SQLiteConnection db((dir / PlayerManager::DB_NAME).string());
    const auto rows = db.Table<game::data::CastleDBModel>().ToList();
    ASSERT_FALSE(rows.empty());
    const game::data::CastleDBModel& castle = rows.back();
    EXPECT_EQ(3, castle.level);
    EXPECT_EQ(left, castle.leftHero1);
    EXPECT_EQ(right, castle.rightHero1);
    EXPECT_EQ(0, castle.leftHero2);
    EXPECT_EQ(0, castle.rightHero2);
  }
  {
    Launch launch(dir);
    game::data::GameDataManager::GetInstance();
    CastleManager* castle = CastleManager::GetInstance();
    castle->GetCastleData();
    const CastleManager::LineUp& lineUp = castle->GetListSupportHero();
    ASSERT_EQ(2u, lineUp.size());
    ASSERT_TRUE(lineUp.count(CastleManager::kSlotLeftHero1));
    ASSERT_TRUE(lineUp.count(CastleManager::kSlotRightHero1));
    EXPECT_EQ(left, lineUp.at(CastleManager::kSlotLeftHero1)->index);
    EXPECT_EQ(right, lineUp.at(CastleManager::kSlotRightHero1)->index);
    EXPECT_TRUE(lineUp.at(CastleManager::kSlotLeftHero1)->equip);
  }
  if (!::testing::Test::HasFailure()) std::ofstream(dir / kReadBackMark) << "ok\n";
}

// The castle tab on the shipped content at 1080 x 1920: the main hero and two allies on a level 3
// castle whose back slots are still locked, the team's combat power, and the shield's bubble.
TEST(CastleScreensSmokeTest, ScreenshotOfTheCastleTab) {
  if (std::getenv(kDirEnv)) GTEST_SKIP() << "this is the reading process";
  const fs::path dir = fs::temp_directory_path() / ("stonewatch-castle-shots-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  {
    Launch launch(dir);
    engine::TestHost& host = launch.host();
    const auto allies = OpenCastleTab(host);
    ASSERT_TRUE(host.Click(kCastle + "/ViewCastle/ButtonUpgrade"));
    ASSERT_TRUE(host.Click(kCastle + "/ViewCastle/ButtonUpgrade"));
    PlaceAlly(host, "SlotLeft1", allies.first);
    PlaceAlly(host, "SlotRight1", allies.second);
    ASSERT_TRUE(host.Click(kCastle + "/ViewHeroes/ButtonBack"));
    ASSERT_TRUE(host.Click(kCastle + "/ViewCastle/SkillShield"));
    host.Advance(1.0);
    const fs::path shots = STONEWATCH_BUILD_DIR "/screenshots";
    fs::create_directories(shots);
    EXPECT_TRUE(host.Screenshot((shots / "castle_tab.png").string()));
    stonewatch::test::ExpectDrawnArt(host);
  }
  fs::remove_all(dir);
}

}  // namespace
