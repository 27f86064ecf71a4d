#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "game/campaign/quests/QuestProgressionDot.h"

namespace game::campaign {

/// The row of progress dots of a quest cell, one dot per task position; tasks past the last dot get
/// none.
class QuestProgressionGroup : public engine::ComponentOf<QuestProgressionGroup> {
 public:
  std::vector<engine::ObjectRef<QuestProgressionDot>> _dots;

  /// Draws the row for the task at position `now` (from 1) of `total`: the tasks before it full, its own
  /// dot filled to `progression` (at most 1), or full too when `claimed`; the later tasks empty and the
  /// dots past `total` hidden.
  void UpdateProgression(int now, int total, bool claimed, float progression);
};

}  // namespace game::campaign
