#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"
#include "game/battle/PopupWinController.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui
namespace game::data {
class BossHunterModel;
struct BossHunterDBModel;
struct BossHunterDetailModel;
struct EventPrizeModel;
}  // namespace game::data
namespace game::management {
class ItemEndGameRewardUI;
}
namespace game::shop {
class TreaSureModel;
}

namespace game::live {

/// The steps of the reveal, shared with the stage victory popup.
using PopupWinStatus = battle::PopupWinStatus;

/// The boss-hunter victory popup: it counts the win in the records, unlocks the next boss level,
/// reveals three stars, the play time and a ranking text, pays the level's coins and gems, draws a
/// prize and pays it when claimed, and doubles the coins for a video. The battle's popup host shows it
/// and calls `ShowPopupWin`.
class PopupWinBossHunterUI : public engine::ComponentOf<PopupWinBossHunterUI> {
 public:
  /// Rewarded-video placement of the double coins.
  static constexpr int kVideoPlacement = 0;
  /// The boss-hunter lobby the popup leads back to.
  static constexpr const char* kBossSceneName = "BossScene";
  /// The reward popup's text for a prize doubled by VIP.
  static constexpr const char* kVipText = "Vip X2";
  /// The prize name shown before the claim.
  static constexpr const char* kPrizeName = "Random";
  /// A prize box's id is the prize's id plus this.
  static constexpr int kLootBoxIdOffset = 100;
  /// The popup a video's reward reaches; null when none is open.
  static PopupWinBossHunterUI* ins();

  /// Registers itself unless a living popup is registered already.
  void Awake() override;
  /// Time scale 1 and the captions.
  void Start() override;
  void OnDestroy() override;

  /// Called by the battle's popup host right after it shows the popup: writes the win and its coins
  /// and gems in one transaction (the rows, then the player row), fills the time and rank texts and
  /// starts the reveal. An error while writing is logged and nothing is written; the footer shows so
  /// the player can leave.
  void ShowPopupWin();
  /// Pays the drawn prize, once per victory; then shows the footer.
  void claimPrize();
  /// Asks for the double-coins video.
  void X2GoldAction();
  /// Back to the boss-hunter lobby.
  void HomeAction();
  /// The battle's upgrade popup.
  void UpgradeHEro();
  /// The reward of the double-coins video: the victory's coins once more, once.
  void ClaimX2Coins();

  /// The loot box that stands for a box prize: always of the normal tier, holding the prize's items,
  /// of the box kind of the prize's rarity.
  static std::shared_ptr<shop::TreaSureModel> CreateTreasureBoxPrize(const data::EventPrizeModel& eventPrize);

  /// The reveal: the stars one by one, then the rewards, the rank and the prize, then the footer.
  engine::Routine ShowStarEndGame(int stars);
  engine::Routine ShowPopupReward();
  engine::Routine ShowButtonFooter();

  std::vector<engine::ObjectRef<engine::GameObject>> listStar;
  std::vector<engine::ObjectRef<engine::GameObject>> listStarParticle;
  engine::ObjectRef<engine::GameObject> rewardObj;
  engine::ObjectRef<engine::GameObject> buttonObj;
  engine::ObjectRef<management::ItemEndGameRewardUI> itemCoins;
  engine::ObjectRef<management::ItemEndGameRewardUI> itemGems;
  /// The prize area, with its claim button.
  engine::ObjectRef<engine::GameObject> prizeItems;
  engine::ObjectRef<engine::GameObject> btnClaimPrize;
  engine::ObjectRef<engine::ui::Image> imgBgRare;
  engine::ObjectRef<engine::ui::Image> imgCenterBox;
  engine::ObjectRef<engine::ui::Text> lblPrizeName;
  engine::ObjectRef<engine::GameObject> btnX2Coins;
  engine::ObjectRef<engine::ui::Text> lblRank;
  engine::ObjectRef<engine::ui::Text> lblTimePlay;
  engine::ObjectRef<engine::GameObject> iconVip;
  engine::ObjectRef<engine::GameObject> btnUpgradeHero;
  engine::ObjectRef<engine::GameObject> btnUnlockMode;
  engine::ObjectRef<engine::ui::Text> langRewared;
  engine::ObjectRef<engine::ui::Text> langUpgrade;
  engine::ObjectRef<engine::ui::Text> langHome;

  int numbStar = 1;
  PopupWinStatus curPopupStatus = PopupWinStatus::showPopup;
  /// The coins paid for the victory.
  int coinBonus = 0;
  std::shared_ptr<data::BossHunterModel> curBossHunter;
  std::shared_ptr<data::BossHunterDetailModel> _bossDetailModel;
  std::shared_ptr<data::BossHunterDBModel> _bossDBModel;
  /// The drawn prize, or null.
  std::shared_ptr<data::EventPrizeModel> eventPrize;

 private:
  /// Counts the win, unlocks the next level and pays the coins and gems, in one transaction.
  void RecordWin();
  void DrawPrize();
  void PayPrize(const data::EventPrizeModel& prize);
  /// Shows the footer and nothing of the win: the way out when the win could not be written.
  void ShowFooterOnly();

  // The gems paid for the victory.
  int gems_ = 0;

  // The victory's prize is still to be claimed; the claim closes it.
  bool prizeOpen_ = false;
  // The double coins are still to be paid; the video's reward closes it.
  bool x2Open_ = false;
};

}  // namespace game::live
