// The selling screen "ShopScene": prices of its cells, the running total, the sale and what the
// database holds after it, driven the way a player does.
#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/audio/AudioManager.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "game/data/database/CraftDBModel.h"
#include "game/data/records/CraftModel.h"
#include "game/management/GameNotifiManager.h"
#include "game/management/crafting/ItemRecipeUI.h"
#include "game/management/crafting/RecipeListScreens.h"
#include "game/management/items/InventoryTestSupport.h"
#include "game/management/items/SellItemController.h"
#include "game/management/items/SellItemUI.h"
#include "game/management/items/ShopScene.h"
#include "game/shell/app/MainController.h"
#include "game/shell/app/ShellTemplates.h"
#include "game/shell/home/HomeScene.h"
#include "platform/Analytics.h"
#include "platform/AnalyticsDouble.h"
#include "support/ControlSweep.h"
#include "support/DrawnArt.h"
#include "support/GameSingletons.h"

namespace game::management {
namespace {

using data::CharacterType;
using inventory_testing::InventoryBed;
using Names = std::vector<std::string>;

// Loads the selling screen, taps cells as a player would and checks the running total, the payment
// and the stock. `Open` readies the scene and `Cell` finds an item's cell in a list that has
// loaded, so tests call `ShowMaterials` before they touch the materials list. The controller keeps
// the selection and its total across tabs, and a sale clears both. `ReadBack` then drops the
// game's managers and loads the database anew, so the tests that use it call it last.
constexpr const char* kEquipment = "Canvas/ContentEquipment/List";
constexpr const char* kMaterials = "Canvas/ContentMaterial/List";

class SellScreenTest : public ::testing::Test {
 protected:
  SellScreenTest() {
    // Templates and both scenes are registered before anything is created or loaded by name.
    shell::ShellTemplates::Register();
    shell::HomeScene::Register();
    ShopScene::Register();
    engine::Instantiate(shell::MainController::kTemplateName);
    auto recorder = std::make_unique<platform::AnalyticsDouble>();
    // Taken before the move below, which leaves `recorder` empty. Ownership passes to `Analytics`,
    // so this pointer must not be deleted here.
    analytics_ = recorder.get();
    platform::Analytics::Set(std::move(recorder));
    host().Step();
  }

  engine::TestHost& host() { return bed_.host(); }

  /// The selling screen, loaded and past its lists' first load.
  SellItemController& Open() {
    // A switch under way (the back button's) ends first, and no app-wide popup stays open.
    shell::MainController* app = shell::MainController::GetInstance();
    // Capped at 600 frames, so a scene switch that never ends lets the test go on to fail and does
    // not hang it.
    for (int frame = 0; frame < 600 && app->IsSwitchingScene(); ++frame) host().Step();
    for (engine::Transform* popup : app->transform()->children()) popup->gameObject()->SetActive(false);
    if (app->coverScenePopup) app->coverScenePopup->SetActive(false);
    host().LoadScene(ShopScene::kSceneName);
    host().Advance(0.5);
    // Loading may have played sounds; clearing them lets tests count the sale's own.
    engine::audio::AudioManager::Null()->ClearRecords();
    return *SellItemController::GetInstance();
  }

  ListItemUIController& List(const char* path) {
    return *host().Get(path)->GetComponent<ListItemUIController>();
  }

  /// The sell part of an item's cell on the screen; the list must have loaded (its tab shown).
  SellItemUI& Cell(const char* list, const data::ItemModel& item) {
    engine::GameObject* cell = InventoryBed::CellOf(List(list), item);
    // Throwing names the missing item in the test's report, where going on would use a null cell.
    if (!cell) throw std::runtime_error(std::string(list) + " has no cell for " + item.name);
    return *cell->GetComponent<SellItemUI>();
  }

  /// Taps an item's cell, as the player selects it.
  void Tap(const char* list, const data::ItemModel& item) {
    // A fatal assertion leaves this helper alone; the test that called it runs on.
    ASSERT_TRUE(host().Click(stonewatch::test::PathOf(*Cell(list, item).gameObject())));
  }

