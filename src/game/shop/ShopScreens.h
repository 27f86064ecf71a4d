#pragma once

namespace engine {
class Transform;
}

namespace game::shop {

class MoneyController;
class TabShopController;

/// The shop's screens built in code: the gem shop's rows, the home screen's shop tab, the gem popup
/// "PopupMoney" and the purchase claim popup "PopupClaimIAP".
///
///   ShopTab (the home panel)        TabShopController
///     ButtonTreasure, ButtonGemPacks the jumps to the sections
///     Scroll/Viewport/Content       the column of sections:
///       LootBoxes                   the loot boxes (LootBoxShopScreens)
///       GemShop                     MoneyController: X2Gem badge, ButtonRemoveAds (RemoteAdsPackUI)
///       ItemIAP0..ItemIAP8          the gem rows (ItemIAPController): Icon, TextAmount, SaleTag/Text,
///                                   ButtonBuy/Text (the price)
///       SpecialOffers               the special offers (SpecialOfferScreens)
///   PopupMoney                      PopupController, PopupMoneyUI; Panel/TextTitle, Panel/ButtonClose,
///                                   Panel/Scroll/Viewport/Content with GemShop and the rows
///   PopupClaimIAP                   PopupController, PopupClaimIAPUI; Panel/TextTitle, Panel/Cells with
///                                   the reward cells ItemBonusPack (ItemBonusPackUI), Panel/ButtonClaim
struct ShopScreens {
  /// Registers the gem popup, the claim popup and the loot-box popup in the popup registry.
  static void Register();

  /// Adds the gem shop to `column` (a vertical layout): the header "GemShop" with the list component
  /// and its badge, then the nine rows, each `width` wide, their buy buttons wired to the list.
  static MoneyController* BuildGemShop(engine::Transform* column, float width);

  /// Fills the home screen's shop panel `panel`: the section jumps and the scrolling column of
  /// sections, with the remove-ads button in the gem section.
  static TabShopController* BuildShopTab(engine::Transform* panel);
};

}  // namespace game::shop
