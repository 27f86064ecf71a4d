#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Text.h"

namespace game::management {
class ItemEndGameRewardUI;
}

namespace game::battle {

class EnemyWaveManager;

/// The loss popup of a stage battle: pays the coins the battle dropped (half again for VIP
/// players), offers to double them with a rewarded video and reports the loss.
class PopupLoseController : public engine::ComponentOf<PopupLoseController> {
 public:
  /// The rewarded-video placement of the stage loss.
  static constexpr int kVideoPlacement = 3;
  /// The tutorial step past which the in-battle upgrade is offered.
  static constexpr int kTutorialDone = 8;

  /// The registered stage loss popup; null when none lives.
  static PopupLoseController* ins();

  /// Registers itself unless a living popup is registered already.
  void Awake() override;
  /// Time scale 1 (set directly, so the speed-up choice is not restored) and the captions.
  void Start() override;
  /// Forgets the registration when it is this popup.
  void OnDestroy() override;

  /// Fills the popup and pays the reward; called by the popup host once it shows the popup. Every call
  /// pays: the host calls it once per loss.
  void ShowPopupLose();
  /// Pays the reward a second time, once per filled popup; called when the popup's video was watched.
  /// A second call (a second tap, a video that answers twice) pays and counts nothing.
  void ClaimX2Coins();

  /// The x2 button: asks the advert service for a video of this popup's placement.
  void X2GoldAction();
  /// The in-battle upgrade popup.
  void UpgradeHEro();
  /// Back to the home scene.
  void HomeAction();
  /// The stage chosen, again.
  void ReplayAction();
  /// No effect: a lost stage has no next stage to offer.
  void NextStageAction();

  /// Advert events: nothing to do on this popup.
  void RewardedVideoAdOpenedEvent() {}
  void RewardedVideoAdClosedEvent() {}
  void RewardedVideoAvailabilityChangedEvent(bool) {}
  void RewardedVideoAdStartedEvent() {}
  void RewardedVideoAdEndedEvent() {}

  /// The stage wave driver, taken when the popup is filled.
  engine::ObjectRef<EnemyWaveManager> enemyWaveManager;
  /// The coin and gem reward slots.
  engine::ObjectRef<management::ItemEndGameRewardUI> itemCoins;
  engine::ObjectRef<management::ItemEndGameRewardUI> itemGems;
  /// Doubles the coin reward by a rewarded video.
  engine::ObjectRef<engine::GameObject> btnX2Coins;
  /// Not used.
  engine::ObjectRef<engine::ui::Text> lblTips;
  /// The ranking sentence.
  engine::ObjectRef<engine::ui::Text> lblRank;
  /// The seconds played.
  engine::ObjectRef<engine::ui::Text> lblTimePlay;
  /// The button to the in-battle upgrade popup.
  engine::ObjectRef<engine::GameObject> btnUpgradeHero;
  /// The coins paid by this loss.
  int coinBonus = 0;
  /// The VIP mark.
  engine::ObjectRef<engine::GameObject> iconVip;
  /// Captions; each may be absent.
  engine::ObjectRef<engine::ui::Text> langRewared;
  engine::ObjectRef<engine::ui::Text> langUpgrade;
  engine::ObjectRef<engine::ui::Text> langReplay;
  engine::ObjectRef<engine::ui::Text> langHome;
  engine::ObjectRef<engine::ui::Text> langTips;

 private:
  /// True from filling the popup to the first video reward: the one doubling it may pay.
  bool x2Open_ = false;
};

}  // namespace game::battle
