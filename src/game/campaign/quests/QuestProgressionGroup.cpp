#include "game/campaign/quests/QuestProgressionGroup.h"

#include <algorithm>
#include <cmath>

namespace game::campaign {

void QuestProgressionGroup::UpdateProgression(int now, int total, bool claimed, float progression) {
  using DotState = QuestProgressionDot::DotState;
  const int count = std::min(now, total);
  // A task asking for nothing divides by zero; its dot reads as not begun rather than as garbage.
  const float fill = std::isnan(progression) ? 0.0f : std::min(progression, 1.0f);
  for (size_t index = 0; index < _dots.size(); ++index) {
    QuestProgressionDot* dot = _dots[index].Get();
    if (!dot) continue;
    const int i = static_cast<int>(index);
    if (i < count) {
      if (i != count - 1 || claimed) {
        dot->SetState(DotState::Done, 1.0f);
      } else {
        dot->SetState(DotState::Doing, fill);
      }
    } else {
      dot->SetState(i < total ? DotState::NotYet : DotState::Invisable, 0.0f);
    }
  }
}

}  // namespace game::campaign
