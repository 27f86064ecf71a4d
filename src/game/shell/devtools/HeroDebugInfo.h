#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/heroes/HeroData.h"
#include "game/management/heroes/HeroSupportDetailUI.h"

namespace game::data {
class CharacterModel;
}

namespace game::management {
class HeroUIController;
}

namespace game::shell {

/// The developer panel inside a hero or ally screen: edits the hero's level, evolution and skill levels,
/// saves them into the player's rows, and shows the hero's estimated damage per second and the coins
/// all its upgrades have cost. Its inputs take whole numbers only; a text that is not one, or a value
/// below 1, saves nothing and says so in `lblStatus`.
class HeroDebugInfo : public engine::ComponentOf<HeroDebugInfo>, public management::HeroDebugView {
 public:
  /// Damage per second, a whole number followed by "/s".
  engine::ObjectRef<engine::ui::Text> lblDamages;
  /// All coins the hero's levels and skills have cost.
  engine::ObjectRef<engine::ui::Text> lblCoinsUsed;
  engine::ObjectRef<engine::ui::InputField> txtLevel;
  engine::ObjectRef<engine::ui::InputField> txtEvo;
  /// The levels of skills 1 to 3 (hidden for an ally, and for a skill the hero lacks).
  engine::ObjectRef<engine::ui::InputField> txtSkill1;
  engine::ObjectRef<engine::ui::InputField> txtSkill2;
  engine::ObjectRef<engine::ui::InputField> txtSkill3;
  /// Coins spent on the hero's levels, and on each of its skills.
  engine::ObjectRef<engine::ui::Text> lblUpgradeHeroCoins;
  engine::ObjectRef<engine::ui::Text> lblUpgradeSkill1;
  engine::ObjectRef<engine::ui::Text> lblUpgradeSkill2;
  engine::ObjectRef<engine::ui::Text> lblUpgradeSkill3;
  /// The hero shown.
  std::shared_ptr<data::CharacterModel> curHero;
  /// The panel's own stat calculator.
  heroes::HeroData _heroData;

  /// Why the last save was refused, or what it saved.
  engine::ObjectRef<engine::ui::Text> lblStatus;
  /// The save button, wired when the panel wakes to the screen in `screen`.
  engine::ObjectRef<engine::ui::Button> btnSave;
  /// The screen holding the panel: a `HeroUIController` (main heroes) or a `HeroSupportDetailUI` (allies).
  engine::ObjectRef<engine::Component> screen;
  /// Shown with the skill inputs.
  engine::ObjectRef<engine::GameObject> skillCaption;

  /// Loads `hero` into the inputs and computes both readouts; null empties the panel.
  void SetHeroData(const std::shared_ptr<data::CharacterModel>& hero) override;
  /// Saves a main hero: level, evolution (capped at its tiers, the input rewritten) and skills 1 to 3
  /// into the hero and its row (made when missing), then reloads `heroUI`. Nothing when an input is empty.
  void SaveNewData(management::HeroUIController* heroUI);
  /// Saves an ally: level and evolution (capped at its tiers, the input rewritten) into the record and
  /// its row (made, with a new copy, when missing), then shows it again in `heroUI`. Nothing when the
  /// level input is empty.
  void SaveAlliesNewData(management::HeroSupportDetailUI* heroUI);

  /// The damage readout of the hero held by `heroData`: damage per second with crits, plus the skill
  /// term of the heroes that have one.
  static float DamagePerSecond(heroes::HeroData& heroData);
  /// Coins every level of the hero's tiers up to its level and evolution has cost.
  static int64_t LevelCoins(const data::CharacterModel& hero);
  /// Coins the skill's levels above 1 have cost.
  static int64_t SkillCoins(int32_t level, int32_t goldUpgrade);

  /// Wires the save button to the screen (a copy's listeners are not copied).
  void Awake() override;

 private:
  void Save();
  void ShowReadouts();
  void Refuse(const std::string& why);
};

}  // namespace game::shell
