#include "game/campaign/quests/RewardGroup.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/campaign/quests/QuestPanel.h"
#include "game/campaign/quests/RewardCell.h"
#include "game/data/records/QuestModel.h"

namespace game::campaign {

void RewardGroup::UpdateData(const std::vector<data::QuestBonusItem>& items) {
  QuestPanel* window = QuestPanel::Instance();
  if (!window) return;
  engine::Transform* row = transform();
  // Cells beyond the rewards go now, not at the end of the frame, so the row never reads longer than
  // the list it shows.
  while (row->childCount() > static_cast<int>(items.size())) {
    engine::GameObject* extra = row->GetChild(row->childCount() - 1)->gameObject();
    extra->transform()->SetParent(nullptr, false);
    engine::Destroy(extra);
  }
  for (size_t i = 0; i < items.size(); ++i) {
    engine::GameObject* cell = nullptr;
    if (static_cast<int>(i) < row->childCount()) {
      cell = row->GetChild(static_cast<int>(i))->gameObject();
    } else {
      cell = engine::Instantiate(window->_rewardCellTemplate, row);
      cell->transform()->SetLocalScale({1.0f, 1.0f});
    }
    cell->name = "Reward" + std::to_string(i);
    if (auto* reward = cell->GetComponent<RewardCell>()) reward->Init(items[i]);
    cell->SetActive(true);
  }
}

}  // namespace game::campaign
