// The selling screen's recipe tab: the player's recipes as cells priced for all their copies, sold
// end to end through the scene "ShopScene" the way a player does it, and every control of the tab
// answering a press.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/data/PlayerManager.h"
#include "game/management/crafting/RecipeTestSupport.h"
#include "game/management/items/SellItemController.h"
#include "game/management/items/SellItemUI.h"
#include "game/management/items/ShopScene.h"
#include "game/shell/home/HomeScene.h"
#include "platform/Analytics.h"
#include "platform/AnalyticsDouble.h"
#include "support/ControlSweep.h"
#include "support/GameSingletons.h"

namespace game::management {
namespace {

using namespace recipe_testing;
using Names = std::vector<std::string>;

constexpr const char* kRecipes = "Canvas/ContentRecipe/List";
constexpr const char* kCells = "Canvas/ContentRecipe/List/Content/";

// The player holds 3 copies of the sword recipe (epic: 2000 a copy) and 1 of the bow recipe (rare:
// 1000), rows saved, and none of the others.
class RecipeSellTabTest : public ::testing::Test {
 protected:
  RecipeSellTabTest() : bed_({RecipeRow(2, 3), RecipeRow(1, 1), RecipeRow(3, 0)}) {
    shell::HomeScene::Register();
    ShopScene::Register();
    auto recorder = std::make_unique<platform::AnalyticsDouble>();
    analytics_ = recorder.get();
    platform::Analytics::Set(std::move(recorder));
    host().Step();
  }

  engine::TestHost& host() { return bed_.host(); }

  /// The selling screen, loaded, on its recipe tab when `onRecipes`.
  SellItemController& Open(bool onRecipes = true) {
    shell::MainController* app = shell::MainController::GetInstance();
    for (int frame = 0; frame < 600 && app->IsSwitchingScene(); ++frame) host().Step();
    for (engine::Transform* popup : app->transform()->children()) popup->gameObject()->SetActive(false);
    if (app->coverScenePopup) app->coverScenePopup->SetActive(false);
    host().LoadScene(ShopScene::kSceneName);
    host().Advance(0.5);
    if (onRecipes) {
      EXPECT_TRUE(host().Click("Canvas/Tabs/TabRecipe"));
      host().Step();
    }
    return *SellItemController::GetInstance();
  }

  ListItemRecipeUI& List() { return *host().Get(kRecipes)->GetComponent<ListItemRecipeUI>(); }

  std::map<int, int> StoredRecipes() {
    host().Step(2);  // the queued writes reach the file
    std::map<int, int> stored;
    auto db = bed_.bed.OpenDatabase();
    for (const data::CraftDBModel& row : db->Table<data::CraftDBModel>().ToList())
      stored[row.craftID] = row.craftNumb;
    return stored;
  }

  RecipeBed bed_;
  platform::AnalyticsDouble* analytics_ = nullptr;
};

TEST_F(RecipeSellTabTest, TheRecipeTabShowsTheRecipesHeldPricedForEveryCopy) {
  Open(false);
  EXPECT_EQ("Recipe", host().TextOf("Canvas/Tabs/TabRecipe"));
  EXPECT_FALSE(host().Get("Canvas/ContentRecipe")->activeSelf());
  ASSERT_TRUE(host().Click("Canvas/Tabs/TabRecipe"));
  host().Step();
  EXPECT_TRUE(host().Get("Canvas/ContentRecipe")->activeSelf());
  EXPECT_FALSE(host().Get("Canvas/ContentEquipment")->activeSelf());
  EXPECT_TRUE(host().Get("Canvas/Tabs/TabRecipe/Select")->activeSelf());
  EXPECT_EQ((Names{"Sword Recipe", "Bow Recipe"}), RecipeBed::Shown(List()));
  EXPECT_EQ("6,000", host().TextOf(std::string(kCells) + "Recipe2/Price/TextPrice"));
  EXPECT_EQ("1,000", host().TextOf(std::string(kCells) + "Recipe1/Price/TextPrice"));
  EXPECT_EQ("X3", host().TextOf(std::string(kCells) + "Recipe2/TextNumb"));
}

TEST_F(RecipeSellTabTest, SellingARecipeCellSellsEveryCopyAndTheListNoLongerShowsIt) {
  data::PlayerDataModel& player = *bed_.hub->playerData->_playerdata;
  player.money = 100;
  SellItemController& screen = Open();
  ASSERT_TRUE(host().Click(std::string(kCells) + "Recipe2"));
  EXPECT_EQ("6,000", host().TextOf("Canvas/TextTotal"));
  EXPECT_TRUE(host().Get(std::string(kCells) + "Recipe2/ImgSelect")->activeSelf());
  // A second press takes it out again; a third puts it back.
  ASSERT_TRUE(host().Click(std::string(kCells) + "Recipe2"));
  EXPECT_EQ("0", host().TextOf("Canvas/TextTotal"));
  ASSERT_TRUE(host().Click(std::string(kCells) + "Recipe2"));

  ASSERT_TRUE(host().Click("Canvas/ButtonSell"));
  EXPECT_EQ(6100, player.money);
  EXPECT_EQ(0, bed_.Recipe(2)->numbCraft);
  EXPECT_EQ(0, bed_.hub->playerData->GetCraftDBModel(2)->craftNumb);
  EXPECT_EQ(1, bed_.Recipe(1)->numbCraft);
  EXPECT_EQ("0", host().TextOf("Canvas/TextTotal"));
  EXPECT_EQ(0, screen.coinsSell);
  EXPECT_EQ((Names{"Bow Recipe"}), RecipeBed::Shown(List()));
  EXPECT_FALSE(List().listItemRecipeUI[0]->_sellItemUI->imgSelect->activeSelf())
      << "the bow recipe moved into the sold cell, unselected";
  EXPECT_EQ(1, std::count_if(analytics_->events.begin(), analytics_->events.end(),
                             [](const auto& event) { return event.name == "item_sell"; }));

  const std::map<int, int> stored = StoredRecipes();
  EXPECT_EQ(0, stored.at(2));
  EXPECT_EQ(1, stored.at(1));
  EXPECT_EQ(6100,
            data::PlayerManager::GetInstance()->ds->_connection.Table<data::PlayerDataModel>().First().money);
}

TEST_F(RecipeSellTabTest, EveryControlOfTheRecipeTabAnswersAPress) {
  // With a recipe cell selected, so the sell button has something to sell.
  auto open = [this] {
    SellItemController& screen = Open();
    EXPECT_TRUE(host().Click(std::string(kCells) + "Recipe2"));
    return screen.gameObject();
  };
  // The tab shown keeps showing: its mark is there before the press.
  auto tabShown = [this](const std::string& path) {
    engine::GameObject* mark = host().Find(path + "/Select");
    return path.find("/Tabs/Tab") != std::string::npos && mark && mark->activeSelf();
  };
  const auto pressed =
      stonewatch::test::SweepControls(host(), {"selling screen, recipe tab", open, 1.5, tabShown});
  for (const char* control : {"/ContentRecipe/List/Content/Recipe2", "/ContentRecipe/List/Content/Recipe1",
                              "/Tabs/TabEquipment", "/Tabs/TabRecipe", "/ButtonSell", "/ButtonBack"}) {
    EXPECT_TRUE(
        std::any_of(pressed.begin(), pressed.end(),
                    [control](const std::string& path) { return path.find(control) != std::string::npos; }))
        << control << " was not pressed";
  }
}

}  // namespace
}  // namespace game::management
