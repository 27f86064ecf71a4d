// The black market's offer cells and detail popup: the prices with and without VIP, the faces, and
// the purchases from a cell and from the popup (the question, the second balance check on yes, the
// charge with the grant and the refill in one transaction, the analytics).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/PopupRegistry.h"
#include "game/data/assets/GamePrefabsManager.h"
#include "game/shell/popups/DetailGameItemController.h"
#include "game/shell/popups/DetailPanels.h"
#include "game/shop/BlackMarketTestSupport.h"
#include "game/shop/DetailBlackMarketItem.h"

namespace game::shop {
namespace {

using Kind = data::BonusItems::BonusItemType;
using testing::BlackMarketBed;
using testing::Offer;

// Slash-separated path from the canvas down; the tests append child paths such as
// "/Panel/ButtonBuy" to reach the popup's parts.
constexpr const char* kPopup = "BlackMarketCanvas/PopupDetailBlackMarket";

// Works the section as a player would: offers go into the table, the section is shown, and buttons
// are clicked by their paths. gtest builds a new fixture object for each test, so balances, stored
// ids and logged events do not carry over from one test to the next.
class ItemBlackMarketUITest : public ::testing::Test {
 protected:
  /// The section showing `entries` in order; `ids` is their stored form (with the coin-only marks).
  void ShowOffers(std::vector<std::shared_ptr<data::BlackMarketItemModel>> entries, const std::string& ids) {
    // The table and the stored ids are both in place before the section is shown, because the
    // cells are filled from the stored ids and their entries in the table.
    bed_.table().listItems = std::move(entries);
    bed_.StorePeriod(ids, 10);
    bed_.Show();
  }
  // `face` is "Coin" or "Gem", the name of the button's child that holds the price text.
  std::string Label(size_t cell, const char* face) {
    return bed_.host().TextOf(BlackMarketBed::Cell(cell) + "/Info/ButtonBuy/" + face + "/Text");
  }
  // A failed ASSERT leaves this helper alone, not the calling test, so callers still check for the
  // question or the alert themselves. Host time moves on by 0.6 before they look.
  void PressBuy(size_t cell) {
    ASSERT_TRUE(bed_.host().Click(BlackMarketBed::Cell(cell) + "/Info/ButtonBuy"));
    bed_.host().Advance(0.6);
  }
  // Returns the first logged event of that name, or null when there is none. The pointer leads
  // into the analytics double's own list, so read it before anything more is logged.
  const platform::AnalyticsDouble::Event* Event(const std::string& name) {
    for (const auto& event : bed_.shop.analytics->events)
      if (event.name == name) return &event;
    return nullptr;
  }

