#pragma once

#include <chrono>
#include <memory>
#include <string>

namespace platform {

/// One notification handed to the device's scheduler: shown at `deliveryTime` (the device's local
/// time) in the channel `channelId`, with `data` (JSON text, or empty) given back to the app when the
/// player opens it.
struct LocalNotification {
  int id = 0;
  std::string title;
  std::string body;
  std::chrono::local_seconds deliveryTime{};
  int badge = 1;
  /// Shown again after a restart of the device when the time passed meanwhile.
  bool reschedule = false;
  std::string channelId;
  /// Icon names; empty for the app's own.
  std::string smallIcon;
  std::string largeIcon;
  std::string data;

  bool operator==(const LocalNotification&) const = default;
};

/// The device's local-notification scheduler. One instance serves the whole app through `Get()`; tests
/// put a `LocalNotificationsDouble` in its place with `Set()`. Main thread only.
class LocalNotifications {
 public:
  virtual ~LocalNotifications() = default;

  /// The scheduler in use: the one given to `Set()`, else the local file (made on first use).
  static LocalNotifications& Get();
  /// Replaces the scheduler in use; an empty pointer goes back to the local file. Call it between uses
  /// only: references from an earlier `Get()` die with the instance they name.
  static void Set(std::unique_ptr<LocalNotifications> scheduler);

  /// Cancels every notification not yet shown.
  virtual void CancelAll() = 0;
  /// Schedules `notification`. Throws `std::invalid_argument` when it has no channel or its data is
  /// neither empty nor JSON.
  virtual void Send(const LocalNotification& notification) = 0;

  /// The checks `Send` makes, for every scheduler.
  static void Validate(const LocalNotification& notification);
};

}  // namespace platform
