#pragma once

#include <array>

#include "game/data/records/EventModel.h"

namespace engine::ui {
class Button;
}

namespace game::live {

/// The events popup built in code and registered in the popup registry by the app-wide popup table's
/// name, and the home screen's events button dressed with its lock and badge:
///
///   PopupEvent                    PopupController, PopupEventUI
///     Panel/TextTitle, Panel/ButtonClose, Panel/ButtonBeComeVip
///     Panel/Scroll/Viewport/Content            a column of the tabs, one per task kind in `kTabOrder`
///       TabTime, TabLevelPass, TabHardLevelPass, TabKillEnemy, TabKillBoss     EventTabUI
///         Header/Text, Header/Badge/Count      ShowOrHideTab
///         Body/EventCell0..EventCell2          EventCell: TextName, TextStatus, ProgressTime/TextTime,
///                                              ProgressCounter/Fill, ProgressCounter/TextProgress,
///                                              Prize/CoinsPrize|GemPrize|RaidTicket|OtherPrize,
///                                              Prize/ImgBgRare, Prize/ImgCenterBox, Prize/TextName,
///                                              Prize/TextValue, TextDes, ButtonClaim (ClaimEventAction)
///   ButtonEvent (home)            EventButtonUI: IconLock, Badge/Count
struct EventScreens {
  static constexpr const char* kTemplateName = "PopupEvent";
  /// Cells of each tab: as many as the daily-event table can give one kind on a day (five events, the
  /// most a day has, each with its tasks of that kind).
  static constexpr int kCellsPerTab = 3;
  /// The tabs, top to bottom.
  static constexpr std::array<data::DailyEventType, 5> kTabOrder = {
      data::DailyEventType::Time, data::DailyEventType::LevelPass, data::DailyEventType::HardLevelPass,
      data::DailyEventType::KillEnemy, data::DailyEventType::KillBoss};

  /// Registers the events popup.
  static void Register();
  /// Gives the home screen's events button its lock mark, its badge and its `EventButtonUI`.
  static void DressEventButton(engine::ui::Button& button);
};

}  // namespace game::live
