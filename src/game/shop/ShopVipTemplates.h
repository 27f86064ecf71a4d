#pragma once

namespace game::shop {

/// The popups of the exchange and the VIP subscription, registered by name in the popup registry:
/// "PopupExchangeGem" (`ExchangeGame`, a fixed popup of the app-wide controller), "PopupIAPSubscribe"
/// (`PopupSubscribeUI`) and "PopupDetailSubscribe" (`DetailSubscribeControl`).
class ShopVipTemplates {
 public:
  static constexpr const char* kPopupExchangeGem = "PopupExchangeGem";
  /// Registers the three templates; registering again replaces them.
  static void Register();
};

}  // namespace game::shop
