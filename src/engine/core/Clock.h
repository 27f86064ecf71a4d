#pragma once

#include <chrono>
#include <functional>

namespace engine {

/// The wall-clock date and time that daily resets and countdowns read. Separate from the frame
/// clock (`Time`) and injectable, so a test can move to tomorrow without waiting.
class Clock {
 public:
  using TimePoint = std::chrono::system_clock::time_point;

  /// The current wall-clock time (the injected source, else the system clock).
  static TimePoint Now();
  /// Replaces the source of `Now()`; an empty function restores the system clock.
  static void SetSource(std::function<TimePoint()> source);
  /// Freezes `Now()` at `when` (test helper).
  static void SetFixed(TimePoint when);
  /// Moves a fixed or injected clock forward by `by`.
  static void Advance(std::chrono::seconds by);
  /// Restores the system clock.
  static void Reset();
};

}  // namespace engine
