/*
 * Stands between the shop's screens and the platform store. Start builds a tariff for each
 * catalogue pack and hands the product list to the store, whose answers come back through a
 * forwarder to the layer registered at that moment. A buy notes the product as asked, covers the
 * screen and starts a timeout; a delivery or a failure stops the timeout and lifts the cover.
 * Deliveries go to the grant router for payment, and success is announced only when it returns a
 * payout. The asked and ready flags are shared by all layers of a run.
 */
#include "game/shop/IAPMoneyController.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/services/MPHelper.h"
#include "game/services/SingletonHolder.h"
#include "game/shell/app/MainController.h"
#include "game/shop/ItemIAPController.h"
#include "game/shop/ListIAPManager.h"
#include "game/shop/UserDetailManager.h"
#include "platform/Analytics.h"

namespace game::shop {
namespace {

using engine::Log;
using Holder = services::ComponentHolder<IAPMoneyController>;

/// The text `OnIapFail` carries for every failure.
constexpr const char* kPurchaseCancelled = "Giao dịch bị huỷ.";

/// The store keeps one listener for the run. This one hands each answer to the layer registered when
/// the answer comes, so an answer never reaches a layer that has gone (a purchase the store delivers
/// then stays pending and comes again at the next start).
class StoreForwarder : public platform::StoreListener {
 public:
  // The layer is looked up anew for each answer instead of being stored, since the forwarder
  // outlives any single layer.
  void OnInitialized(const std::vector<platform::StoreProduct>& products) override {
    if (IAPMoneyController* layer = IAPMoneyController::Instance()) layer->OnInitialized(products);
  }
  void OnInitializeFailed(const std::string& reason) override {
    if (IAPMoneyController* layer = IAPMoneyController::Instance()) layer->OnInitializeFailed(reason);
  }
  void ProcessPurchase(const platform::StorePurchase& purchase) override {
    if (IAPMoneyController* layer = IAPMoneyController::Instance()) layer->ProcessPurchase(purchase);
  }
  void OnPurchaseFailed(const std::string& productId, platform::PurchaseFailureReason reason) override {
    if (IAPMoneyController* layer = IAPMoneyController::Instance())
      layer->OnPurchaseFailed(productId, reason);
  }
};

// A function-local static stays at one address until the program ends, so the pointer given to the
// store remains valid across layers and scenes.
StoreForwarder& Forwarder() {
  static StoreForwarder forwarder;
  return forwarder;
}

// Class-wide, as the store's controller is: a second layer neither asks the store again nor waits for
// an answer that went to the first.
services::ResetOnNewRun<std::atomic<bool>> storeAsked;
// Set by the store's answer, whereas storeAsked is set by the request. Between the two, buying is
// refused but no second request is made.
services::ResetOnNewRun<std::atomic<bool>> storeReady;

// Without a main controller there is no overlay to switch, so the call does nothing.
void ShowLoading(bool show) {
  if (shell::MainController::Exists()) shell::MainController::GetInstance()->ShowPopupLoading(show);
}

std::string PriceText(double price) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", price);
  return text;
}

void SendPurchaseEvent(const char* event, const Tariff& tariff) {
  platform::Analytics::Get().LogEvent(
      event, {{"pack_id", std::to_string(tariff.getId())}, {"value", PriceText(tariff.getMoney())}});
}

}  // namespace

// Prefers the registered layer. If there is none, it looks for one on the main controller's object
// and registers what it finds, so callers get a layer even before its Awake has run. The result is
// null when neither exists.
IAPMoneyController* IAPMoneyController::Instance() {
  if (IAPMoneyController* layer = Holder::Get()) return layer;
  if (!shell::MainController::Exists()) return nullptr;
  IAPMoneyController* layer = shell::MainController::GetInstance()->GetComponent<IAPMoneyController>();
  if (layer) Holder::Held() = layer;
  return layer;
}

void IAPMoneyController::Awake() { Holder::Held() = this; }

void IAPMoneyController::Start() {
  // Registered again here, so with several layers the one that started last receives the store's
  // answers.
  Holder::Held() = this;
  Log::Info("IAPMoneyController");
  InitializePurchasing();
  engine::DontDestroyOnLoad(gameObject());
}

void IAPMoneyController::OnDestroy() {
  // Only the registered layer clears the holder; an older one destroyed later must not unregister
  // its successor.
  if (Holder::Get() == this) Holder::Reset();
}

