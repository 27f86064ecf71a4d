#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"
#include "game/shop/IapGrantRouter.h"
#include "game/shop/Tariff.h"
#include "platform/Store.h"

namespace game::shop {

class ItemIAPController;

/// The one component that talks to the store (`platform::Store`): it turns the catalogue into store
/// products, registers them when it starts, starts purchases for the shop screens and hands every
/// delivery to the grant router (`IapGrantRouter`), which pays it. It sits on the app-wide
/// `MainController` object and lives for the run. Screens subscribe `OnIapSuccess` while they are
/// shown and use it only to show what the router paid.
class IAPMoneyController : public engine::ComponentOf<IAPMoneyController>, public platform::StoreListener {
 public:
  /// Seconds of real time the loading overlay waits for the store's answer before it is lifted; a
  /// later delivery is still granted.
  static constexpr float kStoreAnswerSeconds = 30.0f;
  /// Fixed sample ids the catalogue never registers (their purchases are refused).
  static constexpr const char* kProductIDNonConsumable = "nonconsumable";
  static constexpr const char* kProductIDSubscription = "subscription";
  /// The pack registered with the store as a subscription.
  static constexpr int32_t kSubscriptionPackID = 100;

  /// The registered layer; when none is registered yet, the one on the `MainController` object.
  static IAPMoneyController* Instance();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  /// Starts buying store product `productId` (`BuyProductID`) and logs "BuyIapPack".
  void BuyConsumable(const std::string& productId);
  /// The store request itself: refused with a log line before the store is ready or for a product the
  /// store does not sell; otherwise shows the loading overlay (lifted after `kStoreAnswerSeconds`).
  void BuyProductID(const std::string& productId);
  /// Buys the product of row `index` of `listITemIap`.
  void BuyITem(int index);
  void BuyNonConsumable(const std::string& productId);
  void BuySubscription();
  /// The first tariff whose product id is `productPrefix` + `productId`, or null.
  std::shared_ptr<Tariff> GetProducId(const std::string& productId) const;
  /// The first tariff of pack `iapID`, or null.
  std::shared_ptr<Tariff> GetTarrifWithID(int32_t iapID) const;
  /// The first tariff whose product id is exactly `productId`, or null.
  std::shared_ptr<Tariff> GetProducIdIOS(const std::string& productId) const;
  /// True once the store has answered that it is ready.
  bool IsInitialized() const;
  /// Not supported on this platform: only logs that.
  void RestorePurchases();

  // The store's answers (platform::StoreListener).
  void OnInitialized(const std::vector<platform::StoreProduct>& products) override;
  void OnInitializeFailed(const std::string& reason) override;
  void ProcessPurchase(const platform::StorePurchase& purchase) override;
  void OnPurchaseFailed(const std::string& productId, platform::PurchaseFailureReason reason) override;

  /// Put in front of a product id by `GetProducId`; empty.
  std::string productPrefix;
  /// Raised with true when a purchase is asked of the store, with false when it failed or timed out.
  engine::Event<bool> OnIapLoading;
  /// Raised after the router paid a purchase and confirmed it: the pack's tariff (null for a product
  /// the catalogue lacks, which is never paid) and what was paid.
  engine::Event<std::shared_ptr<Tariff>, IapPayout> OnIapSuccess;
  /// Raised with "Giao dịch bị huỷ." when the store reports a failure or cancellation.
  engine::Event<std::string> OnIapFail;
  /// One tariff per catalogue pack, in catalogue order; built once.
  std::vector<std::shared_ptr<Tariff>> AllPackageIAP;
  /// The layer's own rows, filled from the catalogue (none in the game's scenes).
  std::vector<engine::ObjectRef<ItemIAPController>> listITemIap;

 private:
  /// Turns the catalogue into tariffs (once) and, unless the store was asked already, registers one
  /// product per tariff with the store.
  void InitializePurchasing();
  /// Writes the store's price of `product` into the first row and every tariff that sells it.
  void CheckIapPrice(const platform::StoreProduct& product);
  /// Lifts the loading overlay when the store has not answered in `kStoreAnswerSeconds` of real time.
  engine::Routine WaitForStoreAnswer();
  /// The store has answered: the overlay's time limit is off and the overlay goes.
  void StoreAnswered();

  /// The products asked of the store in this run and not answered yet (a delivery of any other is a
  /// re-delivery).
  std::vector<std::string> asked_;
  engine::RoutineHandle storeAnswer_;
};

}  // namespace game::shop
