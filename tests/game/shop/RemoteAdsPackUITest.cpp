// The remove-ads button over the purchase layer on a scripted store: when it shows, its price, and
// the pack it sells, paid double as the player's first purchase.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "game/shop/GemPackKinds.h"
#include "game/shop/RemoteAdsPackUI.h"
#include "game/shop/ShopTestSupport.h"
#include "game/shop/Tariff.h"

namespace game::shop {
namespace {

using testing::ShopBed;

class RemoteAdsPackUITest : public ::testing::Test {
 protected:
  // The button as a screen has it, started.
  RemoteAdsPackUI& MakeButton() {
    engine::GameObject* canvas = engine::ui::UIFactory::CreateCanvas("Canvas");
    engine::ui::Button* button =
        engine::ui::UIFactory::CreateButton("ButtonRemoveAds", canvas->transform(), "price", {}, {300, 120});
    auto* pack = button->gameObject()->AddComponent<RemoteAdsPackUI>();
    pack->lblMoney = button->GetComponentInChildren<engine::ui::Text>(true);
    button->onClick.AddListener(engine::Bind(pack, &RemoteAdsPackUI::BuyITem));
    bed_->host().Step();
    return *pack;
  }
  // Buys a gem pack the way the gem shop does, and lets it settle.
  void BuyGemPack(const std::string& product) {
    bed_->layer().BuyConsumable(product);
    bed_->host().Step(2);
  }

  // Starts the game again with the store scripted by `script` before the purchase layer asks it.
  void Relaunch(const ShopBed::StoreScript& script) {
    bed_.reset();
    bed_.emplace(script);
  }

  std::optional<ShopBed> bed_{std::in_place};
};

TEST_F(RemoteAdsPackUITest, TheButtonShowsOnlyPastTheTutorialToAPlayerWithAdverts) {
  struct Case {
    const char* name;
    int tutorial;
    int removeAds;
    bool shown;
  };
  const Case cases[] = {
      {"past the tutorial, adverts on", 9, 0, true},
      {"at tutorial step 8", 8, 0, false},
      {"adverts already removed", 9, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    bed_->player().Tutorial = c.tutorial;
    bed_->player().removeAds = c.removeAds;
    RemoteAdsPackUI& pack = MakeButton();
    EXPECT_EQ(pack.gameObject()->activeSelf(), c.shown);
    EXPECT_EQ(pack.buyProduct, GemPackKinds::kRemoveAdsProduct);
    engine::Destroy(pack.gameObject()->transform()->parent()->gameObject());
    bed_->host().Step();
  }
}

TEST_F(RemoteAdsPackUITest, ThePriceIsTheStoresOnceItAnsweredElseTheCataloguePrice) {
  Relaunch([](platform::StoreDouble& store) { store.initializeSucceeds = false; });
  RemoteAdsPackUI& pack = MakeButton();
  EXPECT_EQ(pack.lblMoney->text, "$2.99");
  EXPECT_FALSE(pack.showRealPrice);
  // The store's price arrives while the button is away; it reads it when shown again.
  bed_->layer().GetProducId(GemPackKinds::kRemoveAdsProduct)->realPrice = "69.000VND";
  pack.gameObject()->SetActive(false);
  pack.gameObject()->SetActive(true);
  EXPECT_EQ(pack.lblMoney->text, "69.000VND");
  EXPECT_TRUE(pack.showRealPrice);
}

TEST(RemoteAdsPackUIPurchaseTest, TheFirstPurchasePaysDoubleAndAfterAGemPackSingle) {
  struct Case {
    const char* name;
    const char* before;  // a gem pack bought first, or null
    int gems;            // the remove-ads pack: 100 gems, 50 bonus
  };
  const Case cases[] = {
      {"as the first purchase", nullptr, 2 * 100 + 50},
      {"after a gem pack", "tavrel.linesorve.pack1", 100 + 50},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ShopBed bed;
    if (c.before) {
      bed.layer().BuyConsumable(c.before);
      bed.host().Step(2);
      bed.CloseReward();
      bed.player().removeAds = 0;  // as if the adverts had come back, so the button shows
    }
    engine::GameObject* canvas = engine::ui::UIFactory::CreateCanvas("Canvas");
    engine::ui::Button* button =
        engine::ui::UIFactory::CreateButton("ButtonRemoveAds", canvas->transform(), "price", {}, {300, 120});
    auto* pack = button->gameObject()->AddComponent<RemoteAdsPackUI>();
    button->onClick.AddListener(engine::Bind(pack, &RemoteAdsPackUI::BuyITem));
    bed.host().Step();
    ASSERT_TRUE(pack->gameObject()->activeSelf());
    const int gems = bed.player().diamond;
    ASSERT_TRUE(button->Press());
    bed.host().Step(2);
    EXPECT_EQ(bed.player().diamond - gems, c.gems);
    EXPECT_EQ(bed.player().removeAds, 1);
    EXPECT_TRUE(bed.RewardShown());
    EXPECT_FALSE(pack->gameObject()->activeSelf()) << "the button hides itself once bought";
  }
}

TEST_F(RemoteAdsPackUITest, AnotherProductsPurchaseLeavesTheButtonAlone) {
  RemoteAdsPackUI& pack = MakeButton();
  ASSERT_TRUE(pack.gameObject()->activeSelf());
  BuyGemPack("tavrel.linesorve.pack1");
  EXPECT_TRUE(pack.gameObject()->activeSelf());
  EXPECT_FALSE(bed_->RewardShown()) << "nothing on screen asked for pack 1";
  // Started again after that purchase (the next visit), it stays hidden.
  RemoteAdsPackUI& again = MakeButton();
  EXPECT_FALSE(again.gameObject()->activeSelf());
}

}  // namespace
}  // namespace game::shop