  /// Shows the materials tab and lets its list load.
  void ShowMaterials() {
    ASSERT_TRUE(host().Click("Canvas/Tabs/TabMaterial"));
    host().Advance(0.3);
  }

  std::string Total() { return host().TextOf("Canvas/TextTotal"); }

  int Events(const std::string& name) const {
    int count = 0;
    // The comparison adds 1 for a match and 0 otherwise.
    for (const auto& event : analytics_->events) count += event.name == name;
    return count;
  }

  /// A new launch over the same database file: what a fresh player manager reads back.
  struct Reread {
    std::map<int, int> counts;   // counterID → numb
    std::map<int, int> recipes;  // craftID → craftNumb
    int money = 0;
    int diamond = 0;
  };
  Reread ReadBack() {
    host().Step(2);  // the queued writes reach the file
    // The next `GetInstance` then builds a new manager that has to read the file, so values that
    // lived in memory alone do not show up.
    stonewatch::test::DropGameSingletons();
    data::PlayerManager* fresh = data::PlayerManager::GetInstance();
    Reread read;
    // Items sold out keep their row with a count of 0. Tests look them up with `at`, which throws
    // if the row is missing.
    for (const auto& [counter, row] : fresh->GetListItemsDB()) read.counts[counter] = row->numb;
    // The recipe list may be null, in which case `recipes` stays empty.
    if (auto recipes = fresh->GetListCraft())
      for (const auto& row : *recipes) read.recipes[row->craftID] = row->craftNumb;
    const auto player = fresh->GetSavePlayerDataModel();
    read.money = player->money;
    read.diamond = player->diamond;
    return read;
  }

