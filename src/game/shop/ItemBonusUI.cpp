/*
 * Shows one loot-box result and remembers it in _itemBonus, which serves both as the item for the
 * detail popup and as the key for skipping repeated sprite and rarity lookups. SetLootBoxData
 * compares the new result with the remembered one and then replaces it; SelectItemInfo reads
 * whatever was stored last.
 */
#include "game/shop/ItemBonusUI.h"

#include <memory>
#include <string>
#include <vector>

#include "game/data/GameDataManager.h"
#include "game/data/assets/GamePrefabsManager.h"
#include "game/data/records/BonusItems.h"
#include "game/data/records/CharacterModel.h"
#include "game/data/records/CraftModel.h"
#include "game/data/records/ItemModel.h"
#include "game/management/CraftManager.h"
#include "game/shell/app/MainController.h"
#include "game/shop/RewardPictures.h"

namespace game::shop {
namespace {

using data::GameItemsType;
using reward::ByRarity;
using reward::SetPicture;

// A result with this reward id is raid tickets, whatever its kind says.
constexpr int32_t kRaidTicketItemId = -1;

// Leaves the amount out: when 3 of an item are followed by 5 of the same, the pictures stay and
// the label goes from "X3" to "X5".
bool SameReward(const data::BonusItems& a, const data::BonusItems& b) {
  return a.itemID == b.itemID && a.bonusItemTypes == b.bonusItemTypes;
}

}  // namespace

GameItemsType ItemBonusUI::RarityOf(const data::TreasureItemModel& item) {
  const data::BonusItems& entry = item.items;
  if (entry.itemID == kRaidTicketItemId) return GameItemsType::Epic;
  return reward::RarityOfReward(entry);
}

void ItemBonusUI::SetLootBoxData(const data::TreasureItemModel& item, data::GameItemsType /*rare*/) {
  if (!_itemBonus || !SameReward(_itemBonus->items, item.items)) {
    if (const data::GamePrefabsManager* art = data::GamePrefabsManager::GetInstance()) {
      SetPicture(imgItem, art->GetBonusItemSprite(item.items));
      const GameItemsType rarity = RarityOf(item);
      SetPicture(imgCenter, ByRarity(art->GetListImgRareBg(), rarity));
      SetPicture(imgBoder, ByRarity(art->GetListImgRareBoder(), rarity));
    }
  }
  // Must follow the comparison above; stored earlier, a result would be compared with itself and
  // the pictures would never be set.
  _itemBonus = item;
  if (lblName) lblName->text = item.items.itemName;
  // The amount is the result's own numb, not the numbItems of its reward entry.
  if (lblNumb) lblNumb->text = "X" + std::to_string(item.numb);
}

void ItemBonusUI::SelectItemInfo() {
  if (!_itemBonus || _itemBonus->items.itemID <= 0) return;
  if (shell::MainController* app = shell::MainController::GetInstance())
    app->ShowPopupItemDetail(_itemBonus->items);
}

}  // namespace game::shop
