#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Text.h"

namespace game::data {
class BossHunterModel;
struct BossHunterDBModel;
}  // namespace game::data

namespace game::management {
class ItemEndGameRewardUI;
}

namespace game::battle {

class EndlessWaveManager;

/// The loss popup of the boss-hunter battle: counts the loss in the boss's result row and pays
/// nothing.
class PopupLoseBossController : public engine::ComponentOf<PopupLoseBossController> {
 public:
  /// The rewarded-video placement of the boss-hunter loss.
  static constexpr int kVideoPlacement = 4;
  /// The boss-hunter lobby the popup leads back to.
  static constexpr const char* kBossSceneName = "BossScene";
  /// How many of the taunts are drawn from: the first four (the last one is never shown).
  static constexpr int kTauntsDrawn = 4;

  /// The registered boss loss popup; null when none lives.
  static PopupLoseBossController* ins();

  /// Registers itself unless a living popup is registered already.
  void Awake() override;
  /// Time scale 1, set directly (the speed-up choice is not restored).
  void Start() override;
  /// Forgets the registration when it is this popup.
  void OnDestroy() override;

  /// Fills the popup and records the loss; called by the popup host once it shows the popup. Every
  /// call counts a loss: the host calls it once per loss.
  void ShowPopupLose();
  /// The video reward: pays nothing, counts the doubled loss; once per filled popup.
  void ClaimX2Coins();

  /// The x2 button: asks the advert service for a video of this popup's placement.
  void X2GoldAction();
  /// The in-battle upgrade popup.
  void UpgradeHEro();
  /// Back to the boss-hunter lobby.
  void HomeAction();
  /// No effect: a lost boss-hunter battle is started again from the lobby.
  void ReplayAction();
  /// No effect.
  void NextStageAction();

  /// Advert events: nothing to do on this popup.
  void RewardedVideoAdOpenedEvent() {}
  void RewardedVideoAdClosedEvent() {}
  void RewardedVideoAvailabilityChangedEvent(bool) {}
  void RewardedVideoAdStartedEvent() {}
  void RewardedVideoAdEndedEvent() {}

  /// The battle's director, taken when the popup is filled.
  engine::ObjectRef<EndlessWaveManager> enemyWaveManager;
  /// The coin and gem reward slots.
  engine::ObjectRef<management::ItemEndGameRewardUI> itemCoins;
  engine::ObjectRef<management::ItemEndGameRewardUI> itemGems;
  /// Offers the (empty) doubling by video.
  engine::ObjectRef<engine::GameObject> btnX2Coins;
  /// Not used.
  engine::ObjectRef<engine::ui::Text> lblTips;
  /// The boss's taunt.
  engine::ObjectRef<engine::ui::Text> lblRank;
  /// The seconds played.
  engine::ObjectRef<engine::ui::Text> lblTimePlay;
  /// The button to the in-battle upgrade popup.
  engine::ObjectRef<engine::GameObject> btnUpgradeHero;
  /// The coins paid by this loss: none.
  int coinBonus = 0;
  /// The VIP mark.
  engine::ObjectRef<engine::GameObject> iconVip;
  /// The boss's taunts (the text renderer draws the sprite tags as icons).
  std::array<std::string, 5> bossChatStrong = {
      "You are to weak   <sprite=2> Training more and come back here",
      "I not fight with weak man   <sprite=8>",
      "Really, you want to fight with me ? it's a best joke i hear today   <sprite=0> <sprite=0> <sprite=0>",
      "you need training more, this place only for a Man   <sprite=4>",
      "Bring a good weapon and come back here, weak man   <sprite=2>"};
  /// The boss fought, taken when the popup is filled.
  std::shared_ptr<data::BossHunterModel> curBossHunter;
  /// The result row of that boss at the level fought.
  std::shared_ptr<data::BossHunterDBModel> _bossDBModel;

 private:
  /// True from filling the popup to the first video reward.
  bool x2Open_ = false;
};

}  // namespace game::battle
