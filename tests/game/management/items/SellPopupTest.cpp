// The sell popup, app-wide popup entry 1, as the item detail panel's sell button opens it.
#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <memory>
#include <string>

#include "engine/audio/AudioManager.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/render/Color.h"
#include "engine/ui/PopupRegistry.h"
#include "game/data/ScreenRefresh.h"
#include "game/management/items/InventoryTestSupport.h"
#include "game/management/items/PopupSellItem.h"
#include "game/shell/app/MainController.h"
#include "game/shell/app/ShellTemplates.h"
#include "game/shell/popups/GamePopupController.h"
#include "support/ControlSweep.h"
#include "support/DrawnArt.h"
#include "support/GameSingletons.h"

namespace game::management {
namespace {

using inventory_testing::InventoryBed;

// Opens the sell popup through the main controller and checks its texts, the amount chosen and
// what a sale does to wallet and stock. `Open` is the usual way in: it shows the popup, lets it
// settle and clears the sound records, so later counts belong to the sale. The count owned is held
// twice, on the item and on its database row, and tests that change it by hand must change both.
// The popup component is the same from one opening to the next, so each filling has to replace
// what the last one left.
constexpr const char* kPopup = "MainController/PopupSellItem";

class SellPopupTest : public ::testing::Test {
 protected:
  SellPopupTest() {
    // The templates must be registered first, since the next statement creates the controller by
    // its template name.
    shell::ShellTemplates::Register();
    controller_ =
        engine::Instantiate(shell::MainController::kTemplateName)->GetComponent<shell::MainController>();
    host().Step();
  }

  engine::TestHost& host() { return bed_.host(); }

  /// The popup opened for `item` at these unit prices, past its opening.
  PopupSellItem& Open(const std::shared_ptr<data::ItemModel>& item, int gems, int coins) {
    // Prices are per piece and come in the order gems, coins. The controller is not asked whether
    // it showed anything, so this helper is for items that can be sold.
    controller_->ShowPopupSellItems(item, gems, coins);
    host().Advance(0.5);
    // Drops the sounds of opening, so that a test counting "Sell" sees the sale alone.
    engine::audio::AudioManager::Null()->ClearRecords();
    return *host().Get(kPopup)->GetComponent<PopupSellItem>();
  }

  std::string Text(const std::string& part) { return host().TextOf(std::string(kPopup) + "/" + part); }
  bool PopupShown() { return host().Get(kPopup)->activeSelf(); }

