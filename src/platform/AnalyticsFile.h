#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/Analytics.h"

namespace platform {

/// The local analytics: each event is appended as one JSON line
/// ({"event": name, "parameters": {key: text, ...}}) to "analytics.jsonl" in the app data folder. A
/// line that cannot be written is reported on stderr and dropped: losing a report never stops play.
class AnalyticsFile : public Analytics {
 public:
  /// Name of the file in the app data folder.
  static constexpr const char* kFileName = "analytics.jsonl";

  /// Appends the event to the file of the current data folder.
  void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override;
  /// The file the events go to (in the current data folder).
  static std::filesystem::path FilePath();
};

}  // namespace platform
