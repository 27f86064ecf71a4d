#pragma once

#include <chrono>
#include <string>

namespace game::online {

/// The game's local notifications: seven come-back reminders on the seven days after the app was last
/// opened, a reminder that the offline earnings are full after eight hours and a daily gift reminder
/// after four hours, handed to the device's scheduler (`platform::LocalNotifications`). They are wanted
/// while the remote setting `pushLocal` and the settings' notification switch are both on. Set up when
/// the app goes to the background or quits (`OnlineServices` wires that). Main thread only.
class PushNotificationManager {
 public:
  /// Channels of the reminders.
  static constexpr const char* PushRetention = "game_channel10";
  static constexpr const char* PushOfflineCoinsID = "game_channel20";
  static constexpr const char* PushSpecialGift = "game_channel30";
  static constexpr const char* PushEventSaleOffGift = "game_channe40";

  /// Format of "LastTimeOpenApp".
  static constexpr const char* kOpenTimeFormat = "MM/dd/yyyy HH:mm";

  /// The instance, made on first use.
  static PushNotificationManager* GetInstance();

  /// Makes every reminder when they are wanted; otherwise cancels every pending one.
  void SetUpPushLocal();
  /// Cancels every pending notification, then makes the come-back, offline-earnings and daily gift
  /// reminders, in that order.
  void CreatePushLocal();
  /// Cancels every pending notification.
  void RemoveAllPushLocal();

  /// Writes the present local time (`engine::Clock`) to "LastTimeOpenApp"; called once at each start.
  static void WriteLastTimeOpenApp();
  /// The present local time by `engine::Clock`.
  static std::chrono::local_seconds LocalNow();

 private:
  void CreateComeBackPush(int zone);
  void CreateOfflineCoinsPush();
  void CreateGiftPush(int zone, int loginDay);
};

}  // namespace game::online
