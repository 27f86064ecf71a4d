#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/records/ContentEnums.h"
#include "game/management/heroes/HeroSupportDetailUI.h"

namespace game::data {
class CharacterModel;
class ItemModel;
class SpriteData;
}  // namespace game::data

namespace game::management {

/// One equipment slot of a hero panel: the item worn in it (its picture, level and rarity card), or
/// the empty-slot picture of the hero's class; a tap opens the worn item. It also makes the item half
/// of an equip: the worn flags of the item taken off and the one put on, in memory and in their rows.
/// Every part but the kind is optional. Main thread only.
class ItemEquipController : public engine::ComponentOf<ItemEquipController>, public EquipSlotView {
 public:
  /// The item shown, or null.
  std::shared_ptr<data::ItemModel> GetItemEquip() const { return itemEquip; }
  /// Shows the empty slot of `hero`'s class, unless the slot shows an item.
  void ResetItem(const std::shared_ptr<data::CharacterModel>& hero);
  /// Display only: shows `item` (its record's worn flag set, no row written), or the empty slot of
  /// `hero`'s class when `item` is null.
  void EquipItem2(const std::shared_ptr<data::ItemModel>& item,
                  const std::shared_ptr<data::CharacterModel>& hero) override;
  /// Redraws the level of the item shown, or the bare slot when there is none.
  void ReloadItemData();
  /// The item half of an equip on `hero`: the item shown goes off (flag 0 in its record and row,
  /// row saved), `item` goes on (shown, flag 1 in its record and row, row saved); with no item the
  /// slot shows the empty-slot picture.
  void EquipItem(const std::shared_ptr<data::ItemModel>& item,
                 const std::shared_ptr<data::CharacterModel>& hero);
  /// The tap: opens the item shown through the heroes tab, or the ally tab when the scene has no
  /// heroes tab. Nothing when the slot is empty.
  void SelectItem();

  /// The slot's kind: weapon, armour or artifact.
  data::ItemType gameItemsType = data::ItemType::Weapon;
  /// The item shown, or null.
  std::shared_ptr<data::ItemModel> itemEquip;

  engine::ObjectRef<engine::ui::Image> imgItem;
  /// "lv " and the item's level; empty for an empty slot.
  engine::ObjectRef<engine::ui::Text> lblLevel;
  /// The rarity's card backdrop and frame (Common for an empty slot).
  engine::ObjectRef<engine::ui::Image> _imgBg;
  engine::ObjectRef<engine::ui::Image> imgBoder;
  /// The slot's button (its tap is `SelectItem`): pressable only while the slot shows an item.
  engine::ObjectRef<engine::ui::Button> btnSelect;
  /// Empty-slot pictures by hero class, each entry's `itemType` the slot kind it stands for; without
  /// it an empty slot shows no picture.
  std::shared_ptr<const data::SpriteData> heroSpriteData;

 private:
  /// The empty slot: the class picture in grey when there is one for `hero`, no level, a Common card.
  void ShowPlaceholder(const std::shared_ptr<data::CharacterModel>& hero);
  /// The Common card of a slot without an item.
  void ShowCommonCard();
};

}  // namespace game::management
