#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Vector2.h"
#include "engine/render/Color.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace engine::detail {

/// The state of one tween or sequence (engine use; game code holds `engine::Tween` handles).
/// Time runs in two parts: the delay, then `loops` plays of `duration` seconds each.
class TweenCore {
 public:
  virtual ~TweenCore() = default;

  /// Advances by `dt` seconds; returns false once the tween is finished or killed.
  bool Advance(float dt);
  /// Plays the rest to the end (callbacks included); nothing for endless loops.
  void CompleteNow();
  /// Seconds from the start of the delay to the end of the last loop (endless loops: one loop).
  float FullDuration() const;
  /// Sets the state at `local` seconds from the start of the delay without callbacks of its own
  /// loops, used by a sequence to play a tween it holds; returns true when it reached its end now.
  bool PlayTo(float local, bool firstVisit);
  /// True while the tween's target and the object its setter changes, where it has them, exist.
  bool TargetAlive() const {
    return (!hasTarget || static_cast<bool>(target)) && (!hasSubject || static_cast<bool>(subject));
  }
  /// Calls the completion callback, reporting what it throws.
  void NotifyComplete();

  Ease ease = Ease::Unset;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  float delay = 0.0f;
  bool unscaled = false;
  float duration = 0.0f;
  std::function<void()> onComplete;
  ObjectRef<Object> target;
  bool hasTarget = false;
  // The object the setter reaches through raw pointers (a transform's game object, a graphic): kept
  // apart from `target`, which `SetTarget` may point elsewhere, so the tween still stops with it.
  ObjectRef<Object> subject;
  bool hasSubject = false;
  bool isSequence = false;

  bool killed = false;
  bool paused = false;
  bool complete = false;
  bool nested = false;  // played by a sequence, not by the manager

  float delayPlayed = 0.0f;
  bool started = false;
  int completedLoops = 0;
  float position = 0.0f;  // within the current loop
  float elapsed = 0.0f;   // loops included, delay excluded

 protected:
  /// Reads the start values (first time the tween plays).
  virtual void Startup() {}
  /// Applies the state at `to` seconds into loop `loopIndex`, coming from `from` (sequences run
  /// what lies between); `firstVisit` when the loop has just begun.
  virtual void ApplyRange(float from, float to, int loopIndex, bool firstVisit) = 0;
  /// Linear progress 0..1 for `to` seconds into loop `loopIndex` (yoyo loops run backwards).
  float LinearProgress(float to, int loopIndex) const;
  /// True when loop `loopIndex` plays backwards.
  bool Backwards(int loopIndex) const { return loopType == LoopType::Yoyo && loopIndex % 2 == 1; }
};

/// A tween of one value of type T between its start (read on start-up) and `end`.
template <class T>
class ValueTween : public TweenCore {
 public:
  std::function<T()> getter;
  std::function<void(T)> setter;
  T start{};
  T end{};

 protected:
  void Startup() override { start = getter(); }
  void ApplyRange(float, float to, int loopIndex, bool) override {
    if (!TargetAlive()) return;
    // The ends are exact; in between the curve may overshoot (back, elastic).
    const float u = LinearProgress(to, loopIndex);
    setter(u <= 0.0f ? start : (u >= 1.0f ? end : Lerp(start, end, EaseValue(ease, u))));
  }

 private:
  static float Lerp(float a, float b, float t) { return a + (b - a) * t; }
  static Vector2 Lerp(Vector2 a, Vector2 b, float t) { return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t)}; }
  static Color Lerp(const Color& a, const Color& b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
  }
};

/// A timeline of tweens and calls at positions.
class SequenceCore : public TweenCore {
 public:
  SequenceCore() { isSequence = true; }

  struct Item {
    float at = 0.0f;
    std::shared_ptr<TweenCore> tween;  // null for a call
    std::function<void()> callback;
    float length() const { return tween ? tween->FullDuration() : 0.0f; }
  };
  /// Adds an item and stretches the sequence to hold it.
  void Add(Item item);
  /// Start time of the last item added.
  float lastStart = 0.0f;
  std::vector<Item> items;

 protected:
  void ApplyRange(float from, float to, int loopIndex, bool firstVisit) override;
};

}  // namespace engine::detail
