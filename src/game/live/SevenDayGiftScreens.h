#pragma once

namespace game::live {

/// Builds the seven-day gift popup, an entry of the app-wide popup table.
class SevenDayGiftScreens {
 public:
  static constexpr const char* kTemplate = "Popup7DayGift";

  /// Registers "Popup7DayGift".
  static void Register();
};

}  // namespace game::live
