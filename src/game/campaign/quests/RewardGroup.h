#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace game::data {
struct QuestBonusItem;
}

namespace game::campaign {

/// The reward row of a quest cell; its reward cells are its children, made from the quest window's
/// reward-cell template.
class RewardGroup : public engine::ComponentOf<RewardGroup> {
 public:
  /// One cell per reward, in list order, and no other child. Cells already there are shown again
  /// with the new rewards rather than made anew, so a refresh of every cell stays cheap. Without a
  /// quest window there is no template: the row is left as it is.
  void UpdateData(const std::vector<data::QuestBonusItem>& items);
};

}  // namespace game::campaign
