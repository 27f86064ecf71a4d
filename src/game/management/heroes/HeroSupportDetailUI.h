#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/heroes/HeroData.h"

namespace engine {
class GameObject;
}

namespace game::data {
class CharacterModel;
class ItemModel;
struct AllyHeroesDBModel;
}  // namespace game::data

namespace game::management {

/// What the ally panel asks of its skill panel (the component set as `allieSkillUI`).
class AllySkillView {
 public:
  virtual ~AllySkillView() = default;
  /// Shows the ally's skill.
  virtual void SetSkillDetail(const std::shared_ptr<data::CharacterModel>& ally) = 0;
};

/// What the ally panel asks of one of its equipment slots (the components set as `_itemEquip*`).
class EquipSlotView {
 public:
  virtual ~EquipSlotView() = default;
  /// Shows `item` in the slot, or the empty slot of `hero`'s class when `item` is null.
  virtual void EquipItem2(const std::shared_ptr<data::ItemModel>& item,
                          const std::shared_ptr<data::CharacterModel>& hero) = 0;
};

/// What the ally panel asks of the developer panel found among its children.
class HeroDebugView {
 public:
  virtual ~HeroDebugView() = default;
  /// Loads the hero into the developer panel.
  virtual void SetHeroData(const std::shared_ptr<data::CharacterModel>& hero) = 0;
};

/// The detail panel of an ally hero: name and description, evolution stars, stats at a chosen
/// evolution tier, the next level's gains, the price of one level and the level-up. Its stats come
/// from the tier rows alone: worn items are shown in the slots, not added to the numbers. Every part
/// but the record is optional and skipped when the scene does not set it.
class HeroSupportDetailUI : public engine::ComponentOf<HeroSupportDetailUI> {
 public:
  /// Shows `hero` at evolution tier `evolutionLevel`; below 1 means the ally's own tier. The stars and
  /// stats follow the tier shown, the next-level gains and the price the ally's own tier. A tier past
  /// the record's last (asked for, or the ally's own) shows the last one; an empty tier row in the
  /// content throws `services::ContentError` naming the hero.
  void SetHeroData(const std::shared_ptr<data::CharacterModel>& hero, int evolutionLevel);
  /// The level-up button: charges one level (gems when the own tier has a gem rate, else coins;
  /// a shortage opens its alert and changes nothing), raises the level, counts the upgrade, saves the
  /// player and the ally rows in the same frame, and shows the ally again at its own tier. Refused,
  /// with nothing spent, for a record that is not the player's owned copy with its row (a preview)
  /// and for an ally at its tier's level cap.
  void UpgradeHero();
  /// The ally shown.
  std::shared_ptr<data::CharacterModel> GetCurentHero() const { return curHero; }
  /// Does nothing: the ally panel has no use button.
  void UsedHero() {}
  /// Does nothing: the skill panel upgrades its own skill.
  void UpgradeSkill() {}

  /// Seconds the level-up effect's copy stays.
  static constexpr float kUpgradeEffectSeconds = 2.0f;
  /// Volume of the level-up sound.
  static constexpr float kUpgradeSoundVolume = 1.0f;
  /// `lblUpgrade` at the tier's level cap.
  static constexpr const char* kMaxText = "MAx";

  /// The ally record shown; its `level` is raised by a level-up.
  std::shared_ptr<data::CharacterModel> curHero;
  /// Loads the ally's worn items for the slots.
  heroes::HeroData _heroData;

  engine::ObjectRef<engine::ui::Text> lblHeroName;
  engine::ObjectRef<engine::ui::Text> lblDes;
  engine::ObjectRef<engine::ui::Text> lblDamage;
  engine::ObjectRef<engine::ui::Text> lblAttachSpeed;
  engine::ObjectRef<engine::ui::Text> lblCrit;
  engine::ObjectRef<engine::ui::Text> lblBlood;
  /// The level.
  engine::ObjectRef<engine::ui::Text> lvlLevel;
  /// Gem rate of one level (without the ten-level step), or "MAx" at the cap.
  engine::ObjectRef<engine::ui::Text> lblUpgrade;
  /// Star i is shown when i is below the tier shown.
  std::vector<engine::ObjectRef<engine::GameObject>> _evolutionStars;

  /// The next level's gains, hidden at the cap and for records without tier rows.
  engine::ObjectRef<engine::GameObject> lvUpObj;
  engine::ObjectRef<engine::ui::Text> lblLvUpDamage;
  engine::ObjectRef<engine::ui::Text> lblLvUpRate;
  engine::ObjectRef<engine::ui::Text> lblLvUpCrit;
  engine::ObjectRef<engine::ui::Text> lblLvUpBlood;

  /// Price groups: one of the two is shown, by the currency the own tier charges.
  engine::ObjectRef<engine::GameObject> gemUpgrade;
  engine::ObjectRef<engine::GameObject> coinUpgrade;
  engine::ObjectRef<engine::ui::Text> lblGemUpgrade;
  engine::ObjectRef<engine::ui::Text> lblCoinUpgrade;

  /// The skill panel: a component implementing `AllySkillView`.
  engine::ObjectRef<engine::Component> allieSkillUI;
  /// The preview: a component implementing `shell::HeroPreviewView`.
  engine::ObjectRef<engine::Component> _heroUI;
  engine::ObjectRef<engine::ui::Button> btnEquip;
  /// The equip button's caption: "equip", or "un_equip" while the ally stands in the line-up.
  engine::ObjectRef<engine::ui::Text> langEquip;
  /// Copied beside itself for a moment after each level-up.
  engine::ObjectRef<engine::GameObject> upgradeParticle;
  /// The developer panel, once found among the children: a component implementing `HeroDebugView`.
  engine::ObjectRef<engine::Component> heroDebugInfo;

  /// The equipment slots: components implementing `EquipSlotView`. Without the weapon slot the
  /// worn items are not loaded.
  engine::ObjectRef<engine::Component> _itemEquipWeapon;
  engine::ObjectRef<engine::Component> _itemEquipArmor;
  engine::ObjectRef<engine::Component> _itemEquipArtifact;

 private:
  /// Writes the stat labels from the tier row of `tier`.
  void ShowStats(int tier);
  /// Writes the next-level gains and the price from the ally's own tier.
  void ShowPrice();
  /// Loads the worn items and puts each into the slot of its kind.
  void ShowSlots();
  /// The player's row of the shown ally when the record shown is the owned copy itself; else null.
  std::shared_ptr<data::AllyHeroesDBModel> OwnedRow() const;
  /// Shows a copy of the level-up effect for a moment.
  void PlayUpgradeEffect();
};

}  // namespace game::management
