#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"

namespace engine::ui {
class Image;
}

namespace game::campaign {

/// One dot of a quest cell's progress row: a task position, empty, part-filled for the task on show,
/// full once passed, or hidden past the quest's last task.
class QuestProgressionDot : public engine::ComponentOf<QuestProgressionDot> {
 public:
  enum class DotState { NotYet = 0, Doing = 1, Done = 2, Invisable = 3 };

  /// The fill picture (may be absent).
  engine::ObjectRef<engine::ui::Image> _imgFill;

  /// Shows the dot in `state`: NotYet empty, Doing filled to `doneFill`, Done full, Invisable hidden.
  /// Any other value throws `std::out_of_range` for "state".
  void SetState(DotState state, float doneFill);
  /// The state last set.
  DotState state() const { return state_; }

 private:
  void Fill(float amount);
  DotState state_ = DotState::NotYet;
};

}  // namespace game::campaign
