#pragma once

#include "engine/core/Component.h"

namespace game::battle {

/// The loss popup of the boss-hunter battle: counts the loss in the boss's result row and pays
/// nothing.
class PopupLoseBossController : public engine::ComponentOf<PopupLoseBossController> {
 public:
  /// The registered boss loss popup; null when none lives.
  static PopupLoseBossController* ins();
  /// Fills the popup and records the loss; called by the popup host once it shows the popup.
  void ShowPopupLose();
  /// The video reward: pays nothing, counts the doubled loss.
  void ClaimX2Coins();
};

}  // namespace game::battle
