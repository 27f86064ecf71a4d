#pragma once

#include "engine/core/Component.h"

namespace game::live {

/// The boss-hunter victory popup: it counts the win in the records, unlocks the next boss level,
/// reveals three stars, the play time and a ranking text, pays the level's coins and gems, draws a
/// prize and pays it when claimed, and doubles the coins for a video. The battle's popup host shows it
/// and calls `ShowPopupWin`.
class PopupWinBossHunterUI : public engine::ComponentOf<PopupWinBossHunterUI> {
 public:
  /// Rewarded-video placement of the double coins.
  static constexpr int kVideoPlacement = 0;
  /// The popup a video's reward reaches; null when none is open.
  static PopupWinBossHunterUI* ins();

  void Awake() override;
  void OnDestroy() override;

  /// Called by the battle's popup host right after it shows the popup.
  void ShowPopupWin();
  /// The reward of the double-coins video.
  void ClaimX2Coins();
};

}  // namespace game::live