  // As a member it is built before the constructor's body runs, which already uses its host.
  InventoryBed bed_;
  shell::MainController* controller_ = nullptr;
};

TEST_F(SellPopupTest, ItShowsTheItemItsRarityClassCountAndThePriceOfOne) {
  auto sword = bed_.Own(inventory_testing::kSword, 12, 5);
  // Both prices are given on purpose: the coin price wins, so the popup shows "Coins" and 400 and
  // leaves the 3 gems aside.
  PopupSellItem& popup = Open(sword, 3, 400);
  EXPECT_EQ(0, host().Get(kPopup)->transform()->GetSiblingIndex()) << "beneath the other app-wide popups";
  EXPECT_EQ("Sword", Text("TextName"));
  EXPECT_EQ("Lv 5", Text("TextLevel"));
  EXPECT_EQ("Knight", Text("TextHeroType"));
  EXPECT_EQ("Epic", Text("TextRare"));
  EXPECT_EQ(engine::Color::Parse("#C558FFFF"),
            host().Get(std::string(kPopup) + "/TextRare")->GetComponent<engine::ui::Text>()->color);
  EXPECT_EQ("Max 12", Text("TextMaxAmount"));
  EXPECT_EQ("1", Text("TextAmount"));
  EXPECT_EQ("Coins", Text("TextMoneyTitle"));
  EXPECT_EQ("400", Text("TextMoney"));
  EXPECT_EQ("Sell", Text("ButtonSell"));
  EXPECT_EQ("Amount", Text("TextAmountCaption"));
  EXPECT_EQ("Sold items are gone for good.", Text("TextNotes"));
  EXPECT_EQ("Weapon_2", popup.imgItems->sprite->name);
  EXPECT_EQ("RareBg_Epic", popup.imgCenter->sprite->name);
  EXPECT_EQ("Coin", popup.imgCoinsGems->sprite->label);

  auto iron = bed_.Own(inventory_testing::kIron, 4);
  Open(iron, 5, 0);
  EXPECT_EQ("Material", Text("TextHeroType"));
  EXPECT_EQ("1", Text("TextAmount")) << "each filling starts at one";

  // A weapon past the pictures, of a rarity past the tables: no picture, and the Common look.
  auto stray = bed_.Own(inventory_testing::kStray);
  Open(stray, 0, 10);
  EXPECT_EQ("Common", Text("TextRare"));
  EXPECT_EQ("All", Text("TextHeroType"));
  // The sword's picture was set on this same image earlier in the test, so being empty now means
  // that a filling also clears it.
  EXPECT_FALSE(popup.imgItems->sprite.has_value());
  EXPECT_EQ("RareBoder_Common", popup.imgBoder->sprite->name);
}

TEST_F(SellPopupTest, TheAmountStaysBetweenOneAndTheCountOwned) {
  struct Case {
    const char* name;
    std::vector<int> changes;
    int amount;
  };
  // The limits apply after every change and not once at the end. From 1, adding 10 twice gives 11
  // and then 12, not 21, so taking one away leaves 11. A single check at the end would turn 1 + 10
  // + 10 - 1 = 20 into 12.
  const Case cases[] = {{"below one", {-1}, 1},
                        {"up one", {1}, 2},
                        {"past the count", {10, 10}, 12},
                        {"down from the count", {10, 10, -1}, 11},
                        {"far below", {5, -100}, 1}};
  auto sword = bed_.Own(inventory_testing::kSword, 12);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Opening again puts the amount back to one, so the cases can share a sword stack without
    // affecting each other.
    PopupSellItem& popup = Open(sword, 0, 250);
    for (int change : c.changes) popup.ChangeAmount(change);
    EXPECT_EQ(c.amount, popup.numbItem);
    EXPECT_EQ(std::to_string(c.amount), Text("TextAmount"));
  }
  PopupSellItem& popup = Open(sword, 0, 250);
  ASSERT_TRUE(host().Click(std::string(kPopup) + "/ButtonMax"));
  EXPECT_EQ("12", Text("TextAmount"));
  // 12 pieces at 250 each.
  EXPECT_EQ("3,000", Text("TextMoney"));
  EXPECT_EQ(12, popup.numbItem);
}

TEST_F(SellPopupTest, AnItemWithoutACoinPriceSellsForGems) {
  struct Case {
    const char* name;
    int gems;
    int coins;
    const char* title;
    int gemsPaid;
    int coinsPaid;
  };
  // Two orbs are sold in each case. A coin price of 0 or less counts as none, so 10 gems each pay
  // 20; a gem price of -3 pays 0 and takes nothing from the wallet; a coin price of 7 pays 14 and
  // the gems are ignored.
  const Case cases[] = {{"no coin price", 10, 0, "Gem", 20, 0},
                        {"a coin price below nothing", 10, -5, "Gem", 20, 0},
                        {"a gem price below nothing", -3, 0, "Gem", 0, 0},
                        {"a coin price", 10, 7, "Coins", 0, 14}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto orb = bed_.Own(inventory_testing::kOrb, 2);
    // Starting from an empty wallet makes the balance after the sale equal to the payment.
    bed_.player().money = 0;
    bed_.player().diamond = 0;
    PopupSellItem& popup = Open(orb, c.gems, c.coins);
    EXPECT_EQ(c.title, Text("TextMoneyTitle"));
    // Wrapped in a string so that the text is compared; two plain character pointers would be
    // compared by address.
    EXPECT_EQ(std::string(c.title) == "Gem" ? "Gem" : "Coin", popup.imgCoinsGems->sprite->label);
    popup.MaxItemSellAction();
    ASSERT_TRUE(host().Click(std::string(kPopup) + "/ButtonSell"));
    EXPECT_EQ(c.gemsPaid, bed_.player().diamond);
    EXPECT_EQ(c.coinsPaid, bed_.player().money);
    // The orbs go even in the case that pays nothing.
    EXPECT_EQ(0, orb->numb);
    // Gives the popup time to close before the next case opens it again.
    host().Advance(1.0);
  }
}

TEST_F(SellPopupTest, SellingPaysTakesTheAmountSavesAndClosesTheItemPopupAndItself) {
  // The scene's item popup, opened as the inventory opens it, and what the sale refreshes.
  engine::GameObject* screens = engine::GameObject::Create("Screens", bed_.canvas->transform());
  // This local hides the fixture's `host()`, which is why the rest of the test writes
  // `this->host()`.
  auto* host = screens->AddComponent<shell::GamePopupController>();
  engine::GameObject* itemPopup = engine::GameObject::Create("PopupItem", screens->transform());
  itemPopup->AddComponent<inventory_testing::FakeItemPopup>();
  host->popupItemDetail = itemPopup;
  auto* ring = screens->AddComponent<inventory_testing::FakeCraftRing>();
  int barRefreshes = 0;
  // The callback is global and keeps a reference to a local counter, so it has to be emptied
  // before the test returns.
  data::ScreenRefresh::updatePlayerData = [&barRefreshes] { ++barRefreshes; };
  auto sword = bed_.Own(inventory_testing::kSword, 12, 5);
  this->host().Step();
  host->SelectItem(sword, nullptr);
  this->host().Advance(1.2);  // past the host's opening lock
  // Opened before the sell popup so that a second app-wide popup is standing when the sale closes
  // things.
  controller_->ShowPopupConfirm("", "", "", {}, {});
  bed_.player().money = 1000;

  PopupSellItem& popup = Open(sword, 0, 250);
  // The amount opens at 1, so this makes 5: the sale pays 5 x 250 = 1250 and leaves 12 - 5 = 7
  // pieces.
  popup.ChangeAmount(4);
  // The confirm dialog stands over it; the sale closes it too.
  popup.SellItem();
  EXPECT_EQ(1000 + 5 * 250, bed_.player().money);
  EXPECT_EQ(7, sword->numb);
  // The row is what gets saved; if it kept 12, the sold swords would be back at the next launch.
  EXPECT_EQ(7, bed_.Row(*sword)->numb);
  EXPECT_EQ(1, barRefreshes);
  EXPECT_EQ(1, ring->reloads);
  EXPECT_EQ(1, engine::audio::AudioManager::Null()->CountOf("Sell"));
  this->host().Advance(1.0);
  EXPECT_FALSE(PopupShown());
  EXPECT_FALSE(itemPopup->activeSelf());
  EXPECT_FALSE(controller_->popupConfirm->activeSelf());
  // No fatal assertion stands between setting the callback and this line, so a failed expectation
  // still reaches it.
  data::ScreenRefresh::updatePlayerData = {};

  // A new launch over the same file reads the sale back.
  this->host().Step(2);
  // Without dropping the managers, `GetInstance` would hand back the one in memory and the checks
  // below would not touch the file.
  stonewatch::test::DropGameSingletons();
  data::PlayerManager* fresh = data::PlayerManager::GetInstance();
  EXPECT_EQ(7, fresh->GetListItemsDB().at(sword->counterID)->numb);
  EXPECT_EQ(2250, fresh->GetSavePlayerDataModel()->money);
}

TEST_F(SellPopupTest, ASaleNeverTakesMoreThanTheCopyStillHolds) {
  auto iron = bed_.Own(inventory_testing::kIron, 6);
  bed_.player().money = 0;
  PopupSellItem& popup = Open(iron, 0, 100);
  // Fixes the amount at 6 while all six are still there; the sale must then look at the count
  // again.
  popup.MaxItemSellAction();
  // Two were spent elsewhere while the popup stood open.
  bed_.Row(*iron)->numb = 2;
  iron->numb = 2;
  popup.SellItem();
  // Two pieces at 100, although six were chosen.
  EXPECT_EQ(200, bed_.player().money);
  EXPECT_EQ(0, iron->numb);
  EXPECT_EQ(0, bed_.Row(*iron)->numb);
}

TEST_F(SellPopupTest, AnItemNoLongerOwnedClosesThePopupWithoutPaying) {
  auto* ring = bed_.canvas->AddComponent<inventory_testing::FakeCraftRing>();
  auto bow = bed_.Own(inventory_testing::kBow, 1);
  PopupSellItem& popup = Open(bow, 0, 999);
  bed_.Row(*bow)->numb = 0;
  bow->numb = 0;
  const int money = bed_.player().money;
  popup.SellItem();
  host().Advance(1.0);
  EXPECT_EQ(money, bed_.player().money);
  EXPECT_EQ(0, bow->numb);
  EXPECT_FALSE(PopupShown());
  // The crafting ring is refreshed even though nothing was sold, so it does not go on showing an
  // item that is gone.
  EXPECT_EQ(1, ring->reloads);
  EXPECT_EQ(0, engine::audio::AudioManager::Null()->CountOf("Sell"));
}

TEST_F(SellPopupTest, APaymentBeyondTheWalletIsPaidSaturated) {
  auto iron = bed_.Own(inventory_testing::kIron, 3);
  bed_.player().money = 0;
  // Three pieces come to 6,000,000,000, beyond the 2,147,483,647 a 32-bit wallet can hold. The
  // popup must work the total out in a wider type to show "6B", and the payment stops at the
  // wallet's maximum.
  PopupSellItem& popup = Open(iron, 0, 2'000'000'000);
  popup.MaxItemSellAction();
  EXPECT_EQ("6B", Text("TextMoney"));
  popup.SellItem();
  EXPECT_EQ(std::numeric_limits<int32_t>::max(), bed_.player().money);
}

TEST_F(SellPopupTest, NoItemGivenIsOneLineAndNothingShown) {
  ::testing::internal::CaptureStderr();
  // Calls the controller directly, since `Open` goes on to use a popup that need not exist here.
  controller_->ShowPopupSellItems(nullptr, 1, 1);
  const std::string log = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ("PopupSellItem: no item given; nothing shown\n", log);
  engine::GameObject* popup = host().Find(kPopup);
  // Either outcome is right: the popup was never created, or it exists and stays hidden.
  EXPECT_TRUE(popup == nullptr || !popup->activeSelf());
}

TEST_F(SellPopupTest, EveryControlOfThePopupAnswersAPress) {
  // Thirty copies leave room on both sides: the amount is set to 11, so adding 10 gives 21 and
  // taking one gives 10, both within the limits.
  auto sword = bed_.Own(inventory_testing::kSword, 30);
  const auto pressed = stonewatch::test::SweepControls(
      host(), {"sell popup", [this, sword] {
                 controller_->ShowPopupSellItems(sword, 0, 40);
                 host().Advance(0.5);
                 // Past the lowest amount, so both ways move it.
                 host().Get(kPopup)->GetComponent<PopupSellItem>()->ChangeAmount(10);
                 return host().Get(kPopup);
               }});
  for (const char* control :
       {"/ButtonClose", "/ButtonSell", "/ButtonMax", "/ButtonMinus1", "/ButtonPlus10"}) {
    EXPECT_TRUE(std::any_of(pressed.begin(), pressed.end(),
                            [control](const std::string& path) { return path.ends_with(control); }))
        << control << " was not pressed";
  }
}

TEST_F(SellPopupTest, Screenshot) {
  auto staff = bed_.Own(inventory_testing::kStaff, 1, 7);
  staff->numb = 1;
  auto wood = bed_.Own(inventory_testing::kWood, 25);
  // 25 pieces owned and 5 chosen at 1000 each, so the picture shows an amount between its limits.
  Open(wood, 0, 1000).ChangeAmount(4);
  host().Step();
  const std::filesystem::path shots = STONEWATCH_BUILD_DIR "/screenshots";
  std::filesystem::create_directories(shots);
  EXPECT_TRUE(host().Screenshot((shots / "sell_popup.png").string()));
  stonewatch::test::ExpectDrawnArt(host());
}

}  // namespace
}  // namespace game::management
