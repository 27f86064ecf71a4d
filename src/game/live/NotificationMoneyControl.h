#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game::live {

/// The push-gift popup "PopupNotificationMoney" of the app-wide popup host: the gems, coins and
/// stamina that push messages left waiting in the preferences, one row each, and their claim or
/// double claim (a rewarded video under `kVideoPlacement`, which doubles the coins). The amounts are
/// read each time the popup is shown and paid once per showing, whichever claim comes first; a
/// negative amount is no gift and is neither shown nor paid.
class NotificationMoneyControl : public engine::ComponentOf<NotificationMoneyControl> {
 public:
  /// The popup's name in the popup registry.
  static constexpr const char* kTemplateName = "PopupNotificationMoney";
  /// The rewarded-video placement of the double claim.
  static constexpr int kVideoPlacement = 7;

  /// The popup that exists now (one per run), or null.
  static NotificationMoneyControl* ins();

  void Awake() override;
  /// A new showing: nothing claimed yet, the amounts read again.
  void OnEnable() override;
  void OnDestroy() override;

  /// Reads the three amounts, shows a row for each above 0 and makes `btnX2` usable only while the
  /// device has internet access.
  void ReadAmounts();
  /// The claim: the amounts read, once per showing; then the popup hides itself.
  void ClaimCoinsAction();
  /// `btnX2`'s action: asks the advert front for a video under `kVideoPlacement`, unless this showing
  /// paid already.
  void X2CoinAction();
  /// The video's reward: while the popup is shown and has not paid, the claim with the coins doubled.
  void RewardedVideoManagerVideoRewarded();

  int32_t curGemsBonus = 0;
  int32_t curCoinsBonus = 0;
  int32_t curStaminasBonus = 0;
  engine::ObjectRef<engine::GameObject> itemGems;
  engine::ObjectRef<engine::GameObject> itemCoins;
  engine::ObjectRef<engine::GameObject> itemStaminas;
  engine::ObjectRef<engine::ui::Text> lblGems;
  engine::ObjectRef<engine::ui::Text> lblCoins;
  engine::ObjectRef<engine::ui::Text> lblStaminas;
  engine::ObjectRef<engine::ui::Button> btnX2;
  /// A claim was made in this showing.
  bool isClaim = false;

 private:
  /// Pays the amounts read, with the coins `coinFactor` times.
  void Claim(int coinFactor);
};

}  // namespace game::live
