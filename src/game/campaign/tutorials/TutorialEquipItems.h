#pragma once

#include "engine/core/ObjectRef.h"
#include "game/campaign/tutorials/HomeLesson.h"

namespace engine::ui {
class Button;
}
namespace game::management {
class ItemUI;
class ListItemUIController;
}  // namespace game::management

namespace game::campaign {

/// The equipment lessons on the Heroes tab: at step 5 a copy of the first weapon of the inventory
/// under a pulsing hand, then the equip hand in the item popup; at step 6 the hero's worn weapon and
/// the upgrade hand. A player with no weapon at step 5 skips to step 6 without seeing anything.
class TutorialEquipItems : public engine::ComponentOf<TutorialEquipItems, HomeGuide> {
 public:
  /// Labels and hands, in front of its siblings, the bubble's glide, then the inventory opened on
  /// its list.
  void OnEnable() override;

  /// The guide's item cell (or, at step 6, the worn weapon): the equip hand at step 5. Only while the
  /// guide shows.
  void SelectITem();
  /// The equip control: step 6 saved, "ReadyTutorial" 0, the go-fight panel.
  void FinishEquipItem();
  /// The upgrade control: step 7 saved, "ReadyTutorial" 0, the go-fight panel, the item popup closed.
  void FinishUpgradeItems();
  void SkipAllTutorial();

  /// The inventory's weapon list.
  engine::ObjectRef<management::ListItemUIController> listItemWeapon;
  /// The guide's copy of an item cell.
  engine::ObjectRef<management::ItemUI> itemUI;
  /// The hero's worn-weapon slot.
  engine::ObjectRef<engine::GameObject> itemWeapon;
  /// The hand on the worn weapon.
  engine::ObjectRef<engine::GameObject> handObj2;
  /// The hands on the item popup's equip and upgrade controls.
  engine::ObjectRef<engine::GameObject> equipHand;
  engine::ObjectRef<engine::GameObject> upgradeHand;
  /// The item popup's equip button, kept from presses while the equip hand stands on it.
  engine::ObjectRef<engine::ui::Button> btnEquip;
  /// The inventory's opening button and the list filter the lesson switches on (each optional).
  engine::ObjectRef<engine::ui::Button> btnListItem;
  engine::ObjectRef<engine::ui::Button> btnAllItems;

 protected:
  void ChatArrived() override;

 private:
  /// The weapon list's first shown cell, or null when the list holds no weapon.
  engine::GameObject* FirstWeaponCell() const;
};

}  // namespace game::campaign
