#pragma once

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/SandboxStore.h"
#include "platform/Store.h"

namespace platform {

/// How the test double answers a purchase it is asked for.
enum class StoreAnswer {
  /// Paid: delivered once, pending until confirmed.
  Approve,
  /// The player cancels: `OnPurchaseFailed` with `UserCancelled`.
  Cancel,
  /// The store refuses: `OnPurchaseFailed` with `failureReason`.
  Fail,
  /// Paid, and the store delivers the same transaction twice.
  DeliverTwice,
  /// Paid, but the app stops before the store tells it: nothing now; pending, so delivered at the next
  /// `Initialize`.
  DeliverAtNextStart,
  /// Nothing is ever reported (the test may deliver it late with `AnswerUnanswered`).
  NeverAnswer,
};

/// A store for tests. It answers at once, inside the call, as `answer` says (and `Initialize` as
/// `initializeSucceeds` and `deferInitialize` say); it lists every product it
/// is given (unless `unavailable` names it) at the definition's price written with two decimals in
/// "USD", or as `localized` says. Receipts are signed as the sandbox store signs them (so the game's
/// default verification accepts them) unless `signReceipts` is false. Pending purchases survive
/// `Initialize`, as a real store keeps them across restarts; `Restart` forgets the listener as a new
/// launch would. Every call is recorded.
class StoreDouble : public Store {
 public:
  void Initialize(const std::vector<ProductDefinition>& products, StoreListener* listener) override {
    ++initializeCalls;
    listener_ = listener;
    definitions = products;
    if (!initializeSucceeds) {
      initialized_ = false;
      if (listener_) listener_->OnInitializeFailed("NoProductsAvailable");
      return;
    }
    products_.clear();
    for (const ProductDefinition& definition : products) {
      StoreProduct product{definition.id, definition.type, unavailable.count(definition.id) == 0, "", "USD"};
      if (auto found = localized.find(definition.id); found != localized.end()) {
        product.localizedPriceString = found->second.first;
        product.isoCurrencyCode = found->second.second;
      } else {
        char text[32];
        std::snprintf(text, sizeof text, "%.2f", definition.price);
        product.localizedPriceString = text;
      }
      products_.push_back(product);
    }
    if (!deferInitialize) SendInitialized();
  }
  /// Reports the store ready (at once from `Initialize` unless `deferInitialize`), then delivers every
  /// pending purchase again.
  void SendInitialized() {
    initialized_ = true;
    if (listener_) listener_->OnInitialized(products_);
    const std::vector<StorePurchase> again = pending;
    for (const StorePurchase& purchase : again) SendPurchase(purchase);
  }
  bool IsInitialized() const override { return initialized_; }
  std::vector<StoreProduct> products() const override { return products_; }

  void InitiatePurchase(const std::string& productId) override {
    purchaseRequests.push_back(productId);
    if (!initialized_) return SendFailure(productId, PurchaseFailureReason::PurchasingUnavailable);
    switch (answer) {
      case StoreAnswer::Approve:
        SendPurchase(MakePurchase(productId));
        break;
      case StoreAnswer::Cancel:
        SendFailure(productId, PurchaseFailureReason::UserCancelled);
        break;
      case StoreAnswer::Fail:
        SendFailure(productId, failureReason);
        break;
      case StoreAnswer::DeliverTwice: {
        const StorePurchase purchase = MakePurchase(productId);
        SendPurchase(purchase);
        SendPurchase(purchase);
        break;
      }
      case StoreAnswer::DeliverAtNextStart:
        pending.push_back(MakePurchase(productId));
        break;
      case StoreAnswer::NeverAnswer:
        unanswered.push_back(productId);
        break;
    }
  }

  void ConfirmPendingPurchase(const std::string& transactionID) override {
    confirmed.push_back(transactionID);
    std::erase_if(pending, [&](const StorePurchase& p) { return p.transactionID == transactionID; });
  }
  std::vector<std::string> PendingTransactions() const override {
    std::vector<std::string> ids;
    for (const StorePurchase& purchase : pending) ids.push_back(purchase.transactionID);
    return ids;
  }

  /// A new paid purchase of `productId` with its receipt; its id ("double-1", "double-2", ...) is new
  /// in the process, as a store's ids are new across restarts.
  StorePurchase MakePurchase(const std::string& productId) {
    ++madePurchases;
    StorePurchase purchase;
    purchase.transactionID = "double-" + std::to_string(++MadeInProcess());
    purchase.productId = productId;
    purchase.receipt = SandboxStore::MakeReceipt(purchase.transactionID, productId);
    if (!signReceipts) {
      // The same receipt for another transaction: its signature no longer matches this one.
      purchase.receipt = SandboxStore::MakeReceipt(purchase.transactionID + "-forged", productId);
    }
    return purchase;
  }
  /// Delivers `purchase` (kept pending until confirmed).
  void SendPurchase(const StorePurchase& purchase) {
    const bool known = std::any_of(pending.begin(), pending.end(), [&](const StorePurchase& p) {
      return p.transactionID == purchase.transactionID;
    });
    if (!known) pending.push_back(purchase);
    ++deliveries;
    if (listener_) listener_->ProcessPurchase(purchase);
  }
  /// Reports a failed purchase.
  void SendFailure(const std::string& productId, PurchaseFailureReason reason) {
    if (listener_) listener_->OnPurchaseFailed(productId, reason);
  }
  /// Pays the oldest purchase that was never answered, now (a late answer).
  void AnswerUnanswered() {
    if (unanswered.empty()) return;
    const std::string productId = unanswered.front();
    unanswered.erase(unanswered.begin());
    SendPurchase(MakePurchase(productId));
  }
  /// As a new launch: not initialised, no listener; the pending purchases stay.
  void Restart() {
    initialized_ = false;
    listener_ = nullptr;
  }

  // ---- Script ----
  StoreAnswer answer = StoreAnswer::Approve;
  /// The reason of `StoreAnswer::Fail`.
  PurchaseFailureReason failureReason = PurchaseFailureReason::PaymentDeclined;
  bool initializeSucceeds = true;
  /// `Initialize` lists the products but waits for `SendInitialized` to say so.
  bool deferInitialize = false;
  bool signReceipts = true;
  /// Products listed as not purchasable.
  std::set<std::string> unavailable;
  /// Price text and currency code by product id, in place of "0.99" and "USD".
  std::map<std::string, std::pair<std::string, std::string>> localized;

  // ---- Record ----
  int initializeCalls = 0;
  std::vector<ProductDefinition> definitions;
  std::vector<std::string> purchaseRequests;
  std::vector<std::string> confirmed;
  std::vector<StorePurchase> pending;
  std::vector<std::string> unanswered;
  int deliveries = 0;
  int madePurchases = 0;

 private:
  static int& MadeInProcess() {
    static int made = 0;
    return made;
  }

  StoreListener* listener_ = nullptr;
  bool initialized_ = false;
  std::vector<StoreProduct> products_;
};

}  // namespace platform
