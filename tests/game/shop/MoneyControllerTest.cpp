// The gem shop in the gem popup, over the purchase layer on a scripted store: its rows, the doubled
// first purchase with the pack's bonus, and a purchase shown only by the screen that asked for it.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "game/data/records/InAppModel.h"
#include "game/services/PlayerPreferDefined.h"
#include "game/shop/GemPackKinds.h"
#include "game/shop/IapGrantRouter.h"
#include "game/shop/ItemIAPController.h"
#include "game/shop/MoneyController.h"
#include "game/shop/PopupMoneyUI.h"
#include "game/shop/ShopTestSupport.h"
#include "game/shop/Tariff.h"

namespace game::shop {
namespace {

using testing::ShopBed;

// Drives the real popup through a scripted store and compares what its rows, labels and player
// balances show afterwards. A test may relaunch the game with a store script first, then opens the
// popup, which sets the shop pointer that the row and buy helpers work through. Purchases go from
// a row's button to the store double, and their effects are read from the player, the reward
// popup, the logged events and the store's own records. The store's answer is set before the press
// it should apply to.
constexpr const char* kBestSale = "Best Sale";

// Builds the exact rich text expected in a row. Blanks count, since the comparison is on whole
// strings: the first line keeps a blank before the line break, and an empty bonus drops the second
// line altogether.
std::string Amount(const std::string& gems, const std::string& bonus) {
  if (bonus.empty()) return "<color=#FFA0F2>+" + gems + "</color> Gems ";
  return "<color=#FFA0F2>+" + gems + "</color> Gems \n<color=#FFA0F2> +" + bonus + " </color>Bonus";
}

// Each test starts with its own running game. The shop pointer belongs to the scene inside the
// bed, so a relaunch has to come before the shop is opened; rows taken earlier would dangle.
class MoneyControllerTest : public ::testing::Test {
 protected:
  // Opens the gem popup as the currency bar's "+" does, and lets the shop start.
  MoneyController& OpenShop() {
    bed_->app().ShowPopupMoney();
    // Gives the popup time to open and its shop to start, so the rows are filled before a test
    // reads them.
    bed_->host().Advance(0.6);
    engine::GameObject* popup = bed_->app().popupMoney.Get();
    EXPECT_TRUE(popup && popup->activeSelf());
    shop_ = popup->GetComponentInChildren<MoneyController>(true);
    EXPECT_NE(nullptr, shop_);
    return *shop_;
  }
  // The index is the row's place in the list, not a pack number: row 0 sells pack 4 and row 8
  // sells pack 1. Usable only after OpenShop.
  ItemIAPController& Row(int index) { return *shop_->listITemIap[static_cast<size_t>(index)]; }
  // Presses the buy button of row `index` (scrolled to, so in reach) and lets the purchase settle.
  void Buy(int index) {
    engine::Transform* button = Row(index).transform()->Find("ButtonBuy");
    ASSERT_NE(nullptr, button);
    ASSERT_TRUE(button->gameObject()->GetComponent<engine::ui::Button>()->Press());
    bed_->host().Step(2);
  }

  // Starts the game again with the store scripted by `script` before the purchase layer asks it.
  void Relaunch(const ShopBed::StoreScript& script) {
    // The old game is torn down completely before the new one is built, so two never exist at
    // once.
    bed_.reset();
    bed_.emplace(script);
  }

