#include "game/shop/IapGrantRouter.h"

namespace game::shop {

IapGrantRouter& IapGrantRouter::Get() {
  static IapGrantRouter router;
  return router;
}

void IapGrantRouter::RegisterKind(Kind kind) { (void)kind; }

std::string IapGrantRouter::KindOf(int32_t packID) const {
  (void)packID;
  return {};
}

std::optional<IapPayout> IapGrantRouter::Deliver(const platform::StorePurchase& purchase) {
  (void)purchase;
  return std::nullopt;
}

bool IapGrantRouter::IsRecorded(const std::string& transactionID) const {
  (void)transactionID;
  return false;
}

std::vector<IapPayout> IapGrantRouter::TakeRedelivered() { return {}; }

}  // namespace game::shop
