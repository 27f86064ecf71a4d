/*
 * Checks the subscription offer for pack 100 from its captions to the goods it pays. The popup
 * tests open a screen through the app or by a click on an object path, let 0.6 seconds of host
 * time pass, then read texts and visibility. The grant is tried in two ways: one test hands the
 * router a purchase with a sandbox receipt, the other presses the buy button and lets a store
 * double answer. Both compare the live player with the stored row, so a grant that changed memory
 * alone would fail.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/io/PlayerPrefs.h"
#include "game/shop/IapGrantRouter.h"
#include "game/shop/ListIAPManager.h"
#include "game/shop/PopupSubscribeUI.h"
#include "game/shop/ShopVipTestSupport.h"
#include "game/shop/VipPackKind.h"
#include "platform/SandboxStore.h"
#include "platform/StoreDouble.h"

namespace game::shop {
namespace {

// Object paths are appended to this as they stand, so each of them begins with a slash.
const std::string kPanel = "MainController/PopupIAPSubscribe/Panel";

class PopupSubscribeUITest : public test::ShopVipFixture {};

TEST_F(PopupSubscribeUITest, ShowsTheGiftsTermsAndPrice) {
  app().ShowPopupSubscribe();
  host().Advance(0.6);
  struct Caption {
    const char* path;
    const char* text;
  };
  // The texts are compared whole, markup included: even the space after the opening tag of
  // TextGift6 counts.
  const Caption captions[] = {
      {"/TextGift1", "<color=\"yellow\">500</color> gems at once"},
      {"/TextGift2", "<color=\"yellow\">100</color> gems every day"},
      {"/TextGift3", "<color=\"yellow\">3500</color> coins every day"},
      {"/TextGift4", "<color=\"yellow\">50%</color> more coins from battles"},
      {"/TextGift5", "<color=\"yellow\">20%</color> off in the shop"},
      {"/TextGift6", "<color=\"yellow\"> No adverts</color>"},
      {"/ButtonTermOfUse/Text",
       "By subscribing you accept the <b><color=\"orange\">Terms of Use</color></b> and the "
       "<b><color=\"orange\">Privacy Policy</color></b>."},
      {"/TextPrice", "$4.99/month"},
      // The pack panel's subscription variant on pack 100: the renewal note and the monthly price.
      {"/SubscribePack/TextNote", "Renews every week until cancelled.$4.99/Month"},
  };
  for (const Caption& c : captions) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(c.text, host().TextOf(kPanel + c.path));
  }
  // Position 0 means that the text begins with this sentence, whatever follows it. A text without
  // the sentence gives npos and fails too.
  EXPECT_EQ(0u, host().TextOf(kPanel + "/TextBuyInfo").find("The subscription is charged"));
}

TEST_F(PopupSubscribeUITest, TheVipButtonOpensTheOfferForOthersAndThePanelForVips) {
  struct Case {
    int vip;
    const char* shown;
    const char* hidden;
  };
  // Level 1 stands for a player without the subscription, level 2 for a VIP. Each row also names
  // the other popup, so opening both at once fails.
  const Case cases[] = {{1, "PopupIAPSubscribe", "PopupDetailSubscribe"},
                        {2, "PopupDetailSubscribe", "PopupIAPSubscribe"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.vip);
    // Each case needs its own home: the offer opened for level 1 must not still be on screen when
    // the level 2 case expects it hidden.
    ASSERT_NE(nullptr, stonewatch::test::OpenFreshHome(host()));
    // The level is set after the home is built, so the button has to go by the level at the click
    // and not by one read during setup.
    player().vipLevel = c.vip;
    testing::internal::CaptureStderr();
    ASSERT_TRUE(host().Click("/Canvas/Panels/FightTab/ButtonVip"));
    host().Advance(0.6);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::string::npos, log.find("not available yet")) << log;
    EXPECT_TRUE(Shown(c.shown));
    EXPECT_FALSE(Shown(c.hidden));
  }
}

TEST_F(PopupSubscribeUITest, TheCoinPlusButtonOpensTheExchange) {
  ASSERT_NE(nullptr, stonewatch::test::OpenFreshHome(host()));
  ASSERT_TRUE(host().Click("/Canvas/TopBar/Coins/ButtonExchange"));
  host().Advance(0.6);
  EXPECT_TRUE(Shown("PopupExchangeGem"));
  EXPECT_FALSE(Shown("PopupAlert")) << "no \"not available yet\"";
  EXPECT_EQ(1, engine::PlayerPrefs::GetInt("ShowPopupExchange"));
}

TEST_F(PopupSubscribeUITest, TheVipPackMakesAVipForGoodWithItsGoods) {
  // The kind is registered before the router is asked about it. Packs 99 and 101 show that it
  // claims neither neighbour of pack 100.
  RegisterVipKind();
  IapGrantRouter& router = IapGrantRouter::Get();
  EXPECT_EQ("vip", router.KindOf(100));
  EXPECT_NE("vip", router.KindOf(99));
  EXPECT_NE("vip", router.KindOf(101));

  const auto pack = ListIAPManager::GetInstance()->GetInAppModelWithPackID(100);
  ASSERT_NE(nullptr, pack);
  // Every value starts away from what the delivery should leave, so no check below passes by
  // itself. With money and gems at 0, the totals afterwards equal the pack's own amounts.
  player().vipLevel = 1;
  player().money = 0;
  player().diamond = 0;
  player().removeAds = 0;
  engine::PlayerPrefs::SetInt("VipUserDailyGift", 1);
  // A receipt signed as the store signs it, checked by the router's own verification.
  platform::StorePurchase purchase;
  purchase.transactionID = "vip-1";
  purchase.productId = pack->storePackName;
  purchase.receipt = platform::SandboxStore::MakeReceipt(purchase.transactionID, pack->storePackName);
  const auto payout = router.Deliver(purchase);
  ASSERT_TRUE(payout);
  EXPECT_EQ(pack->coins, payout->coins);
  EXPECT_EQ(pack->gem, payout->gems);
  EXPECT_EQ(2, player().vipLevel);
  EXPECT_EQ(1, player().removeAds);
  EXPECT_EQ(0, engine::PlayerPrefs::GetInt("VipUserDailyGift")) << "the first daily gift comes the next day";
  EXPECT_TRUE(router.IsRecorded("vip-1"));
  // Nothing in this test saves the player, so the delivery itself has to write the row read here.
  const data::PlayerDataModel stored = Stored();
  EXPECT_EQ(2, stored.vipLevel);
  EXPECT_EQ(pack->gem, stored.diamond);
  EXPECT_EQ(pack->coins, stored.money);

  // Delivered again: recorded, so not paid twice.
  EXPECT_FALSE(router.Deliver(purchase));
  EXPECT_EQ(pack->gem, player().diamond);

  // A receipt signed for another transaction is refused and pays nothing.
  platform::StorePurchase forged = purchase;
  // Only the id changes; the receipt is still the one made for vip-1. As vip-2 was never recorded,
  // the refusal cannot come from the duplicate check exercised above.
  forged.transactionID = "vip-2";
  EXPECT_FALSE(router.Deliver(forged));
  EXPECT_FALSE(router.IsRecorded("vip-2"));
  EXPECT_EQ(pack->gem, player().diamond);
}

// The offer popup's buy button through the purchase layer to a store double and back: the app-wide
// controller starts on the double, so the layer registers the catalogue with it.
class VipPurchaseTest : public test::ShopVipFixture {
 public:
  void SetUp() override {
    auto store = std::make_unique<platform::StoreDouble>();
    // The pointer is taken before the move, which leaves the local unique_ptr empty.
    store_ = store.get();
    platform::Store::Set(std::move(store));
    test::ShopVipFixture::SetUp();
  }

  // Not owned: the installed store holds the object, and the tests use this pointer to script
  // answers and read what was asked.
  platform::StoreDouble* store_ = nullptr;
};

TEST_F(VipPurchaseTest, TheBuyButtonMakesThePlayerVipOnce) {
  const auto pack = ListIAPManager::GetInstance()->GetInAppModelWithPackID(100);
  ASSERT_NE(nullptr, pack);
  struct Case {
    const char* name;
    platform::StoreAnswer answer;
    bool paid;
  };
  const Case cases[] = {{"approved", platform::StoreAnswer::Approve, true},
                        {"delivered twice", platform::StoreAnswer::DeliverTwice, true},
                        {"cancelled", platform::StoreAnswer::Cancel, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    player().vipLevel = 1;
    player().diamond = 0;
    player().money = 0;
    // The reset is saved as well, because the stored row is compared at the end. Otherwise the
    // cancelled case would read level 2, left by the paid case before it, against a live level of
    // 1.
    data::PlayerManager::GetInstance()->SavePlayerData();
    store_->answer = c.answer;
    // One double serves all three cases, so its lists are emptied; the second case would otherwise
    // count two requests.
    store_->purchaseRequests.clear();
    store_->confirmed.clear();
    app().ShowPopupSubscribe();
    host().Advance(0.6);
    ASSERT_TRUE(Shown("PopupIAPSubscribe"));
    ASSERT_TRUE(host().Click(kPanel + "/ButtonBuy"));
    host().Advance(0.6);

    EXPECT_EQ(std::vector<std::string>{pack->storePackName}, store_->purchaseRequests);
    EXPECT_EQ(c.paid ? 2 : 1, player().vipLevel);
    EXPECT_EQ(c.paid ? pack->gem : 0, player().diamond) << "paid once";
    EXPECT_EQ(c.paid ? pack->coins : 0, player().money);
    // A second delivery of the same transaction is confirmed again, never paid again.
    const std::set<std::string> confirmed(store_->confirmed.begin(), store_->confirmed.end());
    // The set folds repeated confirmations of one id together: a purchase delivered twice still
    // counts 1, a cancelled one 0.
    EXPECT_EQ(c.paid ? 1u : 0u, confirmed.size());
    EXPECT_TRUE(store_->pending.empty());
    const data::PlayerDataModel stored = Stored();
    EXPECT_EQ(player().vipLevel, stored.vipLevel);
    EXPECT_EQ(player().diamond, stored.diamond);
    // Paid: the offer makes way for what it paid; not paid: the offer stays.
    EXPECT_EQ(!c.paid, Shown("PopupIAPSubscribe"));
    EXPECT_EQ(c.paid, Shown("PopupAddMoney"));
    if (c.paid) {
      EXPECT_EQ("VIP", host().TextOf("MainController/PopupAddMoney/Panel/TextVip"));
      EXPECT_TRUE(host().Get("MainController/PopupAddMoney/Panel/Gems")->activeSelf());
    }
    // Put away for the next case.
    for (const char* name : {"PopupAddMoney", "PopupIAPSubscribe"})
      host().Get("MainController/" + std::string(name))->SetActive(false);
  }
}

}  // namespace
}  // namespace game::shop
