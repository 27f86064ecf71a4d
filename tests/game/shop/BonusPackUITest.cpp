// A pack cell of the pack list over the shipped catalogue and the purchase layer on a scripted store:
// its prices and sale, its contents text, its buy button and its details button.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "game/data/records/InAppModel.h"
#include "game/shop/BonusPackUI.h"
#include "game/shop/ListIAPManager.h"
#include "game/shop/PackBadgeTestSupport.h"

namespace game::shop {
namespace {

using testing::PackBadgeBed;

// A cell lives on the canvas of the current bed. Relaunch destroys that bed, so a test calls it
// before MakeCell and keeps no cell across it.
class BonusPackUITest : public ::testing::Test {
 protected:
  BonusPackUI& MakeCell() {
    engine::GameObject* root = engine::ui::UIFactory::CreateRect("BonusPack", bed_->canvas())->gameObject();
    auto* cell = root->AddComponent<BonusPackUI>();
    auto label = [&](const char* name) {
      return engine::ui::UIFactory::CreateText(name, root->transform(), "", 30, {}, {300, 50});
    };
    // The cell is built without its usual layout, so each label it writes to is made and assigned
    // here, before a frame runs and before SetItemBonus fills them.
    cell->lblDes = label("TextDes");
    cell->lblPrice = label("TextPrice");
    cell->lblPriceSale = label("TextPriceSale");
    cell->lblSales = label("TextSales");
    cell->langDescription = label("TextDescription");
    cell->langMoreDetail = label("TextMoreDetail");
    bed_->host().Step();
    return *cell;
  }
  // Starts the game again, the store scripted by `script` before the purchase layer asks it.
  void Relaunch(const testing::ShopBed::StoreScript& script = {}) {
    // The old bed is released first on purpose. Assignment alone would build the new bed while the
    // old one is still alive, and two games would overlap.
    bed_.reset();
    bed_ = std::make_unique<PackBadgeBed>(script);
  }
  static std::shared_ptr<data::InAppModel> Pack(int id) {
    return ListIAPManager::GetInstance()->GetInAppModelWithPackID(id);
  }

