/*
 * Fills one reward cell and opens the detail popup for it. SetItemBonus keeps a copy of the reward
 * in bonusItems, and both popup methods read that copy later, so ShowItemInfo does nothing until
 * it has run. The coin and gem setters write only lblNumb, the label SetItemBonus also uses, so
 * the last call decides its text.
 */
#include "game/shop/ItemBonusPackUI.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/data/GameDataManager.h"
#include "game/data/assets/GamePrefabsManager.h"
#include "game/data/records/CharacterModel.h"
#include "game/data/records/CraftModel.h"
#include "game/data/records/ItemModel.h"
#include "game/management/CraftManager.h"
#include "game/services/MPHelper.h"
#include "game/shell/app/MainController.h"
#include "game/shop/RewardPictures.h"

namespace game::shop {
namespace {

using reward::ByRarity;
using reward::SetPicture;
using Kind = data::BonusItems::BonusItemType;
using data::GameItemsType;

}  // namespace

GameItemsType ItemBonusPackUI::RarityOf(const data::BonusItems& entry) {
  // Tested before the kind, so a ticket entry marked Recipe neither searches for a recipe nor logs
  // its id of -1.
  if (entry.itemID == kRaidTicketItemID) return GameItemsType::Epic;
  if (entry.bonusItemTypes == Kind::Recipe &&
      !management::CraftManager::GetInstance()->GetCraftModelByID(entry.itemID))
    engine::Log::Info("==> " + std::to_string(entry.itemID));
  return reward::RarityOfReward(entry);
}

void ItemBonusPackUI::SetBonusCoins(int64_t coins) {
  if (lblNumb) lblNumb->text = "+" + services::MPHelper::FormatGameMoney(static_cast<double>(coins));
}

void ItemBonusPackUI::SetBonusGem(int64_t gems) {
  if (lblNumb) lblNumb->text = "+" + services::MPHelper::FormatGameMoney(static_cast<double>(gems));
}

void ItemBonusPackUI::SetItemBonus(const data::BonusItems& itemBonusItem, int level) {
  bonusItems = itemBonusItem;
  const data::GamePrefabsManager* art = data::GamePrefabsManager::GetInstance();
  // Without the art manager, SetPicture is given null for all three pictures, while the texts are
  // still set.
  SetPicture(imgItem, art ? art->GetBonusItemSprite(itemBonusItem) : nullptr);
  if (lblName) lblName->text = itemBonusItem.itemName;
  // A level above 1 replaces the count: level 3 gives "Lv 3", while level 1 with numbItems 5 gives
  // "X5".
  if (lblNumb)
    lblNumb->text = level > 1 ? "Lv " + std::to_string(level) : "X" + std::to_string(itemBonusItem.numbItems);
  const GameItemsType rarity = RarityOf(itemBonusItem);
  SetPicture(imgCenter, art ? ByRarity(art->GetListImgRareBg(), rarity) : nullptr);
  SetPicture(imgBoder, art ? ByRarity(art->GetListImgRareBoder(), rarity) : nullptr);
}

void ItemBonusPackUI::ShowItemID(int32_t itemID) {
  std::shared_ptr<data::ItemModel> item = data::GameDataManager::GetInstance()->GetItemWithId(itemID);
  if (!item) {
    engine::Log::Error("ItemBonusPackUI: no item with id " + std::to_string(itemID));
    return;
  }
  // The level comes from the stored reward's levelBonus, not from the level SetItemBonus was
  // given, and itemID is not compared with that reward.
  if (bonusItems && bonusItems->levelBonus > 1) {
    // The detail shows the reward as it will be owned; the shared record keeps its own level.
    auto atLevel = std::make_shared<data::ItemModel>(*item);
    atLevel->level = bonusItems->levelBonus;
    item = std::move(atLevel);
  }
  shell::MainController::GetInstance()->ShowItemDetail(item);
}

void ItemBonusPackUI::ShowItemInfo() {
  if (!bonusItems) return;
  shell::MainController::GetInstance()->ShowPopupItemDetail(*bonusItems);
}

}  // namespace game::shop
