#pragma once

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game::live {

/// The login gift calendar, the home scene's daily-gift popup, built in code and registered in the
/// popup registry; the scene's popup host makes it on first use:
///
///   PopupDailyGift                 PopupController, NewDailyGiftUI
///     Panel/TextTitle, Panel/ButtonClose                       ClosePopup
///     Panel/ButtonPrevWeek, Panel/TextWeek, Panel/ButtonNextWeek PrevWeek, NextWeek
///     Panel/Days/Day1..Day6        DailyBonusItemUI: TextDay, ImgItem, TextNumb, HasCollect, CanCollect
///                                  (Day2 is a button: ShowListRareEquipment)
///     Panel/Days/Day7              the same, with ImgAlly (the ally's skeleton) and TextWorth
///     Panel/ButtonClaim/Text       ClaimDailyGift
///     PopupListItemRare            the set choice: Panel/Set0..Set2 (SelectSetItemRare, each with its
///                                  three reward cells and its Marker), Panel/TextNote,
///                                  Panel/ButtonClaim/Text (ClaimSetRare), Panel/ButtonClose
///     PopupClaim                   the items granted: Panel/TextTitle, Panel/Cells/ItemBonusPack0..2,
///                                  Panel/ButtonOk
struct LoginCalendarScreens {
  static constexpr const char* kTemplateName = "PopupDailyGift";

  /// Registers the calendar popup.
  static void Register();
  /// Builds the calendar popup, hidden, under `parent`.
  static engine::GameObject* Build(engine::Transform* parent);
};

}  // namespace game::live
