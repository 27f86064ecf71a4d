// The special-offer cells on the shipped content: the prices they show and charge by kind, what each
// kind of offer grants, the alerts when the balance falls short (also on yes), the rarity pictures
// and the cells hidden for allies the player holds.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/data/GameItemManager.h"
#include "game/data/GameItemManagerTestSupport.h"
#include "game/data/assets/GamePrefabsManager.h"
#include "game/data/records/BlackMarketModel.h"
#include "game/data/records/TreasureItemModel.h"
#include "game/services/MPHelper.h"
#include "game/shell/popups/DetailGameItemController.h"
#include "game/shop/BlackMarketManager.h"
#include "game/shop/LootBoxManager.h"
#include "game/shop/PopupLootBoxInfo.h"
#include "game/shop/SpecialOfferTestSupport.h"
#include "game/shop/TreaSureModel.h"

namespace game::shop {
namespace {

using services::MPHelper;
using test::Kind;
using test::Offer;

constexpr int kIron = 601;
constexpr int kWoodenChest = 1;          // sold for coins
constexpr int kSilverChest = 2;          // sold for gems
constexpr int kBlackMarketEntry = 1013;  // 100 gems less 20, or 30000 coins less 6000
constexpr int kEnt = 6;
constexpr int kPaladin = 2;

// Expected labels go through the game's own formatter, so the checks compare amounts without
// fixing how the digits are grouped.
std::string Money(int amount) { return MPHelper::FormatGameMoney(static_cast<double>(amount)); }

// Gives each test a wallet far above the prices it meets and chests whose contents are known in
// advance, so a change in balance or stock can be worked out by hand. Tests that need a short
// balance overwrite the wallet themselves.
class SpecialOfferItemUITest : public test::SpecialOfferFixture {
 public:
  void SetUp() override {
    SpecialOfferFixture::SetUp();
    player().diamond = 100000;
    player().money = 1000000;
    // The chests draw three iron from their normal tier, always.
    for (const int id : {kWoodenChest, kSilverChest}) {
      std::shared_ptr<TreaSureModel> box = LootBoxManager::GetInstance()->GetTreaSureModelWithID(id);
      // With the whole weight on the normal tier and zero on the others, the one entry in its list
      // is what a box yields: three iron per box, so three boxes leave nine.
      box->normalRare = 100;
      box->mediumRare = box->hardRare = box->superHardRate = 0;
      box->listItemsNormal = {data::testing::Sure(Kind::Material, kIron, 3, "Iron")};
    }
  }

