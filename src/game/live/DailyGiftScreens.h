#pragma once

#include <string>

#include "engine/core/Vector2.h"

namespace engine {
class Transform;
}

namespace game::live {

class DailyBonusItemUI;

/// Builds the thirty-day gift window and the day cell the daily gift windows share.
class DailyGiftScreens {
 public:
  /// The thirty-day window's popup (the home scene's "PopupDailyGift" is the login calendar).
  static constexpr const char* kTemplate = "PopupDailyGift30";
  /// A day cell's size when none is asked for.
  static constexpr engine::Vector2 kCellSize{150, 190};

  /// Registers "PopupDailyGift30".
  static void Register();

  /// One day cell named `name` under `parent` at `position`: a backdrop, the day text at the top, the
  /// reward's rarity backdrop, frame and picture in the middle, the count at the bottom, the collected
  /// mark (a dark veil with a tick) and the pulsing claim mark (a glowing outline), both hidden. Its
  /// `DailyBonusItemUI` has every field wired. Active; parts are laid out for `size`.
  static DailyBonusItemUI* BuildDayCell(engine::Transform* parent, const std::string& name,
                                        engine::Vector2 position = {}, engine::Vector2 size = kCellSize);
};

}  // namespace game::live
