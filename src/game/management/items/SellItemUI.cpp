#include "game/management/items/SellItemUI.h"

#include <algorithm>
#include <array>
#include <limits>

#include "engine/core/GameObject.h"
#include "game/data/assets/GamePrefabsManager.h"
#include "game/data/records/CraftModel.h"
#include "game/data/records/ItemModel.h"
#include "game/management/items/ItemArt.h"
#include "game/management/items/SellItemController.h"
#include "game/services/MPHelper.h"
#include "game/shop/BlackMarketManager.h"

namespace game::management {
namespace {

// The rarity prices when no picture registry has been made (tests of a bare screen); the registry
// holds the same ones.
constexpr std::array<int32_t, 4> kRaritySellMoney = {500, 1000, 2000, 5000};

int64_t RarityPrice(data::GameItemsType rarity) {
  const size_t index = static_cast<size_t>(ItemArt::RarityIndex(rarity));
  const data::GamePrefabsManager* art = data::GamePrefabsManager::GetInstance();
  return art ? art->itemSellMoney[index] : kRaritySellMoney[index];
}

}  // namespace

int64_t SellItemUI::UnitPrice(const data::ItemModel& item, const data::CraftModel* recipe) {
  shop::BlackMarketManager* market = shop::BlackMarketManager::GetInstance();
  const std::shared_ptr<data::BlackMarketItemModel> offer =
      recipe ? market->GetBlackMarketRecipe(recipe->craftId) : market->GetBlackMarketItemWithID(item.itemID);
  int64_t unit = 0;
  if (offer) {
    // A reduction larger than the price leaves nothing to pay back, not a negative price.
    const int64_t price = std::clamp<int64_t>(static_cast<int64_t>(offer->coins) - offer->coinSale, 0,
                                              std::numeric_limits<int32_t>::max());
    unit = static_cast<int64_t>(static_cast<float>(price) * kBlackMarketShare);
  } else {
    unit = RarityPrice(item.gameItemType);
  }
  return unit <= 0 ? kLeastUnitPrice : unit;
}

void SellItemUI::SetItemData(const std::shared_ptr<data::ItemModel>& item, int count,
                             const std::shared_ptr<data::CraftModel>& recipe) {
  curCarftModel = recipe;
  curItem = item;
  if (item) {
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
  isSelect = !isSelect;
  if (imgSelect) imgSelect->SetActive(isSelect);
  if (SellItemController* screen = SellItemController::GetInstance()) screen->UpgradeMoneySell(this);
}

void SellItemUI::SellItem() {}

}  // namespace game::management
