#pragma once

namespace engine {
class Transform;
}

namespace game::shop {

class ShopLootBoxController;

/// The loot-box screens built in code: the shop tab's loot-box section and the scene host's loot-box
/// popup "PopupLootBoxInfo".
///
///   LootBoxes                       ShopLootBoxController; TextTitle, Cells with
///     Cells/LootBox0..LootBox4      LootBoxItemUI: TextName, ButtonPicture (the popup on the box),
///                                   TextTime, ButtonFree/Text (the two free cells, Coins and Gem),
///                                   ButtonOpenX1 and ButtonOpenX10, each with TextCaption and the price
///                                   groups Gems/Text and Coins/Text
///   PopupLootBoxInfo                PopupController; Back, ButtonBack (closes), LootBoxInfo (the
///                                   PopupLootBoxInfo panel: LootBoxItem, ButtonOpenX1, ButtonOpenX10,
///                                   ButtonOpen, TextFreeInfo, OpenLootBox/Results/Content/Result0..,
///                                   ButtonClose)
struct LootBoxShopScreens {
  /// Cells of the section; boxes beyond them are not sold in the shop.
  static constexpr int kShopCells = 5;

  /// Registers the loot-box popup in the popup registry.
  static void Register();
  /// Adds the loot-box section to `column`, `width` wide: its caption and `kShopCells` cells, the first
  /// offering the free coin boxes, the second the free gem box.
  static ShopLootBoxController* BuildLootBoxSection(engine::Transform* column, float width);
};

}  // namespace game::shop
