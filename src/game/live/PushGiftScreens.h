#pragma once

namespace game::live {

/// The push gifts' popup "PopupNotificationMoney", an app-wide popup.
class PushGiftScreens {
 public:
  /// Registers the popup with the popup registry.
  static void Register();
};

}  // namespace game::live
