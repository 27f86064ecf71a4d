/*
 * Supplies the wall-clock time as a base, from an injected function or the system clock, plus an
 * offset, both held in one mutex-guarded state shared by all callers.
 */
#include "engine/core/Clock.h"

#include <mutex>

namespace engine {
namespace {

struct ClockState {
  std::mutex mutex;
  std::function<Clock::TimePoint()> source;
  std::chrono::seconds offset{0};
};

ClockState& State() {
  static ClockState state;
  return state;
}

}  // namespace

Clock::TimePoint Clock::Now() {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  // The source runs while the mutex is held, so it must not call back into this class.
  TimePoint base = s.source ? s.source() : std::chrono::system_clock::now();
  return base + s.offset;
}

void Clock::SetSource(std::function<TimePoint()> source) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  s.source = std::move(source);
  // Earlier advances are dropped, so a new source starts unshifted.
  s.offset = std::chrono::seconds{0};
}

void Clock::SetFixed(TimePoint when) {
  SetSource([when] { return when; });
}

void Clock::Advance(std::chrono::seconds by) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  s.offset += by;
}

void Clock::Reset() { SetSource({}); }

}  // namespace engine