  InventoryBed bed_;
  platform::AnalyticsDouble* analytics_ = nullptr;
};

TEST_F(SellScreenTest, TheScreenStartsWithNothingSelectedAndItsCaptions) {
  Open();
  EXPECT_EQ("0", Total());
  EXPECT_EQ("Sell items", host().TextOf("Canvas/TextTitle"));
  EXPECT_EQ("Sell", host().TextOf("Canvas/ButtonSell"));
  EXPECT_EQ("Back", host().TextOf("Canvas/ButtonBack"));
  EXPECT_EQ("Equipment", host().TextOf("Canvas/Tabs/TabEquipment"));
  EXPECT_EQ("Material", host().TextOf("Canvas/Tabs/TabMaterial"));
  EXPECT_EQ("Recipe", host().TextOf("Canvas/Tabs/TabRecipe"));
  EXPECT_TRUE(host().Get("Canvas/Tabs/TabRecipe")->GetComponent<engine::ui::Button>()->interactable);
}

TEST_F(SellScreenTest, SellingARareAndAnEpicWeaponAfterDroppingTheRarePaysForTheEpicAlone) {
  bed_.player().money = 100;
  auto bow = bed_.Own(inventory_testing::kBow);      // rare: 1000
  auto sword = bed_.Own(inventory_testing::kSword);  // epic: 2000
  SellItemController& screen = Open();
  EXPECT_EQ("1,000", Cell(kEquipment, *bow).lblMoneySell->text);
  Tap(kEquipment, *bow);
  Tap(kEquipment, *sword);
  EXPECT_EQ("3,000", Total());
  // A second tap takes the cell out of the selection and its price off the total: 3,000 - 1,000.
  Tap(kEquipment, *bow);
  EXPECT_EQ("2,000", Total());
  EXPECT_FALSE(Cell(kEquipment, *bow).imgSelect->activeSelf());
  EXPECT_TRUE(Cell(kEquipment, *sword).imgSelect->activeSelf());

  ASSERT_TRUE(host().Click("Canvas/ButtonSell"));
  // The 100 coins held before plus 2000 for the sword; the bow was dropped and adds nothing.
  EXPECT_EQ(2100, bed_.player().money);
  EXPECT_EQ(0, sword->numb);
  EXPECT_EQ(0, bed_.Row(*sword)->numb);
  EXPECT_EQ(1, bow->numb);
  EXPECT_EQ(Names{"Bow"}, InventoryBed::Shown(List(kEquipment)));
  EXPECT_EQ("0", Total());
  EXPECT_EQ(0, screen.coinsSell);
  // Were the sold cell still in the selection, the next press of the sell button would count it
  // again.
  EXPECT_TRUE(screen.listCellItemUI.empty());
  EXPECT_TRUE(GameNotifiManager::GetInstance()->changeItem);
  EXPECT_EQ(1, engine::audio::AudioManager::Null()->CountOf("Sell"));
  // One event for the sale.
  EXPECT_EQ(1, Events("item_sell"));

  const Reread read = ReadBack();
  EXPECT_EQ(2100, read.money);
  EXPECT_EQ(0, read.counts.at(sword->counterID));
  EXPECT_EQ(1, read.counts.at(bow->counterID));
}

TEST_F(SellScreenTest, AStackIsPricedAndSoldWholeAndTwoCopiesOfAWeaponAreSoldApart) {
  auto iron = bed_.Own(inventory_testing::kIron, 7);  // common: 7 × 500
  // Two copies of the same axe, told apart by level here and by `counterID` in the database.
  // Selling one must not touch the other.
  auto low = bed_.Own(inventory_testing::kAxe, 1, 1);
  auto high = bed_.Own(inventory_testing::kAxe, 1, 5);
  Open();
  ShowMaterials();
  EXPECT_EQ("3,500", Cell(kMaterials, *iron).lblMoneySell->text);
  Tap(kMaterials, *iron);
  ASSERT_TRUE(host().Click("Canvas/Tabs/TabEquipment"));
  Tap(kEquipment, *high);
  // 7 x 500 for the iron and 5000 for the axe. The iron stays selected although its tab is no
  // longer shown.
  EXPECT_EQ("8,500", Total());  // and the legendary axe: 5000
  // The bed's starting money is not set here, so the payment is measured against it.
  const int before = bed_.player().money;
  ASSERT_TRUE(host().Click("Canvas/ButtonSell"));
  EXPECT_EQ(before + 8500, bed_.player().money);
  EXPECT_EQ(0, iron->numb);
  EXPECT_EQ(0, high->numb);
  EXPECT_EQ(1, low->numb);
  EXPECT_EQ(Names{"Axe"}, InventoryBed::Shown(List(kEquipment)));

  const Reread read = ReadBack();
  EXPECT_EQ(0, read.counts.at(iron->counterID));
  EXPECT_EQ(0, read.counts.at(high->counterID));
  EXPECT_EQ(1, read.counts.at(low->counterID));
  EXPECT_EQ(before + 8500, read.money);
}

TEST_F(SellScreenTest, ARecipeCellSellsEveryCopyOfItsRecipe) {
  // The market asks 5000 less 1000, so 4000; a tenth is 400 for one copy and 1200 for the three
  // owned.
  auto recipeOffer = inventory_testing::Offer(40, 5000, 1000);
  // The offer names the recipe by its craft ID, 77, and not by the sword it makes. Together with
  // the recipe type below, this links it to the cell.
  recipeOffer->items.itemID = 77;
  recipeOffer->items.bonusItemTypes = data::BonusItems::BonusItemType::Recipe;
  bed_.Offers({recipeOffer});
  auto row = std::make_shared<data::CraftDBModel>();
  row->id = row->craftID = 77;
  row->craftNumb = 3;
  // The row goes into the model in use and is saved as well, so the sale has something to change
  // in memory and in the file.
  bed_.model->listCraftModel.push_back(row);
  data::PlayerManager::GetInstance()->SaveCraft(row);
  auto recipe = std::make_shared<data::CraftModel>();
  recipe->craftId = 77;
  recipe->itemID = inventory_testing::kSword;
  // The count stands here and in the row's `craftNumb`; the sale has to bring both to 0.
  recipe->numbCraft = 3;
  SellItemController& screen = Open();
  // A recipe cell of the selling screen showing it, pressed as the player selects it.
  engine::GameObject* object =
      engine::Instantiate(RecipeListScreens::kSellRecipeCellTemplate, host().Get("Canvas")->transform());
  object->GetComponent<ItemRecipeUI>()->SetRecipeData(recipe);
  SellItemUI& cell = *object->GetComponent<SellItemUI>();
  EXPECT_EQ(1200, cell.sellCoins);  // a tenth of 4000, three times
  host().Step();
  // Pressed through its component, because this cell was made by the test and does not sit in one
  // of the screen's lists.
  ASSERT_TRUE(object->GetComponent<engine::ui::Button>()->Press());
  EXPECT_EQ("1,200", Total());
  screen.SellItemAction();
  EXPECT_EQ(0, recipe->numbCraft);
  EXPECT_EQ(0, row->craftNumb);
  EXPECT_FALSE(cell.isSelect);
  EXPECT_EQ(0, ReadBack().recipes.at(77));
}

TEST_F(SellScreenTest, AUnitPriceIsATenthOfTheMarketsPriceElseTheRaritysAndNeverNothing) {
  struct Case {
    const char* name;
    int itemID;
    int rarity;
    std::shared_ptr<data::BlackMarketItemModel> offer;
    int64_t unit;
  };
  // With a matching offer the unit is a tenth of price less reduction: (4000 - 800) / 10 = 320.
  // Where that gives nothing or less, as with 5 / 10 = 0 or 500 - 900 = -400, the unit is 100. An
  // offer for another item is passed over, and the bow's rarity gives 1000.
  const Case cases[] = {
      {"common", inventory_testing::kIron, 0, nullptr, 500},
      {"rare", inventory_testing::kBow, 1, nullptr, 1000},
      {"epic", inventory_testing::kSword, 2, nullptr, 2000},
      {"legendary", inventory_testing::kAxe, 3, nullptr, 5000},
      {"a rarity past the table sells as common", inventory_testing::kStray, 9, nullptr, 500},
      {"offered at 4000 less 800", inventory_testing::kBow, 1,
       inventory_testing::Offer(inventory_testing::kBow, 4000, 800), 320},
      {"offered at 5: a tenth is nothing", inventory_testing::kBow, 1,
       inventory_testing::Offer(inventory_testing::kBow, 5, 0), 100},
      {"offered for nothing", inventory_testing::kBow, 1,
       inventory_testing::Offer(inventory_testing::kBow, 1000, 1000), 100},
      {"a reduction above the price", inventory_testing::kBow, 1,
       inventory_testing::Offer(inventory_testing::kBow, 500, 900), 100},
      {"another item's offer", inventory_testing::kBow, 1,
       inventory_testing::Offer(inventory_testing::kSword, 4000, 0), 1000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A case without an offer sets an empty list, so the offer of the case before does not linger.
    bed_.Offers(c.offer ? std::vector{c.offer} : std::vector<std::shared_ptr<data::BlackMarketItemModel>>{});
    // A copy, so the rarity set on the next line does not change the shared item data.
    data::ItemModel item = *bed_.hub->GetItemWithId(c.itemID);
    item.gameItemType = static_cast<data::GameItemsType>(c.rarity);
    EXPECT_EQ(c.unit, SellItemUI::UnitPrice(item, nullptr));
  }
}

TEST_F(SellScreenTest, NothingSelectedSellsNothingAndATotalBeyondTheWalletIsPaidInFull) {
  // At 1000 each the stack comes to 3,000,000,000, past the 2,147,483,647 a 32-bit wallet can
  // hold; the total on screen therefore needs 64 bits.
  auto wood = bed_.Own(inventory_testing::kWood, 3'000'000);  // rare: three billion coins
  SellItemController& screen = Open();
  bed_.player().money = 0;
  // Called directly with nothing selected: no coins, no event and no sound may come of it.
  screen.SellItemAction();
  host().Step(2);
  EXPECT_EQ(0, bed_.player().money);
  EXPECT_EQ(0, Events("item_sell"));
  EXPECT_EQ(0, engine::audio::AudioManager::Null()->CountOf("Sell"));

  ShowMaterials();
  Tap(kMaterials, *wood);
  EXPECT_EQ(3'000'000'000LL, screen.coinsSell);
  EXPECT_EQ("3B", Total());
  ASSERT_TRUE(host().Click("Canvas/ButtonSell"));
  EXPECT_EQ(std::numeric_limits<int32_t>::max(), bed_.player().money) << "saturated, not wrapped";
  // The whole stack leaves even though the wallet could not take the full sum.
  EXPECT_EQ(0, wood->numb);
}

TEST_F(SellScreenTest, ASelectedCellKeepsItsMarkWhenItsListIsFilledAgain) {
  auto bow = bed_.Own(inventory_testing::kBow);
  bed_.Own(inventory_testing::kSword);
  SellItemController& screen = Open();
  Tap(kEquipment, *bow);
  // Filling the list sets its cells up again, so the mark must come back from what the controller
  // remembers.
  List(kEquipment).ReloadListItem();
  // The cell is looked up again here, since one found before the reload might no longer show the
  // bow.
  EXPECT_TRUE(Cell(kEquipment, *bow).isSelect);
  EXPECT_TRUE(Cell(kEquipment, *bow).imgSelect->activeSelf());
  // Restoring the mark must not count as a new selection, which would make the total 2000.
  EXPECT_EQ(1000, screen.coinsSell);
}

TEST_F(SellScreenTest, BackLeadsHome) {
  Open();
  ASSERT_TRUE(host().Click("Canvas/ButtonBack"));
  // Leaves time for the switch to finish before the active scene is read.
  host().Advance(3.0);
  EXPECT_EQ(shell::HomeScene::kSceneName, engine::SceneManager::GetActiveScene().name());
}

TEST_F(SellScreenTest, EveryControlOfTheSellingScreenAnswersAPress) {
  auto bow = bed_.Own(inventory_testing::kBow);
  bed_.Own(inventory_testing::kIron, 4);
  // With a cell selected, so the sell button has something to sell.
  auto open = [this, bow] {
    SellItemController& screen = Open();
    Tap(kEquipment, *bow);
    return screen.gameObject();
  };
  // A tab already shown keeps showing: its mark is there before the press.
  auto tabShown = [this](const std::string& path) {
    // `Find` may give null for a control without a mark; such a control is then not excused.
    engine::GameObject* mark = host().Find(path + "/Select");
    return path.find("/Tabs/Tab") != std::string::npos && mark && mark->activeSelf();
  };
  // The last entry excuses tabs whose mark is already on, as pressing them changes nothing that
  // could be seen.
  const auto pressed = stonewatch::test::SweepControls(host(), {"selling screen", open, 1.5, tabShown});
  // Searched for anywhere in the path and not just at its end, so "/List/Content/Item" matches a
  // cell whatever follows that name.
  for (const char* control :
       {"/ButtonSell", "/ButtonBack", "/Tabs/TabMaterial", "/Tabs/TabRecipe", "/List/Content/Item"}) {
    EXPECT_TRUE(
        std::any_of(pressed.begin(), pressed.end(),
                    [control](const std::string& path) { return path.find(control) != std::string::npos; }))
        << control << " was not pressed";
  }
}

TEST_F(SellScreenTest, Screenshot) {
  bed_.Own(inventory_testing::kStaff, 1, 7);
  bed_.Own(inventory_testing::kAxe);
  auto bow = bed_.Own(inventory_testing::kBow);
  bed_.Own(inventory_testing::kRobe);
  bed_.Own(inventory_testing::kOrb);
  Open();
  // One selected cell puts a mark and a total other than zero into the picture.
  Tap(kEquipment, *bow);
  host().Step();
  const std::filesystem::path shots = STONEWATCH_BUILD_DIR "/screenshots";
  std::filesystem::create_directories(shots);
  EXPECT_TRUE(host().Screenshot((shots / "sell_screen.png").string()));
  stonewatch::test::ExpectDrawnArt(host());
}

}  // namespace
}  // namespace game::management
