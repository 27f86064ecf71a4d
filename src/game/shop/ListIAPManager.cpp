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