  BlackMarketBed bed_;
};

// Holds three values against each other in each case: the result of OfferPrice, the label on the
// button and the amount that leaves the balance. A price rule changed in just one of these places
// fails here.
TEST_F(ItemBlackMarketUITest, TheLabelShowsWhatTheChargeTakesWithAndWithoutVip) {
  struct Case {
    const char* name;
    int vipLevel;
    std::shared_ptr<data::BlackMarketItemModel> entry;
    const char* ids;
    const char* face;
    std::string label;
    int price;
    bool vipBadge;
  };
  // Both cuts come off the full price: 1000 less 100 less a fifth of 1000 is 700, while a fifth of
  // the remaining 900 would give 720. For 999 the fifth is cut to 199, which leaves 800. The "_1"
  // mark picks the coin price; offer 3 has no mark, so it sells for 20 - 4 = 16 gems although it
  // has a coin price as well.
  const Case cases[] = {
      {"VIP 1, coins 1000 less 100", 1, Offer(1, 1000, 0, 100), "1_1", "Coin", "900", 900, false},
      {"VIP 2, coins 1000 less 100 less a fifth", 2, Offer(1, 1000, 0, 100), "1_1", "Coin", "700", 700, true},
      // A fifth of 999 is 199.8: the charge keeps its whole part, and so does the label.
      {"VIP 2, 999 gems", 2, Offer(2, 0, 999), "2", "Gem", "800", 800, true},
      {"no VIP, 20 gems less 4", 0, Offer(3, 4000, 20, 800, 4), "3", "Gem", "16", 16, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The level is set before the showing, so the label and the VIP badge are drawn with it.
    bed_.player().vipLevel = c.vipLevel;
    ShowOffers({c.entry}, c.ids);
    EXPECT_EQ(c.price, ItemBlackMarketUI::OfferPrice(*c.entry, ItemBlackMarketUI::VipRate(&bed_.player())));
    EXPECT_EQ(c.label, Label(0, c.face));
    EXPECT_EQ(c.vipBadge, bed_.CellAt(0).vipSale->activeSelf());

    // One short of the price: the alert, no question.
    const bool coins = std::string(c.face) == "Coin";
    (coins ? bed_.player().money : bed_.player().diamond) = c.price - 1;
    // With price - 1 in hand (699 for the 700 case) the first balance check must stop the purchase
    // before the question is raised.
    PressBuy(0);
    EXPECT_FALSE(bed_.ConfirmShown());
    EXPECT_TRUE(bed_.Shown(coins ? bed_.shop.app().popupNoMoney : bed_.shop.app().popupNoGem));
    bed_.Dismiss();

    // Enough: the question names the price and yes takes exactly that.
    (coins ? bed_.player().money : bed_.player().diamond) = c.price + 1000;
    const int tickets = bed_.player().raidTicket;
    PressBuy(0);
    ASSERT_TRUE(bed_.ConfirmShown());
    EXPECT_EQ(std::string("Buy this item for ") + std::to_string(c.price) + (coins ? " coins?" : " gems?"),
              bed_.ConfirmText());
    ASSERT_TRUE(bed_.Yes());
    // The balance was set to the price plus 1000, so exactly 1000 left means that neither more nor
    // less than the price was charged.
    EXPECT_EQ(1000, coins ? bed_.player().money : bed_.player().diamond);
    // An offer from Offer() grants one raid ticket unless the test changes its reward.
    EXPECT_EQ(tickets + 1, bed_.player().raidTicket);
    // The cases share one bed, so the screen is cleared and time passes before the next offer is
    // shown.
    bed_.Dismiss();
    bed_.host().Advance(1.0);
  }
}

// An offer and the reward inside it each have a sale of their own. The cell shows the offer's and
// the popup shows the reward's, so each entry here sets just one of the two.
TEST_F(ItemBlackMarketUITest, TheFacesShowTheRewardItsRarityAndTheOffersOwnSale) {
  auto weapon = Offer(21, 1000, 10, 0, 0, 12.5f);
  weapon->items.bonusItemTypes = Kind::ItemWeapon;
  weapon->items.itemID = 2;  // the fixture's legendary sword
  weapon->items.itemName = "Sword";
  weapon->items.numbItems = 3;
  auto tickets = Offer(22, 1000, 10, 0, 0, 0);
  tickets->items.sale = 15;  // the reward's own sale shows only in the detail popup
  // "#" separates the ids and "_1" marks an offer as coin-only. Offer 22 therefore sells for 1000
  // coins and offer 21 for 10 gems, though both have both prices.
  ShowOffers({weapon, tickets}, "21#22_1");

  const data::GamePrefabsManager* art = data::GamePrefabsManager::GetInstance();
  ASSERT_NE(nullptr, art);
  struct Case {
    size_t cell;
    const char* name;
    const char* count;
    size_t rarity;
    bool sale;
    const char* saleText;
  };
  // `rarity` is the index into the border and background lists: 3 for the legendary sword, 2 for
  // the raid tickets, which are drawn Epic. A null saleText skips the text check, because that
  // cell's sale badge is off.
  const Case cases[] = {{0, "Sword", "X3", 3, true, "-12.5%"}, {1, "Raid Ticket", "X1", 2, false, nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ItemBlackMarketUI& cell = bed_.CellAt(c.cell);
    EXPECT_EQ(c.name, bed_.host().TextOf(BlackMarketBed::Cell(c.cell) + "/Info/TextName"));
    EXPECT_EQ(c.count, bed_.host().TextOf(BlackMarketBed::Cell(c.cell) + "/Info/TextNumb"));
    // The sprite is optional; the ASSERT stops the test before an empty one is dereferenced below.
    ASSERT_TRUE(cell.imgBoder->sprite.has_value());
    EXPECT_EQ(art->GetListImgRareBoder().at(c.rarity), *cell.imgBoder->sprite);
    EXPECT_EQ(art->GetListImgRareBg().at(c.rarity), *cell.imgCenter->sprite);
    EXPECT_EQ(c.sale, cell.saleObj->activeSelf());
    if (c.saleText)
      EXPECT_EQ(c.saleText, bed_.host().TextOf(BlackMarketBed::Cell(c.cell) + "/Info/Sale/Text"));
  }
  EXPECT_TRUE(bed_.CellAt(1).coinObj->activeSelf());
  EXPECT_FALSE(bed_.CellAt(1).gemObj->activeSelf());

  // The detail of the raid tickets shows the reward's sale, the coin price, and no panel.
  ASSERT_TRUE(bed_.host().Click(BlackMarketBed::Cell(1) + "/Info/ButtonInfo"));
  bed_.host().Advance(0.6);
  ASSERT_TRUE(bed_.host().Get(kPopup)->activeSelf());
  // The 15 comes from the reward, whose cell showed no sale badge at all.
  EXPECT_EQ("-15%", bed_.host().TextOf(std::string(kPopup) + "/Panel/Sale/Text"));
  EXPECT_EQ("1,000", bed_.host().TextOf(std::string(kPopup) + "/Panel/ButtonBuy/Coin/Text"));
  EXPECT_FALSE(bed_.host().Get(std::string(kPopup) + "/Panel/ButtonBuy/Gem")->activeSelf());
  // The weapon's detail: its item panel, and no sale of its reward.
  bed_.host().Get(kPopup)->SetActive(false);
  ASSERT_TRUE(bed_.host().Click(BlackMarketBed::Cell(0) + "/Info/ButtonInfo"));
  bed_.host().Advance(0.6);
  EXPECT_TRUE(bed_.host().Get(std::string(kPopup) + "/Panel/ItemDetail")->activeSelf());
  // The tickets' detail had this badge on at the same path, so it must be switched off for the
  // weapon. The offer's own 12.5 does not bring it up here.
  EXPECT_FALSE(bed_.host().Get(std::string(kPopup) + "/Panel/Sale")->activeSelf());
  EXPECT_EQ("10", bed_.host().TextOf(std::string(kPopup) + "/Panel/ButtonBuy/Gem/Text"));
}

// Follows one purchase through everything it changes: the balance, the reward, the cell, the
// stored ids, the stored player and the analytics.
TEST_F(ItemBlackMarketUITest, ABuyTakesThePriceGrantsTheOfferAndRefillsTheSlotInOneSave) {
  // The table holds five offers and the stored list names three, so 14 and 15 are the candidates
  // for the refill.
  ShowOffers({Offer(11, 1000, 10, 100), Offer(12, 1000, 10), Offer(13, 1000, 10), Offer(14, 1000, 10),
              Offer(15, 1000, 10)},
             "11_1#12#13");
  bed_.player().money = 5000;
  const int tickets = bed_.player().raidTicket;
  PressBuy(0);
  ASSERT_TRUE(bed_.Yes());

  // Offer 11 is coin-only at 1000 less 100, so 5000 - 900 = 4100.
  EXPECT_EQ(4100, bed_.player().money);
  EXPECT_EQ(tickets + 1, bed_.player().raidTicket);
  ItemBlackMarketUI& cell = bed_.CellAt(0);
  ASSERT_NE(nullptr, cell.curItem);
  // Either free offer may be picked, so the test accepts both and works out the expected stored
  // form from the one it finds.
  EXPECT_TRUE(cell.curItem->itemID == 14 || cell.curItem->itemID == 15) << cell.curItem->itemID;
  const std::string refill = std::to_string(cell.curItem->itemID) + (cell.curItem->coinsOnly ? "_1" : "");
  // The bought id leaves the front and the refill goes to the end of the stored list, even though
  // it appears in the first cell for now.
  EXPECT_EQ("12#13#" + refill, bed_.Stored().listItemID);
  // The test saves nothing itself, so these values can be in the database only if the purchase
  // wrote them.
  const data::PlayerDataModel stored = bed_.StoredPlayer();
  EXPECT_EQ(4100, stored.money);
  EXPECT_EQ(tickets + 1, stored.raidTicket);
  EXPECT_EQ(1, bed_.shop.Logged("buy_black_market"));
  EXPECT_EQ(1, bed_.shop.Logged("buy_black_market_success"));
  const auto* event = Event("buy_black_market_success");
  ASSERT_NE(nullptr, event);
  // Compares the whole list, so the parameters must match in name, value and order.
  EXPECT_EQ(
      (std::vector<platform::AnalyticsParameter>{{"id", "11"}, {"type", "1"}, {" item_rare", "Common"}}),
      event->parameters);

  // The next showing puts the refill last.
  bed_.Show();
  // A new showing follows the stored order, 12, 13 and the refill, so the refill moves from the
  // first cell to the last.
  EXPECT_EQ(3u, bed_.Shown().size());
  EXPECT_EQ(std::stoi(refill), bed_.Shown().back());
}

// Covers the two ways out after the question is up: the player says no, or says yes with too
// little left. In both, the balance, the reward and the slot stay as they were.
TEST_F(ItemBlackMarketUITest, NoAndAShortBalanceOnYesTakeNothing) {
  ShowOffers({Offer(11, 1000, 10), Offer(12, 1000, 10), Offer(13, 1000, 10), Offer(14, 1000, 10)},
             "11#12#13");
  bed_.player().diamond = 100;
  const int tickets = bed_.player().raidTicket;

  PressBuy(1);
  ASSERT_TRUE(bed_.No());
  bed_.host().Advance(0.6);
  EXPECT_EQ(100, bed_.player().diamond);
  // This event is logged by the press, before the answer, so it counts once even though the player
  // says no. A no is neither a failure nor a success.
  EXPECT_EQ(1, bed_.shop.Logged("buy_black_market"));
  EXPECT_EQ(0, bed_.shop.Logged("buy_black_market_fail"));
  EXPECT_EQ(0, bed_.shop.Logged("buy_black_market_success"));

  // The gems go elsewhere while the question is up: yes finds them short.
  PressBuy(1);
  // The first check passed with 100 gems. Dropping to 5 while the question waits leaves the price
  // of 10 to the second check, on yes.
  bed_.player().diamond = 5;
  ASSERT_TRUE(bed_.Yes());
  EXPECT_EQ(5, bed_.player().diamond);
  EXPECT_EQ(tickets, bed_.player().raidTicket);
  EXPECT_TRUE(bed_.Shown(bed_.shop.app().popupNoGem));
  // Cell 1 keeps offer 12, so the player can still buy it later.
  EXPECT_EQ(12, bed_.CellAt(1).curItem->itemID);
  EXPECT_EQ("11#12#13", bed_.Stored().listItemID);
  EXPECT_EQ(1, bed_.shop.Logged("buy_black_market_fail"));
  EXPECT_EQ(0, bed_.shop.Logged("buy_black_market_success"));
}

// The charge, the grant and the refill stand or fall together: when the refill's write fails,
// memory and database must both read as they did before the purchase.
TEST_F(ItemBlackMarketUITest, APurchaseWhoseRefillCannotBeWrittenTakesNothing) {
  ShowOffers({Offer(11, 1000, 10), Offer(12, 1000, 10), Offer(13, 1000, 10), Offer(14, 1000, 10)},
             "11#12#13");
  bed_.player().diamond = 100;
  // Writes the 100 gems first, so that the stored balance checked at the end has a known starting
  // value.
  data::PlayerManager::GetInstance()->SavePlayerData();
  ASSERT_EQ(100, bed_.StoredPlayer().diamond);
  const int tickets = bed_.player().raidTicket;
  // Once this trigger exists, any update of the market's table aborts. It is created after
  // ShowOffers, which has to store the period first.
  BlackMarketBed::market()->ds->_connection.Execute(
      "create trigger refuse before update on \"BlackMarketDBModel\" begin select raise(abort, 'refused'); "
      "end");

  PressBuy(0);
  ASSERT_TRUE(bed_.Yes());
  // The player in memory must be put back as well; rolling back the database alone would leave 90
  // gems and an extra ticket here.
  EXPECT_EQ(100, bed_.player().diamond);
  EXPECT_EQ(tickets, bed_.player().raidTicket);
  EXPECT_EQ("11#12#13", bed_.row().listItemID);
  const data::PlayerDataModel stored = bed_.StoredPlayer();
  EXPECT_EQ(100, stored.diamond);
  EXPECT_EQ(tickets, stored.raidTicket);
  EXPECT_EQ("11#12#13", bed_.Stored().listItemID);
}

// The popup sells on behalf of the cell it was opened from, so after the purchase that cell has to
// show the refill.
TEST_F(ItemBlackMarketUITest, TheDetailPopupSellsTheOfferClosesAndRefillsItsCell) {
  // Offer 11 costs 10 less 2, which is 8 gems, so 30 becomes 22. Offer 14 is the one entry outside
  // the stored list, which makes the refill certain.
  ShowOffers({Offer(11, 1000, 10, 0, 2), Offer(12, 1000, 10), Offer(13, 1000, 10), Offer(14, 1000, 10)},
             "11#12#13");
  bed_.player().diamond = 30;
  ASSERT_TRUE(bed_.host().Click(BlackMarketBed::Cell(0) + "/Info/ButtonInfo"));
  bed_.host().Advance(0.6);
  auto* detail = bed_.host().Get(kPopup)->GetComponent<DetailBlackMarketItem>();
  // The popup keeps a reference to its cell; the refill reaches the right slot through it.
  EXPECT_EQ(&bed_.CellAt(0), detail->itemSelect.Get());
  EXPECT_EQ("8", bed_.host().TextOf(std::string(kPopup) + "/Panel/ButtonBuy/Gem/Text"));

  ASSERT_TRUE(bed_.host().Click(std::string(kPopup) + "/Panel/ButtonBuy"));
  bed_.host().Advance(0.6);
  EXPECT_EQ("Buy this item for 8 gems?", bed_.ConfirmText());
  ASSERT_TRUE(bed_.Yes());
  bed_.host().Advance(0.6);
  EXPECT_EQ(22, bed_.player().diamond);
  EXPECT_FALSE(bed_.host().Get(kPopup)->activeSelf());
  EXPECT_EQ(14, bed_.CellAt(0).curItem->itemID);
  EXPECT_EQ(0, bed_.shop.Logged("buy_black_market")) << "the popup reports nothing";
  EXPECT_EQ(22, bed_.StoredPlayer().diamond);
}

}  // namespace
}  // namespace game::shop

namespace game::shop {
namespace {

// A reward of kind BlackMarketItem names an offer, not an item. The popup has to find that offer
// in the table and show the weapon it holds.
TEST(BlackMarketRewardDetailTest, TheItemDetailOfABlackMarketRewardShowsWhatItsOfferHolds) {
  BlackMarketBed bed;
  auto weapon = Offer(21, 1000, 10);
  weapon->items.bonusItemTypes = Kind::ItemWeapon;
  weapon->items.itemID = 2;
  // Filling the table is enough here; no period is stored and the section is not shown.
  bed.table().listItems = {weapon};
  data::BonusItems reward;
  reward.bonusItemTypes = Kind::BlackMarketItem;
  // This is the offer's id, 21; the weapon inside the offer has the id 2.
  reward.itemID = 21;
  // The app-wide item-detail popup, as the shell registers it.
  shell::RegisterPopupItemDetail();
  engine::GameObject* canvas = engine::ui::UIFactory::CreateCanvas("DetailCanvas");
  engine::GameObject* popup =
      engine::ui::PopupRegistry::Open(shell::kPopupItemDetailTemplate, canvas->transform());
  bed.host().Step();
  popup->GetComponent<shell::DetailGameItemController>()->ShowGameItemDetail(reward);
  // The item panel comes up only if the offer was resolved to its weapon.
  EXPECT_TRUE(popup->transform()->Find("ItemDetail")->gameObject()->activeSelf());
}

}  // namespace
}  // namespace game::shop
