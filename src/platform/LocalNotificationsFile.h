#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/LocalNotifications.h"

namespace platform {

/// The local scheduler: there is no notification centre on the desktop, so the pending notifications
/// are recorded in "notifications.jsonl" in the app data folder, one JSON object a line, a file its
/// owner alone may read (0600). Cancelling all replaces the file by an empty one (written whole,
/// through a temporary file and a rename); a send appends its line. A file that cannot be written is
/// reported on the log and the notification dropped: a missed reminder never stops play.
class LocalNotificationsFile : public LocalNotifications {
 public:
  /// Name of the file in the app data folder.
  static constexpr const char* kFileName = "notifications.jsonl";

  void CancelAll() override;
  void Send(const LocalNotification& notification) override;

  /// The file of the current data folder.
  static std::filesystem::path FilePath();
  /// The pending notifications read back from the file, in the order sent; none when there is no file.
  /// Throws `std::runtime_error` naming the file and the line when a line is not one of ours.
  static std::vector<LocalNotification> ReadPending();
  /// The delivery time as the file writes it: "yyyy-MM-ddTHH:mm:ss", local time.
  static std::string FormatTime(std::chrono::local_seconds when);
};

}  // namespace platform
