#pragma once

namespace game::battle {

/// The templates of the stage win popup and of the ally-unlock popup a first clear opens.
class WinPopupTemplates {
 public:
  /// Popup-registry names.
  static constexpr const char* kPopupWin = "PopupWin";
  static constexpr const char* kPopupUnlockSupport = "PopupUnlockSupport";
  /// Recipe and material cells of the win popup: the drops beyond them are neither shown nor granted.
  static constexpr int kRecipeCells = 4;
  static constexpr int kMaterialCells = 4;

  /// Registers both templates (registering again replaces them).
  static void Register();
};

}  // namespace game::battle
