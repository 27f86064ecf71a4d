/*
 * Fills the loot-box cells once, at start: with 3 boxes and 5 cells, cells 0 to 2 show and cells 3
 * and 4 hide.
 */
#include "game/shop/ShopLootBoxController.h"

#include "engine/core/GameObject.h"
#include "game/shop/LootBoxItemUI.h"
#include "game/shop/LootBoxManager.h"

namespace game::shop {

void ShopLootBoxController::Start() {
  const auto& boxes = LootBoxManager::GetInstance()->GetListLootBoxes().listTreaSureModel;
  for (size_t i = 0; i < listLootboxItemUI.size(); ++i) {
    LootBoxItemUI* cell = listLootboxItemUI[i].Get();
    // An empty reference still uses up its index, so the box at that index gets no cell.
    if (!cell) continue;
    const bool filled = i < boxes.size();
    if (filled) cell->SetLootBoxData(boxes[i]);
    cell->gameObject()->SetActive(filled);
  }
}

}  // namespace game::shop
