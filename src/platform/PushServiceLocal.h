#pragma once

#include <string>

#include "platform/PushService.h"

namespace platform {

/// The push service of this build. Nothing is sent to it from outside; instead:
/// - every subscriber gets the token "local-" followed by the device's identifier;
/// - when the setting `STONEWATCH_PUSH_MESSAGE` names a file, its JSON object (text keys to text or
///   number values, at most 64 KiB, in a regular file) is handed to the subscribers once per run, as
///   the data of one message, at the first poll that has a subscriber. A file that can't be read,
///   is larger, is a folder, device or FIFO, or isn't such an object is reported in one line on
///   stderr and not delivered.
class PushServiceLocal : public PushService {
 public:
  /// The setting that names the message file.
  static constexpr const char* kMessageSetting = "STONEWATCH_PUSH_MESSAGE";
  /// Largest message file read.
  static constexpr std::size_t kMaxMessageBytes = 64 * 1024;

  /// Hands out the token and, once, the message file's data.
  void Poll() override;

  /// The data of the message file at `path`; throws `std::runtime_error` naming the file and what is
  /// wrong with it.
  static PushMessage ReadMessageFile(const std::string& path);

 private:
  bool messageDone_ = false;
};

}  // namespace platform
