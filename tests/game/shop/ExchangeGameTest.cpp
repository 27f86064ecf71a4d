/*
 * Exercises the gem exchange from the offer labels to the stored player row. Open sets the
 * player's zone and gems and shows the popup, Buy presses an offer and waits for the question or
 * the no-gems alert, and Yes confirms. Gems are checked at the press and once more at the yes, and
 * only then are they taken and the goods added. The tests share the player's live data, so each
 * purchase compares balances taken just before it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/io/PlayerPrefs.h"
#include "game/shell/devtools/DevTools.h"
#include "game/shop/ExchangeGame.h"
#include "game/shop/ShopVipTestSupport.h"

namespace game::shop {
namespace {

constexpr const char* kPopup = "MainController/PopupExchangeGem";
const std::string kPanel = std::string(kPopup) + "/Panel";
constexpr const char* kConfirmText = "MainController/PopupConfirm/Panel/TextContent";
constexpr const char* kYes = "MainController/PopupConfirm/Panel/ButtonYes";
constexpr const char* kNo = "MainController/PopupConfirm/Panel/ButtonNo";

// The order is the offers' order: the index of a row here also picks its amount and its price in
// the test tables.
const char* const kCoinRows[] = {"SmallCoins", "MediumCoins", "BigCoins"};

class ExchangeGameTest : public test::ShopVipFixture {
 public:
  /// The exchange popup as the currency bar opens it, for a player in `zone` holding `gems`.
  ExchangeGame& Open(int zone, int gems) {
    // Zone and gems are set before the popup is shown, because it works out its offers at that
    // moment.
    player().zoneID = zone;
    player().diamond = gems;
    app().ShowPopupExchangeGem();
    host().Advance(0.6);
    return *host().Get(kPopup)->GetComponent<ExchangeGame>();
  }

  void Close() {
    host().Get(kPopup)->SetActive(false);
    host().Step();
  }

  std::string Text(const std::string& row, const char* label = "TextAmount") {
    return host().TextOf(kPanel + "/" + row + "/" + label);
  }

  // True means only that the press landed. What opens next depends on the balance, so the tests
  // check for the question or the alert themselves.
  bool Buy(const std::string& row) {
    const bool pressed = host().Click(kPanel + "/" + row + "/ButtonBuy");
    host().Advance(0.6);  // the question's opening
    return pressed;
  }

  bool Yes() { return host().Click(kYes); }

  /// Puts the reward popup away, so the exchange can be pressed again.
  void Dismiss() {
    host().Get("MainController/PopupAddMoney")->SetActive(false);
    host().Advance(0.6);
  }
};

// The zone's amounts, as the labels show them and as a yes pays them.
struct ZoneCase {
  int zone;
  int stamina;
  std::vector<int> coins;
  std::vector<std::string> coinLabels;
};

TEST_F(ExchangeGameTest, StaminaAndCoinOffersGrowWithTheZone) {
  // Stamina is 100 times the zone. Small coins do not scale that way (2000, 6000 and 10000 for
  // zones 1, 2 and 4), but medium and big offers are 10 and 100 times the small one. Labels
  // shorten larger amounts: 20000 stays in full, 60000 becomes 60K.
  const ZoneCase cases[] = {
      {1, 100, {2000, 20000, 200000}, {"+2,000", "+20,000", "+200K"}},
      {2, 200, {6000, 60000, 600000}, {"+6,000", "+60K", "+600K"}},
      {4, 400, {10000, 100000, 1000000}, {"+10,000", "+100K", "+1M"}},
  };
  const int prices[] = {10, 100, 1000};
  for (const ZoneCase& c : cases) {
    SCOPED_TRACE("zone " + std::to_string(c.zone));
    // One round costs 50 + 10 + 100 + 1000 = 1160 gems, so 5000 is ample, and Open refills the
    // balance for each zone.
    Open(c.zone, 5000);
    EXPECT_EQ("+" + std::to_string(c.stamina), Text("Stamina"));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(c.coinLabels[static_cast<size_t>(i)], Text(kCoinRows[i]));

    const int stamina = player().stamina;
    ASSERT_TRUE(Buy("Stamina"));
    EXPECT_EQ("Buy " + std::to_string(c.stamina) + " stamina with price 50 gem?",
              host().TextOf(kConfirmText));
    ASSERT_TRUE(Yes());
    EXPECT_EQ(stamina + c.stamina, player().stamina);
    EXPECT_EQ(4950, player().diamond);
    Dismiss();

    for (int i = 0; i < 3; ++i) {
      SCOPED_TRACE(kCoinRows[i]);
      const int coins = player().money;
      const int gems = player().diamond;
      ASSERT_TRUE(Buy(kCoinRows[i]));
      EXPECT_EQ("Buy " + std::to_string(c.coins[static_cast<size_t>(i)]) + " coins for " +
                    std::to_string(prices[i]) + " gems?",
                host().TextOf(kConfirmText));
      ASSERT_TRUE(Yes());
      EXPECT_EQ(coins + c.coins[static_cast<size_t>(i)], player().money);
      EXPECT_EQ(gems - prices[i], player().diamond);
      Dismiss();
    }
    Close();
  }
}

TEST_F(ExchangeGameTest, RaidTicketsAreBoughtAtTheirPrice) {
  Open(3, 30);
  EXPECT_EQ("+10", Text("RaidTicket"));
  EXPECT_EQ("30", Text("RaidTicket", "ButtonBuy/Text"));
  const int tickets = player().raidTicket;
  ASSERT_TRUE(Buy("RaidTicket"));
  EXPECT_EQ("Buy 10 raid tickets for 30 gems?", host().TextOf(kConfirmText));
  EXPECT_EQ("Buy", host().TextOf("MainController/PopupConfirm/Panel/ButtonYes/Text"));
  ASSERT_TRUE(Yes());
  // A balance equal to the price is enough.
  EXPECT_EQ(tickets + 10, player().raidTicket);
  EXPECT_EQ(0, player().diamond);
  EXPECT_TRUE(Shown("PopupAddMoney"));
}

TEST_F(ExchangeGameTest, TooFewGemsShowOnlyTheAlert) {
  // One gem short of the stamina price of 50. The alert replaces the question, so there is nothing
  // to confirm.
  Open(2, 49);
  // A copy, not a reference, or the comparisons below would set the live player against itself.
  const data::PlayerDataModel before = player();
  ASSERT_TRUE(Buy("Stamina"));
  EXPECT_TRUE(Shown("PopupNoGem"));
  EXPECT_FALSE(Shown("PopupConfirm"));
  EXPECT_EQ(1, engine::PlayerPrefs::GetInt("NoGemCount"));
  EXPECT_EQ(before.stamina, player().stamina);
  EXPECT_EQ(before.diamond, player().diamond);
}

TEST_F(ExchangeGameTest, TheBalanceIsCheckedAgainOnYes) {
  Open(2, 1000);
  ASSERT_TRUE(Buy("BigCoins"));
  ASSERT_TRUE(Shown("PopupConfirm"));
  // Spent elsewhere while the question was up.
  player().diamond = 999;
  const int coins = player().money;
  ASSERT_TRUE(Yes());
  EXPECT_EQ(coins, player().money);
  EXPECT_EQ(999, player().diamond);
  EXPECT_TRUE(Shown("PopupNoGem"));
  EXPECT_FALSE(Shown("PopupAddMoney"));
}

TEST_F(ExchangeGameTest, NoLeavesEverythingAsItWas) {
  Open(2, 500);
  ASSERT_TRUE(Buy("MediumCoins"));
  ASSERT_TRUE(host().Click(kNo));
  host().Advance(0.6);
  EXPECT_FALSE(Shown("PopupConfirm"));
  EXPECT_EQ(500, player().diamond);
}

TEST_F(ExchangeGameTest, TheChargeAndTheGoodsAreSavedTogether) {
  Open(2, 300);
  const int coins = player().money;
  ASSERT_TRUE(Buy("MediumCoins"));
  ASSERT_TRUE(Yes());
  // Read back from the database: 300 - 100 = 200 gems and the 60000 coins of zone 2. Finding both
  // shows that neither half was left only in memory.
  const data::PlayerDataModel stored = Stored();
  EXPECT_EQ(coins + 60000, stored.money);
  EXPECT_EQ(200, stored.diamond);
}

TEST_F(ExchangeGameTest, TheStaminaOfferFollowsTheZoneEachTimeThePopupIsShown) {
  Open(2, 500);
  Close();
  // The popup was first shown in zone 2, where the offer is 200. Seeing 500 proves that it was
  // worked out again on this opening.
  ExchangeGame& game = Open(5, 500);
  EXPECT_EQ(500, game.stamina);
  EXPECT_EQ("+500", Text("Stamina"));
  const int stamina = player().stamina;
  ASSERT_TRUE(Buy("Stamina"));
  ASSERT_TRUE(Yes());
  EXPECT_EQ(stamina + 500, player().stamina);
}

TEST_F(ExchangeGameTest, TheDevelopersGiftExistsOnlyWithTheDeveloperTools) {
  ExchangeGame& game = Open(2, 0);
  const data::PlayerDataModel before = player();
  ::unsetenv(shell::DevTools::kSetting);
  // The setting is read at each call, so the same popup refuses the gift here and grants it once
  // the variable is set.
  game.ExchangeCoins(ExchangeGame::kDeveloperGift);
  EXPECT_EQ(before.diamond, player().diamond);
  EXPECT_EQ(before.money, player().money);

  ::setenv(shell::DevTools::kSetting, "1", 1);
  game.ExchangeCoins(ExchangeGame::kDeveloperGift);
  ::unsetenv(shell::DevTools::kSetting);
  // The gift is paid at once, without a question, and is saved too.
  EXPECT_FALSE(Shown("PopupConfirm"));
  EXPECT_EQ(before.diamond + 1000, player().diamond);
  EXPECT_EQ(before.money + 100000, player().money);
  EXPECT_EQ(before.stamina + 20000, player().stamina);
  EXPECT_EQ(before.diamond + 1000, Stored().diamond);
}

TEST_F(ExchangeGameTest, AnOfferThatDoesNotExistIsRefused) {
  ExchangeGame& game = Open(2, 5000);
  // The coin offers are numbered 0 to 2, so 3 is just past the end. With 5000 gems in hand, the
  // refusal cannot come from the balance.
  game.ExchangeCoins(3);
  game.ExchangeCoins(-2);
  EXPECT_FALSE(Shown("PopupConfirm"));
  EXPECT_EQ(5000, player().diamond);
}

}  // namespace
}  // namespace game::shop
