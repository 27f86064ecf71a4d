#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ObjectRef.h"
#include "platform/Store.h"

namespace engine {
class GameObject;
}

namespace platform {

/// The store of this build: no money changes hands. It lists every product it is given at the
/// definition's price (two decimals) in `kCurrencyCode`. A purchase is approved at once when no window
/// shows the game (headless runs, tests); under a display a sheet asks the player to approve or cancel
/// it. An approved purchase gets a new transaction id and a receipt signed with this install's secret
/// (HMAC-SHA-256 with a random key kept in the data folder, never built in), is written to the pending
/// file and then delivered; it stays in that file, and is delivered again after every `Initialize`,
/// until the game confirms it. The store answers on a later frame, as a real one does; with no app
/// running it answers inside the call. Main thread only.
class SandboxStore : public Store {
 public:
  /// The unfinished transactions, in the data folder (owner-only, written whole).
  static constexpr const char* kPendingFileName = "sandbox_store_pending.json";
  /// The install's receipt key, in the data folder (owner-only).
  static constexpr const char* kSecretFileName = "sandbox_store.key";
  /// The currency of every price.
  static constexpr const char* kCurrencyCode = "USD";
  /// The name the receipts carry as their store.
  static constexpr const char* kStoreName = "SandboxStore";
  /// Names of the approve-or-cancel sheet's objects.
  static constexpr const char* kSheetName = "SandboxStoreSheet";
  static constexpr const char* kApproveButton = "ButtonApprove";
  static constexpr const char* kCancelButton = "ButtonCancel";
  /// Above every canvas of the game, as the real store's sheet is.
  static constexpr int kSheetSortingOrder = 5100;

  /// How a purchase is approved.
  enum class Approval {
    /// The sheet asks when a window shows the game, else the purchase is approved.
    AskUnderADisplay,
    /// Always approved at once.
    Approve,
    /// The sheet always asks (tests click it headless).
    Ask,
  };

  explicit SandboxStore(Approval approval = Approval::AskUnderADisplay);
  ~SandboxStore() override;
  SandboxStore(const SandboxStore&) = delete;
  SandboxStore& operator=(const SandboxStore&) = delete;

  /// Lists `products`, reads the pending file, answers `OnInitialized` on a later frame and then
  /// delivers every pending purchase again. A damaged pending file is set aside and reported.
  void Initialize(const std::vector<ProductDefinition>& products, StoreListener* listener) override;
  bool IsInitialized() const override { return initialized_; }
  std::vector<StoreProduct> products() const override { return products_; }
  /// Fails with `PurchasingUnavailable` before the store is ready, `ProductUnavailable` for a product it
  /// does not list, `ExistingPurchasePending` while a purchase of the product waits to be confirmed, and
  /// `UserCancelled` when the player cancels the sheet; otherwise delivers the new purchase.
  void InitiatePurchase(const std::string& productId) override;
  void ConfirmPendingPurchase(const std::string& transactionID) override;
  std::vector<std::string> PendingTransactions() const override;

  /// A receipt for `transactionID` of `productId` signed with this install's key (made when missing).
  static std::string MakeReceipt(const std::string& transactionID, const std::string& productId);
  /// True when `purchase`'s receipt was signed with this install's key for its own transaction and
  /// product; false for anything else (no key, altered text, another transaction's receipt).
  static bool VerifyReceipt(const StorePurchase& purchase);
  /// The product id a receipt names ("Payload" → "json" → "productId"); empty when it names none.
  static std::string ProductIdOf(const std::string& receipt);
  /// The pending purchases the file in `folder` holds (none when there is no file). Throws
  /// `std::runtime_error` naming the file when it cannot be read as one.
  static std::vector<StorePurchase> ReadPendingFile(const std::filesystem::path& folder);

 private:
  struct Answers;

  /// Runs `answer` on a later frame (at once with no app), unless the store has gone by then.
  void Later(std::function<void()> answer);
  void Approve(const std::string& productId);
  void Fail(const std::string& productId, PurchaseFailureReason reason);
  void Deliver(const StorePurchase& purchase);
  /// Writes the pending list whole; false (reported) when the file cannot be written.
  bool WritePending();
  const StoreProduct* Find(const std::string& productId) const;
  bool AsksThePlayer() const;

  Approval approval_;
  StoreListener* listener_ = nullptr;
  bool initialized_ = false;
  std::vector<StoreProduct> products_;
  std::vector<StorePurchase> pending_;
  std::shared_ptr<Answers> answers_;
  engine::ObjectRef<engine::GameObject> runner_;
  engine::ObjectRef<engine::GameObject> sheet_;
};

}  // namespace platform
