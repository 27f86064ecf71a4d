#pragma once

#include "engine/core/Component.h"

namespace game::battle {

/// The loss popup of a stage battle: pays the coins collected during the battle (half again for VIP
/// players), offers to double them with a rewarded video and reports the loss.
class PopupLoseController : public engine::ComponentOf<PopupLoseController> {
 public:
  /// The registered stage loss popup; null when none lives.
  static PopupLoseController* ins();
  /// Fills the popup and pays the reward; called by the popup host once it shows the popup.
  void ShowPopupLose();
  /// Pays the reward a second time, once; called when the popup's video was watched.
  void ClaimX2Coins();
};

}  // namespace game::battle
