#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game::data {
class ItemModel;
}

namespace game::management {

class SellItemUI;

/// One cell of the inventory: an owned item's picture, rarity card, name and level (or, for a
/// material, its count) and combat power, with the new-item badge. A tap opens the item, or, on the
/// selling screen, selects it for sale.
class ItemUI : public engine::ComponentOf<ItemUI> {
 public:
  /// Fills the cell for `item` (null leaves it empty, badge hidden).
  void SetItemData(const std::shared_ptr<data::ItemModel>& item);
  /// The cell's tap: toggles the sale selection on the selling screen; elsewhere clears the item's
  /// new mark and shows the item on the heroes tab, else the ally tab, else in the scene's item popup.
  void SelectItem();
  /// Forwards to the sell part, which does nothing; nothing without one.
  void SellItem();

  /// The count of a material ("X" and the count), else the item's name.
  engine::ObjectRef<engine::ui::Text> lblNumb;
  engine::ObjectRef<engine::ui::Image> imgItem;
  /// "lv " and the level; empty for a material.
  engine::ObjectRef<engine::ui::Text> lblLevel;
  /// Rarity frame and backdrop (optional).
  engine::ObjectRef<engine::ui::Image> imgBoder;
  engine::ObjectRef<engine::ui::Image> _imgBg;
  /// "CP " and the combat power; empty for a material (optional).
  engine::ObjectRef<engine::ui::Text> lblCP;
  /// The new-item badge (optional).
  engine::ObjectRef<engine::GameObject> imgNews;
  /// The sell part, on the cells of the selling screen only.
  engine::ObjectRef<SellItemUI> _sellItemUI;
  /// The item shown.
  std::shared_ptr<data::ItemModel> curItems;
};

}  // namespace game::management