// Runs in two separately guarded halves. The tariffs and rows are filled once per layer, while the
// store is asked once per run, so a second layer still gets its own tariffs without asking again.
void IAPMoneyController::InitializePurchasing() {
  if (AllPackageIAP.empty()) {
    ListIAPManager* catalogue = ListIAPManager::GetInstance();
    const auto& packs = catalogue->listInApp->listInAppModel;
    Log::Info("IAP: " + std::to_string(packs.size()));
    for (size_t k = 0; k < packs.size(); ++k) {
      const data::InAppModel& pack = *packs[k];
      AllPackageIAP.push_back(std::make_shared<Tariff>(pack.packID, pack.packName, pack.priceUSD, pack.coins,
                                                       pack.gem, 0, 1, pack.storePackName));
      // Rows are matched to packs by position. Packs beyond the last row still get a tariff and
      // can be bought by product ID, so the loop goes on instead of stopping.
      if (k >= listITemIap.size()) continue;
      if (ItemIAPController* row = listITemIap[k].Get()) {
        row->gameObject()->SetActive(true);
        // The row's product ID is what CheckIapPrice and BuyITem later go by.
        row->ProductID = pack.storePackName;
        if (row->lblAmount)
          row->lblAmount->text = "+" + services::MPHelper::FormatGameMoney(pack.gem) + " Gem";
      }
    }
    // Rows without a pack are hidden: with 9 packs and 12 rows, those at index 9 to 11.
    for (size_t k = packs.size(); k < listITemIap.size(); ++k)
      if (ItemIAPController* row = listITemIap[k].Get()) row->gameObject()->SetActive(false);
  }
  if (storeAsked || IsInitialized()) return;

  Log::Info("InitializePurchasing");
  std::vector<platform::ProductDefinition> products;
  for (const std::shared_ptr<Tariff>& tariff : AllPackageIAP) {
    platform::ProductDefinition product;
    product.id = tariff->getProducId();
    // The type follows from the pack ID alone; every pack but the subscription can be bought
    // repeatedly.
    product.type = tariff->getId() == kSubscriptionPackID ? platform::ProductType::Subscription
                                                          : platform::ProductType::Consumable;
    product.price = tariff->getMoney();
    products.push_back(product);
  }
  // Set before the call, so that an answer arriving inside Initialize can't lead to a second
  // request.
  storeAsked = true;
  platform::Store::Get().Initialize(products, &Forwarder());
}

// Both must hold: this run has received the store's answer, and the store itself reports that it
// is ready.
bool IAPMoneyController::IsInitialized() const {
  return storeReady && platform::Store::Get().IsInitialized();
}

void IAPMoneyController::OnInitialized(const std::vector<platform::StoreProduct>& products) {
  Log::Info("OnInitialized: PASS");
  storeReady = true;
  Log::Info("OnInitialized PASS: " + std::to_string(products.size()));
  for (const platform::StoreProduct& product : products) CheckIapPrice(product);
}

void IAPMoneyController::CheckIapPrice(const platform::StoreProduct& product) {
  for (const engine::ObjectRef<ItemIAPController>& ref : listITemIap) {
    ItemIAPController* row = ref.Get();
    if (!row || row->ProductID != product.id) continue;
    if (row->lblMoney) row->lblMoney->text = product.localizedPriceString + " " + product.isoCurrencyCode;
    break;
  }
  for (const std::shared_ptr<Tariff>& tariff : AllPackageIAP)
    if (tariff->getProducId() == product.id)
      tariff->realPrice = product.localizedPriceString + product.isoCurrencyCode;
}

void IAPMoneyController::OnInitializeFailed(const std::string& reason) {
  Log::Error("OnInitializeFailed InitializationFailureReason:" + reason);
}

void IAPMoneyController::BuyConsumable(const std::string& productId) {
  BuyProductID(productId);
  // The event takes its pack ID and price from the tariff, so a product without one sends none.
  if (std::shared_ptr<Tariff> tariff = GetProducId(productId)) SendPurchaseEvent("BuyIapPack", *tariff);
}

