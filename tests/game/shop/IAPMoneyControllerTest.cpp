/*
 * Runs the purchase layer, the grant router and the player database together against a store
 * double and an analytics double. Launch builds a new host on one data folder and carries the
 * previous store's pending purchases over, so calling it again within a test plays a restart of
 * the game. A test then acts through the layer, steps the host and reads the outcome from the
 * recorded events, the gems in memory and in the database, and the doubles. Launch has to come
 * first, because the store, analytics and layer pointers are null until it has run, and each later
 * call replaces them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/io/AppData.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "game/campaign/map/RaidLevelController.h"
#include "game/data/GameDataManager.h"
#include "game/data/HubTestSupport.h"
#include "game/data/PlayerManager.h"
#include "game/data/database/IapTransactionDBModel.h"
#include "game/data/database/PlayerDataModel.h"
#include "game/services/Lang.h"
#include "game/shell/app/MainController.h"
#include "game/shell/app/MainControllerTemplate.h"
#include "game/shell/home/HomeScene.h"
#include "game/shell/popups/AlertController.h"
#include "game/shell/popups/ScenePopupTemplates.h"
#include "game/shop/IAPMoneyController.h"
#include "game/shop/ItemIAPController.h"
#include "game/shop/ListIAPManager.h"
#include "platform/AnalyticsDouble.h"
#include "platform/StoreDouble.h"
#include "support/FreshHome.h"
#include "support/TempDir.h"

namespace game::shop {
namespace {

namespace fs = std::filesystem;
using platform::StoreAnswer;

constexpr const char* kGemPack1 = "tavrel.linesorve.pack1";  // 80 gems, $0.99
// Both a cancelled and a declined purchase are expected to raise this one text.
constexpr const char* kCancelled = "Giao dịch bị huỷ.";

// A gem kind of the tests' own: the pack's gems, doubled the first time.
void RegisterGemKind() {
  // The kind covers pack ids 1 to 9, both ends included, and the flag marks it as one whose first
  // purchase is doubled. Pack 1 therefore pays 80 * 2 = 160 gems the first time and 80 after that.
  IapGrantRouter::Get().RegisterKind({"gem", 1, 9, true, [](IapGrantContext& context) {
                                        const int gems = context.pack.gem * (context.firstPurchase ? 2 : 1);
                                        // The handler changes only the row in memory and never
                                        // saves it. The tests compare StoredGems as well, so
                                        // writing the row is left to the code that calls the
                                        // handler.
                                        data::PlayerManager::GetInstance()->_playerdata->IncreaseDiamond(
                                            gems, data::CurrencyDestination::IAP);
                                        context.payout.gems = gems;
                                      }});
}

// What the layer raised.
struct Events {
  // A paid purchase leaves just {true}, with no closing false even though the overlay is gone. A
  // failed or timed-out one leaves {true, false}.
  std::vector<bool> loading;
  std::vector<std::pair<int, IapPayout>> success;  // pack id (0 without a tariff) and payout
  std::vector<std::string> fail;
};

// Launches of the game on one data folder: each with its own host, the app-wide controller (and with it
// the purchase layer) and a store double that keeps the pending purchases of the launch before, as a
// real store keeps them across restarts.
class IAPMoneyControllerTest : public ::testing::Test {
 public:
  // The bed goes first, so the launch is torn down before the folder it works in is deleted. The
  // error code overload keeps a failed removal from throwing out of the destructor.
  ~IAPMoneyControllerTest() override {
    bed_.reset();
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }

  /// A new launch; `script` sets the new store double up before the layer asks it anything.
  void Launch(const std::function<void(platform::StoreDouble&)>& script = {}) {
    // Copied before anything is torn down, because store_ only borrows a double that
    // platform::Store owns. On the first launch store_ is null and the list starts empty.
    std::vector<platform::StorePurchase> pending =
        store_ ? store_->pending : std::vector<platform::StorePurchase>{};
    bed_.reset();
    bed_.emplace(std::map<std::string, std::string>{});
    // Every launch is pointed at the same folder, which is how gems and transaction records from
    // one launch are found by the next.
    engine::AppData::SetPath(folder_);
    auto store = std::make_unique<platform::StoreDouble>();
    // The raw pointer is taken before ownership moves to platform::Store::Set, and it stays usable
    // only while that store is installed.
    store_ = store.get();
    store_->pending = std::move(pending);
    if (script) script(*store_);
    platform::Store::Set(std::move(store));
    auto analytics = std::make_unique<platform::AnalyticsDouble>();
    analytics_ = analytics.get();
    platform::Analytics::Set(std::move(analytics));
    // This must precede the layer's start: a purchase delivered at start needs its kind registered
    // by then, as a pack without a kind is refused.
    RegisterGemKind();
    // Cleared before Listen subscribes, so the lists hold the events of this launch alone.
    events_ = {};
    data::GameDataManager::GetInstance();
    // Past the tutorial, so that the next launch takes the player row as it is stored.
    data::PlayerManager* manager = data::PlayerManager::GetInstance();
    if (manager->_playerdata->Tutorial == 0) {
      manager->_playerdata->Tutorial = 1;
      manager->SavePlayerData();
      manager->FlushSaves();
    }
    // As `PrepareHome`, with the layer's events subscribed before it starts, so that what the store
    // delivers at start is seen too.
    shell::MainControllerTemplate::Register();
    shell::ScenePopupTemplates::Register();
    campaign::RaidLevelController::RegisterTemplates();
    shell::HomeScene::Register();
    engine::Instantiate(shell::MainController::kTemplateName);
    services::Lang::getInstance()->setLanguage("English");
    layer_ = IAPMoneyController::Instance();
    // A fatal assertion in a helper leaves only the helper. The calling test would carry on with a
    // null layer_.
    ASSERT_NE(layer_, nullptr);
    Listen(*layer_);
    // The layer starts during this step: it initialises the store and takes in what was left
    // pending. Tests that look at start-up deliveries can therefore do so as soon as Launch
    // returns.
    host().Step();
    // Drops whatever start-up reported, so that a test can compare the complete list with what its
    // own purchase logs.
    analytics_->events.clear();
  }
  // The handlers capture the fixture. That holds because the destructor resets bed_ while events_
  // still exists.
  void Listen(IAPMoneyController& layer) {
    layer.OnIapLoading += [this](bool show) { events_.loading.push_back(show); };
    layer.OnIapSuccess += [this](std::shared_ptr<Tariff> tariff, IapPayout payout) {
      events_.success.emplace_back(tariff ? tariff->getId() : 0, payout);
    };
    layer.OnIapFail += [this](std::string message) { events_.fail.push_back(message); };
  }

  engine::TestHost& host() { return bed_->host(); }
  static int Gems() { return data::PlayerManager::GetInstance()->_playerdata->diamond; }
  static int StoredGems() {
    // Reads the row back from the database, so a grant that reached memory but was not saved shows
    // up as a difference from Gems().
    return data::PlayerManager::GetInstance()->ds->ReadFirst<data::PlayerDataModel>()->diamond;
  }
  static bool LoadingShown() {
    // The popup reference may be empty, which counts as not shown.
    engine::GameObject* overlay = shell::MainController::GetInstance()->loadingPopup.Get();
    return overlay && overlay->activeSelf();
  }
  std::vector<std::string> AnalyticsNames() const {
    std::vector<std::string> names;
    for (const auto& event : analytics_->events) names.push_back(event.name);
    return names;
  }

  fs::path folder_ = stonewatch::test::MakeTempDir("stonewatch-iap");
  // Optional, so that Launch can destroy the old host completely before it builds the next one.
  std::optional<data::testing::HubTestBed> bed_;
  platform::StoreDouble* store_ = nullptr;
  platform::AnalyticsDouble* analytics_ = nullptr;
  IAPMoneyController* layer_ = nullptr;
  Events events_;
};

TEST_F(IAPMoneyControllerTest, RegistersEveryCataloguePackWithTheStore) {
  Launch();
  const auto& packs = ListIAPManager::GetInstance()->listInApp->listInAppModel;
  ASSERT_EQ(store_->initializeCalls, 1);
  // These size checks are fatal because the loop below indexes all three lists with one k. The
  // loop also pins the order: definitions and tariffs follow the catalogue.
  ASSERT_EQ(store_->definitions.size(), packs.size());
  ASSERT_EQ(layer_->AllPackageIAP.size(), packs.size());
  for (size_t k = 0; k < packs.size(); ++k) {
    const platform::ProductDefinition& product = store_->definitions[k];
    SCOPED_TRACE(product.id);
    EXPECT_EQ(product.id, packs[k]->storePackName);
    // Pack 100 is the one subscription; every other pack can be bought repeatedly.
    EXPECT_EQ(product.type, packs[k]->packID == 100 ? platform::ProductType::Subscription
                                                    : platform::ProductType::Consumable);
    EXPECT_EQ(layer_->AllPackageIAP[k]->getId(), packs[k]->packID);
  }
  const std::shared_ptr<Tariff> removeAds = layer_->GetTarrifWithID(7);
  ASSERT_NE(removeAds, nullptr);
  EXPECT_EQ(removeAds->getProducId(), "tavrel.linesorve.pack7");
  EXPECT_EQ(removeAds->getStorePackage(), "tavrel.linesorve.pack7");
  EXPECT_FLOAT_EQ(static_cast<float>(removeAds->getMoney()), 2.99f);
  EXPECT_EQ(removeAds->getDiamond(), 100);
  EXPECT_EQ(removeAds->getGameMoney(), 0);
  EXPECT_EQ(removeAds->getstamina(), 0);
  EXPECT_EQ(removeAds->getType(), 1);
  EXPECT_EQ(layer_->GetProducId("tavrel.linesorve.pack7"), removeAds);
  EXPECT_EQ(layer_->GetProducIdIOS("tavrel.linesorve.pack7"), removeAds);
  EXPECT_EQ(layer_->GetProducId("tavrel.linesorve.nothing"), nullptr);
  EXPECT_EQ(layer_->GetTarrifWithID(8888), nullptr);
  layer_->productPrefix = "tavrel.linesorve.";
  // The prefix is put in front of the id, so "pack7" is looked up as "tavrel.linesorve.pack7". The
  // IOS lookup ignores the prefix and finds nothing.
  EXPECT_EQ(layer_->GetProducId("pack7"), removeAds);
  EXPECT_EQ(layer_->GetProducIdIOS("pack7"), nullptr);

  // A second layer neither asks the store again nor builds different tariffs.
  engine::GameObject* other = engine::GameObject::Create("OtherLayer");
  auto* second = other->AddComponent<IAPMoneyController>();
  host().Step();
  EXPECT_EQ(store_->initializeCalls, 1);
  EXPECT_EQ(second->AllPackageIAP.size(), packs.size());
}

TEST_F(IAPMoneyControllerTest, PricesAreTheCataloguesUntilTheStoreAnswers) {
  Launch([](platform::StoreDouble& store) {
    // Holds back the store's answer until SendInitialized, which keeps the layer in its not-ready
    // state. It has to be set in the script, as the layer asks the store during Launch.
    store.deferInitialize = true;
    store.localized["tavrel.linesorve.pack1"] = {"23.000 ₫", "VND"};
  });
  const std::shared_ptr<Tariff> pack1 = layer_->GetTarrifWithID(1);
  const std::shared_ptr<Tariff> pack2 = layer_->GetTarrifWithID(2);
  EXPECT_EQ(pack1->realPrice, "");
  EXPECT_FALSE(layer_->IsInitialized());
  // Before the store is ready the call does nothing visible, not even a loading event. Once it is
  // ready, even a product that cannot be bought raises one.
  layer_->BuyConsumable(kGemPack1);
  EXPECT_TRUE(store_->purchaseRequests.empty()) << "refused before the store is ready";
  EXPECT_TRUE(events_.loading.empty());
  EXPECT_FALSE(LoadingShown());

  store_->SendInitialized();
  EXPECT_TRUE(layer_->IsInitialized());
  // Price and currency code are joined without a blank. Pack 2 has no localized entry in the
  // double and shows the catalogue's 4.99 with USD.
  EXPECT_EQ(pack1->realPrice, "23.000 ₫VND");
  EXPECT_EQ(pack2->realPrice, "4.99USD");
}

TEST_F(IAPMoneyControllerTest, FillsItsOwnRowsFromTheCatalogue) {
  Launch();
  engine::GameObject* layerObject = engine::GameObject::Create("RowsLayer");
  // Kept inactive while the rows are attached, so that the layer does not start before its list is
  // complete.
  layerObject->SetActive(false);
  auto* layer = layerObject->AddComponent<IAPMoneyController>();
  const size_t packs = ListIAPManager::GetInstance()->listInApp->listInAppModel.size();
  std::vector<ItemIAPController*> rows;
  // Two rows more than there are packs, so that the surplus has to be hidden.
  for (size_t k = 0; k < packs + 2; ++k) {
    engine::GameObject* object = engine::GameObject::Create("Row" + std::to_string(k));
    // Even rows start active and odd ones inactive. Row 1 thus shows that filling a row turns it
    // on, and of the two spare rows one starts active, which shows that surplus rows are turned
    // off.
    object->SetActive(k % 2 == 0);
    auto* row = object->AddComponent<ItemIAPController>();
    row->lblAmount = engine::ui::UIFactory::CreateText("Amount", object->transform(), "", 20, {}, {100, 40});
    row->lblMoney = engine::ui::UIFactory::CreateText("Money", object->transform(), "", 20, {}, {100, 40});
    layer->listITemIap.emplace_back(row);
    rows.push_back(row);
  }
  layerObject->SetActive(true);
  host().Step();
  EXPECT_TRUE(rows[1]->gameObject()->activeSelf());
  EXPECT_EQ(rows[0]->ProductID, kGemPack1);
  EXPECT_EQ(rows[0]->lblAmount->text, "+80 Gem");
  EXPECT_EQ(rows[1]->lblAmount->text, "+450 Gem");
  EXPECT_FALSE(rows[packs]->gameObject()->activeSelf());
  EXPECT_FALSE(rows[packs + 1]->gameObject()->activeSelf());

  // Called by hand, because the store was already initialised for the app-wide layer and a second
  // layer does not ask it again.
  layer->OnInitialized(store_->products());
  EXPECT_EQ(rows[0]->lblMoney->text, "0.99 USD") << "the rows keep a blank before the currency";
  EXPECT_EQ(rows[1]->lblMoney->text, "4.99 USD");
}

TEST_F(IAPMoneyControllerTest, AnApprovedPurchaseIsPaidOnceAndShownWithItsTariff) {
  // Launches on one data folder: the first purchase is the player's first, paid double.
  struct Case {
    const char* name;
    StoreAnswer answer;
    int gems;
  };
  // The cases depend on their order. All launches share one database, so only the first pays 80 *
  // 2 = 160; the later ones find a recorded purchase and pay 80.
  for (const Case& c :
       {Case{"approved", StoreAnswer::Approve, 160}, Case{"delivered twice", StoreAnswer::DeliverTwice, 80},
        Case{"approved again", StoreAnswer::Approve, 80}}) {
    SCOPED_TRACE(c.name);
    Launch();
    store_->answer = c.answer;
    const int before = Gems();
    layer_->BuyConsumable(kGemPack1);
    host().Step();
    EXPECT_EQ(events_.loading, std::vector<bool>{true});
    // Holds for the double delivery too: the second one raises no event and adds no gems.
    ASSERT_EQ(events_.success.size(), 1u);
    EXPECT_EQ(events_.success[0].first, 1);
    EXPECT_EQ(events_.success[0].second.gems, c.gems);
    EXPECT_FALSE(events_.success[0].second.redelivered);
    EXPECT_TRUE(events_.fail.empty());
    EXPECT_EQ(Gems(), before + c.gems);
    EXPECT_EQ(StoredGems(), before + c.gems);
    EXPECT_TRUE(store_->pending.empty());
    EXPECT_FALSE(LoadingShown());
    // The order matters in this comparison. buy_iap_success appears only for a paid purchase,
    // while BuyIapPack is also logged when the store declines.
    EXPECT_EQ(AnalyticsNames(), (std::vector<std::string>{"buy_iap_success", "BuyIapPack"}));
    const std::vector<platform::AnalyticsParameter> parameters = {{"pack_id", "1"}, {"value", "0.99"}};
    EXPECT_EQ(analytics_->events.at(1).parameters, parameters);
  }
}

TEST_F(IAPMoneyControllerTest, AFailedPurchaseSaysSoAndPaysNothing) {
  struct Case {
    const char* name;
    StoreAnswer answer;
  };
  for (const Case& c : {Case{"cancelled", StoreAnswer::Cancel}, Case{"declined", StoreAnswer::Fail}}) {
    SCOPED_TRACE(c.name);
    Launch();
    store_->answer = c.answer;
    const int before = Gems();
    layer_->BuyConsumable(kGemPack1);
    host().Step();
    // Unlike a paid purchase, a failed one raises the closing false as well as the message.
    EXPECT_EQ(events_.loading, (std::vector<bool>{true, false}));
    EXPECT_EQ(events_.fail, std::vector<std::string>{kCancelled});
    EXPECT_TRUE(events_.success.empty());
    EXPECT_EQ(Gems(), before);
    EXPECT_FALSE(LoadingShown());
    EXPECT_EQ(AnalyticsNames(), std::vector<std::string>{"BuyIapPack"});
  }
}

TEST_F(IAPMoneyControllerTest, WhatTheStoreWillNotSellIsNotAskedFor) {
  Launch([](platform::StoreDouble& store) { store.unavailable.insert("tavrel.linesorve.pack2"); });
  layer_->BuyConsumable("tavrel.linesorve.pack2");
  layer_->BuyConsumable("tavrel.linesorve.nothing");
  layer_->BuySubscription();
  layer_->BuyNonConsumable("anything");
  EXPECT_TRUE(store_->purchaseRequests.empty());
  // One true for each of the four calls, with no false after them, while the overlay still ends up
  // hidden.
  EXPECT_EQ(events_.loading, (std::vector<bool>{true, true, true, true}));
  EXPECT_TRUE(events_.fail.empty());
  EXPECT_FALSE(LoadingShown());
  // Only the catalogue's product is reported as asked for.
  EXPECT_EQ(AnalyticsNames(), std::vector<std::string>{"BuyIapPack"});
}

TEST_F(IAPMoneyControllerTest, TheOverlayIsLiftedWhenTheStoreNeverAnswersAndALateAnswerStillPays) {
  Launch();
  store_->answer = StoreAnswer::NeverAnswer;
  const int before = Gems();
  layer_->BuyConsumable(kGemPack1);
  host().Step();
  EXPECT_TRUE(LoadingShown());
  // Stops a second short of the limit, where the overlay must still be up. The 1.5 seconds that
  // follow end half a second past it.
  host().Advance(IAPMoneyController::kStoreAnswerSeconds - 1.0);
  EXPECT_TRUE(LoadingShown());
  EXPECT_EQ(events_.loading, std::vector<bool>{true});
  host().Advance(1.5);
  EXPECT_FALSE(LoadingShown());
  EXPECT_EQ(events_.loading, (std::vector<bool>{true, false}));
  // Running out of time lifts the overlay but is not reported as a failure, since the store may
  // still answer.
  EXPECT_TRUE(events_.fail.empty());
  EXPECT_EQ(Gems(), before);

  store_->AnswerUnanswered();
  host().Step();
  ASSERT_EQ(events_.success.size(), 1u);
  // The timeout did not use up the purchase: it is still the player's first and pays 80 * 2.
  EXPECT_EQ(events_.success[0].second.gems, 160);
  EXPECT_EQ(Gems(), before + 160);
  EXPECT_EQ(StoredGems(), before + 160);
  EXPECT_TRUE(store_->pending.empty());
}

TEST_F(IAPMoneyControllerTest, APurchasePaidAsTheAppStoppedIsGrantedAtTheNextStartAndShownAtHome) {
  Launch();
  // The store keeps the paid purchase pending and gives no answer in this launch. The next Launch
  // copies that list into its own store double.
  store_->answer = StoreAnswer::DeliverAtNextStart;
  const int before = Gems();
  layer_->BuyConsumable(kGemPack1);
  host().Step(2);
  EXPECT_EQ(Gems(), before);
  EXPECT_TRUE(events_.success.empty());
  ASSERT_EQ(store_->pending.size(), 1u);
  // Copied out now, because the next Launch replaces the store double that holds it.
  const std::string transaction = store_->pending[0].transactionID;

  Launch();
  EXPECT_EQ(Gems(), before + 160);
  EXPECT_EQ(StoredGems(), before + 160);
  // One confirmation, for the same transaction. Without it the purchase would stay pending and
  // come back at each start.
  EXPECT_EQ(store_->confirmed, std::vector<std::string>{transaction});
  ASSERT_EQ(events_.success.size(), 1u);
  EXPECT_TRUE(events_.success[0].second.redelivered);
  // The home screen tells the player when it opens, once.
  ASSERT_NE(stonewatch::test::OpenFreshHome(host(), /*keepArrival=*/true), nullptr);
  engine::GameObject* alert = shell::MainController::GetInstance()->popupAlert.Get();
  ASSERT_TRUE(alert && alert->activeSelf());
  EXPECT_NE(alert->GetComponent<shell::AlertController>()->lblContent->text.find("+160 Gem"),
            std::string::npos);
  // Opening the home screen has already taken the kept pay-outs, so the same message cannot be
  // shown twice.
  EXPECT_TRUE(IapGrantRouter::Get().TakeRedelivered().empty());

  Launch();
  EXPECT_EQ(Gems(), before + 160);
  // Nothing was left pending, so this third launch gets no delivery, and the database still holds
  // the single record.
  EXPECT_EQ(store_->deliveries, 0);
  EXPECT_EQ(data::IapTransactionDBModel::ReadAll(*data::PlayerManager::GetInstance()->ds).size(), 1u);
}

TEST_F(IAPMoneyControllerTest, RestoringIsNotSupportedHere) {
  Launch();
  layer_->RestorePurchases();
  // The call must neither make the store deliver again nor raise a success event.
  EXPECT_EQ(store_->deliveries, 0);
  EXPECT_TRUE(events_.success.empty());
}

}  // namespace
}  // namespace game::shop
