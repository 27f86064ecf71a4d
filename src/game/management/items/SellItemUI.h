#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Text.h"

namespace game::data {
struct CraftModel;
class ItemModel;
}  // namespace game::data

namespace game::management {

/// The sell part of a cell of the selling screen (an item cell, or a recipe cell of the recipe list):
/// the cell's price for the whole count and its selection mark. Selecting it adds its price to the
/// screen's running total.
class SellItemUI : public engine::ComponentOf<SellItemUI> {
 public:
  /// The coins one unit of `item` sells for: a tenth of the black-market price when the market offers
  /// it (`recipe`'s offer for a recipe cell, else the offer whose id is the item's), otherwise the
  /// rarity's sell price; a price that comes to 0 or below is `ItemArt::kLeastSellCoins`.
  static int64_t UnitPrice(const data::ItemModel& item, const data::CraftModel* recipe);

  /// Prices and shows the cell: `count` units of `item` (its own count when 0), the recipe of a
  /// recipe cell or null. The selection is kept.
  void SetItemData(const std::shared_ptr<data::ItemModel>& item, int count,
                   const std::shared_ptr<data::CraftModel>& recipe);
  /// Flips the selection and tells the selling screen, when there is one.
  void SelectItem();
  /// Does nothing.
  void SellItem();

  /// The cell's price.
  engine::ObjectRef<engine::ui::Text> lblMoneySell;
  /// The selection mark.
  engine::ObjectRef<engine::GameObject> imgSelect;
  bool isSelect = false;
  /// The item shown; for a recipe cell, the item the recipe makes.
  std::shared_ptr<data::ItemModel> curItem;
  /// The price of the whole count.
  int64_t sellCoins = 0;
  /// The recipe of a recipe cell, else null.
  std::shared_ptr<data::CraftModel> curCarftModel;
};

}  // namespace game::management
