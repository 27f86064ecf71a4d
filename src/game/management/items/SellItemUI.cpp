/*
 * Prices one cell of the selling screen and tracks whether it is selected. SetItemData stores the
 * price of the whole count in sellCoins, and SelectItem flips the mark and hands the cell to
 * SellItemController, which adds or subtracts that stored price.
 */
#include "game/management/items/SellItemUI.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/data/records/CraftModel.h"
#include "game/data/records/ItemModel.h"
#include "game/management/items/ItemArt.h"
#include "game/management/items/SellItemController.h"
#include "game/services/MPHelper.h"
#include "game/shop/BlackMarketManager.h"

namespace game::management {
int64_t SellItemUI::UnitPrice(const data::ItemModel& item, const data::CraftModel* recipe) {
  shop::BlackMarketManager* market = shop::BlackMarketManager::GetInstance();
  const std::shared_ptr<data::BlackMarketItemModel> offer =
      recipe ? market->GetBlackMarketRecipe(recipe->craftId) : market->GetBlackMarketItemWithID(item.itemID);
  const int32_t unit = offer ? ItemArt::BlackMarketSellShare(offer->coins, offer->coinSale)
                             : ItemArt::RaritySellPrice(item.gameItemType);
  // The floor applies to market offers and rarity prices alike.
  return unit <= 0 ? ItemArt::kLeastSellCoins : unit;
}

void SellItemUI::SetItemData(const std::shared_ptr<data::ItemModel>& item, int count,
                             const std::shared_ptr<data::CraftModel>& recipe) {
  curCarftModel = recipe;
  curItem = item;
  if (item) {
    // With count 0 and 7 owned, a unit price of 12 gives 84; a negative count is priced as 0
    // units.
    const int64_t units = std::max(count == 0 ? item->numb : count, 0);
    sellCoins = UnitPrice(*item, recipe.get()) * units;
  } else {
    sellCoins = 0;
  }
  if (lblMoneySell)
    lblMoneySell->text = services::MPHelper::FormatRandomNumber(static_cast<double>(sellCoins));
  if (imgSelect) imgSelect->SetActive(isSelect);
}

void SellItemUI::SelectItem() {
  // The flip comes first because UpgradeMoneySell reads isSelect to choose between adding and
  // removing.
  isSelect = !isSelect;
  if (imgSelect) imgSelect->SetActive(isSelect);
  if (SellItemController* screen = SellItemController::GetInstance()) screen->UpgradeMoneySell(this);
}

void SellItemUI::SellItem() {}

}  // namespace game::management
