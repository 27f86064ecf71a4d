#pragma once

#include "engine/core/Component.h"

namespace game::shell {

/// Chooses how the canvas on its object scales: by the screen's width on a notched screen (the
/// preference "isIphoneX" is 1), so nothing is cut at the sides, otherwise by its height.
class CanvasSacleCheck : public engine::ComponentOf<CanvasSacleCheck> {
 public:
  /// Sets the canvas's match when its object carries a canvas.
  void Start() override;
};

}  // namespace game::shell
