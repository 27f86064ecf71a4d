#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Text.h"

namespace game::live {

/// The home screen's offline-earnings button: the coins the castle earned while the game was closed
/// (the minutes away, up to six hours, at a rate that grows with the zones cleared and the modes the
/// last cleared zone's final stage was won in). Shown only while the remote setting `showOfflineCoins`
/// is on, after the tutorial, with minutes waiting and a rate above 0; a press opens the offline popup
/// of the scene's popup host. The scene's one component of its type.
class OfflineCoinManager : public engine::ComponentOf<OfflineCoinManager> {
 public:
  /// The most minutes paid for one time away.
  static constexpr int32_t kMaxMinutes = 360;
  /// The tutorial step from which offline earnings are offered.
  static constexpr int32_t kTutorialStep = 9;

  /// The base rate B for a player at `zoneID`, `stageID`: 0 in zone 1 before stage 10 and outside
  /// zones 1 to 10; else 75 per zone cleared, plus 50 when the last cleared zone's stage 10 was won
  /// on hard, else plus 25 when on normal (read from the stage progress).
  static int32_t BaseCoins(int32_t zoneID, int32_t stageID);

  /// Decides whether the button shows and works out the rate and the total.
  void Start() override;
  /// The button's action: the offline popup with the rate and the minutes.
  void ClaimCoinOffline();

  /// The total text.
  engine::ObjectRef<engine::ui::Text> lblCoins;
  /// Coins per minute.
  int32_t bonusCoins = 0;
  /// Minutes to pay.
  int32_t offLineminutes = 0;
};

}  // namespace game::live
