#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Button.h"
#include "game/management/heroes/HeroUIController.h"
#include "game/management/items/ItemScreenViews.h"

namespace game::data {
class CharacterModel;
class ItemModel;
}  // namespace game::data

namespace game::management {

class ListItemTabController;
class ItemEquipController;

/// The main-hero side of the heroes tab: a row of small hero icons, the hero panel of the chosen hero
/// and the equip and unequip flows for main heroes. It also shows the home tutorial's hints for this
/// tab. Main thread only.
class ListHeroesController : public engine::ComponentOf<ListHeroesController>,
                             public HeroListView,
                             public HeroUseStatesView {
 public:
  /// Seconds after the list switches on before the inventory's weapon tab is pressed.
  static constexpr float kWeaponTabDelay = 0.1f;
  /// Seconds after the list switches on before the tutorial hint shows.
  static constexpr float kTutorialDelay = 0.5f;
  /// The timed call that presses the weapon tab (cancelled when the list switches off).
  static constexpr const char* kSetTabWeapon = "SetTabWeapon";

  /// The list of the scene: the first one woken, else the scene's only one.
  static ListHeroesController* GetInstance();

  void Awake() override;
  /// Shows the player's main hero, or the trial hero, and turns its icon on.
  void Start() override;
  /// The allies button, the icons when the owned heroes changed, the tutorial hint, the weapon tab.
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  /// An icon's handler: shows hero `heroID`, the owned record when the player has it, else the content
  /// record, and remembers it as the trial hero.
  void OnSelectHero(int heroID);
  /// Presses the inventory's weapon tab.
  void SetTabWeapon();
  /// Opens the item popup for `item` beside the hero panel.
  void SelectItem(const std::shared_ptr<data::ItemModel>& item);
  /// Puts `item` on the hero shown: inventory, hero row, slot, then the panel; closes the item popup.
  void EquipItem(const std::shared_ptr<data::ItemModel>& item);
  /// Takes `item` off the hero shown: inventory, hero row, slot, then the panel.
  void UnEquipItem(const std::shared_ptr<data::ItemModel>& item);
  /// Refreshes the use buttons of every panel of `listHero`.
  void UpdateHeroUIStates() override;
  /// The hero panel of the tab.
  HeroUIController* GetCurrentHero() const { return _heroUISelect.Get(); }
  /// Does nothing (kept for the scene's bindings).
  void SeLectHero(int) {}

  /// Shows the selected hero again from its rows.
  void ReloadSelectedHero() override;

  /// The hero panel of the tab; `heroSelect` is the panel an equip works on.
  engine::ObjectRef<HeroUIController> _heroUISelect;
  engine::ObjectRef<HeroUIController> heroSelect;
  /// Hero icons: icon i stands for main hero i + 1 and carries a toggle and a `SmallHeroUI`.
  std::vector<engine::ObjectRef<engine::GameObject>> heroSmallIcons;
  /// Panels whose use buttons are refreshed together.
  std::vector<engine::ObjectRef<HeroUIController>> listHero;
  /// The inventory beside the panel.
  engine::ObjectRef<ListItemTabController> listItemTab;
  /// The inventory's weapon tab button.
  engine::ObjectRef<engine::ui::Button> _btnWeapon;
  /// The allies button's object, and the tutorial's two hints.
  engine::ObjectRef<engine::GameObject> btnAlliesDetail;
  engine::ObjectRef<engine::GameObject> popupTutorial;
  engine::ObjectRef<engine::GameObject> popupTutorialEquipItems;
  /// Owned main heroes when the icons were last built.
  int numbHero = 0;
  /// Show icons of heroes not owned, and let the trial hero be the first one shown.
  bool showHeroUnlock = true;

 private:
  /// The owned record of main hero `heroID`, else its content record; null when neither exists.
  static std::shared_ptr<data::CharacterModel> HeroToShow(int heroID);
  void RebuildIcons();
  void ShowTutorialHint();

  static inline ListHeroesController* instance_ = nullptr;
};

}  // namespace game::management
