#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

/// How the store sells a product.
enum class ProductType { Consumable, NonConsumable, Subscription };

/// One product the game asks the store to sell.
struct ProductDefinition {
  std::string id;
  ProductType type = ProductType::Consumable;
  /// The price the sandbox store lists it at, in its currency (a real store keeps its own prices).
  double price = 0.0;
};

/// One product as the store lists it once it is ready.
struct StoreProduct {
  std::string id;
  ProductType type = ProductType::Consumable;
  /// False when the store will not sell it now.
  bool availableToPurchase = true;
  /// The price in the player's currency, as the store writes it ("49.000 ₫", "$0.99").
  std::string localizedPriceString;
  /// The currency's ISO 4217 code ("VND", "USD").
  std::string isoCurrencyCode;
};

/// Why a purchase did not happen.
enum class PurchaseFailureReason {
  PurchasingUnavailable,
  ExistingPurchasePending,
  ProductUnavailable,
  SignatureInvalid,
  UserCancelled,
  PaymentDeclined,
  DuplicateTransaction,
  Unknown
};

/// The name of a failure reason ("UserCancelled"), as logs write it.
const char* ToString(PurchaseFailureReason reason);

/// A paid purchase the store delivers: it stays pending, and is delivered again at the next start,
/// until the game confirms it with `Store::ConfirmPendingPurchase`.
struct StorePurchase {
  /// The store's id of this transaction; the same on every delivery of it.
  std::string transactionID;
  /// The product bought.
  std::string productId;
  /// The store's receipt: JSON whose "Payload" member is JSON text whose "json" member is JSON text
  /// whose "productId" member is the product id; checked by the game's verification hook.
  std::string receipt;
};

/// What the store tells the game. Every call comes on the main thread, during a frame.
class StoreListener {
 public:
  virtual ~StoreListener() = default;
  /// The store is ready and lists `products`.
  virtual void OnInitialized(const std::vector<StoreProduct>& products) = 0;
  /// The store could not be set up; purchases stay refused.
  virtual void OnInitializeFailed(const std::string& reason) = 0;
  /// A purchase is paid (also one delivered again after a restart, or twice). The game grants it,
  /// then confirms it; until then it stays pending.
  virtual void ProcessPurchase(const StorePurchase& purchase) = 0;
  /// A purchase of `productId` ended without payment.
  virtual void OnPurchaseFailed(const std::string& productId, PurchaseFailureReason reason) = 0;
};

/// The store's in-app purchase service. The game uses one, set at start (`Set`): the local sandbox
/// store (no real money), or a scriptable double in tests. Main thread only.
class Store {
 public:
  virtual ~Store() = default;

  /// The store in use (the sandbox store unless one was set).
  static Store& Get();
  /// Replaces the store in use (tests set a double); null puts the default back.
  static void Set(std::unique_ptr<Store> store);

  /// Registers `products` and `listener`; the store answers with `OnInitialized` or
  /// `OnInitializeFailed` on a later frame, then delivers the purchases still pending.
  virtual void Initialize(const std::vector<ProductDefinition>& products, StoreListener* listener) = 0;
  /// True once `OnInitialized` was sent.
  virtual bool IsInitialized() const = 0;
  /// The products the store lists (empty before it is ready).
  virtual std::vector<StoreProduct> products() const = 0;
  /// Starts buying `productId`; the answer comes later through the listener (or never).
  virtual void InitiatePurchase(const std::string& productId) = 0;
  /// Ends the pending purchase `transactionID`: it is not delivered again. Unknown ids are ignored.
  virtual void ConfirmPendingPurchase(const std::string& transactionID) = 0;
  /// The ids of the purchases delivered and not yet confirmed.
  virtual std::vector<std::string> PendingTransactions() const = 0;
};

}  // namespace platform
