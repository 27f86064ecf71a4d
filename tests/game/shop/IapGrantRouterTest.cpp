/*
 * Hands purchases straight to the grant router and checks the pay-out, the player row in memory
 * and on file, the transaction records, the preferences and the store double's confirmations. The
 * fixture stores a player row, installs the double and registers pack kinds whose handlers do the
 * paying. A test usually makes a pending purchase with Paid and passes it to Deliver, which should
 * pay and record it once and then confirm it. A refused delivery must leave the goods and the
 * accounts as they were and the purchase unconfirmed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/io/PlayerPrefs.h"
#include "game/data/GameDataManager.h"
#include "game/data/HubTestSupport.h"
#include "game/data/PlayerManager.h"
#include "game/data/database/IapTransactionDBModel.h"
#include "game/data/database/PlayerDataModel.h"
#include "game/data/records/InAppModel.h"
#include "game/shop/IapGrantRouter.h"
#include "platform/StoreDouble.h"

namespace game::shop {
namespace {

using data::IapTransactionDBModel;
using data::PlayerManager;
using engine::PlayerPrefs;
using platform::StorePurchase;

// Catalogue packs the cases buy ("IAPConfig").
constexpr const char* kGemPack1 = "tavrel.linesorve.pack1";        // 80 gems, $0.99
constexpr const char* kGemPack2 = "tavrel.linesorve.pack2";        // 450 gems + 50 bonus, $4.99
constexpr const char* kRemoveAds = "tavrel.linesorve.pack7";       // 100 gems + 50 bonus, $2.99
constexpr const char* kSalePack = "tavrel.linesorve.sale0";        // 20 gems, 30000 coins, $0.99
constexpr const char* kStarterPack = "tavrel.linesorve.starter1";  // no kind registered here

// A receipt whose inner record is `record`, shaped as the store writes them.
std::string ReceiptWithRecord(const std::string& record) {
  // Each level is JSON text held in a string of the level above, hence the two dumps. The record
  // goes in as given, so a test can also pass text that is not JSON. The signature is a filler,
  // and a case that sends such a receipt through Deliver replaces verifyReceipt first.
  const nlohmann::json payload{{"json", record}, {"signature", "00"}};
  return nlohmann::json{{"Store", "test"}, {"Payload", payload.dump()}}.dump();
}

// The player's database with the player row loaded, the double as the store, and pack kinds of the
// tests' own: gem packs that double the first purchase (base gems, times two the first time, plus the
// pack's bonus), the remove-ads pack inside them, and the sale-off packs, which pay coins and gems as
// they stand and do not double.
class IapGrantRouterTest : public ::testing::Test {
 public:
  void SetUp() override {
    data::GameDataManager::GetInstance();
    // Past the tutorial, so that a new launch takes the player row as it is stored.
    Player().Tutorial = 1;
    PlayerManager::GetInstance()->SavePlayerData();
    PlayerManager::GetInstance()->FlushSaves();
    auto store = std::make_unique<platform::StoreDouble>();
    // The pointer is taken before the move, as platform::Store owns the double from then on.
    store_ = store.get();
    platform::Store::Set(std::move(store));
    RegisterKinds();
  }

  static void GrantGems(IapGrantContext& context) {
    // Only the base gems are doubled, not the bonus: pack 2 pays 450 * 2 + 50 = 950 the first time
    // and 450 + 50 = 500 later.
    const int gems = context.pack.gem * (context.firstPurchase ? 2 : 1) + context.pack.gemBonusPack;
    PlayerManager::GetInstance()->_playerdata->IncreaseDiamond(gems, data::CurrencyDestination::IAP);
    context.payout.gems = gems;
  }
  static void RegisterKinds() {
    IapGrantRouter& router = IapGrantRouter::Get();
    router.RegisterKind({"gem", 1, 9, true, &GrantGems});
    // Range 7 to 7 lies inside the gem range and wins for pack 7 because it is narrower. The last
    // flag makes the router set removeAds on the player, which GrantGems does not do itself.
    router.RegisterKind({"removeAds", 7, 7, true, &GrantGems, true});
    // With doubling off, buying a sale pack does not use up the player's doubled first purchase.
    router.RegisterKind({"sale", 300, 399, false, [](IapGrantContext& context) {
                           data::PlayerDataModel& player = *PlayerManager::GetInstance()->_playerdata;
                           player.IncreaseDiamond(context.pack.gem, data::CurrencyDestination::IAP);
                           player.IncreaseMoney(context.pack.coins, data::CurrencyDestination::IAP);
                           context.payout.gems = context.pack.gem;
                           context.payout.coins = context.pack.coins;
                         }});
  }

  /// A purchase the store has been paid for and keeps pending.
  StorePurchase Paid(const std::string& productId) {
    // The caller gets a copy. A case can alter its receipt or id while the store's pending entry
    // stays as it was made.
    StorePurchase purchase = store_->MakePurchase(productId);
    store_->pending.push_back(purchase);
    return purchase;
  }
  // A reference to the live row: it changes with each grant, so a test that needs the earlier
  // state has to copy it.
  static data::PlayerDataModel& Player() { return *PlayerManager::GetInstance()->_playerdata; }
  /// The player row as the file holds it.
  static data::PlayerDataModel StoredPlayer() {
    return *PlayerManager::GetInstance()->ds->ReadFirst<data::PlayerDataModel>();
  }
  static std::vector<IapTransactionDBModel> Records() {
    return IapTransactionDBModel::ReadAll(*PlayerManager::GetInstance()->ds);
  }
  bool Pending(const std::string& transactionID) const {
    for (const StorePurchase& p : store_->pending)
      if (p.transactionID == transactionID) return true;
    return false;
  }

  // Each test gets a new fixture and with it a new bed. The bed is built before SetUp runs, which
  // already needs the game data.
  data::testing::HubTestBed bed_{std::map<std::string, std::string>{}};
  platform::StoreDouble* store_ = nullptr;
};

TEST_F(IapGrantRouterTest, PaysADeliveredPurchaseOnceRecordsItAndThenConfirmsIt) {
  // The first purchase of the run is the player's first: doubled.
  struct Case {
    const char* name;
    int deliveries;
    int gems;
  };
  // The cases share one database, so only the first is doubled: 450 * 2 + 50 = 950, and 500 for
  // the other two.
  for (const Case& c : {Case{"delivered once", 1, 450 * 2 + 50}, Case{"delivered twice", 2, 450 + 50},
                        Case{"delivered three times", 3, 450 + 50}}) {
    SCOPED_TRACE(c.name);
    const int gemsBefore = Player().diamond;
    const StorePurchase purchase = Paid(kGemPack2);
    // The double keeps adding to this list, so the ids of the previous case have to go before the
    // check below.
    store_->confirmed.clear();
    int paid = 0;
    for (int i = 0; i < c.deliveries; ++i) {
      // Deliver returns a pay-out only when it has paid. A repeat returns nothing, which is why
      // paid must end at 1 however often the purchase arrives.
      if (std::optional<IapPayout> payout = IapGrantRouter::Get().Deliver(purchase)) {
        ++paid;
        EXPECT_EQ(payout->transactionID, purchase.transactionID);
        EXPECT_EQ(payout->packID, 2);
      }
    }
    EXPECT_EQ(paid, 1);
    EXPECT_TRUE(IapGrantRouter::Get().IsRecorded(purchase.transactionID));
    EXPECT_FALSE(Pending(purchase.transactionID));
    ASSERT_FALSE(store_->confirmed.empty());
    // Checks the ids and not their number, since a repeated delivery may be confirmed again.
    for (const std::string& id : store_->confirmed) EXPECT_EQ(id, purchase.transactionID);
    EXPECT_EQ(Player().diamond - gemsBefore, c.gems);
    EXPECT_EQ(StoredPlayer().diamond, Player().diamond);
  }
  EXPECT_EQ(Records().size(), 3u);
}

TEST_F(IapGrantRouterTest, ARecordedTransactionIsOnlyConfirmedAtTheNextStart) {
  const StorePurchase purchase = Paid(kGemPack1);
  ASSERT_TRUE(IapGrantRouter::Get().Deliver(purchase));
  const int gems = StoredPlayer().diamond;
  // The confirmation never reached the store: it delivers the purchase again in the next launch.
  store_->pending.push_back(purchase);
  // The restart shows that the stored record, and not something the router remembers from the
  // first launch, prevents a second payment.
  bed_.Restart();
  store_->confirmed.clear();

  // Delivered as unasked, so a payment would have been kept for the home screen. The empty list at
  // the end shows that none was.
  EXPECT_FALSE(IapGrantRouter::Get().Deliver(purchase, IapGrantRouter::Delivery::Unasked));
  EXPECT_EQ(store_->confirmed, std::vector<std::string>{purchase.transactionID});
  EXPECT_EQ(Player().diamond, gems);
  EXPECT_EQ(StoredPlayer().diamond, gems);
  EXPECT_TRUE(IapGrantRouter::Get().TakeRedelivered().empty());
}

TEST_F(IapGrantRouterTest, RefusedDeliveriesGrantNothingAndStayPending) {
  struct Case {
    const char* name;
    // Prepares whatever the case needs on the store or the router and returns the purchase to
    // deliver.
    std::function<StorePurchase(IapGrantRouterTest&)> make;
  };
  const Case cases[] = {
      {"a receipt that does not verify",
       [](IapGrantRouterTest& t) {
         // Signing is off only while Paid has the receipt made, and is then restored for the cases
         // that follow.
         t.store_->signReceipts = false;
         StorePurchase p = t.Paid(kGemPack1);
         t.store_->signReceipts = true;
         return p;
       }},
      {"an altered receipt",
       [](IapGrantRouterTest& t) {
         StorePurchase p = t.Paid(kGemPack1);
         // Swaps five characters for five after the receipt was made, so it keeps its shape but no
         // longer matches what was signed.
         p.receipt.replace(p.receipt.find("pack1"), 5, "pack6");
         return p;
       }},
      {"a receipt without its product id",
       [](IapGrantRouterTest& t) {
         // Verification is made to pass, so that the refusal can only come from reading the
         // product id.
         IapGrantRouter::Get().verifyReceipt = [](const StorePurchase&) { return true; };
         StorePurchase p = t.Paid(kGemPack1);
         p.receipt = ReceiptWithRecord(R"({"orderId":"x"})");
         return p;
       }},
      {"a receipt that is not JSON",
       [](IapGrantRouterTest& t) {
         IapGrantRouter::Get().verifyReceipt = [](const StorePurchase&) { return true; };
         StorePurchase p = t.Paid(kGemPack1);
         p.receipt = "not a receipt";
         return p;
       }},
      {"a product the catalogue lacks",
       [](IapGrantRouterTest& t) { return t.Paid("tavrel.linesorve.nothing"); }},
      {"a pack no kind grants", [](IapGrantRouterTest& t) { return t.Paid(kStarterPack); }},
      {"no transaction id",
       [](IapGrantRouterTest& t) {
         StorePurchase p = t.Paid(kGemPack1);
         p.transactionID.clear();
         return p;
       }},
      {"a grant that fails part way",
       [](IapGrantRouterTest& t) {
         // Registering "gem" again replaces the kind. The handler adds the gems first and throws
         // afterwards, so the router has to take back a change already made in memory.
         IapGrantRouter::Get().RegisterKind({"gem", 1, 9, true, [](IapGrantContext& context) {
                                               GrantGems(context);
                                               throw std::runtime_error("no room");
                                             }});
         return t.Paid(kGemPack1);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A copy and not a reference, since Player() would show any change on both sides of the
    // comparison.
    const data::PlayerDataModel before = Player();
    const StorePurchase purchase = c.make(*this);
    store_->confirmed.clear();
    EXPECT_FALSE(IapGrantRouter::Get().Deliver(purchase));
    EXPECT_EQ(Player().diamond, before.diamond);
    EXPECT_EQ(StoredPlayer().diamond, before.diamond);
    // No case may leave a record: a recorded transaction would later be confirmed without being
    // paid.
    EXPECT_TRUE(Records().empty());
    EXPECT_TRUE(store_->confirmed.empty());
    EXPECT_EQ(PlayerPrefs::GetInt("numbInApp"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("FirstPurchase"), 0);
    // Put back what the case changed.
    IapGrantRouter::Get() = IapGrantRouter();
    // The assignment above drops the replaced verifyReceipt and the throwing handler together with
    // all kinds, so these must be registered again for the next case.
    RegisterKinds();
  }
}

TEST_F(IapGrantRouterTest, KeepsThePurchaseAccountsWithTheGoods) {
  ASSERT_TRUE(IapGrantRouter::Get().Deliver(Paid(kSalePack)));
  EXPECT_EQ(PlayerPrefs::GetInt("numbInApp"), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("PurchasePlayer"), 1);
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("totalMoneyBuy"), 0.99f);
  EXPECT_EQ(PlayerPrefs::GetInt("FirstPurchase"), 0) << "the sale-off kind does not double";
  EXPECT_EQ(StoredPlayer().removeAds, 0);

  // The player's second purchase, but the first of a kind that doubles, so it still pays double
  // and sets FirstPurchase.
  ASSERT_TRUE(IapGrantRouter::Get().Deliver(Paid(kRemoveAds)));
  EXPECT_EQ(PlayerPrefs::GetInt("numbInApp"), 2);
  // The total adds up across kinds: 0.99 + 2.99 = 3.98.
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("totalMoneyBuy"), 0.99f + 2.99f);
  EXPECT_EQ(PlayerPrefs::GetInt("FirstPurchase"), 1);
  EXPECT_EQ(Player().removeAds, 1);
  EXPECT_EQ(StoredPlayer().removeAds, 1);

  const std::vector<IapTransactionDBModel> records = Records();
  ASSERT_EQ(records.size(), 2u);
  // Records come back in the order of purchase, so index 0 is the sale pack.
  EXPECT_EQ(records[0].kind, "sale");
  EXPECT_EQ(records[0].packID, 300);
  EXPECT_EQ(records[0].coins, 30000);
  EXPECT_EQ(records[0].gems, 20);
  EXPECT_EQ(records[1].kind, "removeAds");
  EXPECT_EQ(records[1].productId, kRemoveAds);
  EXPECT_FLOAT_EQ(records[1].priceUSD, 2.99f);
  EXPECT_EQ(records[1].gems, 100 * 2 + 50);
  EXPECT_EQ(records[1].firstPurchase, 1);
  EXPECT_FALSE(records[1].dateTime.empty());
}

TEST_F(IapGrantRouterTest, TheFirstPurchaseIsDoubledOnceDecidedFromTheRecords) {
  struct Step {
    const char* productId;
    bool doubled;
    int gems;
  };
  struct Case {
    const char* name;
    // Value of the "FirstPurchase" preference before the first step. With 1 the doubling counts as
    // used even though the database has no record of it.
    int firstPurchasePreference;
    std::vector<Step> steps;
  };
  const Case cases[] = {
      {"gem packs", 0, {{kGemPack1, true, 160}, {kGemPack1, false, 80}, {kGemPack2, false, 500}}},
      {"a sale-off pack first", 0, {{kSalePack, false, 20}, {kGemPack2, true, 950}, {kGemPack2, false, 500}}},
      {"the remove-ads pack first", 0, {{kRemoveAds, true, 250}, {kGemPack1, false, 80}}},
      {"an older install that had its doubled purchase", 1, {{kGemPack1, false, 80}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Removes the previous case's purchases, which would otherwise already count against the
    // doubling.
    PlayerManager::GetInstance()->ds->DeleteAll<IapTransactionDBModel>();
    PlayerPrefs::SetInt("FirstPurchase", c.firstPurchasePreference);
    for (const Step& step : c.steps) {
      SCOPED_TRACE(step.productId);
      // Gems are not reset between steps or cases, so each step is measured as a difference.
      const int before = Player().diamond;
      const std::optional<IapPayout> payout = IapGrantRouter::Get().Deliver(Paid(step.productId));
      ASSERT_TRUE(payout);
      EXPECT_EQ(payout->doubled, step.doubled);
      EXPECT_EQ(Player().diamond - before, step.gems);
      // The newest record is the last one, and it notes whether this purchase was the doubled one.
      EXPECT_EQ(Records().back().firstPurchase, step.doubled ? 1 : 0);
    }
  }
}

TEST_F(IapGrantRouterTest, TheNarrowestRangeGivesAPackItsKind) {
  IapGrantRouter& router = IapGrantRouter::Get();
  router.RegisterKind({"vip", 100, 100, false, &GrantGems});
  // Pack 7 fits both "gem" and "removeAds" and goes to the narrower range. Both ends of a range
  // belong to it (1, 9, 300, 399), while 0, 10 and 400 lie just outside and give an empty name.
  const std::pair<int, const char*> cases[] = {{1, "gem"},    {7, "removeAds"}, {9, "gem"},
                                               {10, ""},      {100, "vip"},     {300, "sale"},
                                               {399, "sale"}, {0, ""},          {400, ""}};
  for (const auto& [packID, kind] : cases) EXPECT_EQ(router.KindOf(packID), kind) << packID;
  // The same name again replaces the kind.
  router.RegisterKind({"vip", 100, 101, false, &GrantGems});
  EXPECT_EQ(router.KindOf(101), "vip");
}

TEST_F(IapGrantRouterTest, KeepsTheUnaskedPurchasesForTheHomeScreenOnce) {
  // A delivery the player asked for is the default and is not kept for later, as the next check
  // shows.
  ASSERT_TRUE(IapGrantRouter::Get().Deliver(Paid(kGemPack1)));
  EXPECT_TRUE(IapGrantRouter::Get().TakeRedelivered().empty());
  const StorePurchase again = Paid(kGemPack2);
  ASSERT_TRUE(IapGrantRouter::Get().Deliver(again, IapGrantRouter::Delivery::Unasked));
  const std::vector<IapPayout> kept = IapGrantRouter::Get().TakeRedelivered();
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(kept[0].transactionID, again.transactionID);
  EXPECT_TRUE(kept[0].redelivered);
  // 450 + 50, since the purchase above already used the doubling.
  EXPECT_EQ(kept[0].gems, 500);
  // Taking the list also empties it, so a pay-out is announced a single time.
  EXPECT_TRUE(IapGrantRouter::Get().TakeRedelivered().empty());
}

// ProductIdOf is static and works on the text alone, so this needs neither the fixture nor a
// store.
TEST(IapGrantRouterReceiptTest, ReadsTheProductIdThreeLevelsDeep) {
  const std::pair<std::string, std::string> cases[] = {
      {ReceiptWithRecord(R"({"productId":"tavrel.linesorve.pack3"})"), "tavrel.linesorve.pack3"},
      {ReceiptWithRecord(R"({"productId":3})"), ""},
      {ReceiptWithRecord("not json"), ""},
      {R"({"Payload":"{\"other\":1}"})", ""},
      {R"({"Store":"x"})", ""},
      {"", ""},
  };
  // Whatever level is absent, is not JSON or holds an id that is not a string, the answer is an
  // empty id and not an exception. Deliver relies on that to refuse such receipts.
  for (const auto& [receipt, productId] : cases)
    EXPECT_EQ(IapGrantRouter::ProductIdOf(receipt), productId) << receipt;
}

}  // namespace
}  // namespace game::shop
