/*
 * Holds one process-wide set of clock values, which `BeginFrame` advances once per frame and the
 * getters read. Game time and level time grow by the scaled step, unscaled time by the raw one.
 * `BeginLevel` restarts only level time.
 */
#include "engine/core/Time.h"

#include <cmath>
#include <stdexcept>

namespace engine {
namespace {

struct TimeState {
  // Steps and totals are doubles, narrowed to float only by the getters, so small steps aren't
  // lost as a total grows.
  double unscaledDelta = 0.0;
  double delta = 0.0;
  float timeScale = 1.0f;
  double time = 0.0;
  double levelTime = 0.0;
  double unscaledTime = 0.0;
  double realtime = 0.0;
  int frameCount = 0;
  int targetFrameRate = -1;
  float maximumDeltaTime = 1.0f / 3.0f;
};

TimeState& State() {
  static TimeState state;
  return state;
}

}  // namespace

float Time::deltaTime() { return static_cast<float>(State().delta); }
float Time::unscaledDeltaTime() { return static_cast<float>(State().unscaledDelta); }
float Time::timeScale() { return State().timeScale; }

void Time::SetTimeScale(float scale) {
  if (!std::isfinite(scale) || scale < 0.0f) {
    throw std::invalid_argument("Time::SetTimeScale: the time scale must be a finite value >= 0");
  }
  // `delta` was computed when the frame began, so a new scale first shows in the next
  // `BeginFrame`.
  State().timeScale = scale;
}

float Time::time() { return static_cast<float>(State().time); }
double Time::timeAsDouble() { return State().time; }
float Time::timeSinceLevelLoad() { return static_cast<float>(State().levelTime); }
float Time::unscaledTime() { return static_cast<float>(State().unscaledTime); }
double Time::unscaledTimeAsDouble() { return State().unscaledTime; }
float Time::realtimeSinceStartup() { return static_cast<float>(State().realtime); }
int Time::frameCount() { return State().frameCount; }
int Time::targetFrameRate() { return State().targetFrameRate; }
void Time::SetTargetFrameRate(int framesPerSecond) {
  // Zero and negative rates are all stored as -1, the "as fast as possible" value.
  State().targetFrameRate = framesPerSecond <= 0 ? -1 : framesPerSecond;
}
float Time::maximumDeltaTime() { return State().maximumDeltaTime; }

void Time::SetMaximumDeltaTime(float seconds) {
  if (!std::isfinite(seconds) || seconds <= 0.0f) {
    throw std::invalid_argument("Time::SetMaximumDeltaTime: the limit must be a finite value > 0");
  }
  // Only stored: `BeginFrame` doesn't clamp its step to this limit.
  State().maximumDeltaTime = seconds;
}

void Time::BeginFrame(double unscaledSeconds, double realtimeSinceStartup) {
  TimeState& s = State();
  // The negated comparison also catches NaN. A bad step counts as 0 seconds, but the frame is
  // still counted.
  if (!(unscaledSeconds >= 0.0) || !std::isfinite(unscaledSeconds)) unscaledSeconds = 0.0;
  s.unscaledDelta = unscaledSeconds;
  // With a step of 0.02 and a scale of 0.5, `time` and `levelTime` gain 0.01 while `unscaledTime`
  // gains 0.02.
  s.delta = unscaledSeconds * static_cast<double>(s.timeScale);
  s.unscaledTime += s.unscaledDelta;
  s.time += s.delta;
  s.levelTime += s.delta;
  s.realtime = realtimeSinceStartup;
  ++s.frameCount;
}

void Time::BeginLevel() { State().levelTime = 0.0; }

// Also restores the settings: time scale, target frame rate and maximum step.
void Time::Reset() { State() = TimeState{}; }

}  // namespace engine
