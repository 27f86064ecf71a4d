#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Store.h"

namespace game::data {
struct InAppModel;
}

namespace game::shop {

class Tariff;

/// What one purchase paid, for the screens to show (they grant nothing themselves).
struct IapPayout {
  /// The store's transaction id.
  std::string transactionID;
  int32_t packID = 0;
  int64_t coins = 0;
  int64_t gems = 0;
  int32_t stamina = 0;
  int32_t raidTickets = 0;
  /// The first purchase's doubling was applied.
  bool doubled = false;
  /// Delivered again after a restart (or before any selling screen was open): shown when home opens.
  bool redelivered = false;
};

/// What the router tells a pack kind's grant about the purchase being paid.
struct IapGrantContext {
  const Tariff& tariff;
  /// The catalogue pack (never null: a product the catalogue lacks is never granted).
  const data::InAppModel& pack;
  /// True when this is the player's first purchase of a kind that doubles it (gem packs and the
  /// remove-ads pack): decided from the router's records of earlier transactions, once per transaction.
  bool firstPurchase = false;
  /// The payout being filled: the grant writes what it paid here.
  IapPayout& payout;
};

/// Every store delivery goes here, keyed by the store's transaction id. The router checks the receipt
/// (`verifyReceipt`), grants the pack through the grant registered for its kind, saves the player row
/// and records the transaction (`IapTransactionDBModel`), all in one database transaction that is
/// committed at once; then it keeps the purchase accounts of the preferences ("numbInApp",
/// "PurchasePlayer", "totalMoneyBuy", "FirstPurchase"), and only then confirms the store transaction.
/// The purchase layer raises `IAPMoneyController::OnIapSuccess` with the payout it returns. A
/// transaction already recorded is confirmed without a second grant. A receipt that does not verify or
/// names no product, a product the catalogue lacks or a pack no kind is registered for is logged and
/// left pending, never confirmed unpaid. Main thread only.
class IapGrantRouter {
 public:
  /// A pack kind's grant: adds the goods to the player's rows and queues their saves (the router holds a
  /// `PlayerManager::SaveBatch` open around it), filling `context.payout`. It must not open popups or
  /// wait; it may throw, and then nothing of the purchase is written and the purchase stays pending.
  using Grant = std::function<void(IapGrantContext& context)>;

  /// Options of a kind.
  struct Kind {
    /// A short name written in the transaction record ("gem", "removeAds", "vip").
    std::string name;
    /// Pack ids from `firstPackID` to `lastPackID`, both included. A narrower range registered over a
    /// wider one wins for its ids (the remove-ads pack 7 inside the gem packs 1 to 9).
    int32_t firstPackID = 0;
    int32_t lastPackID = 0;
    /// The player's first purchase of any kind with this flag pays double.
    bool doublesFirstPurchase = false;
    Grant grant;
    /// The purchase also sets the player row's `removeAds` to 1 (in the same transaction).
    bool removesAds = false;
  };

  /// Whether a selling screen asked for the purchase being delivered in this run.
  enum class Delivery {
    /// A purchase this run started (`IAPMoneyController::BuyProductID`).
    Asked,
    /// Delivered again after a restart, or paid while no screen asked for it: kept for the home screen.
    Unasked,
  };

  IapGrantRouter();

  /// The router of the run.
  static IapGrantRouter& Get();

  /// Registers (or, by the same name, replaces) a pack kind.
  void RegisterKind(Kind kind);
  /// The name of the kind that grants `packID`, or empty.
  std::string KindOf(int32_t packID) const;

  /// Grants, records and confirms one delivery (see the class comment). Returns the payout when the
  /// purchase was paid now; nothing when it was already recorded (then only confirmed) or refused.
  std::optional<IapPayout> Deliver(const platform::StorePurchase& purchase,
                                   Delivery delivery = Delivery::Asked);

  /// True when `transactionID` has been granted and recorded.
  bool IsRecorded(const std::string& transactionID) const;

  /// Checks a receipt; the default accepts the sandbox store's own signed receipts. Tests may replace it.
  std::function<bool(const platform::StorePurchase&)> verifyReceipt;

  /// The payouts of purchases paid while no selling screen was listening (re-delivered at start),
  /// taken once: the home screen shows them when it opens.
  std::vector<IapPayout> TakeRedelivered();

  /// The store product id a receipt names ("Payload" → "json" → "productId"); empty when it names none.
  static std::string ProductIdOf(const std::string& receipt);

 private:
  /// The kind that grants `packID` (the narrowest range holding it), or null.
  const Kind* FindKind(int32_t packID) const;
  /// The names of the kinds whose first purchase pays double.
  std::vector<std::string> DoublingKinds() const;

  std::vector<Kind> kinds_;
  std::vector<IapPayout> redelivered_;
};

}  // namespace game::shop
