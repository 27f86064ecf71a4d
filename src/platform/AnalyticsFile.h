#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/Analytics.h"

namespace platform {

/// The local analytics: each event is appended as one JSON line
/// ({"event": name, "parameters": {key: text, ...}}) to "analytics.jsonl" in the app data folder, a
/// file its owner alone may read (0600). A line that cannot be written is reported on stderr and
/// dropped: losing a report never stops play.
class AnalyticsFile : public Analytics {
 public:
  /// Name of the file in the app data folder.
  static constexpr const char* kFileName = "analytics.jsonl";

  /// Appends the event to the file of the current data folder.
  void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override;
  /// The file the events go to (in the current data folder).
  static std::filesystem::path FilePath();
  /// Appends `line` to `file`, made (or narrowed) owner-only (0600) and never through a link; what went
  /// wrong, or empty when the line was written.
  static std::string AppendLine(const std::filesystem::path& file, const std::string& line);
};

}  // namespace platform
