#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace platform {

/// One named text parameter of an analytics event ("numb" = "2").
using AnalyticsParameter = std::pair<std::string, std::string>;

/// Where the game reports what players do: named events with text parameters. One instance serves
/// the whole app through `Get()`; tests put an `AnalyticsDouble` in its place with `Set()`.
class Analytics {
 public:
  virtual ~Analytics() = default;

  /// The analytics in use: the one given to `Set()`, else the local file (made on first use).
  static Analytics& Get();
  /// Replaces the analytics in use; an empty pointer goes back to the local file. Call it between
  /// uses only: references from an earlier `Get()` die with the instance they name.
  static void Set(std::unique_ptr<Analytics> analytics);

  /// Reports the event `name` with `parameters`, in their order.
  virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) = 0;
};

}  // namespace platform