  /// The section showing `offer` alone in its first cell.
  SpecialOfferItemUI& ShowOne(const std::shared_ptr<data::SpecialOfferModel>& offer) {
    // `Show` builds a section only when there is none, so the old one has to go first. Otherwise
    // the cell from the previous offer would still be on screen when a loop reaches its next row.
    DropSection();
    // One offer to a draw from a list of one leaves the draw no choice, so cell 0 is bound to hold
    // `offer`.
    SetOffers(1, {offer});
    Show();
    return *host().Get(Cell(0))->GetComponent<SpecialOfferItemUI>();
  }
  /// The first cell filled with `offer` straight, as a draw never does for a kind not sold.
  SpecialOfferItemUI& Fill(const std::shared_ptr<data::SpecialOfferModel>& offer) {
    // An ordinary iron offer is drawn first to get a live, visible cell. Its data is then
    // overwritten, which bypasses whatever the draw would filter out.
    SpecialOfferItemUI& cell = ShowOne(Offer(99, Kind::Material, kIron, 1, 15, 0, 0));
    cell.SetSpecialOfferData(offer);
    host().Step();
    return cell;
  }
  std::string Text(const std::string& path) { return host().TextOf(Cell(0) + "/" + path); }
  bool Active(const std::string& path) { return host().Get(Cell(0) + "/" + path)->activeSelf(); }
  void Dismiss() {
    // Hides everything directly under the app-wide controller, alerts and questions alike. Loops
    // share one app, so a popup left open would make `Shown` true for the next row without that
    // row having opened it.
    for (engine::Transform* popup : app().transform()->children()) popup->gameObject()->SetActive(false);
    host().Advance(0.6);
  }
};

// `list` and `sale` are amounts for the whole offer, not per piece and not a percentage. The
// percentage is inside `offer`.
struct PriceCase {
  const char* name;
  std::shared_ptr<data::SpecialOfferModel> offer;
  bool gems;
  int list;
  int sale;  // shown, and charged
  std::string question;
  std::string yes;
};

TEST_F(SpecialOfferItemUITest, TheCellShowsThePriceThePurchaseCharges) {
  // Halves round to the even number: 7.5 becomes 8 and 2.5 becomes 2. Boxes are rounded one at a
  // time before multiplying: 15 gems at 50% is 8 per box, so three cost 24, where discounting the
  // total of 45 would give 22.5. The black-market rows take off the entry's own reduction first:
  // 100 - 20 = 80, times two is 160, less 15% is 136.
  const PriceCase cases[] = {
      {"15 gems at 50% is 7.5, the even 8", Offer(1, Kind::Material, kIron, 1, 15, 0, 50), true, 15, 8,
       "Buy items with price 8 gem?", "Buy"},
      {"2.5 rounds to the even 2", Offer(1, Kind::Material, kIron, 1, 5, 0, 50), true, 5, 2,
       "Buy items with price 2 gem?", "Buy"},
      {"a coin price", Offer(1, Kind::Material, kIron, 5, 0, 20000, 20), false, 20000, 16000,
       "Buy items with price 16000 coins?", "Buy"},
      {"three gem boxes: each box's sale price, times three",
       Offer(1, Kind::LootBox, kSilverChest, 3, 0, 0, 50), true, 45, 24,
       "Do you want open  Silver Chest with price 24 gem?", "Open"},
      {"a box without a gem price is sold for coins", Offer(1, Kind::LootBox, kWoodenChest, 2, 0, 0, 25),
       false, 2000, 1500, "Do you want open  Wooden Chest with price 1500 coins?", "Open"},
      {"two black-market entries for gems", Offer(1, Kind::BlackMarketItem, kBlackMarketEntry, 2, 0, 0, 15),
       true, 160, 136, "Buy items with price 136 gem?", "Buy"},
  };
  // Both chest prices are pinned here, so the expected totals follow from round numbers: 3 x 15 =
  // 45 gems, and 2 x 1000 = 2000 coins, or 1500 after 25% off.
  LootBoxManager::GetInstance()->GetTreaSureModelWithID(kSilverChest)->x1Gem = 15;
  LootBoxManager::GetInstance()->GetTreaSureModelWithID(kWoodenChest)->x1Coin = 1000;
  for (const PriceCase& c : cases) {
    SCOPED_TRACE(c.name);
    ShowOne(c.offer);
    const std::optional<SpecialOfferPrice> price = SpecialOfferItemUI::PriceOf(*c.offer);
    // Stops the test before the empty optional would be dereferenced below.
    ASSERT_TRUE(price.has_value());
    EXPECT_EQ(c.gems, price->gems);
    EXPECT_EQ(c.sale, price->sale);
    // Exactly one of the two price blocks may be visible, and it must be the one for the currency
    // that will be charged.
    EXPECT_EQ(c.gems, Active("GemPrice"));
    EXPECT_EQ(!c.gems, Active("CoinPrice"));
    EXPECT_EQ(Money(c.list), Text(c.gems ? "GemPrice/TextGems" : "CoinPrice/TextCoins"));
    EXPECT_EQ(Money(c.sale), Text(c.gems ? "GemPrice/TextSaleGems" : "CoinPrice/TextSaleCoins"));

    // The wallet is not refilled between rows, so each purchase is judged by the difference from
    // the balance just before it.
    const int gems = player().diamond;
    const int coins = player().money;
    ASSERT_TRUE(Buy(0));
    EXPECT_EQ(c.question, host().TextOf(kConfirmText));
    EXPECT_EQ(c.yes, host().TextOf(kYesText));
    ASSERT_TRUE(Yes());
    // Both currencies are checked on each row: the charged one falls by the sale price and the
    // other must not move.
    EXPECT_EQ(gems - (c.gems ? c.sale : 0), player().diamond);
    EXPECT_EQ(coins - (c.gems ? 0 : c.sale), player().money);
    // The charge is in the file with the goods.
    const data::PlayerDataModel stored = StoredPlayer();
    EXPECT_EQ(player().diamond, stored.diamond);
    EXPECT_EQ(player().money, stored.money);
    Dismiss();
  }
}

// With both gem fields at zero the entry falls back to coins. Its own reduction comes first, 30000
// - 6000 = 24000, which is shown as the list price; the offer's 10% then brings it to 21600.
TEST_F(SpecialOfferItemUITest, ABlackMarketEntryOfferedForCoinsIsPricedFromItsCoins) {
  BlackMarketManager::GetInstance()->GetBlackMarketItemWithID(kBlackMarketEntry)->gem = 0;
  BlackMarketManager::GetInstance()->GetBlackMarketItemWithID(kBlackMarketEntry)->gemSale = 0;
  const auto offer = Offer(1, Kind::BlackMarketItem, kBlackMarketEntry, 1, 0, 0, 10);
  ShowOne(offer);
  EXPECT_EQ(Money(24000), Text("CoinPrice/TextCoins"));
  EXPECT_EQ(Money(21600), Text("CoinPrice/TextSaleCoins"));
  ASSERT_TRUE(Buy(0));
  EXPECT_EQ("Buy items with price 21600 coins?", host().TextOf(kConfirmText));
}

// `held` is a function rather than a number because it is called twice, before and after the
// purchase, and reads the database file each time instead of the game's memory.
struct GrantCase {
  const char* name;
  std::shared_ptr<data::SpecialOfferModel> offer;
  // What the file holds of the goods, and how much more of it a purchase leaves.
  std::function<int()> held;
  int more;
  bool cellHidden;
  bool boxPopup;
};

TEST_F(SpecialOfferItemUITest, EachKindGrantsWhatItSells) {
  const std::shared_ptr<data::BlackMarketItemModel> entry =
      BlackMarketManager::GetInstance()->GetBlackMarketItemWithID(kBlackMarketEntry);
  ASSERT_NE(nullptr, entry);
  // The rows below count this entry's reward with `StoredRecipes`, which is meaningful only while
  // the shipped entry sells a recipe. A content change that breaks this stops the test here.
  ASSERT_EQ(Kind::Recipe, entry->items.bonusItemTypes);
  const int entryRecipe = entry->items.itemID;
  const auto iron = [this] { return StoredItems(kIron); };
  // Amounts follow from the offers: two black-market entries give twice the entry's own count, and
  // three boxes of three iron give nine. Heroes are the rows whose cell disappears after the
  // purchase, while the others stay on sale.
  const GrantCase cases[] = {
      {"materials", Offer(1, Kind::Material, kIron, 5, 0, 2000, 0), iron, 5, false, false},
      {"two allies; the cell goes", Offer(1, Kind::AllyHero, kEnt, 2, 50, 0, 0),
       [this] { return StoredAllies(kEnt); }, 2, true, false},
      {"a main hero; the cell goes", Offer(1, Kind::MainHero, kPaladin, 1, 80, 0, 0),
       [this] { return StoredMainHero(kPaladin) ? 1 : 0; }, 1, true, false},
      {"a recipe", Offer(1, Kind::Recipe, entryRecipe, 1, 30, 0, 0),
       [this, entryRecipe] { return StoredRecipes(entryRecipe); }, 1, false, false},
      {"the black-market entry's own reward, once per entry",
       Offer(1, Kind::BlackMarketItem, kBlackMarketEntry, 2, 0, 0, 0),
       [this, entryRecipe] { return StoredRecipes(entryRecipe); }, 2 * entry->items.numbItems, false, false},
      {"three boxes for coins: three results, no box popup",
       Offer(1, Kind::LootBox, kWoodenChest, 3, 0, 0, 0), iron, 9, false, false},
      {"three boxes for gems: opened three times in the item-detail popup",
       Offer(1, Kind::LootBox, kSilverChest, 3, 0, 0, 0), iron, 9, false, true},
  };
  for (const GrantCase& c : cases) {
    SCOPED_TRACE(c.name);
    ShowOne(c.offer);
    // Iron and recipes are granted by more than one row and pile up in the same file, so the check
    // is on the increase and not on a total.
    const int before = c.held();
    ASSERT_TRUE(Buy(0));
    ASSERT_TRUE(Yes());
    EXPECT_EQ(before + c.more, c.held());
    EXPECT_EQ(c.cellHidden, !host().Get(Cell(0))->activeSelf());
    // Boxes bought for coins must leave the item-detail popup closed, while boxes bought for gems
    // open in it. The popup's counter then has to show one opening per box.
    EXPECT_EQ(c.boxPopup, Shown("PopupItemDetail"));
    if (c.boxPopup) {
      auto* detail = app().popupItemDetail->GetComponent<shell::DetailGameItemController>();
      EXPECT_EQ(3, detail->lootBoxDetail->GetComponent<PopupLootBoxInfo>()->numbLootBoxOpen);
    }
    Dismiss();
  }
}

// Covers a kind that is not sold, a material with the id -1, and plain coins. The press still
// reaches the button, but it must lead to no question.
TEST_F(SpecialOfferItemUITest, KindsThatAreNotSoldAskNothing) {
  for (const auto& offer :
       {Offer(1, Kind::RaidTicket, -1, 10, 0, 15000, 20), Offer(1, Kind::Material, -1, 10, 0, 15000, 20),
        Offer(1, Kind::Coins, 0, 100, 5, 0, 0)}) {
    SCOPED_TRACE(std::to_string(static_cast<int>(offer->items.bonusItemTypes)) + " of " +
                 std::to_string(offer->items.itemID));
    EXPECT_FALSE(SpecialOfferItemUI::IsSold(*offer));
    // These offers are put into the cell directly, since the draw would not show them.
    Fill(offer);
    const int coins = player().money;
    ASSERT_TRUE(Buy(0));
    EXPECT_FALSE(Shown("PopupConfirm"));
    // For the coins offer this also proves that the 100 coins were not handed out.
    EXPECT_EQ(coins, player().money);
  }
}

struct ShortCase {
  const char* name;
  std::shared_ptr<data::SpecialOfferModel> offer;
  bool gems;
  int price;
};

// The balance is tested at two moments, when the buy button is pressed and again when yes is
// pressed, because it can change while the question is open.
TEST_F(SpecialOfferItemUITest, TooLittleShowsTheAlertBeforeAskingAndAgainOnYes) {
  const ShortCase cases[] = {
      {"gems", Offer(1, Kind::Material, kIron, 1, 15, 0, 50), true, 8},
      {"coins", Offer(1, Kind::Material, kIron, 1, 0, 1000, 0), false, 1000},
      {"coin boxes", Offer(1, Kind::LootBox, kWoodenChest, 1, 0, 0, 0), false, 5000},
  };
  for (const ShortCase& c : cases) {
    SCOPED_TRACE(c.name);
    const char* alert = c.gems ? "PopupNoGem" : "PopupNoMoney";
    // A reference into the live player data, so each assignment to `balance` below changes the
    // wallet the shop reads.
    int& balance = c.gems ? player().diamond : player().money;
    ShowOne(c.offer);
    const int items = StoredItems(kIron);

    // One unit short, for example 7 gems for a price of 8, is the closest value that must be
    // refused.
    balance = c.price - 1;
    ASSERT_TRUE(Buy(0));
    EXPECT_TRUE(Shown(alert));
    EXPECT_FALSE(Shown("PopupConfirm"));
    Dismiss();

    // Enough when asked, spent elsewhere before the answer.
    balance = c.price;
    ASSERT_TRUE(Buy(0));
    ASSERT_TRUE(Shown("PopupConfirm"));
    balance = c.price - 1;
    ASSERT_TRUE(Yes());
    EXPECT_TRUE(Shown(alert));
    // A refusal on yes must leave both sides alone: the balance keeps its value and the stored
    // iron does not grow.
    EXPECT_EQ(c.price - 1, balance);
    EXPECT_EQ(items, StoredItems(kIron));
    Dismiss();

    // Exactly enough.
    balance = c.price;
    ASSERT_TRUE(Buy(0));
    ASSERT_TRUE(Yes());
    // A balance equal to the price is enough and ends at zero, so the comparison must not demand
    // more than the price.
    EXPECT_EQ(0, balance);
    // Only an increase is asked for, because the rows give different amounts: one iron from a
    // material offer, three from a box.
    EXPECT_LT(items, StoredItems(kIron));
    Dismiss();
  }
}

struct FailedWriteCase {
  const char* name;
  std::shared_ptr<data::SpecialOfferModel> offer;
  // The table whose inserts fail, as on a full disk.
  const char* table;
};

// Charge and goods have to reach the file together or not at all. The write of the goods is made
// to fail, and the stored wallet must then match what it was before the purchase.
TEST_F(SpecialOfferItemUITest, AFailedWriteOfTheGoodsLeavesTheChargeOutOfTheFileToo) {
  const int entryRecipe =
      BlackMarketManager::GetInstance()->GetBlackMarketItemWithID(kBlackMarketEntry)->items.itemID;
  const FailedWriteCase cases[] = {
      {"materials for gems", Offer(1, Kind::Material, kIron, 5, 40, 0, 0), "ItemsDBModel"},
      {"materials for coins", Offer(1, Kind::Material, kIron, 5, 0, 2000, 0), "ItemsDBModel"},
      {"a recipe for gems", Offer(1, Kind::Recipe, entryRecipe, 1, 30, 0, 0), "CraftDBModel"},
      {"the black-market entry", Offer(1, Kind::BlackMarketItem, kBlackMarketEntry, 1, 0, 0, 0),
       "CraftDBModel"},
      {"boxes for coins", Offer(1, Kind::LootBox, kWoodenChest, 2, 0, 0, 0), "ItemsDBModel"},
      {"boxes for gems", Offer(1, Kind::LootBox, kSilverChest, 2, 0, 0, 0), "ItemsDBModel"},
  };
  for (const FailedWriteCase& c : cases) {
    SCOPED_TRACE(c.name);
    ShowOne(c.offer);
    host().Step(2);
    // The baseline comes from the file, not from `player()`, because the file is what must come
    // through the failure unchanged.
    const data::PlayerDataModel before = StoredPlayer();
    const int iron = StoredItems(kIron);
    const int recipes = StoredRecipes(entryRecipe);
    ASSERT_TRUE(Buy(0));
    ASSERT_TRUE(Shown("PopupConfirm"));
    // Both statements are blocked, since goods may arrive as a new row or as a higher count on an
    // existing one. In SQLite `raise(abort)` undoes just the failing statement and keeps the
    // transaction open, so taking back the charge is left to the game's own code.
    for (const std::string write : {"insert", "update"}) {
      bed_.OpenDatabase()->Execute("create trigger fail_" + write + " before " + write + " on \"" + c.table +
                                   "\" begin select raise(abort, 'the disk is full'); end");
    }
    ::testing::internal::CaptureStderr();
    // The step is inside the block as well, so the error counts whether it surfaces in the click
    // or in the frame after it.
    EXPECT_ANY_THROW({
      host().Click(kYes);
      host().Step();
    });
    ::testing::internal::GetCapturedStderr();
    // The triggers live in the database file and their names are reused, so a leftover one would
    // make the next row's `create trigger` fail.
    for (const std::string write : {"insert", "update"})
      bed_.OpenDatabase()->Execute("drop trigger fail_" + write);
    const data::PlayerDataModel after = StoredPlayer();
    EXPECT_EQ(before.diamond, after.diamond);
    EXPECT_EQ(before.money, after.money);
    EXPECT_EQ(iron, StoredItems(kIron));
    EXPECT_EQ(recipes, StoredRecipes(entryRecipe));
    // The test's own copy of the wallet is what the file holds again, for the next row.
    player().diamond = 100000;
    player().money = 1000000;
    Dismiss();
  }
}

TEST_F(SpecialOfferItemUITest, NoTakesNothing) {
  ShowOne(Offer(1, Kind::Material, kIron, 1, 15, 0, 0));
  const int gems = player().diamond;
  ASSERT_TRUE(Buy(0));
  ASSERT_TRUE(host().Click(kNo));
  host().Advance(0.6);
  EXPECT_FALSE(Shown("PopupConfirm"));
  EXPECT_EQ(gems, player().diamond);
}

TEST_F(SpecialOfferItemUITest, ThePictureShowsTheRewardsDetail) {
  ShowOne(Offer(1, Kind::Material, kIron, 4, 15, 0, 0, "Iron"));
  ASSERT_TRUE(host().Click(Cell(0) + "/ButtonInfo"));
  host().Advance(0.6);
  EXPECT_TRUE(Shown("PopupItemDetail"));
}

// `rarity` serves as the index into both picture lists, the background and the border.
struct LookCase {
  const char* name;
  std::shared_ptr<data::SpecialOfferModel> offer;
  data::GameItemsType rarity;
  // Filled straight into the cell: a kind the draws never show.
  bool notDrawn = false;
};

// Chest ids 1 to 5 map to rarities, with gold and platinum sharing Epic. The hero takes its rarity
// from its own game data.
TEST_F(SpecialOfferItemUITest, TheCellShowsTheRewardAndItsRarity) {
  const LookCase cases[] = {
      {"raid tickets", Offer(1, Kind::RaidTicket, -1, 10, 0, 15000, 20, "Raid Ticket"),
       data::GameItemsType::Epic, true},
      {"a wooden chest", Offer(1, Kind::LootBox, 1, 1, 0, 0, 0), data::GameItemsType::Common},
      {"a silver chest", Offer(1, Kind::LootBox, 2, 1, 0, 0, 0), data::GameItemsType::Rare},
      {"a gold chest", Offer(1, Kind::LootBox, 3, 1, 0, 0, 0), data::GameItemsType::Epic},
      {"a platinum chest", Offer(1, Kind::LootBox, 4, 1, 0, 0, 0), data::GameItemsType::Epic},
      {"a diamond chest", Offer(1, Kind::LootBox, 5, 1, 0, 0, 0), data::GameItemsType::Legendary},
      {"a main hero", Offer(1, Kind::MainHero, kPaladin, 1, 80, 0, 0),
       data::GameDataManager::GetInstance()->GetMainHeroWithId(kPaladin)->gameItemType},
  };
  const data::GamePrefabsManager* art = data::GamePrefabsManager::GetInstance();
  ASSERT_NE(nullptr, art);
  for (const LookCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Raid tickets are not drawn, so that row goes through `Fill`; the others take the normal path
    // through a draw.
    SpecialOfferItemUI& cell = c.notDrawn ? Fill(c.offer) : ShowOne(c.offer);
    const auto index = static_cast<size_t>(c.rarity);
    EXPECT_EQ(art->GetListImgRareBg().at(index).label, cell.imgCenter->sprite->label);
    EXPECT_EQ(art->GetListImgRareBoder().at(index).label, cell.imgBoder->sprite->label);
    EXPECT_EQ("X" + std::to_string(c.offer->items.numbItems), Text("TextNumb"));
    EXPECT_EQ(c.offer->items.itemName, Text("TextName"));
    // The tag appears only for a sale above zero. The fixed "20%" is enough because the
    // raid-ticket row is the only one here with a sale.
    EXPECT_EQ(c.offer->items.sale > 0, Active("SaleTag"));
    if (c.offer->items.sale > 0) {
      EXPECT_EQ("20%", Text("SaleTag/Text"));
    }
  }
}

// The same offer is shown before and after the ally is granted, so the grant is the only thing
// that can hide the cell.
TEST_F(SpecialOfferItemUITest, AnAllyThePlayersRowsHoldUnderItsIdIsNotOffered) {
  SpecialOfferItemUI& shown = ShowOne(Offer(1, Kind::AllyHero, 1, 1, 50, 0, 0));
  EXPECT_TRUE(shown.gameObject()->activeSelf());
  data::GameItemManager::GetInstance()->GrantAlly(1);
  host().Step(2);
  // This rebuilds the section and destroys the old one, so `shown` must not be used from here on.
  SpecialOfferItemUI& hidden = ShowOne(Offer(1, Kind::AllyHero, 1, 1, 50, 0, 0));
  EXPECT_FALSE(hidden.gameObject()->activeSelf());
}

}  // namespace
}  // namespace game::shop
