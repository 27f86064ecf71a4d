// A recipe crafted through the home scene's craft tab, on the shipped content and database, the
// missing material bought with gems first; then read back by a second process from the same data
// folder, as the next launch of the game would. And the screenshots of the craft screens.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "engine/core/SceneManager.h"
#include "engine/test/TestHost.h"
#include "engine/ui/Button.h"
#include "game/data/GameDataManager.h"
#include "game/data/GameItemManager.h"
#include "game/data/PlayerManager.h"
#include "game/data/PlayerModel.h"
#include "game/data/assets/PlaceholderArt.h"
#include "game/data/database/CraftDBModel.h"
#include "game/data/database/ItemsDBModel.h"
#include "game/data/database/PlayerDataModel.h"
#include "game/data/database/SQLiteConnection.h"
#include "game/data/records/CraftModel.h"
#include "game/data/records/LevelModel.h"
#include "game/management/CraftManager.h"
#include "game/management/crafting/ItemRecipeUI.h"
#include "game/management/crafting/ListItemRecipeUI.h"
#include "game/management/items/ShopScene.h"
#include "game/shell/app/MainController.h"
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

// Set for the reading process only: the data folder and the wallet the first process left.
constexpr const char* kDirEnv = "STONEWATCH_CRAFT_DIR";
constexpr const char* kCoinsEnv = "STONEWATCH_CRAFT_COINS";
constexpr const char* kGemsEnv = "STONEWATCH_CRAFT_GEMS";
constexpr const char* kReadBackMark = "craft-read-back-ok";

// The shipped short bow recipe: two leather strips (604) and two goblin ears (605), 100 coins.
constexpr int kRecipe = 10;
constexpr int kBow = 10;
constexpr int kLeather = 604;
constexpr int kEar = 605;
constexpr int kRecipePrice = 100;
constexpr int kGemsPerMaterial = 5;

/// Gives the player `copies` of recipe `id`, as a stage's drop does.
bool GiveRecipe(int id, int copies) {
  game::data::BonusRecipe drop;
  drop.recipeID = id;
  drop.numbRecipe = copies;
  return game::data::GameItemManager::GetInstance()->ClaimRecipe(drop);
}

constexpr const char* kTab = "/Canvas/Panels/CraftTab";
const std::string kRecipes = std::string(kTab) + "/ContentRecipe";
const std::string kPanel = kRecipes + "/DetailCraft";

/// The home scene's craft tab for a player holding two copies of the bow recipe, two leather strips
/// and one goblin ear, and the coins and gems to craft.
void OpenCraftTab(engine::TestHost& host) {
  game::shell::ShellTemplates::Register();
  // The picture registry the launch scene makes, so the cells show their pictures.
  game::data::PlaceholderArt::RegisterTemplates();
  engine::Instantiate(game::data::PlaceholderArt::kGamePrefabsTemplate);
  stonewatch::test::PrepareHome(host);
  game::data::GameItemManager* items = game::data::GameItemManager::GetInstance();
  items->UnlockMainHero(1);
  ASSERT_TRUE(GiveRecipe(kRecipe, 2));
  game::data::GameDataManager* hub = game::data::GameDataManager::GetInstance();
  hub->playerData->AddNewItems(*hub->GetItemWithId(kLeather), 2, 1);
  hub->playerData->AddNewItems(*hub->GetItemWithId(kEar), 1, 1);
  game::data::PlayerDataModel& player = *PlayerManager::GetInstance()->_playerdata;
  player.money = 1000;
  player.diamond = 200;
  ASSERT_NE(nullptr, stonewatch::test::OpenFreshHome(host));
  ASSERT_TRUE(host.Click("/Canvas/Tabbar/Buttons/Tab1"));
  host.Advance(0.8);
}

/// Presses the recipe list's cell of the bow recipe.
void PickBowRecipe(engine::TestHost& host) {
  auto* list = host.Get(kRecipes + "/ListRecipe")->GetComponent<game::management::ListItemRecipeUI>();
  ASSERT_NE(nullptr, list);
  bool pressed = false;
  for (const auto& cell : list->listItemRecipeUI) {
    if (!cell || !cell->gameObject()->activeInHierarchy() || !cell->GetCurRecipe() ||
        cell->GetCurRecipe()->craftId != kRecipe)
      continue;
    cell->gameObject()->GetComponent<engine::ui::Button>()->onClick.Invoke();
    pressed = true;
    break;
  }
  ASSERT_TRUE(pressed) << "the bow recipe is not listed";
  host.Step();
}

