#pragma once

namespace game::shop {

/// The ally-pack popup "PopupPackAllies", in the menus' placeholder look: the title, the close button
/// and a column of the nine ally packs, 201 to 209, each a `PackAlliesUI` row (the ally, the goods
/// text, the detail button, the buy button with the price); under them the ally reward popup the
/// popup's `AlliesPackControl` shows. Built hidden.
///
///   PopupPackAllies                PopupController, AlliesPackControl
///     Panel/TextTitle              the title
///     Panel/ButtonClose
///     Panel/Scroll/Viewport/Content/PackAllies201 ... PackAllies209
///       ImgAlly, TextName, TextDes, ButtonDetail, ButtonBuy/TextPrice, ButtonBuy/TextBuy
///     PopupCraftReward             the ally reward popup, hidden
class AlliesPackScreens {
 public:
  /// The popup's name in the popup registry (table entry 13 of the app-wide popups).
  static constexpr const char* kTemplateName = "PopupPackAllies";
  /// The packs the popup sells, in its order.
  static constexpr int kFirstPack = 201;
  static constexpr int kLastPack = 209;

  /// Registers the popup's template and the ally pack kind with the grant router.
  static void Register();
};

}  // namespace game::shop
