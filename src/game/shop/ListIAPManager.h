#pragma once

#include <memory>

#include "game/data/records/InAppModel.h"

namespace game::shop {

/// The in-app pack catalogue of the run: the packs of the "IAPConfig" content file, read on first use
/// and kept. Screens look packs up by their `packID` (a hero's pack on the hero panel). Main thread
/// only.
class ListIAPManager {
 public:
  /// The content file of the catalogue.
  static constexpr const char* kIAPConfigAsset = "IAPConfig";

  /// The catalogue; the first call reads the content file (a file that fails to load throws, naming it).
  static ListIAPManager* GetInstance();
  /// Forgets the catalogue, so the next `GetInstance` reads the file again.
  static void ResetInstance();

  /// The first pack whose `packID` is `packID`; null when the catalogue has none.
  std::shared_ptr<data::InAppModel> GetInAppModelWithPackID(int packID) const;

  /// The packs in file order; never null.
  std::shared_ptr<data::ListInAppIAPSave> listInApp = std::make_shared<data::ListInAppIAPSave>();
};

}  // namespace game::shop
