#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game::data {
class CharacterModel;
}

namespace game::management {

class HeroUIController;

/// The level-up panel of a hero panel, for main heroes and allies alike: what one more level adds,
/// its coin and gem price (at level L, `goldLvUp` × L + 1000 coins and `gemLvUp` × L + 5 gems for
/// every ten levels, from the hero's current tier), one level up, and as many levels as the coins
/// buy at once (coins only, offered for two levels or more). A level-up is charged, saved with the
/// hero's row in the same frame, counted once for the quests and shown on the hero panel. Only an
/// owned hero (a main-hero row, or an ally row by its owned index) is levelled. Main thread only.
class UpgradeHeroController : public engine::ComponentOf<UpgradeHeroController> {
 public:
  /// Seconds the level-up effect's copy stays.
  static constexpr float kEffectSeconds = 2.0f;
  /// Volume of the level-up sound.
  static constexpr float kSoundVolume = 1.0f;

  /// Binds `hero` and the panel refreshed after a level-up (may be null), shows the gains and the
  /// prices of the next level, and counts the levels the coins reach. A null hero only logs.
  void SetHeroData(const std::shared_ptr<data::CharacterModel>& hero, HeroUIController* heroUI);
  /// Counts the levels the coins reach, each running total strictly below the coins, into
  /// `numbMaxLevelCanUpgrade` and `coinsLvUpMax`, and shows the max button for two levels or more at
  /// a price of at least 1. Nothing without the max button.
  void CaculatorUpgradeLevel();
  /// The level-up button: one level. At the cap it does nothing; short of gems (tested first) or of
  /// coins it opens that alert and changes nothing.
  void UpgradeHero();
  /// The max button: the counted levels for their coins. When the count no longer holds (the coins
  /// went elsewhere and a recount finds fewer than two levels) nothing is spent, reported or counted.
  void UpgradeMaxLevel();

  /// The hero levelled; its `level` is raised here.
  std::shared_ptr<data::CharacterModel> curHero;
  /// The hero panel refreshed after a level-up.
  engine::ObjectRef<HeroUIController> _heroUI;
  /// A hero view inside this panel, given the hero on every showing (optional).
  engine::ObjectRef<HeroUIController> heroUIController;

  /// "+" and the tier's gain per level.
  engine::ObjectRef<engine::ui::Text> lblIncreaseDamage;
  engine::ObjectRef<engine::ui::Text> lblIncreaseRate;
  engine::ObjectRef<engine::ui::Text> lblIncreaseCrit;
  engine::ObjectRef<engine::ui::Text> lblIncreaseArmor;
  engine::ObjectRef<engine::ui::Text> lblIncreaseBlood;

  /// The one-level button; its child caption reads "upgrade", or "max_level" at the cap.
  engine::ObjectRef<engine::ui::Button> btnUpgrade;
  /// The coin and gem price groups of one level, each with a child label.
  engine::ObjectRef<engine::GameObject> goldUpgrade;
  engine::ObjectRef<engine::GameObject> gemUpgrade;
  /// The max button and its coin price.
  engine::ObjectRef<engine::GameObject> btnUpgradeMax;
  engine::ObjectRef<engine::ui::Text> lblUpgradeMaxPrice;
  /// Copied beside itself for a moment after each level-up.
  engine::ObjectRef<engine::GameObject> upgradeParticle;

  /// Levels the max level-up adds, and their coins.
  int32_t numbMaxLevelCanUpgrade = 0;
  int64_t coinsLvUpMax = 0;

 private:
  /// Whether the hero has its owned row; logs why nothing is levelled when it has none.
  bool HasOwnedRow() const;
  /// Counts the upgrade, saves the player row and writes the hero's new level to its row.
  void SaveLevel();
  /// Refreshes the currency bar and the hero panel, then plays the sound and the effect.
  void FinishUpgrade();
  /// Shows a copy of the level-up effect for a moment.
  void PlayUpgradeEffect();
};

}  // namespace game::management