  std::unique_ptr<PackBadgeBed> bed_ = std::make_unique<PackBadgeBed>();
};

TEST_F(BonusPackUITest, ThePricesAndTheSaleOfACataloguePack) {
  struct Case {
    const char* name;
    int packID;
    const char* localized;  // the store's price text; none: the store has not answered yet
    const char* price;
    const char* before;
    const char* sale;
  };
  // The price before the sale is the catalogue price divided by the share still paid: 4.99 / 0.5 =
  // 9.98, 0.99 / 0.2 = 4.95 and 9.99 / 0.6 = 16.65. In the last case the store's text replaces
  // only the current price, with the currency code appended directly, while the earlier price
  // stays in dollars from the catalogue.
  const Case cases[] = {
      {"4.99 at half price was 9.98", 31, nullptr, "$4.99", "$9.98", "50%<sup>OFF"},
      {"0.99 at 80 % off was 4.95", 20, nullptr, "$0.99", "$4.95", "80%<sup>OFF"},
      {"9.99 at 40 % off", 35, nullptr, "$9.99", "$16.65", "40%<sup>OFF"},
      {"the store's own price text", 31, "4,99 \u20ac", "4,99 \u20acEUR", "$9.98", "50%<sup>OFF"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Copied into a local string before Relaunch replaces the bed, because the script needs the
    // product's name while the new game is starting.
    const std::string product = Pack(c.packID)->storePackName;
    const std::string localized = c.localized ? c.localized : "";
    Relaunch([&](platform::StoreDouble& store) {
      if (localized.empty()) {
        // Holding back the store's initialization keeps its price from arriving, which forces the
        // catalogue price.
        store.deferInitialize = true;
      } else {
        store.localized[product] = {localized, "EUR"};
      }
    });
    BonusPackUI& cell = MakeCell();
    cell.SetItemBonus(Pack(c.packID));
    // The names are easy to swap: lblPriceSale shows what the player pays now and lblPrice shows
    // the price before the sale.
    EXPECT_EQ(cell.lblPriceSale->text, c.price);
    EXPECT_EQ(cell.lblPrice->text, c.before);
    EXPECT_EQ(cell.lblSales->text, c.sale);
    EXPECT_EQ(cell.langMoreDetail->text, services::Lang::getInstance()->getString("more_detail"));
  }
}

TEST_F(BonusPackUITest, TheContentsTextListsGemsCoinsAndEquipments) {
  struct Case {
    const char* name;
    int gem;
    int coins;
    int items;
    std::string text;
  };
  const std::string equipments = services::Lang::getInstance()->getString("equipments");
  // A zero amount leaves out its whole line. The gem and coin lines end in a space and a line
  // break, the item line does not. Coins of 20000 are written in full, while 60000 is shortened to
  // 60K.
  const Case cases[] = {
      {"gems alone", 500, 0, 0, "<color=yellow>+500</color> Gems \n"},
      {"coins alone, abbreviated", 0, 60000, 0, "<color=yellow>+60K</color> Coins \n"},
      {"gems, coins and items", 80, 20000, 3,
       "<color=yellow>+80</color> Gems \n<color=yellow>+20,000</color> Coins \n<color=yellow>+3</color> " +
           equipments},
      {"items alone", 0, 0, 1, "<color=yellow>+1</color> " + equipments},
      {"nothing", 0, 0, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto pack = std::make_shared<data::InAppModel>();
    pack->gem = c.gem;
    pack->coins = c.coins;
    // Only the length of the list matters to the text, so the entries are left as resize makes
    // them.
    pack->listBonusItems.resize(static_cast<size_t>(c.items));
    EXPECT_EQ(BonusPackUI::ContentsText(*pack), c.text);
  }
  BonusPackUI& cell = MakeCell();
  cell.SetItemBonus(Pack(20));
  EXPECT_EQ(cell.lblDes->text, BonusPackUI::ContentsText(*Pack(20)));
  EXPECT_EQ(cell.langDescription->text, cell.lblDes->text);
}

TEST_F(BonusPackUITest, ShownAgainTheCellReadsTheStoresPriceThatCameMeanwhile) {
  const std::string product = Pack(31)->storePackName;
  Relaunch([&](platform::StoreDouble& store) {
    store.deferInitialize = true;
    // The euro price is scripted from the start but stays hidden until SendInitialized, so the
    // first reading must be the catalogue's $4.99.
    store.localized[product] = {"4,99 \u20ac", "EUR"};
  });
  BonusPackUI& cell = MakeCell();
  cell.SetItemBonus(Pack(31));
  EXPECT_EQ(cell.lblPriceSale->text, "$4.99");
  // The store answers while the cell is inactive, so the new text has to come from the refresh on
  // being shown again. No second SetItemBonus is made.
  cell.gameObject()->SetActive(false);
  bed_->shop().store->SendInitialized();
  cell.gameObject()->SetActive(true);
  EXPECT_EQ(cell.lblPriceSale->text, "4,99 \u20acEUR");
}

TEST_F(BonusPackUITest, TheBuyButtonBuysThePacksProductOnce) {
  BonusPackUI& cell = MakeCell();
  // Without a pack: nothing asked of the store.
  cell.BuyPackBonus();
  EXPECT_TRUE(bed_->shop().store->purchaseRequests.empty());
  cell.SetItemBonus(Pack(33));
  cell.BuyPackBonus();
  // Exactly one request and one logged event after two presses: the earlier press without a pack
  // counted for neither.
  ASSERT_EQ(bed_->shop().store->purchaseRequests.size(), 1u);
  EXPECT_EQ(bed_->shop().store->purchaseRequests[0], Pack(33)->storePackName);
  EXPECT_EQ(bed_->shop().Logged("BuyIapPack"), 1);
}

TEST_F(BonusPackUITest, TheDetailsButtonOpensThePackPopupAndLogsStarterPacks) {
  struct Case {
    int packID;
    int detailEvents;
  };
  // Packs 20 and 21 log the detail event and pack 31 does not, though the popup opens for all
  // three. Each case relaunches the game, so the event counts do not add up across cases.
  const Case cases[] = {{20, 1}, {21, 1}, {31, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.packID);
    Relaunch();
    BonusPackUI& cell = MakeCell();
    cell.SetItemBonus(Pack(c.packID));
    cell.ShowPackInfo();
    bed_->host().Advance(0.5);
    EXPECT_EQ(bed_->shop().Logged("starter_pack_show_detail"), c.detailEvents);
    engine::GameObject* popup = bed_->shop().app().popupByIDs[1].Get();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->activeSelf());
  }
}

}  // namespace
}  // namespace game::shop
