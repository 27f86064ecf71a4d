#pragma once

#include <optional>
#include <string>

#include "engine/core/Clock.h"

namespace game::data {

/// Times stored as text in rows, always in local time and culture-independent:
/// "MM/dd/yyyy HH:mm:ss" for moments and "MM/dd/yyyy" for days.
class TimeText {
 public:
  using TimePoint = engine::Clock::TimePoint;

  /// "MM/dd/yyyy HH:mm:ss" of a moment.
  static std::string FormatDateTime(TimePoint when);
  /// "MM/dd/yyyy" of the day of a moment.
  static std::string FormatDate(TimePoint when);
  /// A moment read from exactly "MM/dd/yyyy HH:mm:ss"; empty for anything else or an impossible date.
  static std::optional<TimePoint> ParseDateTime(const std::string& text);
  /// The start (00:00) of the day read from exactly "MM/dd/yyyy"; empty otherwise.
  static std::optional<TimePoint> ParseDate(const std::string& text);
  /// A countdown start: "MM/dd/yyyy HH:mm:ss", or the en-US default form that older saves hold
  /// ("M/d/yyyy h:mm:ss AM"), or a bare "MM/dd/yyyy"; empty when it is none of these.
  static std::optional<TimePoint> ParseStoredDateTime(const std::string& text);
  /// 00:00 of the local day of a moment.
  static TimePoint StartOfDay(TimePoint when);
};

}  // namespace game::data
