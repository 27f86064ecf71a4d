/*
 * Moves tweens and sequences through their delay and loops, and turns each step into an ApplyRange
 * call, where a value tween sets its value and a sequence plays its items. Advance steps a tween
 * by a time difference; PlayTo places one held by a sequence at an absolute local time. Both run
 * Startup once, before the first ApplyRange, and share position, completedLoops and elapsed.
 * Advance marks a finished tween killed, whereas PlayTo leaves it alive so that the sequence's
 * next loop can play it again.
 */
#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/core/App.h"

namespace engine::detail {
namespace {

// Loops walked in one update at most (a tiny endless tween under a long frame).
constexpr int kMaxLoopsPerUpdate = 10000;

// Call this only from a catch block: both the report and the rethrow need the exception being
// handled. With no app to report to, the exception goes on to the caller.
void Report(const char* where) {
  if (App* app = App::TryCurrent()) {
    app->ReportError(where, std::current_exception());
  } else {
    throw;
  }
}

}  // namespace

float TweenCore::LinearProgress(float to, int loopIndex) const {
  // A zero duration counts as fully played, which avoids the division. In yoyo loop 1, 0.5 s of a
  // 2 s duration gives 1 - 0.25 = 0.75.
  float u = duration > 0.0f ? to / duration : 1.0f;
  u = std::clamp(u, 0.0f, 1.0f);
  return Backwards(loopIndex) ? 1.0f - u : u;
}

float TweenCore::FullDuration() const {
  const int plays = loops < 0 ? 1 : std::max(loops, 1);
  return delay + duration * static_cast<float>(plays);
}

void TweenCore::NotifyComplete() {
  if (!onComplete) return;
  auto callback = onComplete;  // the callback may replace it or drop the last handle
  try {
    callback();
  } catch (...) {
    Report("tween OnComplete");
  }
}

bool TweenCore::Advance(float dt) {
  if (killed) return false;
  if (paused) return true;
  if (!TargetAlive()) {
    killed = true;  // the target was destroyed: die silently
    return false;
  }
  float t = std::max(dt, 0.0f);
  if (delayPlayed < delay) {
    delayPlayed += t;
    if (delayPlayed < delay) return true;
    // Time beyond the delay goes into the first loop: delay 0.5, 0.4 played and a step of 0.3
    // leave 0.2.
    t = delayPlayed - delay;
    delayPlayed = delay;
  }
  bool first = false;
  if (!started) {
    started = true;
    Startup();
    first = true;
  }
  // Without a duration only the last loop's direction matters: a yoyo of 2 loops ends backwards,
  // at its start value.
  const int lastLoop = loops > 0 ? loops - 1 : 0;
  if (duration <= 0.0f) {
    ApplyRange(0.0f, 0.0f, lastLoop, true);
    if (killed) return false;
    completedLoops = std::max(loops, 1);
    complete = true;
    killed = true;
    NotifyComplete();
    return false;
  }
  // Each pass plays at most the rest of one loop: at 0.8 of a 1 s loop, a step of 0.5 plays 0.2,
  // then 0.3 of the next loop.
  for (int guard = 0;; ++guard) {
    const float room = duration - position;
    const float step = t < room ? t : room;
    const float from = position;
    position += step;
    elapsed += step;
    t -= step;
    ApplyRange(from, position, completedLoops, first);
    first = false;
    if (killed) return false;  // a callback of a sequence killed it
    if (position < duration) return true;
    ++completedLoops;
    if (loops >= 0 && completedLoops >= loops) {
      complete = true;
      // Set before the callback runs, so a Kill or CompleteNow made from it finds the tween
      // already finished.
      killed = true;
      NotifyComplete();
      return false;
    }
    position = 0.0f;
    first = true;
    if (t <= 0.0f || guard >= kMaxLoopsPerUpdate) return true;
  }
}

void TweenCore::CompleteNow() {
  if (killed || loops < 0) return;
  // Advance makes no progress on a paused tween, so the pause has to go first.
  paused = false;
  const float remaining = (delay - delayPlayed) + duration * static_cast<float>(std::max(loops, 1)) - elapsed;
  Advance(std::max(remaining, 0.0f));
  // Rounding may leave a sliver of the last loop: finish whole loops until it is done.
  for (int guard = 0; !killed && guard < std::max(loops, 1) + 2; ++guard)
    Advance(duration > 0.0f ? duration : 1.0f);
}

bool TweenCore::PlayTo(float local, bool firstVisit) {
  const int plays = loops < 0 ? 1 : std::max(loops, 1);
  if (killed) return false;
  if (!TargetAlive()) return local >= FullDuration();
  if (local < delay) return false;
  if (!started) {
    started = true;
    Startup();
    firstVisit = true;
  }
  const float v = local - delay;
  if (duration <= 0.0f) {
    ApplyRange(0.0f, 0.0f, plays - 1, true);
    complete = true;
    return true;
  }
  // The cap keeps the exact end inside the last loop: with 3 plays of 2 s, v = 6 gives loop 2 and
  // pos 2, not the start of a fourth loop.
  const int loopIndex = std::min(static_cast<int>(std::floor(v / duration)), plays - 1);
  const float pos = std::clamp(v - static_cast<float>(loopIndex) * duration, 0.0f, duration);
  const bool sameLoop = !firstVisit && loopIndex == completedLoops;
  ApplyRange(sameLoop ? position : 0.0f, pos, loopIndex, !sameLoop);
  position = pos;
  completedLoops = loopIndex;
  elapsed = v;
  const bool reached = v >= duration * static_cast<float>(plays);
  if (reached) complete = true;
  return reached;
}

void SequenceCore::Add(Item item) {
  lastStart = item.at;
  duration = std::max(duration, item.at + item.length());
  items.push_back(std::move(item));
}

void SequenceCore::ApplyRange(float from, float to, int loopIndex, bool firstVisit) {
  if (!Backwards(loopIndex)) {
    for (std::size_t i = 0; i < items.size(); ++i) {
      Item& item = items[i];
      const float s = item.at;
      const float e = s + item.length();
      // Ranges leave out their start except on a first visit, so an item at 1.0 runs in the step 0
      // to 1 and not again in 1 to 1.5, while an item at 0 still runs.
      const bool startsHere = firstVisit ? s >= from : s > from;
      if (!item.tween) {
        if (startsHere && s <= to && item.callback) {
          auto callback = item.callback;
          try {
            callback();
          } catch (...) {
            Report("tween sequence callback");
          }
        }
      } else {
        TweenCore& child = *item.tween;
        const bool touches = (firstVisit ? e >= from : e > from) && s <= to;
        if (touches && !child.killed) {
          const bool reached = child.PlayTo(std::min(to - s, item.length()), startsHere);
          if (reached && e <= to) child.NotifyComplete();
        }
      }
      if (killed) return;
    }
    return;
  }
  // Playing back: the sequence's position runs from (duration - from) down to (duration - to).
  const float hi = duration - from;
  const float lo = duration - to;
  for (auto it = items.rbegin(); it != items.rend(); ++it) {
    if (!it->tween || it->tween->killed) continue;
    const float s = it->at;
    const float e = s + it->length();
    if (s <= hi && e >= lo) it->tween->PlayTo(std::clamp(lo - s, 0.0f, it->length()), false);
  }
}

}  // namespace engine::detail
