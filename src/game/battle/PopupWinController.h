#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"

namespace game::data {
class LevelModel;
struct GameStageDBModel;
}  // namespace game::data

namespace game::management {
class ItemEndGameRewardUI;
class HeroSupportDetailUI;
}  // namespace game::management

namespace engine::ui {
class CanvasGroup;
}

namespace game::battle {

class EnemyWaveManager;

/// The steps of the win popup's reveal; each timed part waits for its step.
enum class PopupWinStatus : int32_t { showPopup = 1, showStar = 2, showReward = 3, showButton = 4 };

/// The victory popup of a stage battle (also of the tutorial and trial battles): records the win,
/// reveals the stars, pays the rewards, advances the player's progress, gives a first-clear ally,
/// offers the multiplied-coins advert and leads on to the next stage, a replay or home.
class PopupWinController : public engine::ComponentOf<PopupWinController> {
 public:
  /// The registered win popup (the advert layer pays it); null when none lives.
  static PopupWinController* ins();

  /// Registers itself unless a living popup is registered already.
  void Awake() override;
  /// Time scale 1 and the captions.
  void Start() override;
  void OnDestroy() override;

  /// Called once by the popup host when the popup opens.
  void ShowPopupWin();
  void ReplayAction();
  void NextStageAction();
  void HomeAction();
  void UpgradeHEro();
  void X2GoldAction();
  void PlayNewMode();
  /// The advert layer's call once the video of the stage win was watched; pays once.
  void ClaimX2Coins();

  std::vector<engine::ObjectRef<engine::GameObject>> listStar;
  std::vector<engine::ObjectRef<engine::GameObject>> listStarParticle;
  engine::ObjectRef<engine::GameObject> rewardObj;
  engine::ObjectRef<engine::GameObject> buttonObj;
  engine::ObjectRef<EnemyWaveManager> enemyWaveManager;
  engine::ObjectRef<management::ItemEndGameRewardUI> itemCoins;
  engine::ObjectRef<management::ItemEndGameRewardUI> itemGems;
  engine::ObjectRef<management::ItemEndGameRewardUI> itemStar;
  std::vector<engine::ObjectRef<management::ItemEndGameRewardUI>> listBonusRecipeUI;
  std::vector<engine::ObjectRef<management::ItemEndGameRewardUI>> listMaterialsItemUI;
  engine::ObjectRef<management::HeroSupportDetailUI> _heroUnlock;
  engine::ObjectRef<engine::GameObject> btnX2Coins;
  engine::ObjectRef<engine::ui::Text> lblRank;
  engine::ObjectRef<engine::ui::Text> lblUnlockMode;
  engine::ObjectRef<engine::GameObject> btnUnlockMode;
  engine::ObjectRef<engine::GameObject> timeplayObj;
  engine::ObjectRef<engine::ui::Text> lblTimePlay;
  engine::ObjectRef<engine::GameObject> iconVip;
  engine::ObjectRef<engine::GameObject> btnUpgradeHero;
  int numbStar = 1;
  PopupWinStatus curPopupStatus = PopupWinStatus::showPopup;
  std::shared_ptr<data::LevelModel> currentLevel;
  std::shared_ptr<data::GameStageDBModel> gameStageDBModel;
  bool istutorial = false;
  bool isTrail = false;
  int coinBonus = 0;
  int x2Rewared = 1;
  engine::ObjectRef<engine::GameObject> handTutorial;
  engine::ObjectRef<engine::ui::Text> langRewared;
  engine::ObjectRef<engine::ui::Text> langUpgrade;
  engine::ObjectRef<engine::ui::Text> langNextLevel;
  engine::ObjectRef<engine::ui::Text> langHome;

 private:
  /// Writes the whole win in one transaction: the tutorial's or trial's resets, or the stage's row,
  /// statistics, payment, progress, drops, first-clear ally and next stage.
  void RecordWin();
  void RecordTrial();
  void RecordTutorial();
  /// The stage row's plays and modes (saved with its best by `PayStage`), the day's statistics and
  /// the level's best.
  void RecordStage();
  /// Coins, gems for improved stars, progress, the quest count, the drops and the first-clear ally.
  void PayStage();
  /// Rolls the recipe and material drops and grants each through its cell.
  void GrantDrops();
  /// The advert button's offer: the counted rule, or the X6 and X4 special offers.
  void OfferMultipliedCoins();
  void SetAdvertCaption(const std::string& caption);
  engine::Routine Blink(engine::ui::CanvasGroup* group);
  engine::Routine RevealStars();
  engine::Routine RevealRewards();
  engine::Routine RevealButtons();
  /// Opens the ally-unlock popup with the ally the first clear gave.
  void ShowUnlockedAlly();
  void GoTo(const char* sceneName);

  // A stage battle (not the tutorial or trial): only it pays and offers the advert.
  bool stageBattle_ = false;
  // The first clear of the stage: its ally is due.
  bool allyDue_ = false;
  bool starImproved_ = false;
  int gems_ = 0;
  int shownStars_ = 0;
  // The advert's bonus was paid: a second call pays nothing.
  bool x2Claimed_ = false;
};

}  // namespace game::battle