void IAPMoneyController::BuyProductID(const std::string& productId) {
  if (!IsInitialized()) {
    Log::Error("BuyProductID FAIL. Not initialized.");
    return;
  }
  OnIapLoading.Raise(true);
  try {
    const std::vector<platform::StoreProduct> products = platform::Store::Get().products();
    const auto product = std::find_if(products.begin(), products.end(),
                                      [&](const platform::StoreProduct& p) { return p.id == productId; });
    // The store may know a product and still not offer it, so being listed is not enough.
    if (product == products.end() || !product->availableToPurchase) {
      Log::Error(
          "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
      return;
    }
    ShowLoading(true);
    Log::Info("Purchasing product asychronously: '" + productId + "'");
    // One entry is added per request. ProcessPurchase uses it to tell a purchase made here from
    // one the store delivers by itself, so it has to be in place before the request goes out.
    asked_.push_back(productId);
    // Before the request: a store may answer inside it.
    StopRoutine(storeAnswer_);
    // The previous timer is stopped first, otherwise it could lift the overlay early for this
    // newer request.
    storeAnswer_ = StartRoutine(WaitForStoreAnswer());
    platform::Store::Get().InitiatePurchase(productId);
  } catch (const std::exception& error) {
    Log::Error(std::string("BuyProductID: FAIL. Exception during purchase. ") + error.what());
  }
}

// Gives up waiting but does not cancel the purchase: the entry in asked_ stays, so a late delivery
// still counts as asked for.
engine::Routine IAPMoneyController::WaitForStoreAnswer() {
  co_await engine::WaitRealtime(kStoreAnswerSeconds);
  // The player gets the screen back; a delivery that still comes is granted as any other.
  Log::Error("IAP: the store has not answered; the loading overlay is lifted");
  ShowLoading(false);
  OnIapLoading.Raise(false);
}

void IAPMoneyController::StoreAnswered() {
  // Stopped before the overlay is lifted, so that the timer can't later report a missing answer
  // for a request that was answered.
  StopRoutine(storeAnswer_);
  ShowLoading(false);
}

void IAPMoneyController::BuyITem(int index) {
  // The sign is tested before the cast, since a negative index would turn into a huge unsigned
  // one. An index outside the rows, or a row that has gone, buys nothing.
  if (index < 0 || static_cast<size_t>(index) >= listITemIap.size()) return;
  if (ItemIAPController* row = listITemIap[static_cast<size_t>(index)].Get()) BuyConsumable(row->ProductID);
}

void IAPMoneyController::BuyNonConsumable(const std::string&) { BuyProductID(kProductIDNonConsumable); }

void IAPMoneyController::BuySubscription() { BuyProductID(kProductIDSubscription); }

std::shared_ptr<Tariff> IAPMoneyController::GetProducId(const std::string& productId) const {
  // The prefix is joined to the given ID before comparing, so callers pass the ID without it.
  // GetProducIdIOS compares the ID as given.
  const std::string id = productPrefix + productId;
  for (const std::shared_ptr<Tariff>& tariff : AllPackageIAP)
    if (tariff->getProducId() == id) return tariff;
  return nullptr;
}

// Looks up by catalogue pack ID instead of product ID; the first match wins, and an unknown ID
// gives null.
std::shared_ptr<Tariff> IAPMoneyController::GetTarrifWithID(int32_t iapID) const {
  for (const std::shared_ptr<Tariff>& tariff : AllPackageIAP)
    if (tariff->getId() == iapID) return tariff;
  return nullptr;
}

std::shared_ptr<Tariff> IAPMoneyController::GetProducIdIOS(const std::string& productId) const {
  for (const std::shared_ptr<Tariff>& tariff : AllPackageIAP)
    if (tariff->getProducId() == productId) return tariff;
  return nullptr;
}

void IAPMoneyController::RestorePurchases() {
  if (!IsInitialized()) {
    Log::Error("RestorePurchases FAIL. Not initialized.");
    return;
  }
  Log::Error("RestorePurchases FAIL. Not supported on this platform. Current = Linux");
}

void IAPMoneyController::ProcessPurchase(const platform::StorePurchase& purchase) {
  // Done first, so the overlay is lifted even when the purchase turns out to be unpaid or the
  // grant throws.
  StoreAnswered();
  Log::Info("ProcessPurchase IAP :" + purchase.productId);
  const auto asked = std::find(asked_.begin(), asked_.end(), purchase.productId);
  IapGrantRouter::Delivery delivery = IapGrantRouter::Delivery::Unasked;
  if (asked != asked_.end()) {
    // Removes a single entry. After two requests for one product, the first delivery leaves one
    // entry, the second uses it up, and a third would count as unasked.
    asked_.erase(asked);
    delivery = IapGrantRouter::Delivery::Asked;
  }
  try {
    // The router pays, records and confirms; nothing is shown for a purchase it did not pay now.
    std::optional<IapPayout> payout = IapGrantRouter::Get().Deliver(purchase, delivery);
    if (!payout) return;
    std::shared_ptr<Tariff> tariff = GetProducId(purchase.productId);
    // Raised after the payment, so listeners only show what was paid. The tariff may be null,
    // which they have to check for themselves.
    OnIapSuccess.Raise(tariff, *payout);
    if (tariff) SendPurchaseEvent("buy_iap_success", *tariff);
    UserDetailManager::GetInstance()->GetUserDetail();
  } catch (const std::exception& error) {
    // Catches errors from the router and from the listeners alike. One thrown by a listener does
    // not undo the payment, but it skips the steps after it.
    Log::Error(std::string("error iap ") + error.what());
  }
}

void IAPMoneyController::OnPurchaseFailed(const std::string& productId,
                                          platform::PurchaseFailureReason reason) {
  Log::Error("OnPurchaseFailed: FAIL. Product: '" + productId +
             "', PurchaseFailureReason: " + platform::ToString(reason));
  // The failed request no longer counts as open, so it can't mark a later delivery of the same
  // product as asked for.
  if (auto asked = std::find(asked_.begin(), asked_.end(), productId); asked != asked_.end())
    asked_.erase(asked);
  StopRoutine(storeAnswer_);
  OnIapLoading.Raise(false);
  // Listeners get the same text whatever the cause; the actual reason appears only in the log line
  // above.
  OnIapFail.Raise(kPurchaseCancelled);
  ShowLoading(false);
}

}  // namespace game::shop
