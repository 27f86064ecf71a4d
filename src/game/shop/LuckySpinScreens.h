#pragma once

namespace game::shop {

/// The two lucky-spin popups built in code and registered in the popup registry by the app-wide
/// popup table's names:
///
///   PopupLuckySpin                PopupController, LuckySpinWheel
///     Panel/TextTitle, Panel/TextBigWin, Panel/ButtonClose
///     Panel/Wheel/Slot0..Slot11   the slots (Slot1, Slot6 items with ButtonDetail; Slot3, Slot5 allies;
///                                 coin slots 0, 2, 8, 11 with TextAmount), turned by the wheel
///     Panel/Pointer
///     Panel/ButtonFreeSpin/Text   SpinFreeAction
///     Panel/ButtonSpin/Text       SpinAction (the video spin)
///     Panel/TimeSpin/TextTime     the wait
///     Panel/ButtonGoldSpin        GoldenSpinAction
///   PopupLuckySpinGold            PopupController, LuckySpinWheel (golden), LuckyspinGoldController
///     Panel/TextTitle, Panel/ButtonClose (back to the normal wheel)
///     Panel/Wheel/Slot0..Slot11, Panel/Pointer
///     Panel/ButtonBuy/TextPrice   BuyluckyspinGold
///     PopupClaim                  PopupClaimIAPUI: Panel/Cells/ItemBonusPack..., Panel/ButtonClaim
struct LuckySpinScreens {
  static constexpr const char* kNormalTemplate = "PopupLuckySpin";
  static constexpr const char* kGoldenTemplate = "PopupLuckySpinGold";

  /// Registers both popups and the golden spin's pack kind.
  static void Register();
};

}  // namespace game::shop
