#pragma once

#include <memory>
#include <vector>

#include "engine/core/System.h"
#include "engine/core/Vector2.h"
#include "engine/render/Color.h"

namespace engine {

class App;
class Object;

namespace detail {
class TweenCore;
template <class T>
class ValueTween;
}  // namespace detail

/// Plays every tween of the app (an app-wide system, made by the first tween): at the start of each
/// frame, before input is read and before any Update, it advances each tween by the scaled frame time
/// (or the real one for tweens set to run independently), in the order they were made. Tweens made
/// while it runs start with the next frame; tweens whose target is gone are dropped silently.
class TweenManager : public System {
 public:
  /// The current app's tween manager (made on first use).
  static TweenManager& Current();

  /// Advances the tweens (phase 1).
  void OnInput() override;

  /// Starts playing a new tween (engine use: `Tween`'s factories call it).
  void Add(std::shared_ptr<detail::TweenCore> tween);
  /// Kills the tweens bound to `target` (completing them first when asked); returns how many.
  int Kill(const Object* target, bool complete);
  /// Completes the tweens bound to `target`; returns how many.
  int Complete(const Object* target);
  /// Kills every tween (completing them first when asked); returns how many.
  int KillAll(bool complete);
  /// Number of tweens that are playing or waiting to play.
  int ActiveCount() const;
  /// Room for `tweeners` + `sequences` tweens before a warning; tweens beyond it still play.
  void SetCapacity(int tweeners, int sequences);
  /// The room for tweens before the next warning.
  int capacity() const { return capacity_; }
  /// A fresh value tween of T, one that has finished and that nothing holds any more when there is
  /// one, so a steady stream of short tweens (damage texts, blinks) allocates nothing once warm
  /// (engine use: `Tween`'s factories call it).
  template <class T>
  std::shared_ptr<detail::ValueTween<T>> MakeValueTween();

 private:
  std::vector<std::shared_ptr<detail::TweenCore>> Matching(const Object* target) const;
  void Cleanup();
  /// Keeps a finished tween that nothing else holds for reuse.
  void Recycle(std::shared_ptr<detail::TweenCore>& tween);
  template <class T>
  std::vector<std::shared_ptr<detail::ValueTween<T>>>& FreeList();

  // Finished value tweens, by value type, at most `kMaxFree` each.
  static constexpr size_t kMaxFree = 4096;
  std::vector<std::shared_ptr<detail::ValueTween<float>>> freeFloat_;
  std::vector<std::shared_ptr<detail::ValueTween<Vector2>>> freeVector_;
  std::vector<std::shared_ptr<detail::ValueTween<Color>>> freeColor_;

  std::vector<std::shared_ptr<detail::TweenCore>> active_;
  std::vector<std::shared_ptr<detail::TweenCore>> added_;
  bool updating_ = false;
  // The tween library's customary defaults: 200 tweens and 50 sequences.
  int capacity_ = 250;
};

}  // namespace engine
