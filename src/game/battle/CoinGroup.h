#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"

namespace engine::ui {
class Text;
}

namespace game::battle {

/// The counter of the coins picked up in this battle: it pops and counts up to each new total.
class CoinGroup : public engine::ComponentOf<CoinGroup> {
 public:
  /// The pop: up to this scale and back, each half this long.
  static constexpr float kPopScale = 1.4f;
  static constexpr float kPopHalf = 0.2f;

  /// Counts the label from the shown value up to `target` over `_duration`; dropped while the
  /// group's object is inactive.
  void SetText(int target);
  /// A running count stops where it is.
  void OnDisable() override;

  engine::ObjectRef<engine::ui::Text> _textContent;
  float _duration = 0.5f;
  /// The value the label shows.
  int _score = 0;
  engine::RoutineHandle _counter;

 private:
  /// Stops a running count and its pop where they are.
  void StopCount();
  /// The label's count from `start` to `target`, one value a frame, ending exactly on `target`.
  engine::Routine CountTo(int start, int target);
  /// Shows `_score` as plain digits.
  void Show();

  /// The pop of the running count: up to `kPopScale`, then back to 1.
  engine::Tween pop_;
};

}  // namespace game::battle
