/*
 * Loads the pack catalogue once and answers lookups on it, either by walking the whole list or
 * from id-range lists cut from it on first request. The lists share the same pack objects, so a
 * change to a pack shows in each list that holds it. Packs added to listInApp after a range list
 * was made do not appear in that list.
 */
#include "game/shop/ListIAPManager.h"

#include "game/services/FileUtils.h"
#include "game/services/SingletonHolder.h"

namespace game::shop {
namespace {

using Holder = services::SingletonHolder<ListIAPManager>;

}  // namespace

ListIAPManager* ListIAPManager::GetInstance() {
  return Holder::GetOrMake([] {
    auto made = std::make_unique<ListIAPManager>();
    made->listInApp = services::FileUtils::LoadJsonFile<data::ListInAppIAPSave>(kIAPConfigAsset);
    return made;
  });
}

void ListIAPManager::ResetInstance() { Holder::Reset(); }

std::shared_ptr<data::InAppModel> ListIAPManager::GetInAppModelWithPackID(int packID) const {
  if (!listInApp) return nullptr;
  for (const std::shared_ptr<data::InAppModel>& pack : listInApp->listInAppModel) {
    if (pack && pack->packID == packID) return pack;
  }
  return nullptr;
}

}  // namespace game::shop

namespace game::shop {

std::shared_ptr<data::InAppModel> ListIAPManager::GetInAppModelWithProductID(
    const std::string& productID) const {
  if (!listInApp) return nullptr;
  for (const std::shared_ptr<data::InAppModel>& pack : listInApp->listInAppModel) {
    if (pack && pack->storePackName == productID) return pack;
  }
  return nullptr;
}

ListIAPManager::PackList ListIAPManager::PacksIn(int first, int end) const {
  PackList packs;
  if (!listInApp) return packs;
  for (const std::shared_ptr<data::InAppModel>& pack : listInApp->listInAppModel) {
    // The end is excluded: id 39 falls in the bonus range, 40 in the special one. Null entries are
    // dropped here, so GetBonusPack can read packID without a check.
    if (pack && pack->packID >= first && pack->packID < end) packs.push_back(pack);
  }
  return packs;
}

const ListIAPManager::PackList& ListIAPManager::GetlistBonusPack() {
  // An unset optional means not made yet; a range without packs is kept as an empty list and not
  // searched again.
  if (!bonusPacks_) bonusPacks_ = PacksIn(kFirstBonusPackID, kEndBonusPackID);
  return *bonusPacks_;
}

const ListIAPManager::PackList& ListIAPManager::GetListSpecialPack() {
  if (!specialPacks_) specialPacks_ = PacksIn(kFirstSpecialPackID, kEndSpecialPackID);
  return *specialPacks_;
}

const ListIAPManager::PackList& ListIAPManager::GetListSaleOffPack() {
  if (!saleOffPacks_) saleOffPacks_ = PacksIn(kFirstSaleOffPackID, kEndSaleOffPackID);
  return *saleOffPacks_;
}

std::shared_ptr<data::InAppModel> ListIAPManager::GetStartPack() {
  if (!startPack_) startPack_ = GetInAppModelWithPackID(kStartPackID);
  return startPack_;
}

std::shared_ptr<data::InAppModel> ListIAPManager::GetBonusPackNumbOpen(int packID) {
  const PackList& packs = GetlistBonusPack();
  // Both tests guard the line below: an empty list would mean a modulo by zero, and a negative
  // number would turn into a huge unsigned one. With 10 packs, 13 gives position 3.
  if (packs.empty() || packID < 0) return nullptr;
  return packs[static_cast<size_t>(packID) % packs.size()];
}

std::shared_ptr<data::InAppModel> ListIAPManager::GetBonusPack(int packID) {
  // An id outside 40 to 59 gives null even when the catalogue holds it, as only the special packs
  // are searched.
  for (const std::shared_ptr<data::InAppModel>& pack : GetListSpecialPack()) {
    if (pack->packID == packID) return pack;
  }
  return nullptr;
}

}  // namespace game::shop