  std::optional<ShopBed> bed_{std::in_place};
  MoneyController* shop_ = nullptr;
};

TEST_F(MoneyControllerTest, TheRowsSellTheGemPacksInTheirOrderWithTheStorePrices) {
  Relaunch([](platform::StoreDouble& store) {
    // Only pack 4 gets a localized price. Amount and currency are joined without a blank, giving
    // "499.000VND" in row 0.
    store.localized["tavrel.linesorve.pack4"] = {"499.000", "VND"};
  });
  OpenShop();
  struct Case {
    int pack;
    std::string amount;
    std::string price;
    const char* tag;  // null: no tag
    bool shown;
  };
  // Listed in display order, so the array index is also the row index.
  const Case cases[] = {
      {4, Amount("2,000", "500"), "19.99USD", kBestSale, true},
      {9, Amount("260", "20"), "2.99USD", nullptr, true},
      {8, Amount("170", "10"), "1.99USD", nullptr, true},
      {7, Amount("100", "50"), "2.99USD", MoneyController::kRemoveAdsTag, false},
      {5, Amount("5,200", "1500"), "49.99USD", nullptr, true},
      {6, Amount("11,000", "4000"), "99.99USD", nullptr, true},
      {3, Amount("950", "150"), "9.99USD", nullptr, true},
      {2, Amount("450", "50"), "4.99USD", nullptr, true},
      {1, Amount("80", ""), "0.99USD", nullptr, true},
  };
  for (int i = 0; i < 9; ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE("row " + std::to_string(i));
    ItemIAPController& row = Row(i);
    EXPECT_EQ(row.ProductID, "tavrel.linesorve.pack" + std::to_string(c.pack));
    EXPECT_EQ(row.lblAmount->text, c.amount);
    // Pack 4 is compared with the scripted price, the others with the table's.
    EXPECT_EQ(row.lblMoney->text, c.pack == 4 ? "499.000VND" : c.price);
    EXPECT_EQ(row.gameObject()->activeSelf(), c.shown);
    // The tag is the label's parent object. Its own active flag is read, which stays true for the
    // remove-ads row even though the row itself is inactive.
    const engine::GameObject* tag = row.lblSale->transform()->parent()->gameObject();
    // The remove-ads row keeps its tag, hidden with the row.
    EXPECT_EQ(tag->activeSelf(), c.tag != nullptr);
    if (c.tag) EXPECT_EQ(row.lblSale->text, c.tag);
  }
  EXPECT_EQ(engine::PlayerPrefs::GetInt(services::PlayerPreferDefined::NumbOpenShop), 1);
}

TEST_F(MoneyControllerTest, BeforeTheStoreAnswersTheRowsShowTheCataloguePrice) {
  // With initialization failing there are no store prices, so the rows fall back to "$" and the
  // list price.
  Relaunch([](platform::StoreDouble& store) { store.initializeSucceeds = false; });
  OpenShop();
  EXPECT_EQ(Row(0).lblMoney->text, "$19.99");
  EXPECT_EQ(Row(8).lblMoney->text, "$0.99");
}

TEST_F(MoneyControllerTest, TheFirstPurchasePaysDoubleGemsPlusTheBonusOnceAndTheBadgeGoes) {
  OpenShop();
  EXPECT_TRUE(shop_->lblX2Gem->activeSelf());
  EXPECT_EQ(shop_->langX2Gem->text, services::Lang::getInstance()->getString("x2_gem_first_time"));
  struct Case {
    const char* name;
    int row;
    int gems;  // what the purchase adds
  };
  // The order matters, because all three purchases are made by one player: the first uses up the
  // doubling, which covers the gems but not the bonus, so the same pack then pays 2,500 instead of
  // 4,500.
  const Case cases[] = {
      {"first: pack 4 pays 2 x 2000 + 500", 0, 4500},
      {"second: pack 4 pays 2000 + 500", 0, 2500},
      {"third: pack 1 pays 80, no bonus", 8, 80},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Taken anew in each round, as the balance carries over from the purchase before.
    const int before = bed_->player().diamond;
    const int coins = bed_->player().money;
    Buy(c.row);
    EXPECT_EQ(bed_->player().diamond - before, c.gems);
    EXPECT_EQ(bed_->player().money, coins) << "gem packs carry no coins";
    EXPECT_TRUE(bed_->RewardShown());
    EXPECT_FALSE(shop_->lblX2Gem->activeSelf());
    EXPECT_FALSE(shop_->isBuyIAP);
    // Closed so that the next round's check sees a reward shown by its own purchase.
    bed_->CloseReward();
  }
  EXPECT_EQ(bed_->Logged("IapSuccess"), 3);
  EXPECT_EQ(bed_->store->confirmed.size(), 3u);
}

TEST_F(MoneyControllerTest, AGemPurchaseTakesTheAdvertsAwayAndKeepsTheRemoveAdsRowHidden) {
  OpenShop();
  ASSERT_EQ(bed_->player().removeAds, 0);
  Buy(1);
  EXPECT_EQ(bed_->player().removeAds, 1);
  EXPECT_FALSE(Row(MoneyController::kRemoveAdsRow).gameObject()->activeSelf());
}

TEST_F(MoneyControllerTest, ADeliveryMadeTwiceIsPaidAndShownOnce) {
  bed_->store->answer = platform::StoreAnswer::DeliverTwice;
  OpenShop();
  const int before = bed_->player().diamond;
  Buy(1);  // pack 9: 2 x 260 + 20
  // Paying the second delivery as well would add another 260 + 20 and make 820.
  EXPECT_EQ(bed_->player().diamond - before, 540);
  EXPECT_EQ(bed_->Logged("IapSuccess"), 1);
  EXPECT_EQ(bed_->store->deliveries, 2);
  EXPECT_TRUE(bed_->store->pending.empty()) << "both deliveries were confirmed";
}

TEST_F(MoneyControllerTest, AfterACancelledPurchaseTheShopShowsNoOtherScreensProduct) {
  // A pack another screen sells, paid by a kind of its own.
  IapGrantRouter::Get().RegisterKind({"testBonus", 30, 30, false, [](IapGrantContext& context) {
                                        context.payout.gems = context.tariff.getDiamond();
                                      }});
  OpenShop();
  bed_->store->answer = platform::StoreAnswer::Cancel;
  const int before = bed_->player().diamond;
  Buy(0);
  EXPECT_EQ(bed_->player().diamond, before);
  EXPECT_FALSE(bed_->RewardShown());
  EXPECT_TRUE(shop_->isBuyIAP) << "a cancelled purchase leaves the shop waiting";

  // The shop is still waiting for pack 4 here, so the waiting flag alone cannot tell whose
  // purchase arrives; the product has to match too.
  bed_->store->answer = platform::StoreAnswer::Approve;
  // Bought through the purchase layer directly, without a row press, so the shop's remembered
  // product stays pack 4.
  bed_->layer().BuyConsumable("tavrel.linesorve.bonus1");
  bed_->host().Step(2);
  EXPECT_FALSE(bed_->RewardShown()) << "the gem shop showed another screen's purchase";
  EXPECT_EQ(bed_->Logged("IapSuccess"), 0);
  EXPECT_TRUE(shop_->isBuyIAP);
  EXPECT_EQ(shop_->buyProduct, "tavrel.linesorve.pack4");
}

TEST_F(MoneyControllerTest, ARowsPressAsksTheStoreForItsProductAndLogsIt) {
  // With no answer coming, the state right after the press stays visible: one request made and the
  // shop waiting.
  bed_->store->answer = platform::StoreAnswer::NeverAnswer;
  OpenShop();
  Buy(2);
  ASSERT_EQ(bed_->store->purchaseRequests, std::vector<std::string>{"tavrel.linesorve.pack8"});
  EXPECT_TRUE(shop_->isBuyIAP);
  bool logged = false;
  // An event counts only if the pack id is its single parameter.
  for (const auto& event : bed_->analytics->events)
    if (event.name == "BuyIapPack" && event.parameters.size() == 1 &&
        event.parameters[0] == platform::AnalyticsParameter{"pack_id", "tavrel.linesorve.pack8"})
      logged = true;
  EXPECT_TRUE(logged);
}

TEST_F(MoneyControllerTest, APopupCaptionsFollowTheLanguage) {
  OpenShop();
  auto* captions = bed_->app().popupMoney->GetComponent<PopupMoneyUI>();
  // The expected caption comes from the language table, so the test holds in whichever language is
  // active.
  EXPECT_EQ(captions->langGem->text, services::Lang::getInstance()->getString("gem"));
}

}  // namespace
}  // namespace game::shop