TEST(CraftScreensSmokeTest, ACraftedBowIsReadBackByTheNextLaunch) {
  if (std::getenv(kDirEnv)) GTEST_SKIP() << "this is the reading process";
  const fs::path dir = fs::temp_directory_path() / ("stonewatch-craft-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);

  int coins = 0;
  int gems = 0;
  {
    Launch launch(dir);
    engine::TestHost& host = launch.host();
    OpenCraftTab(host);
    PickBowRecipe(host);
    ASSERT_EQ(host.TextOf(kPanel + "/ListMaterialCraft/Material2/TextNumb"), "1/2");
    ASSERT_TRUE(host.Click(kPanel + "/ButtonFillMaterial"));
    host.Step();
    ASSERT_TRUE(host.Click(kPanel + "/ButtonCraft"));
    host.Advance(6.5);
    game::data::PlayerDataModel& player = *PlayerManager::GetInstance()->_playerdata;
    coins = player.money;
    gems = player.diamond;
    EXPECT_EQ(coins, 1000 - kRecipePrice);
    EXPECT_EQ(gems, 200 - kGemsPerMaterial);
    EXPECT_EQ(game::management::CraftManager::GetInstance()->GetCraftModelByID(kRecipe)->numbCraft, 1);
  }

  const std::string command = std::string(kDirEnv) + "='" + dir.string() + "' " + kCoinsEnv + "=" +
                              std::to_string(coins) + " " + kGemsEnv + "=" + std::to_string(gems) + " '" +
                              ThisProgram().string() + "' --gtest_filter=CraftScreensSmokeTest.ReadBack";
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  EXPECT_TRUE(fs::exists(dir / kReadBackMark)) << "the second process did not read the craft back";
  fs::remove_all(dir);
}

// Run by the test above in a second process: the rows as the file holds them.
TEST(CraftScreensSmokeTest, ReadBack) {
  const char* dirText = std::getenv(kDirEnv);
  if (!dirText) GTEST_SKIP() << "run in a second process by the test above";
  const fs::path dir = dirText;
  {
    game::data::SQLiteConnection db((dir / PlayerManager::DB_NAME).string());
    int copies = -1;
    for (const auto& row : db.Table<game::data::CraftDBModel>().ToList())
      if (row.craftID == kRecipe) copies = row.craftNumb;
    EXPECT_EQ(copies, 1) << "one of the two copies was used";
    std::map<int, int> counts;
    int bows = 0;
    for (const auto& row : db.Table<game::data::ItemsDBModel>().ToList()) {
      if (row.id == kLeather || row.id == kEar) counts[row.id] += row.numb;
      if (row.id == kBow) {
        ++bows;
        EXPECT_EQ(row.numb, 1);
        EXPECT_EQ(row.level, 1);
      }
    }
    EXPECT_EQ(counts, (std::map<int, int>{{kLeather, 0}, {kEar, 0}})) << "the ingredients were used";
    EXPECT_EQ(bows, 1) << "the bow was granted once";
    const auto players = db.Table<game::data::PlayerDataModel>().ToList();
    ASSERT_FALSE(players.empty());
    EXPECT_EQ(players.front().money, EnvInt(kCoinsEnv));
    EXPECT_EQ(players.front().diamond, EnvInt(kGemsEnv));
  }
  {
    // The next launch lists the recipe with its one copy left.
    Launch launch(dir);
    game::data::GameDataManager::GetInstance();
    EXPECT_EQ(game::management::CraftManager::GetInstance()->GetCraftModelByID(kRecipe)->numbCraft, 1);
  }
  if (!::testing::Test::HasFailure()) std::ofstream(dir / kReadBackMark) << "ok\n";
}

// The craft screens on the shipped content at 1080 x 1920: the craft tab with the bow recipe in the
// ring, its materials sub-tab, the recipe detail popup and the selling screen's recipe tab.
TEST(CraftScreensSmokeTest, ScreenshotsOfTheCraftScreens) {
  if (std::getenv(kDirEnv)) GTEST_SKIP() << "this is the reading process";
  const fs::path dir = fs::temp_directory_path() / ("stonewatch-craft-shots-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  {
    Launch launch(dir);
    engine::TestHost& host = launch.host();
    OpenCraftTab(host);
    PickBowRecipe(host);
    host.Advance(0.5);
    EXPECT_TRUE(host.Screenshot((Shots() / "craft_tab.png").string()));
    stonewatch::test::ExpectDrawnArt(host);

    ASSERT_TRUE(host.Click(std::string(kTab) + "/TabMaterial"));
    host.Advance(0.5);
    EXPECT_TRUE(host.Screenshot((Shots() / "craft_materials.png").string()));
    stonewatch::test::ExpectDrawnArt(host);

    game::shell::MainController::GetInstance()->ShowPopupRecipe(
        game::management::CraftManager::GetInstance()->GetCraftModelByID(kRecipe));
    host.Advance(0.8);
    EXPECT_TRUE(host.Screenshot((Shots() / "recipe_detail_popup.png").string()));
    stonewatch::test::ExpectDrawnArt(host);
    game::shell::MainController::GetInstance()->popupItemDetail->SetActive(false);

    game::management::ShopScene::Register();
    host.LoadScene(game::management::ShopScene::kSceneName);
    host.Advance(0.5);
    ASSERT_TRUE(host.Click("/Canvas/Tabs/TabRecipe"));
    host.Advance(0.5);
    EXPECT_TRUE(host.Screenshot((Shots() / "sell_recipes.png").string()));
    stonewatch::test::ExpectDrawnArt(host);
  }
  fs::remove_all(dir);
}

}  // namespace
