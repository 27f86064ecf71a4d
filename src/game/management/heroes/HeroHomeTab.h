#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/data/records/ContentEnums.h"
#include "game/data/records/ListItemModel.h"
#include "game/management/items/ItemScreenViews.h"

namespace engine {
class GameObject;
}

namespace game::data {
class CharacterModel;
class ItemModel;
}  // namespace game::data

namespace game::management {

class AlliesDetailControl;
class HeroUIController;

/// The heroes tab of the home screen, with its main-hero and ally sub-tabs. It knows which sub-tab
/// shows, shows that side only, and routes every item action (open, equip, unequip, auto-equip the
/// best items) to that side. Main thread only.
class HeroHomeTab : public engine::ComponentOf<HeroHomeTab>, public HeroEquipView {
 public:
  enum class HeroTabType { MainHero = 0, AlliesHero = 1 };

  /// Delays of the three auto-equip passes (weapons, armour, artifacts) and the wait after a pass
  /// before another auto-equip may start.
  static constexpr float kWeaponPassDelay = 0.1f;
  static constexpr float kArmorPassDelay = 0.3f;
  static constexpr float kArtifactPassDelay = 0.5f;
  static constexpr float kAfterPassDelay = 0.5f;

  /// The tab of the scene; null when there is none.
  static HeroHomeTab* GetInstance() { return _instance; }

  void Start() override;
  /// Shows the side of the sub-tab; the allies toggle answers only for a player with an ally; the
  /// captions follow the language.
  void OnEnable() override;
  /// Passes still waiting are dropped, so a later auto-equip is not refused.
  void OnDisable() override;
  void OnDestroy() override;

  /// The sub-tab switch: 1 the allies, anything else the main heroes; the current one does nothing.
  /// The side chosen is shown and the other hidden.
  void ChangeHeroTab(int tab);
  /// The hero the shown sub-tab's panel shows.
  std::shared_ptr<data::CharacterModel> GetCurrentHero() const override;
  /// The hero panel of the shown sub-tab; null when that side has none.
  HeroUIController* GetCurrentHeroPanel() const;
  void SelectItem(const std::shared_ptr<data::ItemModel>& item) override;
  void EquipItem(const std::shared_ptr<data::ItemModel>& item) override;
  void UnEquipItem(const std::shared_ptr<data::ItemModel>& item) override;
  /// The auto-equip button: the best unworn weapon, armour and artifact that fit the hero go on, one
  /// kind after the other. Ignored while one runs.
  void AutoEquipItem();

  /// The best item of `items` for a slot that shows `worn` on a hero of class `heroClass`: the
  /// highest combat power among the unworn items of that class or of all classes, strictly above the
  /// worn one's (any fitting item when the slot is empty); the earlier in the list among equals. Null
  /// when none qualifies. Computes each item's combat power on the way.
  static std::shared_ptr<data::ItemModel> BestItemFor(const data::ListItemModel& items,
                                                      data::CharacterType heroClass,
                                                      const std::shared_ptr<data::ItemModel>& worn);

  HeroTabType curTab = HeroTabType::MainHero;
  /// The main-hero panel.
  engine::ObjectRef<HeroUIController> heroesController;
  /// The ally side; its `heroDetailUI` is its hero panel.
  engine::ObjectRef<AlliesDetailControl> alliesDetailControl;
  /// What the main-hero side shows (its icons and panel), hidden while the allies show.
  std::vector<engine::ObjectRef<engine::GameObject>> heroesSide;
  /// The allies sub-tab's switch.
  engine::ObjectRef<engine::ui::Toggle> btnAlliesDetail;
  engine::ObjectRef<engine::ui::Text> langHEROES;
  engine::ObjectRef<engine::ui::Text> langALLIES;
  /// An auto-equip is running.
  bool isAutoEquip = false;

 private:
  /// One auto-equip pass over the player's items of `kind` on `panel`, then the wait that ends the
  /// auto-equip.
  void AutoEquipHeroItem(const engine::ObjectRef<HeroUIController>& panel, data::ItemType kind);
  /// Shows the side of `curTab` and hides the other.
  void ShowSubTab();

  /// The main-hero side is hidden, and which of its objects were shown before.
  bool heroesSideHidden_ = false;
  std::vector<bool> heroesSideShown_;

  static inline HeroHomeTab* _instance = nullptr;
};

}  // namespace game::management
