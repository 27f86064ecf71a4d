#pragma once

#include <memory>

#include "game/data/database/BlackMarketDBModel.h"
#include "game/data/database/DataService.h"

namespace game::shop {

/// Keeper of the player's black-market row for the run: when the current offers were drawn, the extra
/// slots bought, the paid refreshes of the period and the offers on show. The offers screen (the
/// content table, the draws, the countdown and the purchases) comes later; for now this holds what the
/// account reset needs. Main thread only.
class BlackMarketManager {
 public:
  /// The manager; the first call makes it, takes the player manager's database service and reads the
  /// first row of the black-market table (none when the table is empty).
  static BlackMarketManager* GetInstance();
  /// Forgets the manager, so the next `GetInstance` reads the row again through the current database.
  static void ResetInstance();

  /// Writes `row`: an update when exactly one row has its `id`, otherwise an insert. Not part of the
  /// cloud save.
  void SaveBlackMarketDBModel(const data::BlackMarketDBModel& row);
  /// The account reset: no refreshes paid, nothing opened, no extra slots, no offers and no period
  /// begun, so the next showing draws a new selection; the row is written at once. Nothing when the
  /// table held no row.
  void ResetData();

  /// The player's row; null when the table has none.
  std::shared_ptr<data::BlackMarketDBModel> blackmarketDBModel;
  /// The player manager's database service.
  std::shared_ptr<data::DataService> ds;
};

}  // namespace game::shop
