#pragma once

namespace game::shop {

/// The day's personal sale-off offer and every earlier day's offer row.
class SaleOffManager {
 public:
  /// The singleton; the first call loads (or makes) the day's offer.
  static SaleOffManager* GetInstance();
  /// Drops the singleton.
  static void ResetInstance();
};

}  // namespace game::shop
