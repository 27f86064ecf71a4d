#pragma once

#include <array>

#include "engine/core/Vector2.h"
#include "game/live/TopUserTypeUI.h"

namespace game::live {

/// The leaderboard popup built in code and registered in the popup registry by the app-wide popup
/// table's name:
///
///   PopupTopUser                    PopupController, PopupTopUserUI
///     Panel/TextTitle, Panel/ButtonClose
///     Panel/Tabs/ButtonStar|ButtonLevel|ButtonCP      Toggle (one tab shown at a time), Select mark
///     Panel/ProfileCard/UserDetailTop                 the leaderboard's profile card (UserDetailUI)
///     Panel/Rank/TextCaption, Panel/Rank/TextRank     the player's rank on the shown board
///     Panel/Boards/TabStar|TabLevel|TabCP             TopUserTypeUI
///       TopCell0..TopCell9                            TopCellUI: TextRank, ImgAvatar, TextUserName,
///                                                     TextCountry, TextPoint
///     Panel/Boards/PopupLoading                       the loading overlay over the boards
struct TopUserScreens {
  static constexpr const char* kTemplateName = "PopupTopUser";
  /// Row cells of each tab.
  static constexpr int kCellsPerTab = 10;
  /// The tabs, left to right, and their objects' names.
  static constexpr std::array<TopUserType, 3> kTabOrder = {TopUserType::Star, TopUserType::Level,
                                                           TopUserType::CombatPower};
  /// Size of the place for the profile card.
  static constexpr engine::Vector2 kCardSize{940, 600};

  /// Registers the leaderboard popup.
  static void Register();
  /// The name of the tab object of `type` ("TabStar", "TabLevel", "TabCP").
  static const char* TabName(TopUserType type);
  /// The name of the button that shows the tab of `type` ("ButtonStar", "ButtonLevel", "ButtonCP").
  static const char* ButtonName(TopUserType type);
};

}  // namespace game::live
