#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/assets/SpriteDataByString.h"
#include "game/heroes/HeroData.h"
#include "game/shell/popups/PopupViews.h"

namespace engine {
class GameObject;
}

namespace game::data {
class CharacterModel;
class ItemModel;
}  // namespace game::data

namespace game::shop {
class HeroPackUI;
}

namespace game::management {

class ItemEquipController;
class UpgradeHeroController;

/// What the hero panel asks of the heroes list it stands in (`ListHeroesController`): the use buttons
/// of all its panels refreshed together after the player picks the hero to fight with.
class HeroUseStatesView {
 public:
  virtual ~HeroUseStatesView() = default;
  virtual void UpdateHeroUIStates() = 0;
};

/// The hero panel: one hero record, main hero or ally, with its name, class badge, evolution stars,
/// battle stats and combat power, its three equipment slots, its skills, its level-up and evolution
/// controls, and a preview of the hero with its weapon. For a main hero the player does not own it
/// shows the hero pack that sells the hero and counts the pack's items in the stats. The heroes tab,
/// the allies tab, the castle screen, the evolution popup's two views and the level-up panel each
/// give it only the parts they show: every part is optional and skipped when not set. The panel
/// changes nothing of the record it shows. Main thread only.
class HeroUIController : public engine::ComponentOf<HeroUIController>, public shell::HeroSlotsView {
 public:
  /// Seconds the evolution effect's copy stays.
  static constexpr float kEvolutionEffectSeconds = 2.0f;
  /// Seconds after the panel is switched on before it refreshes from the player's rows.
  static constexpr float kReloadOnEnableDelay = 0.5f;
  /// The use button's texts (not localized).
  static constexpr const char* kUsingText = "Using";
  static constexpr const char* kUseText = "Use";
  /// The hero packs that sell main heroes 3 and 4, and the one that sells any other.
  static constexpr int kPackHero3 = 34;
  static constexpr int kPackHero4 = 36;
  static constexpr int kPackOtherHeroes = 37;
  /// The hero that has a preview of its own (`_hero3UI`).
  static constexpr int kHeroWithOwnPreview = 3;

  /// The pack that sells main hero `charID`.
  static int HeroPackID(int charID);

  /// Starts the delayed refresh (unless one is pending) and writes the language labels.
  void OnEnable() override;

  /// Shows `hero`. The record already shown, when owned, is only refreshed; any other record (also a
  /// copy of the same hero) is bound anew. A null record is ignored.
  void SetHeroData(const std::shared_ptr<data::CharacterModel>& hero);
  /// Shows the hero again from its record and the player's rows: slots, stats, buttons, stars. It
  /// keeps the preview chosen and the level-up panel's visibility.
  void ReloadData();
  /// Writes the names, class badge, stat labels, combat power and level labels.
  void UpdateHeroInfo();
  /// Gives the hero to the skill row.
  void ReloadListSkill();
  /// The hero shown, or null.
  std::shared_ptr<data::CharacterModel> GetCurentHero() const { return curHero; }
  /// The items shown in the slots (null for an empty slot), as the item popup compares them.
  std::shared_ptr<data::ItemModel> GetCurWeapon() const override;
  std::shared_ptr<data::ItemModel> GetCurArmor() const override;
  std::shared_ptr<data::ItemModel> GetCurArtifact() const override;
  /// After an equip flow changed the hero's row: reports the new item, counts it in the stats and
  /// dresses the preview; takes the old one off (the preview back to the default weapon when no
  /// weapon is left); then `ReloadData`. Either item may be null.
  void EquipItem(const std::shared_ptr<data::ItemModel>& newItem,
                 const std::shared_ptr<data::ItemModel>& oldItem);
  /// The use button: "Using" (not interactable) for the player's main hero, else "Use".
  void UpdateButtonUseState();

  /// The use button's handler: the hero becomes the one the player fights with.
  void UsedHeroAction();
  /// The evolution button's handler: opens the evolution popup for this hero and panel.
  void EvolutionHero();
  /// The hero info button's handler: opens the ally detail popup for this hero.
  void HeroInfoAction();
  /// Called by the evolution popup after an evolution: a copy of the effect for a moment.
  void EvolutionSuccess();
  /// Writes the language labels.
  void LoadLanguage();
  /// The delayed refresh: the empty slots redrawn, the use button, and the whole panel and its skill
  /// row when a hero is shown and the panel is in the scene.
  void UpgradeDataOnEnable();

  /// The hero shown; not owned by the panel and never changed by it.
  std::shared_ptr<data::CharacterModel> curHero;
  /// The stat calculator, bound to the hero on every refresh; its items are the worn ones, or the
  /// pack's items for a main hero not owned.
  heroes::HeroData _heroData;

