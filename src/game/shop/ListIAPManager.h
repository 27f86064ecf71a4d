#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/data/records/InAppModel.h"

namespace game::shop {

/// The in-app pack catalogue of the run: the packs of the "IAPConfig" content file, read on first use
/// and kept. A pack's id says what kind of offer it is (gem packs 1 to 9, starter packs 20 and 21, bonus
/// packs 30 to 39, special packs 40 to 59, the VIP subscription 100, ally packs 200 + ally id, sale-off
/// packs 300 to 399); its "storePackName" ties it to the store. Every lookup compares exactly and
/// answers the first match in file order. Main thread only.
class ListIAPManager {
 public:
  /// The content file of the catalogue.
  static constexpr const char* kIAPConfigAsset = "IAPConfig";

  /// The catalogue; the first call reads the content file (a file that fails to load throws, naming it).
  static ListIAPManager* GetInstance();
  /// Forgets the catalogue, so the next `GetInstance` reads the file again.
  static void ResetInstance();

  using PackList = std::vector<std::shared_ptr<data::InAppModel>>;

  /// Ranges of pack ids, first included, last excluded.
  static constexpr int kFirstBonusPackID = 30;
  static constexpr int kEndBonusPackID = 40;
  static constexpr int kFirstSpecialPackID = 40;
  static constexpr int kEndSpecialPackID = 60;
  static constexpr int kFirstSaleOffPackID = 300;
  static constexpr int kEndSaleOffPackID = 400;
  /// The starter pack.
  static constexpr int kStartPackID = 20;

  /// The loaded root of the catalogue file.
  const std::shared_ptr<data::ListInAppIAPSave>& GetListInAppIAPSave() const { return listInApp; }

  /// The first pack whose `packID` is `packID`; null when the catalogue has none.
  std::shared_ptr<data::InAppModel> GetInAppModelWithPackID(int packID) const;
  /// The first pack whose "storePackName" is `productID`; null when the catalogue has none.
  std::shared_ptr<data::InAppModel> GetInAppModelWithProductID(const std::string& productID) const;

  // The range lists are made on their first request by one pass over the catalogue and kept: a later
  // request returns the same list.

  /// The bonus packs (30 <= id < 40), in file order.
  const PackList& GetlistBonusPack();
  /// The special packs (40 <= id < 60), in file order.
  const PackList& GetListSpecialPack();
  /// The sale-off packs (300 <= id < 400), in file order.
  const PackList& GetListSaleOffPack();
  /// The first pack with id 20; remembered once found, looked for again while missing.
  std::shared_ptr<data::InAppModel> GetStartPack();
  /// The bonus pack at position `packID` modulo the number of bonus packs (`packID` >= 0); null when
  /// there is no bonus pack or `packID` is negative.
  std::shared_ptr<data::InAppModel> GetBonusPackNumbOpen(int packID);
  /// The special pack with id `packID`, or null.
  std::shared_ptr<data::InAppModel> GetBonusPack(int packID);

  /// The packs in file order; never null.
  std::shared_ptr<data::ListInAppIAPSave> listInApp = std::make_shared<data::ListInAppIAPSave>();

 private:
  /// The packs with `first <= packID < end`, in file order.
  PackList PacksIn(int first, int end) const;

  std::optional<PackList> bonusPacks_;
  std::optional<PackList> specialPacks_;
  std::optional<PackList> saleOffPacks_;
  std::shared_ptr<data::InAppModel> startPack_;
};

}  // namespace game::shop
