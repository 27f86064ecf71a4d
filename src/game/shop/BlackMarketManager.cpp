#include "game/shop/BlackMarketManager.h"

#include <utility>
#include <vector>

#include "game/data/PlayerManager.h"
#include "game/services/SingletonHolder.h"

namespace game::shop {
namespace {

using Holder = services::SingletonHolder<BlackMarketManager>;

}  // namespace

BlackMarketManager* BlackMarketManager::GetInstance() {
  return Holder::GetOrMake([] {
    auto made = std::make_unique<BlackMarketManager>();
    made->ds = data::PlayerManager::GetInstance()->ds;
    if (made->ds) {
      std::vector<data::BlackMarketDBModel> rows = made->ds->ReadAll<data::BlackMarketDBModel>();
      if (!rows.empty())
        made->blackmarketDBModel = std::make_shared<data::BlackMarketDBModel>(std::move(rows.front()));
    }
    return made;
  });
}

void BlackMarketManager::ResetInstance() { Holder::Reset(); }

void BlackMarketManager::SaveBlackMarketDBModel(const data::BlackMarketDBModel& row) { ds->SaveRow(row); }

void BlackMarketManager::ResetData() {
  if (!blackmarketDBModel) return;
  // The held row follows only once the write went through, so a failed one leaves it as stored.
  data::BlackMarketDBModel row = *blackmarketDBModel;
  row.numbReset = 0;
  row.numbOpen = 0;
  row.slotExpand = 0;
  row.listItemID.clear();
  row.openTime.clear();
  SaveBlackMarketDBModel(row);
  *blackmarketDBModel = std::move(row);
}

}  // namespace game::shop
