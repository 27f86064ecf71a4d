#pragma once

#include <memory>

#include "game/data/database/BlackMarketDBModel.h"
#include "game/data/database/DataService.h"
#include "game/data/records/BlackMarketModel.h"

namespace game::data {
class ItemModel;
}

namespace game::shop {

/// Keeper of the player's black-market row for the run (when the current offers were drawn, the extra
/// slots bought, the paid refreshes of the period and the offers on show) and of the offers of the
/// "BlackMarket" content file, which price items and recipes elsewhere. The offers screen (the draws,
/// the countdown and the purchases) comes later. Main thread only.
class BlackMarketManager {
 public:
  /// The manager; the first call makes it, takes the player manager's database service and reads the
  /// first row of the black-market table (none when the table is empty).
  static BlackMarketManager* GetInstance();
  /// Forgets the manager, so the next `GetInstance` reads the row again through the current database.
  static void ResetInstance();

  /// The content file of the offers.
  static constexpr const char* kBlackMarketAsset = "BlackMarket";

  /// The content file's records, read on the first call and kept; a file that fails to load throws.
  const data::BlackMarketModel& GetBlackMarketModel();
  /// The first offer whose own `itemID` is `id`; null when none.
  std::shared_ptr<data::BlackMarketItemModel> GetBlackMarketItemWithID(int id);
  /// The first offer whose reward's `itemID` is the item's, whatever the reward's kind; null when none.
  std::shared_ptr<data::BlackMarketItemModel> GetBlackMarketItemWithItem(const data::ItemModel& item);
  /// The first offer whose reward is the recipe `recipeID`; null when none.
  std::shared_ptr<data::BlackMarketItemModel> GetBlackMarketRecipe(int recipeID);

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
  /// The content file's records; null until the first look-up.
  std::shared_ptr<data::BlackMarketModel> blackMarketModel;
};

}  // namespace game::shop
