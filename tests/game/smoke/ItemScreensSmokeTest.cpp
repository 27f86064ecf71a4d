// An item upgraded and another sold through the home scene's inventory, item popup and sell popup, on
// the shipped content and database, then read back by a second process from the same data folder, as
// the next launch of the game would.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "engine/test/TestHost.h"
#include "game/data/GameDataManager.h"
#include "game/data/GameItemManager.h"
#include "game/data/PlayerManager.h"
#include "game/data/PlayerModel.h"
#include "game/data/database/ItemsDBModel.h"
#include "game/data/database/PlayerDataModel.h"
#include "game/data/database/SQLiteConnection.h"
#include "game/data/records/ItemModel.h"
#include "game/shell/app/ShellTemplates.h"
#include "game/smoke/Launch.h"
#include "support/FreshHome.h"

namespace {

namespace fs = std::filesystem;
using game::data::GameDataManager;
using game::data::PlayerManager;
using stonewatch::test::Launch;
using stonewatch::test::EnvInt;
using stonewatch::test::ThisProgram;

// Set for the reading process only: the data folder and what the first process left there.
constexpr const char* kDirEnv = "STONEWATCH_ITEMS_DIR";
constexpr const char* kUpgradedEnv = "STONEWATCH_ITEMS_UPGRADED";
constexpr const char* kSoldEnv = "STONEWATCH_ITEMS_SOLD";
constexpr const char* kMoneyEnv = "STONEWATCH_ITEMS_MONEY";
constexpr const char* kReadBackMark = "items-read-back-ok";

constexpr const char* kInventory = "/Canvas/Panels/HeroesTab/Inventory";
constexpr const char* kItemPopup = "GamePopupController/PopupItems";
constexpr const char* kSellPopup = "MainController/PopupSellItem";

/// A new owned copy of content item `id` at level 1.
std::shared_ptr<game::data::ItemModel> Own(int id) {
  GameDataManager* hub = GameDataManager::GetInstance();
  const std::shared_ptr<game::data::ItemModel> content = hub->GetItemWithId(id);
  if (!content) return nullptr;
  const auto row = hub->playerData->AddNewItems(*content, 1, 1);
  return row ? row->_itemModel : nullptr;
}

TEST(ItemScreensSmokeTest, AnUpgradeAndASaleAreReadBackByTheNextLaunch) {
  if (std::getenv(kDirEnv)) GTEST_SKIP() << "this is the reading process";
  const fs::path dir = fs::temp_directory_path() / ("stonewatch-items-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);

  int upgraded = 0;
  int sold = 0;
  int money = 0;
  {
    Launch launch(dir);
    engine::TestHost& host = launch.host();
    game::shell::ShellTemplates::Register();  // the app-wide popups, the sell popup among them
    stonewatch::test::PrepareHome(host);
    game::data::GameItemManager::GetInstance()->UnlockMainHero(1);
    const std::shared_ptr<game::data::ItemModel> kept = Own(2);
    const std::shared_ptr<game::data::ItemModel> sale = Own(3);
    ASSERT_TRUE(kept && sale) << "the shipped weapons 2 and 3";
    upgraded = kept->counterID;
    sold = sale->counterID;
    game::data::PlayerDataModel& player = *PlayerManager::GetInstance()->_playerdata;
    player.money = 50000;
    player.diamond = 500;

    ASSERT_NE(nullptr, stonewatch::test::OpenFreshHome(host));
    ASSERT_TRUE(host.Click("/Canvas/Tabbar/Buttons/Tab3"));
    host.Advance(0.6);
    // The player's own hero, with nothing worn, so the popup shows each item alone.
    ASSERT_TRUE(host.Click("/Canvas/Panels/HeroesTab/HeroIcon1"));
    ASSERT_TRUE(host.Click("/Canvas/Panels/HeroesTab/ButtonInventory"));
    host.Advance(0.4);
    ASSERT_TRUE(host.Click(std::string(kInventory) + "/Tabs/TabAll"));  // it opens on the weapons
    host.Advance(0.2);
    const std::string cells = std::string(kInventory) + "/ContentAll/List/Content/Item";

    // One level up through the item popup's upgrade panel.
    ASSERT_TRUE(host.Click(cells + std::to_string(upgraded)));
    ASSERT_TRUE(host.Click(std::string(kItemPopup) + "/ItemDetail/Buttons/ButtonUpgrade"));
    host.Advance(0.6);
    ASSERT_TRUE(host.Click(std::string(kItemPopup) + "/PopupItemUpgrade/ButtonUpgrade"));
    EXPECT_EQ(2, kept->level);
    ASSERT_TRUE(host.Click(std::string(kItemPopup) + "/PopupItemUpgrade/ButtonClose"));
    host.Advance(0.6);
    ASSERT_TRUE(host.Click(std::string(kItemPopup) + "/ButtonClose"));
    host.Advance(1.2);

    // The other weapon sold through the sell popup.
    ASSERT_TRUE(host.Click(cells + std::to_string(sold)));
    ASSERT_TRUE(host.Click(std::string(kItemPopup) + "/ItemDetail/Buttons/ButtonSell"));
    host.Advance(0.6);
    ASSERT_TRUE(host.Click(std::string(kSellPopup) + "/ButtonSell"));
    EXPECT_EQ(0, sale->numb);
    host.Advance(1.0);
    money = player.money;
    EXPECT_GT(money, 50000 - kept->lvUpGold) << "the sale paid back more than the upgrade took";
  }

  const std::string command = std::string(kDirEnv) + "='" + dir.string() + "' " + kUpgradedEnv + "=" +
                              std::to_string(upgraded) + " " + kSoldEnv + "=" + std::to_string(sold) + " " +
                              kMoneyEnv + "=" + std::to_string(money) + " '" + ThisProgram().string() +
                              "' --gtest_filter=ItemScreensSmokeTest.ReadBack";
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  EXPECT_TRUE(fs::exists(dir / kReadBackMark)) << "the second process did not read the items back";
  fs::remove_all(dir);
}

// Run by the test above in a second process; it reads the file as it is, without the game's classes.
TEST(ItemScreensSmokeTest, ReadBack) {
  const char* dirText = std::getenv(kDirEnv);
  if (!dirText) GTEST_SKIP() << "run in a second process by AnUpgradeAndASaleAreReadBackByTheNextLaunch";
  const fs::path dir = dirText;
  {
    game::data::SQLiteConnection db((dir / PlayerManager::DB_NAME).string());
    std::optional<game::data::ItemsDBModel> upgraded;
    std::optional<game::data::ItemsDBModel> sold;
    for (const auto& row : db.Table<game::data::ItemsDBModel>().ToList()) {
      if (row.counterID == EnvInt(kUpgradedEnv)) upgraded = row;
      if (row.counterID == EnvInt(kSoldEnv)) sold = row;
    }
    ASSERT_TRUE(upgraded) << "no row of the upgraded weapon";
    ASSERT_TRUE(sold) << "no row of the sold weapon";
    EXPECT_EQ(2, upgraded->id);
    EXPECT_EQ(2, upgraded->level);
    EXPECT_EQ(1, upgraded->numb);
    EXPECT_EQ(3, sold->id);
    EXPECT_EQ(0, sold->numb);

    const auto players = db.Table<game::data::PlayerDataModel>().ToList();
    ASSERT_EQ(1u, players.size());
    EXPECT_EQ(EnvInt(kMoneyEnv), players[0].money);
  }
  if (!::testing::Test::HasFailure()) std::ofstream(dir / kReadBackMark) << "ok\n";
}

}  // namespace
