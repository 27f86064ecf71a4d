#pragma once

#include <string>
#include <vector>

#include "platform/Analytics.h"

namespace platform {

/// Analytics for tests: every event is recorded in `events`, in order, for the test to read.
class AnalyticsDouble : public Analytics {
 public:
  /// One reported event.
  struct Event {
    std::string name;
    std::vector<AnalyticsParameter> parameters;
    bool operator==(const Event&) const = default;
  };

  /// Records the event.
  void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override {
    events.push_back({name, parameters});
  }

  /// The events reported so far.
  std::vector<Event> events;
};

}  // namespace platform
