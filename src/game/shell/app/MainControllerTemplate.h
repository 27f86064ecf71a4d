#pragma once

namespace game::shell {

/// The template of the app-wide controller (`MainController::kTemplateName`): one object carrying the
/// controller and its own canvas, drawn above every scene canvas, with the fixed popups as hidden
/// children; and the popups built here, registered by name in the popup registry.
class MainControllerTemplate {
 public:
  /// Drawing order of the controller's canvas: above the scenes' canvases (0 and up), below the
  /// loading overlay and the scene-switch cover.
  static constexpr int kSortingOrder = 100;
  /// Drawing order of the loading overlay, which lives on its own canvas above the app-wide popups.
  static constexpr int kLoadingSortingOrder = 110;

  // Names of the app-wide popups in the popup registry.
  static constexpr const char* kPopupAlert = "PopupAlert";
  static constexpr const char* kPopupAlertVideoAds = "PopupAlertVideoAds";
  static constexpr const char* kPopupNoGem = "PopupNoGem";
  static constexpr const char* kPopupNoMoney = "PopupNoMoney";
  static constexpr const char* kPopupConfirm = "PopupConfirm";
  static constexpr const char* kPopupQuitGame = "PopupQuitGame";
  static constexpr const char* kPopupAddMoney = "PopupAddMoney";
  static constexpr const char* kPopupLoading = "PopupLoading";
  // Fixed popups whose screens are built elsewhere; the controller holds them when they are registered.
  static constexpr const char* kPopupItemDetail = "PopupItemDetail";
  static constexpr const char* kPopupMoney = "PopupMoney";
  static constexpr const char* kPopupExchangeGem = "PopupExchangeGem";

  /// Registers the popup animations, the popups above and the controller's template. Registering again
  /// replaces them.
  static void Register();
};

}  // namespace game::shell
