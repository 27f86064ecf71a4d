/*
 * Keeps a single manager that holds the player's stored black-market row and the content table of
 * offers. The row is read while the manager is being made, but the table waits for the first
 * look-up. The three look-ups scan that table in content order through one shared helper and
 * differ only in their test. Row and table are held by shared pointers, so a change made through
 * one holder is seen by the others.
 */
#include "game/shop/BlackMarketManager.h"

#include <utility>
#include <vector>

#include "game/data/PlayerManager.h"
#include "game/data/records/ItemModel.h"
#include "game/services/FileUtils.h"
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
      // With no database service or an empty table, blackmarketDBModel stays null, which ResetData
      // takes as nothing to do.
      std::vector<data::BlackMarketDBModel> rows = made->ds->ReadAll<data::BlackMarketDBModel>();
      if (!rows.empty())
        made->blackmarketDBModel = std::make_shared<data::BlackMarketDBModel>(std::move(rows.front()));
    }
    return made;
  });
}

void BlackMarketManager::ResetInstance() { Holder::Reset(); }

const data::BlackMarketModel& BlackMarketManager::GetBlackMarketModel() {
  if (!blackMarketModel)
    blackMarketModel = services::FileUtils::LoadJsonFile<data::BlackMarketModel>(kBlackMarketAsset);
  return *blackMarketModel;
}

namespace {

// Null entries are skipped before the test runs, so a test may take its offer by reference. When
// several offers match, the earliest in the list wins.
template <class Matches>
std::shared_ptr<data::BlackMarketItemModel> FirstOffer(const data::BlackMarketModel& market,
                                                       Matches matches) {
  for (const std::shared_ptr<data::BlackMarketItemModel>& offer : market.listItems) {
    if (offer && matches(*offer)) return offer;
  }
  return nullptr;
}

}  // namespace

std::shared_ptr<data::BlackMarketItemModel> BlackMarketManager::GetBlackMarketItemWithID(int id) {
  return FirstOffer(GetBlackMarketModel(),
                    [id](const data::BlackMarketItemModel& offer) { return offer.itemID == id; });
}

std::shared_ptr<data::BlackMarketItemModel> BlackMarketManager::GetBlackMarketItemWithItem(
    const data::ItemModel& item) {
  return FirstOffer(GetBlackMarketModel(), [&item](const data::BlackMarketItemModel& offer) {
    return offer.items.itemID == item.itemID;
  });
}

std::shared_ptr<data::BlackMarketItemModel> BlackMarketManager::GetBlackMarketRecipe(int recipeID) {
  return FirstOffer(GetBlackMarketModel(), [recipeID](const data::BlackMarketItemModel& offer) {
    // The kind is tested along with the number, so an offer of an ordinary item numbered 12 does
    // not answer for recipe 12.
    return offer.items.bonusItemTypes == data::BonusItems::BonusItemType::Recipe &&
           offer.items.itemID == recipeID;
  });
}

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
