#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game::live {

/// The offline-earnings popup "PopupOfflineCoinInfo" of the home scene's popup host: the total, the
/// time away and the rate, a claim and a double claim (a rewarded video under `kVideoPlacement`).
/// One claim per popup: whichever of the two comes first pays, the other pays nothing. The claim
/// records its time ("OfflineCoinsClaimTime"), from which the next start counts the minutes away,
/// so a restart without the network (which leaves the last-play time alone) pays no hour twice.
class OfflineCoinsClaim : public engine::ComponentOf<OfflineCoinsClaim> {
 public:
  /// The popup's name in the popup registry.
  static constexpr const char* kTemplateName = "PopupOfflineCoinInfo";
  /// The rewarded-video placement of the double claim.
  static constexpr int kVideoPlacement = 6;
  /// Seconds from the video's reward to the double claim.
  static constexpr float kDoubleDelay = 0.5f;

  /// The popup that exists now (one per home scene), or null.
  static OfflineCoinsClaim* ins();

  void Awake() override;
  /// `btnX2` usable only while the device has internet access.
  void Start() override;
  void OnDestroy() override;

  /// Keeps the rate and the minutes and shows the total, the time away and the rate; on a popup shown
  /// before, `btnX2` follows the network again.
  void SetOfflineCoinData(int32_t coinsBonus, int32_t bonusMinutes);
  /// The single claim: rate × minutes coins, unless this popup paid already.
  void ClaimCoinsAction();
  /// `btnX2`'s action: asks the advert front for a video under `kVideoPlacement`, unless this popup
  /// paid already.
  void X2CoinAction();
  /// The video's reward: while the popup is shown and has not paid, 2 × rate × minutes coins 0.5 s
  /// later.
  void RewardedVideoManagerVideoRewarded();

  engine::ObjectRef<engine::ui::Text> lblCoins;
  engine::ObjectRef<engine::ui::Text> lblTimes;
  engine::ObjectRef<engine::ui::Text> lblCurCoins;
  engine::ObjectRef<engine::ui::Button> btnX2;
  int32_t coinsBonus = 0;
  int32_t bonusMinutes = 0;
  /// Set by the first claim, single or double; never cleared while the popup lives.
  bool isClaim = false;

 private:
  /// Pays `coins`: the minutes cleared and the claim time recorded on disk first, then the coins and
  /// the player row in one frame, so a stop between them never pays the same minutes again.
  void Pay(int64_t coins);

  bool startCalled_ = false;
};

}  // namespace game::live
