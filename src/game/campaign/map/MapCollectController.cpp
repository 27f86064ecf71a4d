/*
 * Shows the stages where one material drops in a fixed set of cells. Each call hides the whole set
 * before filling it again, so no row of an earlier material stays visible.
 */
#include "game/campaign/map/MapCollectController.h"

#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/campaign/map/MapCollectCell.h"
#include "game/data/records/ItemModel.h"
#include "game/data/records/MapManager.h"

namespace game::campaign {

void MapCollectController::SetItemId(const std::shared_ptr<data::ItemModel>& _items) {
  for (const auto& cell : listCollectCell) {
    if (cell) cell->gameObject()->SetActive(false);
  }
  curItemModel = _items;
  // A null item therefore clears the list and the stored material.
  if (!_items) return;

  const auto& drops = data::MapManager::GetInstance().listMaterialDrop;
  // With materials starting at 601, item 603 reads row 2, while item 600 gives -1 and lists
  // nothing.
  const int index = _items->itemID - data::MapManager::kFirstDropMaterial;
  if (index < 0 || index >= static_cast<int>(drops.size())) return;
  const auto& stages = drops[static_cast<size_t>(index)];

  // Stages beyond the last cell are left out, and an empty cell reference skips its stage.
  for (size_t i = 0; i < stages.size() && i < listCollectCell.size(); ++i) {
    MapCollectCell* cell = listCollectCell[i].Get();
    if (!cell) continue;
    cell->gameObject()->SetActive(true);
    // Each cell on its own: one that cannot be filled does not keep the others from the list.
    try {
      cell->SetLevelData(stages[i]);
    } catch (const std::exception& error) {
      engine::Log::Error("MapCollectController: stage " + std::to_string(stages[i]) + " of material " +
                         std::to_string(_items->itemID) + ": " + error.what());
    }
  }
}

}  // namespace game::campaign
