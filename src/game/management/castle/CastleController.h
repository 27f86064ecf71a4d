#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/management/castle/CastleScreenViews.h"

namespace game::data {
class CastleModel;
struct CastleDBModel;
struct CastleLevelupModel;
}  // namespace game::data

namespace game::management {

class HeroUIController;

/// The castle tab: the castle's name, level and the stats of its level, what the next level adds and
/// costs, the two castle skills with the level that unlocks each, and the upgrade (the first step is
/// free and brings a first ally to a player who has none). It carries the line-up panel and a hero
/// panel that shows a main hero picked in the castle screen's list. Every part but the castle data is
/// optional and skipped when the scene does not set it. Main thread only.
class CastleController : public engine::ComponentOf<CastleController>, public CastleHeroPickView {
 public:
  /// Zone and last stage of it before which the upgrade stays locked.
  static constexpr int kLockedZone = 1;
  static constexpr int kLastLockedStage = 4;
  /// The stage named in the unlock alert.
  static constexpr int kUnlockStage = 5;
  /// The castle level that unlocks the shield, and the lava trap.
  static constexpr int kShieldLevel = 4;
  static constexpr int kLavaTrapLevel = 8;
  /// The ally a player without any gets from the free first upgrade.
  static constexpr int kFirstAllyID = 1;
  /// Seconds the skill bubble takes to move, and stays after the last tap.
  static constexpr float kBubbleMoveSeconds = 0.1f;
  static constexpr float kBubbleSeconds = 4.0f;
  /// Volume of the upgrade sound.
  static constexpr float kUpgradeSoundVolume = 1.0f;
  /// The price labels at the highest level.
  static constexpr const char* kMaxLevelText = "Max level";

  /// Loads the castle and shows it.
  void Start() override;
  /// Writes the fixed captions in the current language.
  void OnEnable() override;
  /// Hides the skill bubble and stops its timer.
  void OnDisable() override;

  /// The upgrade button: locked before the zone's fifth stage, nothing at the highest level, the first
  /// step free, later steps paid in gems and coins (gems tested first; a shortage changes nothing).
  void UpgradeCastle();
  /// The castle tutorial's upgrade: from level 1 only, to level 2, free, without the unlock check and
  /// without the first ally.
  void UpgradeCastleTutorial();
  /// The skill icons: the bubble moves to the skill, tells what it does and hides 4 s after the last tap.
  void ShowSkillShieldData();
  void ShowSkillLarvarTrapData();

  /// Shows a main hero picked in a list on `heroUISelect`; an ally is ignored.
  void SelectHero(const std::shared_ptr<data::CharacterModel>& hero, engine::GameObject* selectCell) override;

  /// Shows the castle's level, stats, the next level's gains and prices, fills the line-up and tints
  /// the skills. A level outside the castle's level steps is first brought back inside them.
  void LoadCastleInfo();
  void LoadLanguage();
  /// Grey icon and locked label below each skill's level, white and its name from it.
  void CheckSkillCastle();

  /// The castle definition and row of `CastleManager` (the same objects).
  std::shared_ptr<data::CastleModel> curCastleModel;
  std::shared_ptr<data::CastleDBModel> curCastleDBModel;

  engine::ObjectRef<engine::ui::Text> lblCastleName;
  engine::ObjectRef<engine::ui::Text> lblCastleLevel;
  engine::ObjectRef<engine::ui::Text> lblHP;
  engine::ObjectRef<engine::ui::Text> lblArmor;
  engine::ObjectRef<engine::ui::Text> lblRegain;
  engine::ObjectRef<engine::ui::Text> lblInfo;
  /// The next level's prices; each sits in its own price group, the label's parent.
  engine::ObjectRef<engine::ui::Text> lblUpgradeGem;
  engine::ObjectRef<engine::ui::Text> lblUpgradeCoin;
  /// The next level's gains, in the group `upgradeInfoObj`.
  engine::ObjectRef<engine::ui::Text> lblUpgradeHP;
  engine::ObjectRef<engine::ui::Text> lblUpgradeArmor;
  engine::ObjectRef<engine::ui::Text> lblUpgradeRegain;
  engine::ObjectRef<engine::GameObject> upgradeInfoObj;

  engine::ObjectRef<engine::ui::Image> imgSkillShield;
  engine::ObjectRef<engine::ui::Text> lbbShield;
  engine::ObjectRef<engine::ui::Image> imgSkillLarva;
  engine::ObjectRef<engine::ui::Text> lblLarvaTrap;
  /// The skill bubble, its text, and where it stands for each skill.
  engine::ObjectRef<engine::GameObject> infoSkillObj;
  engine::ObjectRef<engine::ui::Text> lblSkillDetail;
  engine::ObjectRef<engine::GameObject> skillPos1;
  engine::ObjectRef<engine::GameObject> skillPos2;

  engine::ObjectRef<engine::ui::Text> langCastleHP;
  engine::ObjectRef<engine::ui::Text> langArmor;
  engine::ObjectRef<engine::ui::Text> langRegen;
  engine::ObjectRef<engine::ui::Text> langLvUp;
  engine::ObjectRef<engine::ui::Text> langUpgrade;

  /// The line-up panel: a component implementing `CastleLineUpView`.
  engine::ObjectRef<engine::Component> castleSlotUI;
  engine::ObjectRef<HeroUIController> heroUISelect;
  engine::ObjectRef<engine::ui::Image> imgCastle;

 private:
  /// The level steps; null when the castle has none.
  const data::CastleLevelupModel* Step(int index) const;
  int StepCount() const;
  /// Raises the castle one level and saves it with the player row (and the first ally's row, when
  /// granted) in one commit.
  void RaiseLevel(bool grantFirstAlly);
  void ShowSkillBubble(const engine::ObjectRef<engine::GameObject>& anchor, const char* textKey);
  engine::Routine HideSkill();

  engine::RoutineHandle _hideSkill;
};

}  // namespace game::management
