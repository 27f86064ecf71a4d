// Rewards that open app-wide popups (the reward counter, the item detail, the loot-box popup) or
// the scene's reward popups, with the app-wide controller made from its template.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioManager.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/data/GameItemManager.h"
#include "game/data/GameItemManagerTestSupport.h"
#include "game/data/database/LootBoxDBModel.h"
#include "game/data/records/QuestModel.h"
#include "game/data/records/TreasureItemModel.h"
#include "game/management/PopupCraftReward.h"
#include "game/services/MPHelper.h"
#include "game/shell/app/MainController.h"
#include "game/shell/app/ShellTemplates.h"
#include "game/shell/popups/DetailGameItemController.h"
#include "game/shell/popups/GamePopupController.h"
#include "game/shell/popups/PopupAddMoneyUI.h"
#include "game/shell/popups/ScenePopupTemplates.h"
#include "game/shop/ItemBonusUI.h"
#include "game/shop/LootBoxManager.h"
#include "game/shop/PopupLootBoxInfo.h"
#include "game/shop/TreaSureModel.h"

namespace game::data {
namespace {

using testing::GrantBed;
using testing::Inventory;
using testing::Reward;
using testing::Stored;
using Kind = BonusItems::BonusItemType;

constexpr int kBow = 1;
constexpr int kMonk = 2;
constexpr int kSwordRecipe = 3;
// No recipe of the content has this id, so a grant of it has to change nothing and open nothing.
constexpr int kNoRecipe = 999;
constexpr int kFirstLootBox = 1;
constexpr int kNoLootBox = 99;
constexpr int kIron = 601;

/// The app-wide controller made from its template, as the start-up makes it, on the grant bed's host.
shell::MainController* MakeAppController(GrantBed& bed) {
  // The controller is instantiated by its template's name, so the templates have to be registered
  // first.
  shell::ShellTemplates::Register();
  auto* controller =
      engine::Instantiate(shell::MainController::kTemplateName)->GetComponent<shell::MainController>();
  // A frame passes before the controller is handed out, so the snapshot a test takes later does
  // not mix the controller's own start with the reward under test.
  bed.Step();
  return controller;
}

/// The text the reward counter ends at for `amount`.
std::string Counted(int64_t amount) {
  // The digits come from the game's money formatter rather than from a literal, so the tests fix
  // the plus sign and the amount but not how large numbers are written.
  return "+" + services::MPHelper::FormatGameMoney(static_cast<double>(amount));
}

// In each quest entry the leading number is what gets paid: 100 coins and 10 gems, although both
// rewards name a count of 1. The claim is recorded as the number passed with the quest, a dot and
// the step's id, so 5 and 3 give "5.3".
TEST(GameItemManagerPopupsTest, AQuestOfCoinsAndGemsOpensTheCounterForEachRecordsTheClaimOnceThenCallsBack) {
  GrantBed bed;
  shell::MainController* controller = MakeAppController(bed);
  bed.Settle();
  Inventory expected = bed.Take();

  QuestTypeModel quest;
  quest.Id = 3;
  quest.RewardItems = {{100, Reward(Kind::Coins, 0, 1)}, {10, Reward(Kind::Gem, 0, 1)}};
  // The placeholder tells a callback that never ran from one that ran before any sound: only the
  // second leaves this list empty.
  std::vector<std::string> soundsAtCallback{"not called"};
  bed.items->ClaimQuestReward(false, quest, 5,
                              [&] { soundsAtCallback = engine::audio::AudioManager::Null()->PlayedClips(); });

  // The counter was opened for the coins, then again for the gems: the second one is what it shows.
  auto* counter = controller->popupAddMoney->GetComponent<shell::PopupAddMoneyUI>();
  EXPECT_TRUE(controller->popupAddMoney->activeSelf());
  EXPECT_FALSE(counter->coins->activeSelf());
  EXPECT_TRUE(counter->gems->activeSelf());
  expected.money += 100;
  expected.diamond += 10;
  // The currency bar is refreshed once for the coins and once for the gems.
  expected.currencyBarRefreshes = 2;
  expected.quest = "5.3";
  EXPECT_EQ(bed.Take(), expected);
  EXPECT_TRUE(soundsAtCallback.empty());
  EXPECT_EQ(engine::audio::AudioManager::Null()->PlayedClips(), std::vector<std::string>{"Collect reward"});
  bed.Step();
  EXPECT_EQ(bed.FromFile(), Stored::Of(expected));
  // The label counts up over time, so its final text can be read only after the clock has moved
  // on.
  bed.bed.host().Advance(1.0);
  EXPECT_EQ(counter->lblGems->text, Counted(10));
}

TEST(GameItemManagerPopupsTest, CoinsAndGemsByAmountCountTheAmountUp) {
  // The reward names 9 and the claim passes 40, so a counter that ends at "+9" would mean the
  // entry's own count was used.
  for (const Kind kind : {Kind::Coins, Kind::Gem}) {
    SCOPED_TRACE(static_cast<int>(kind));
    GrantBed bed;
    shell::MainController* controller = MakeAppController(bed);
    bed.Settle();
    Inventory expected = bed.Take();
    bed.items->ClaimBonusItem(Reward(kind, 0, 9), 40);
    auto* counter = controller->popupAddMoney->GetComponent<shell::PopupAddMoneyUI>();
    EXPECT_EQ(counter->coins->activeSelf(), kind == Kind::Coins);
    EXPECT_EQ(counter->gems->activeSelf(), kind == Kind::Gem);
    (kind == Kind::Coins ? expected.money : expected.diamond) += 40;
    expected.currencyBarRefreshes = 1;
    EXPECT_EQ(bed.Take(), expected);
    bed.bed.host().Advance(1.0);
    EXPECT_EQ((kind == Kind::Coins ? counter->lblCoins : counter->lblGems)->text, Counted(40));
  }
}

/// Makes loot box `id` of the content give `numb` iron at every opening.
void IronBox(int id, int numb) {
  // The box is changed inside the loot-box manager, so this has to run after the bed has set up
  // its game and before the box is opened. ASSERT needs a void function and, when the box is
  // missing, returns from this helper alone.
  std::shared_ptr<shop::TreaSureModel> box = shop::LootBoxManager::GetInstance()->GetTreaSureModelWithID(id);
  ASSERT_NE(box, nullptr);
  // The whole chance goes to the normal tier, whose list holds a single entry, so an opening has
  // just one possible outcome and the tests can predict it.
  box->normalRare = 100;
  box->mediumRare = box->hardRare = box->superHardRate = 0;
  TreasureItemModel iron;
  iron.numb = numb;
  iron.dropRate = 100;
  iron.items = Reward(Kind::Material, kIron, numb);
  iron.items.itemName = "Iron";
  box->listItemsNormal = {iron};
}

/// The result cells the app-wide loot-box popup shows once its opening has ended, as name and count.
std::vector<std::string> ListedLootBoxResults(GrantBed& bed, const shell::MainController& controller) {
  // The results sit two popups deep: the app-wide item detail holds the loot-box object, which
  // carries the component with the cells.
  auto* detail = controller.popupItemDetail->GetComponent<shell::DetailGameItemController>();
  auto* popup = detail->lootBoxDetail->GetComponent<shop::PopupLootBoxInfo>();
  // The close button appearing marks the end of the opening. The limit of 1200 frames makes a
  // popup that never finishes fail the caller's comparison instead of hanging the run.
  for (int frame = 0; frame < 1200 && !popup->btnClose->gameObject()->activeInHierarchy(); ++frame)
    bed.Step();
  std::vector<std::string> listed;
  // Cells that are not visible are left out, so cells the opening did not fill add no entries.
  for (const auto& cell : popup->listItemRevice) {
    if (cell->gameObject()->activeInHierarchy())
      listed.push_back(cell->lblName->text + " " + cell->lblNumb->text);
  }
  return listed;
}

/// Openings of a loot box as the database file counts them.
int StoredOpenings(GrantBed& bed, int boxID) {
  // The count is read from the file rather than from the manager, so it proves that the opening
  // was stored. A box without a row counts as 0 openings, which is what the case of the unknown
  // box expects.
  for (const auto& row : bed.bed.OpenDatabase()->Table<LootBoxDBModel>().ToList())
    if (row.id == boxID) return row.numbOpen;
  return 0;
}

// Both forms open the box several times, but the count comes from different places: the show form
// uses the entry's `numbItems`, 2, and the amount form uses the 3 it is passed in place of that 2.
TEST(GameItemManagerPopupsTest, ALootBoxRewardIsOpenedInTheLootBoxPopupWhichGrantsWhatItLists) {
  struct BoxCase {
    const char* name;
    int boxID;
    bool show;  // the show form with `numbItems` 2, else the amount form with 3
    int opened;
  };
  for (const BoxCase& c : {BoxCase{"a box, show form", kFirstLootBox, true, 2},
                           BoxCase{"a box, amount form", kFirstLootBox, false, 3},
                           BoxCase{"a box no content has", kNoLootBox, true, 0}}) {
    SCOPED_TRACE(c.name);
    GrantBed bed;
    shell::MainController* controller = MakeAppController(bed);
    IronBox(kFirstLootBox, 4);
    bed.Settle();
    Inventory expected = bed.Take();
    if (c.opened > 0) {
      // All openings add to one new stack at level 1: 4 * 2 = 8 iron for the show form and 4 * 3 =
      // 12 for the amount form.
      expected.newItems.push_back(expected.AddItem(kIron, 4 * c.opened, 1));
      expected.changeItem = true;
    }
    BonusItems reward = Reward(Kind::LootBox, c.boxID, 2);
    if (c.show) {
      bed.items->ClaimBonusItem(reward, true);
    } else {
      bed.items->ClaimBonusItem(reward, 3);
    }
    ASSERT_TRUE(controller->popupItemDetail);
    EXPECT_EQ(controller->popupItemDetail->activeSelf(), c.opened > 0);
    // The box's own transaction: rolls and grants are in the file when the grant returns.
    EXPECT_EQ(bed.Take(), expected);
    EXPECT_EQ(bed.FromFile(), Stored::Of(expected));
    EXPECT_EQ(StoredOpenings(bed, c.boxID), c.opened);
    // With no box opened the popup stayed closed, so there are no results to wait for.
    if (c.opened == 0) continue;
    auto* detail = controller->popupItemDetail->GetComponent<shell::DetailGameItemController>();
    EXPECT_TRUE(detail->lootBoxDetail->activeSelf());
    EXPECT_FALSE(detail->itemDetailObj->activeSelf());
    // The popup lists each opening on its own, so the amount form shows "Iron X4" three times and
    // not one cell of 12.
    EXPECT_EQ(ListedLootBoxResults(bed, *controller), std::vector<std::string>(c.opened, "Iron X4"));
    // Many frames have passed while the popup played, and the file is unchanged: showing the
    // results must not grant them again.
    EXPECT_EQ(bed.FromFile(), Stored::Of(expected));
  }
}

// The box and the coins belong to one claim here, so the file is compared after the next frame,
// unlike a box rewarded on its own, which is in the file as soon as the grant returns.
TEST(GameItemManagerPopupsTest, AQuestRewardsLootBoxIsGrantedWithTheQuestsOtherRewardsAndItsClaim) {
  GrantBed bed;
  shell::MainController* controller = MakeAppController(bed);
  IronBox(kFirstLootBox, 4);
  bed.Settle();
  Inventory expected = bed.Take();

  QuestTypeModel quest;
  quest.Id = 3;
  quest.RewardItems = {{1, Reward(Kind::LootBox, kFirstLootBox, 1)}, {100, Reward(Kind::Coins, 0, 1)}};
  bed.items->ClaimQuestReward(false, quest, 5, nullptr);
  expected.newItems.push_back(expected.AddItem(kIron, 4, 1));
  expected.changeItem = true;
  expected.money += 100;
  expected.currencyBarRefreshes = 1;
  expected.quest = "5.3";
  EXPECT_EQ(bed.Take(), expected);
  bed.Step();
  EXPECT_EQ(bed.FromFile(), Stored::Of(expected));
  EXPECT_EQ(ListedLootBoxResults(bed, *controller), std::vector<std::string>{"Iron X4"});
  EXPECT_EQ(StoredOpenings(bed, kFirstLootBox), 1);
}

TEST(GameItemManagerPopupsTest, ARecipeWithTheShowFlagIsGrantedThenShownInTheItemDetail) {
  GrantBed bed;
  shell::MainController* controller = MakeAppController(bed);
  bed.Settle();
  // The snapshot is taken before both grants, so the comparison at the end also proves that the
  // unknown recipe left nothing behind.
  Inventory expected = bed.Take();
  BonusItems missing = Reward(Kind::Recipe, kNoRecipe, 2);
  bed.items->ClaimBonusItem(missing, true);  // nothing granted, nothing to show
  EXPECT_FALSE(controller->popupItemDetail->activeSelf());
  BonusItems reward = Reward(Kind::Recipe, kSwordRecipe, 2);
  bed.items->ClaimBonusItem(reward, true);
  auto* detail = controller->popupItemDetail->GetComponent<shell::DetailGameItemController>();
  EXPECT_TRUE(controller->popupItemDetail->activeSelf());
  EXPECT_TRUE(detail->recipeDetail->activeSelf());
  expected.recipes[kSwordRecipe] = 2;
  expected.newRecipes = {kSwordRecipe};
  expected.changeItemRecipe = true;
  EXPECT_EQ(bed.Take(), expected);
}

TEST(GameItemManagerPopupsTest, WithASceneHostNewItemsAndAlliesAreShownAfterTheyAreGranted) {
  GrantBed bed;
  shell::ShellTemplates::Register();
  // The popup canvas brings the scene's popup host. No app-wide controller is made in this test,
  // so the popups checked below belong to the scene.
  engine::Instantiate(shell::ScenePopupTemplates::kPopupCanvasTemplate);
  bed.Step();
  shell::GamePopupController* popups = shell::GamePopupController::GetInstance();
  ASSERT_NE(popups, nullptr);
  bed.Settle();
  Inventory expected = bed.Take();

  // Both rewards are claimed before anything is checked, so the ally's popup must not close the
  // one that shows the bow.
  BonusItems bow = Reward(Kind::ItemWeapon, kBow, 1);
  bed.items->ClaimBonusItem(bow, true);
  BonusItems monk = Reward(Kind::AllyHero, kMonk, 1);
  bed.items->ClaimBonusItem(monk, true);

  expected.newItems.push_back(expected.AddItem(kBow, 1, 1));
  expected.craftMarks = 1;
  expected.newAllies.push_back(expected.AddAlly(kMonk));
  expected.changeAllies = true;
  expected.allyListReloads = 1;
  EXPECT_EQ(bed.Take(), expected);
  // These are asserted because the lines below reach through both popups, which would crash the
  // test if either had not been made.
  ASSERT_TRUE(popups->_craftRewardPopup);
  ASSERT_TRUE(popups->_alliesReward);
  EXPECT_TRUE(popups->_craftRewardPopup->gameObject()->activeSelf());
  EXPECT_EQ(popups->_craftRewardPopup->_txtItemName->text, "Bow");
  EXPECT_TRUE(popups->_alliesReward->gameObject()->activeSelf());
  EXPECT_EQ(popups->_alliesReward->_txtItemName->text, "Monk");
  bed.Step();
  EXPECT_EQ(bed.FromFile(), Stored::Of(expected));
}

}  // namespace
}  // namespace game::data
