#pragma once

#include <memory>

#include "game/data/database/DataService.h"
#include "game/data/database/SpecialOfferDBModel.h"
#include "game/data/records/SpecialOfferModel.h"

namespace game::shop {

/// Keeper of the special offers for the run: the entries of the "SpecialPack" content file and the
/// player's one row holding the current draw (when it was drawn and the ids drawn). The shop's
/// special-offer section draws and sells them. Main thread only.
class SpecialOfferManager {
 public:
  /// The content file of the offers.
  static constexpr const char* kSpecialPackAsset = "SpecialPack";

  /// The manager; the first call makes it and runs `Init`.
  static SpecialOfferManager* GetInstance();
  /// Forgets the manager, so the next `GetInstance` reads the content and the row again.
  static void ResetInstance();

  /// Loads "SpecialPack" (a file that fails to load throws, naming it), takes the player manager's
  /// database service and reads the first row of the offers' table; with no row in the table a new
  /// one with id 1 and no draw is held, written by the first draw.
  void Init();
  /// Writes `item`: an update when a row has its `id`, else an insert.
  void SaveSpecialDBModel(const data::SpecialOfferDBModel& item);

  /// The content file's records.
  std::shared_ptr<data::ListSpecialOfferModel> listSpecialOfferModel;
  /// The player's row of the current draw.
  std::shared_ptr<data::SpecialOfferDBModel> specialOfferDBModel;
  /// The player manager's database service.
  std::shared_ptr<data::DataService> ds;
};

}  // namespace game::shop
