/*
 * Keeps the selling screen's selection and turns it into a payment. A cell reports each toggle to
 * UpgradeMoneySell, which updates the selection list and the running total together.
 * SellItemAction pays that total, saves the player, empties the selected cells one by one through
 * SellItem, and then resets the selection before it reloads the lists. The total is built from the
 * prices the cells hold when they are toggled and is not recomputed at the sale.
 */
#include "game/management/items/SellItemController.h"

#include <algorithm>
#include <limits>
#include <memory>

#include "engine/core/GameObject.h"
#include "game/data/GameDataManager.h"
#include "game/data/PlayerManager.h"
#include "game/data/PlayerModel.h"
#include "game/data/ScreenRefresh.h"
#include "game/data/database/CurrencyDestination.h"
#include "game/data/records/CraftModel.h"
#include "game/data/records/ItemModel.h"
#include "game/management/GameNotifiManager.h"
#include "game/management/items/ItemScreenViews.h"
#include "game/management/items/ListItemUIController.h"
#include "game/management/items/SellItemUI.h"
#include "game/services/Lang.h"
#include "game/services/MPHelper.h"
#include "game/services/SoundManager.h"
#include "game/shell/app/MainController.h"
#include "platform/Analytics.h"

namespace game::management {
namespace {

// A label that is not wired is skipped, so a scene may leave captions out.
void Caption(const engine::ObjectRef<engine::ui::Text>& label, const char* key) {
  if (label) label->text = services::Lang::getInstance()->getString(key);
}

void Caption(const std::vector<engine::ObjectRef<engine::ui::Text>>& labels, const char* key) {
  for (const auto& label : labels) Caption(label, key);
}

}  // namespace

SellItemController* SellItemController::GetInstance() { return instance.Get(); }

void SellItemController::Start() {
  instance = this;
  ShowTotal();
  Caption(langRecipe, "recipe");
  Caption(langEquipment, "equipment");
  Caption(langMaterial, "material");
  Caption(langSell, "sell");
  Caption(langBack, "back");
  Caption(langTitle, "sell_title");
}

void SellItemController::ShowTotal() {
  if (lblTotalCoins)
    lblTotalCoins->text = services::MPHelper::FormatGameMoney(static_cast<double>(coinsSell));
}

// The cell must have flipped isSelect before the call, since the flag decides between adding and
// removing. Selecting cells priced 30 and 45 gives 75; unselecting the first leaves 45.
void SellItemController::UpgradeMoneySell(SellItemUI* cell) {
  if (!cell) return;
  if (cell->isSelect) {
    listCellItemUI.emplace_back(cell);
    coinsSell += cell->sellCoins;
  } else {
    // The same pass drops references whose cell is gone.
    std::erase_if(listCellItemUI, [cell](const engine::ObjectRef<SellItemUI>& selected) {
      return selected.Get() == cell || !selected;
    });
    coinsSell = std::max<int64_t>(coinsSell - cell->sellCoins, 0);
  }
  ShowTotal();
}

void SellItemController::SellItemAction() {
  // Cells with no units are priced 0, so a selection made only of those stops here too.
  if (coinsSell == 0 || listCellItemUI.empty()) return;
  data::PlayerManager* players = data::PlayerManager::GetInstance();
  // The wallet holds 32 bits: a larger total is paid as the most it can take, never wrapped around.
  const int paid = static_cast<int>(std::min<int64_t>(coinsSell, std::numeric_limits<int32_t>::max()));
  // A total of 3,000,000,000 arrives here as 2,147,483,647.
  players->_playerdata->IncreaseMoney(paid, data::CurrencyDestination::SellItem);
  players->SavePlayerData();
  for (const engine::ObjectRef<SellItemUI>& cell : listCellItemUI)
    if (cell) SellItem(*cell);
  if (data::ScreenRefresh::updatePlayerData) data::ScreenRefresh::updatePlayerData();
  services::SoundManager::GetInstance()->PlaySound("Sell", 1.0f);
  // List and total are reset together, so a second press stops at the check at the top.
  listCellItemUI.clear();
  coinsSell = 0;
  ShowTotal();
  if (_listItemUI) _listItemUI->ReloadListItem();
  if (_listItemMaterial) _listItemMaterial->ReloadListItem();
  // The list is held as a plain component; an unset reference or another kind of component casts
  // to null and is skipped.
  if (auto* recipes = dynamic_cast<RecipeListView*>(_listItemRecipe.Get())) recipes->ReloadItem();
  platform::Analytics::Get().LogEvent("item_sell", {});
}

void SellItemController::SellItem(SellItemUI& cell) {
  // The flag is cleared directly because SelectItem would call UpgradeMoneySell, which erases from
  // the list SellItemAction is walking.
  cell.isSelect = false;
  data::PlayerModel& player = *data::GameDataManager::GetInstance()->playerData;
  // Recipes are tested first because such a cell also carries the item the recipe makes; going on
  // would empty that item's stack.
  if (const std::shared_ptr<data::CraftModel>& recipe = cell.curCarftModel) {
    std::shared_ptr<data::CraftDBModel> row = player.GetCraftDBModel(recipe->craftId);
    recipe->numbCraft = 0;
    if (row) {
      row->craftNumb = 0;
      data::PlayerManager::GetInstance()->SaveCraft(row);
    }
    return;
  }
  const std::shared_ptr<data::ItemModel>& item = cell.curItem;
  if (!item) return;
  auto found = player.listAllItemsDB.find(item->counterID);
  const std::shared_ptr<data::ItemsDBModel> row =
      found != player.listAllItemsDB.end() ? found->second : nullptr;
  if (row && item->numb > 0 && row->numb > 0) {
    // The item and its row go to 0 together, and only this branch saves and raises changeItem.
    item->numb = 0;
    row->numb = 0;
    data::PlayerManager::GetInstance()->SaveItems(row);
    GameNotifiManager::GetInstance()->changeItem = true;
  } else {
    item->numb = 0;
  }
}

void SellItemController::BackAction() {
  shell::MainController::GetInstance()->goToScecen(data::GameDataManager::GetInstance()->HomeScene);
}

}  // namespace game::management
