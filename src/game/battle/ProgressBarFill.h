#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "game/data/records/LevelModel.h"

namespace engine::ui {
class Image;
}

namespace game::battle {

class WaveProgressPointer;

/// The wave progress bar's fill and the pointer that travels with it.
class ProgressBarFill : public engine::ComponentOf<ProgressBarFill> {
 public:
  /// Takes the fill image from its own object when none is set.
  void Awake() override;
  /// The fill becomes `amount` clamped to [0, 1]; the pointer moves to fill × factor × 10.
  void SetFillAmount(float amount, data::LevelType levelType, bool forceUpdate);
  /// Shows the pointer icon of `type`.
  void ShowIcon(data::LevelType type);

  engine::ObjectRef<engine::ui::Image> _imgFill;
  engine::ObjectRef<WaveProgressPointer> _pointer;
  /// The pointer's travel per tenth of the bar, canvas units.
  float _pointerFactor = -51.0f;
};

}  // namespace game::battle