  /// The equipment slots by kind.
  engine::ObjectRef<ItemEquipController> _itemEquipWeapon;
  engine::ObjectRef<ItemEquipController> _itemEquipArmor;
  engine::ObjectRef<ItemEquipController> _itemEquipArtifact;
  /// The previews: components implementing `HeroPreviewWidget`; `_hero3UI` is used for hero 3 only.
  engine::ObjectRef<engine::Component> _heroUI;
  engine::ObjectRef<engine::Component> _hero3UI;
  /// The level-up panel.
  engine::ObjectRef<UpgradeHeroController> upgradeHeroController;
  /// The skill row: a component implementing `SkillListWidget`.
  engine::ObjectRef<engine::Component> listSkillUI;

  engine::ObjectRef<engine::ui::Text> _txtHeroName;
  engine::ObjectRef<engine::ui::Text> _txtHeroName2;
  /// "Level {0}" and the bare level.
  engine::ObjectRef<engine::ui::Text> _txtLevel;
  engine::ObjectRef<engine::ui::Text> _txtLevel2;
  /// "CP " and the combat power.
  engine::ObjectRef<engine::ui::Text> _txtCP;
  engine::ObjectRef<engine::ui::Text> lblHeroDes;
  engine::ObjectRef<engine::ui::Text> lblDamage;
  /// Attacks per second × 100.
  engine::ObjectRef<engine::ui::Text> lblAttachSpeed;
  /// Critical chance, "{0}%".
  engine::ObjectRef<engine::ui::Text> lblCrit;
  engine::ObjectRef<engine::ui::Text> lblAmor;
  engine::ObjectRef<engine::ui::Text> lblBlood;
  /// "upgrade" below the cap, "max_level" at it.
  engine::ObjectRef<engine::ui::Text> lblUpgradeTitle;
  /// The class badge and its pictures keyed by class name.
  engine::ObjectRef<engine::ui::Image> _imgClassBagde;
  data::SpriteDataByString _classSprites;
  /// Star i is shown while i is below the hero's evolution tier.
  std::vector<engine::ObjectRef<engine::GameObject>> _evolutionStars;

  /// The use button's caption, and its button (taken from the caption's parent when not set).
  engine::ObjectRef<engine::ui::Text> btnUsed;
  engine::ObjectRef<engine::ui::Button> _btnUseState;
  engine::ObjectRef<engine::GameObject> btnLevelUp;
  engine::ObjectRef<engine::GameObject> btnEvolution;
  /// The evolution button's price groups, each with a child label.
  engine::ObjectRef<engine::GameObject> goldEvolution;
  engine::ObjectRef<engine::GameObject> gemEvolution;
  /// Interactable while the hero is not in the castle line-up.
  engine::ObjectRef<engine::ui::Button> btnEquip;
  /// The controls of an owned hero, and the buy group of one not owned (it carries a `HeroPackUI`).
  engine::ObjectRef<engine::GameObject> listBtnUpgrade;
  engine::ObjectRef<engine::GameObject> listBtnBuy;
  /// Copied beside itself for a moment after an evolution.
  engine::ObjectRef<engine::GameObject> evolutionParticle;

  engine::ObjectRef<engine::ui::Text> langEquip;
  engine::ObjectRef<engine::ui::Text> langLevelUp;
  engine::ObjectRef<engine::ui::Text> langUpgradeMax;
  engine::ObjectRef<engine::ui::Text> langEquipment;
  engine::ObjectRef<engine::ui::Text> langSkills;
  engine::ObjectRef<engine::ui::Text> langEvolution;

  /// The developer panel once found among the children: a component implementing `HeroDebugView`.
  engine::ObjectRef<engine::Component> heroDebugInfo;
  /// A delayed refresh is pending.
  bool isReloadData = false;

  /// The slot of the item's kind; null for other kinds or a slot the panel lacks.
  ItemEquipController* SlotOf(const data::ItemModel& item) const;

 private:
  /// Puts every slot back to empty.
  void ClearSlots();
  /// The worn items into their slots, or for a main hero not owned the pack's items.
  void FillSlots(bool owned);
  /// The hero pack's items as preview copies in the stats and the slots.
  void PreviewPack();
  /// Shows `item` in its slot, and a weapon on the preview shown.
  void ShowInSlot(const std::shared_ptr<data::ItemModel>& item);
  /// Chooses the preview (hero 3's own when the panel has it) and gives it the hero.
  void ShowPreview();
  /// The preview that shows the hero: `_hero3UI` for hero 3 when set, else `_heroUI`.
  engine::Component* ShownPreview() const;
  /// The level-up and evolution buttons and their prices.
  void ShowLevelControls();
  void ShowStars();
  void SetEquipButton();
  void SetBuyGroups(bool owned);
  /// The buy group's hero-pack panel, or null.
  shop::HeroPackUI* PackPanel() const;
};

}  // namespace game::management
