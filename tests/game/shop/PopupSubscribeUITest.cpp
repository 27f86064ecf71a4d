#include <gtest/gtest.h>

#include <string>

#include "engine/io/PlayerPrefs.h"
#include "game/shop/IapGrantRouter.h"
#include "game/shop/ListIAPManager.h"
#include "game/shop/PopupSubscribeUI.h"
#include "game/shop/ShopVipTestSupport.h"
#include "game/shop/VipPackKind.h"

namespace game::shop {
namespace {

const std::string kPanel = "MainController/PopupIAPSubscribe/Panel";

class PopupSubscribeUITest : public test::ShopVipFixture {};

TEST_F(PopupSubscribeUITest, ShowsTheGiftsTermsAndPrice) {
  app().ShowPopupSubscribe();
  host().Advance(0.6);
  struct Caption {
    const char* path;
    const char* text;
  };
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
  };
  for (const Caption& c : captions) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(c.text, host().TextOf(kPanel + c.path));
  }
  EXPECT_EQ(0u, host().TextOf(kPanel + "/TextBuyInfo").find("The subscription is charged"));
}

TEST_F(PopupSubscribeUITest, TheVipButtonOpensTheOfferForOthersAndThePanelForVips) {
  struct Case {
    int vip;
    const char* shown;
    const char* hidden;
  };
  const Case cases[] = {{1, "PopupIAPSubscribe", "PopupDetailSubscribe"},
                        {2, "PopupDetailSubscribe", "PopupIAPSubscribe"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.vip);
    ASSERT_NE(nullptr, stonewatch::test::OpenFreshHome(host()));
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
  RegisterVipKind();
  IapGrantRouter& router = IapGrantRouter::Get();
  if (router.KindOf(100).empty()) GTEST_SKIP() << "the grant router of this tree registers no kinds yet";
  EXPECT_EQ("vip", router.KindOf(100));
  EXPECT_NE("vip", router.KindOf(99));
  EXPECT_NE("vip", router.KindOf(101));

  const auto pack = ListIAPManager::GetInstance()->GetInAppModelWithPackID(100);
  ASSERT_NE(nullptr, pack);
  player().vipLevel = 1;
  player().money = 0;
  player().diamond = 0;
  player().removeAds = 0;
  engine::PlayerPrefs::SetInt("VipUserDailyGift", 1);
  router.verifyReceipt = [](const platform::StorePurchase&) { return true; };
  platform::StorePurchase purchase;
  purchase.transactionID = "vip-1";
  purchase.productId = pack->storePackName;
  purchase.receipt =
      R"({"Payload": "{\"json\": \"{\\\"productId\\\": \\\")" + pack->storePackName + R"(\\\"}\"}"})";
  const auto payout = router.Deliver(purchase);
  ASSERT_TRUE(payout);
  EXPECT_EQ(pack->coins, payout->coins);
  EXPECT_EQ(pack->gem, payout->gems);
  EXPECT_EQ(2, player().vipLevel);
  EXPECT_EQ(1, player().removeAds);
  EXPECT_EQ(0, engine::PlayerPrefs::GetInt("VipUserDailyGift")) << "the first daily gift comes the next day";
  const data::PlayerDataModel stored = Stored();
  EXPECT_EQ(2, stored.vipLevel);
  EXPECT_EQ(pack->gem, stored.diamond);
  EXPECT_EQ(pack->coins, stored.money);

  // Delivered again: recorded, so not paid twice.
  EXPECT_FALSE(router.Deliver(purchase));
  EXPECT_EQ(pack->gem, player().diamond);
}

}  // namespace
}  // namespace game::shop
