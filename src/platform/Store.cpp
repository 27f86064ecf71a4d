/*
 * Holds the one store the whole process shares and gives purchase failures their log names. A
 * replacement goes through the same slot that lookups read, so it takes effect from the next
 * lookup; an empty slot is filled with a sandbox store on demand.
 */
#include "platform/Store.h"

#include <utility>

#include "platform/SandboxStore.h"

namespace platform {
namespace {

// Built on the first call, so the slot exists however early in the program it is asked for.
std::unique_ptr<Store>& Current() {
  static std::unique_ptr<Store> store;
  return store;
}

}  // namespace

// After `Set(nullptr)` the next call builds a fresh sandbox store. The reference lasts only until
// the next `Set`, which destroys the store it replaces.
Store& Store::Get() {
  std::unique_ptr<Store>& store = Current();
  if (!store) store = std::make_unique<SandboxStore>();
  return *store;
}

void Store::Set(std::unique_ptr<Store> store) {
  // The old store goes after the new one is in place, so nothing it does on the way out finds none.
  std::unique_ptr<Store> old = std::exchange(Current(), std::move(store));
}

const char* ToString(PurchaseFailureReason reason) {
  switch (reason) {
    case PurchaseFailureReason::PurchasingUnavailable:
      return "PurchasingUnavailable";
    case PurchaseFailureReason::ExistingPurchasePending:
      return "ExistingPurchasePending";
    case PurchaseFailureReason::ProductUnavailable:
      return "ProductUnavailable";
    case PurchaseFailureReason::SignatureInvalid:
      return "SignatureInvalid";
    case PurchaseFailureReason::UserCancelled:
      return "UserCancelled";
    case PurchaseFailureReason::PaymentDeclined:
      return "PaymentDeclined";
    case PurchaseFailureReason::DuplicateTransaction:
      return "DuplicateTransaction";
    case PurchaseFailureReason::Unknown:
      return "Unknown";
  }
  // Reached only by a value outside the enumerators, such as one cast from an integer.
  return "Unknown";
}

}  // namespace platform
