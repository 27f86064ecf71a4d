#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game::data {
class ItemModel;
}

namespace game::management {

/// The sell popup of the item detail panel (app-wide popup entry 1): the player picks an amount from
/// 1 to the count owned and sells it for coins, or for gems when the item has no coin price.
class PopupSellItem : public engine::ComponentOf<PopupSellItem> {
 public:
  /// Name of the popup's template: the app-wide popup table's entry 1.
  static constexpr const char* kTemplateName = "PopupSellItem";
  /// Registers the template `kTemplateName`.
  static void RegisterTemplate();

  /// Fills the popup for `item` at these unit prices (a price below 0 counts as 0); the amount starts
  /// at 1.
  void SetItemDetail(const std::shared_ptr<data::ItemModel>& item, int gemPrice, int coinPrice);
  /// The amount buttons: adds `change` to the amount, kept between 1 and the count owned.
  void ChangeAmount(int change);
  /// The max button: the whole count owned.
  void MaxItemSellAction();
  /// The sell button: pays the amount at the unit price and takes it from the item, then closes the
  /// item popup and this one. An item no longer owned closes the popup without paying.
  void SellItem();

  /// The amount the player can sell now: the item's own row's count (the row the sale takes from),
  /// at most the item's count; 0 without an item or a row.
  int OwnedCount() const;

  engine::ObjectRef<engine::ui::Text> lblName;
  engine::ObjectRef<engine::ui::Text> lvlLevel;
  engine::ObjectRef<engine::ui::Text> lblHeroType;
  engine::ObjectRef<engine::ui::Text> lblRare;
  engine::ObjectRef<engine::ui::Text> lblAmount;
  engine::ObjectRef<engine::ui::Text> lblMoney;
  engine::ObjectRef<engine::ui::Text> lblMaxAmount;
  engine::ObjectRef<engine::ui::Text> titleMoney;
  engine::ObjectRef<engine::ui::Text> lblSell;
  engine::ObjectRef<engine::ui::Text> lblNotes;
  engine::ObjectRef<engine::ui::Text> langAmount;
  /// Rarity backdrop and frame, the item, the currency.
  engine::ObjectRef<engine::ui::Image> imgCenter;
  engine::ObjectRef<engine::ui::Image> imgBoder;
  engine::ObjectRef<engine::ui::Image> imgItems;
  engine::ObjectRef<engine::ui::Image> imgCoinsGems;
  /// The currency pictures: 0 coin, 1 gem.
  std::vector<engine::Sprite> sprCoinsGem;
  /// The owned item sold.
  std::shared_ptr<data::ItemModel> curItem;
  /// The amount chosen.
  int32_t numbItem = 1;
  /// The unit prices handed in.
  int32_t sellGems = 0;
  int32_t sellCoins = 0;

 private:
  /// True when the sale pays gems: the item has no coin price.
  bool PaysGems() const { return sellCoins <= 0; }
  /// The amount, the currency's title and picture and the amount's price.
  void ShowPrice();
  /// Closes the app-wide confirm popup when it is open.
  static void CloseConfirm();
  /// Reloads the crafting ring when the scene has one.
  static void ReloadCraftRing();
};

}  // namespace game::management
