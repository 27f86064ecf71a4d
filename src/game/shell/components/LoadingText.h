#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"

namespace engine::ui {
class Text;
}

namespace game::shell {

/// A loading label that cycles through its texts ("Loading.", "Loading..", ...) while it is shown:
/// it waits `_startDelay`, shows each text for `_changeTextDelay`, and starts over, start delay
/// included. It runs on real time, so it keeps moving while the game is paused or slowed.
class LoadingText : public engine::ComponentOf<LoadingText> {
 public:
  /// The texts shown in turn.
  std::vector<std::string> _arrayString;
  /// Seconds before the first text of each cycle.
  float _startDelay = 0.5f;
  /// Seconds each text is shown.
  float _changeTextDelay = 0.5f;
  /// The label; the text on its own object when not set.
  engine::ObjectRef<engine::ui::Text> _text;

  /// Takes the label from its own object when none is set.
  void Awake() override;
  /// Starts the cycle from the beginning each time the label is shown.
  void OnEnable() override;

 private:
  engine::Routine Cycle();
};

}  // namespace game::shell
