#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "game/data/records/ContentEnums.h"

namespace game::data {
class ItemModel;
}

namespace game::management {

/// One inventory list: the owned items of one hero class (or all equipment, or the materials), sorted
/// by combat power and rarity, one cell per item under `listItemUI`. Cells are kept per item by its
/// `counterID` and reused by every load, so a reload makes cells only for items new to the list; a
/// worn or sold item's cell is hidden, not destroyed. The first load runs 0.2 s after the list is
/// enabled.
class ListItemUIController : public engine::ComponentOf<ListItemUIController> {
 public:
  /// Seconds from enabling the list to its first load.
  static constexpr float kLoadDelay = 0.2f;

  void OnEnable() override;
  void OnDisable() override;

  /// Rebuilds the list from its source (see the class comment).
  void LoadListItem();
  /// `LoadListItem` when the list is active; nothing otherwise.
  void ReloadListItem();
  /// The items of the last load, sorted.
  const std::vector<std::shared_ptr<data::ItemModel>>& GetListItem() const { return listItemModel; }
  /// The cell of each item shown, by `counterID`.
  const std::map<int32_t, engine::ObjectRef<engine::GameObject>>& GetListItemCell() const {
    return listItemsCell;
  }
  /// Puts the cell of an item a hero took off at the end of the list (the item is no longer worn);
  /// nothing when the item is absent or sold, the list inactive, or the item not one this list shows.
  void AddNewItem(const std::shared_ptr<data::ItemModel>& item);
  /// Takes away the cell of an item a hero put on (the item is worn); nothing without a cell for it.
  void RemoveItem(const std::shared_ptr<data::ItemModel>& item);
  /// Calls `ItemUI::SellItem` on every cell, which has no effect.
  void SellItem();

  /// The content object under which the cells are placed, in creation order.
  engine::ObjectRef<engine::GameObject> listItemUI;
  /// The template of a cell (an object carrying an `ItemUI`).
  std::string cellTemplate;
  /// Set in the scene; the listing does not read it.
  data::ItemType itemType{};
  /// Which owned list this list shows: 0 knight, 1 archer, 2 mage equipment (each with the all-class
  /// pieces), 3 all equipment, 4 materials; any other value shows nothing.
  data::CharacterType heroType = data::CharacterType::All;
  /// When set, the list keeps only the items of that kind from its source (the inventory's weapon,
  /// armour and artifact tabs over all equipment); unset, it shows its source whole.
  std::optional<data::ItemType> onlyKind;
  /// The items of the last load, in sorted order.
  std::vector<std::shared_ptr<data::ItemModel>> listItemModel;
  /// The cell of each shown item by its `counterID`.
  std::map<int32_t, engine::ObjectRef<engine::GameObject>> listItemsCell;
  /// True while the list is enabled.
  bool isActive = false;
  /// A delayed first load is pending.
  bool isLoadListItem = false;
  /// Developer switch: lists the content tables instead of owned items.
  bool isDebug = false;

 private:
  /// The delayed load: loads when the list is still active and shown.
  void LoadListItemOnActive();
  /// The list the items come from, before sorting and the kind filter; null for a class value without
  /// one.
  const std::vector<std::shared_ptr<data::ItemModel>>* SourceList() const;
  /// True when `item` is of the kind this list keeps (always, without `onlyKind`).
  bool KeepsKind(const data::ItemModel& item) const;
  /// A new cell at the end of the content, filled with `item` and shown.
  engine::GameObject* MakeCell(const std::shared_ptr<data::ItemModel>& item);
};

}  // namespace game::management
