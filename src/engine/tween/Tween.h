#pragma once

#include <functional>
#include <memory>

#include "engine/core/Vector2.h"
#include "engine/render/Color.h"
#include "engine/tween/Ease.h"

namespace engine {

class Object;
class Transform;
class SpriteRenderer;
namespace ui {
class Graphic;
class Image;
class CanvasGroup;
class RectTransform;
}  // namespace ui

namespace detail {
class TweenCore;
}

/// How a looping tween starts each new loop: from its start again, or by playing back.
enum class LoopType { Restart, Yoyo };

/// A tween: a value eased from where it is to where it should be over a duration, or a sequence of
/// tweens and calls. Made by the `DO...`/`To`/`Sequence` calls below and shaped by chaining:
///
///   engine::Tween::DOScale(transform, 2.0f, 0.5f).SetEase(engine::Ease::OutQuart)
///       .SetLoops(2, engine::LoopType::Yoyo).OnComplete([this] { Hide(); });
///
/// Rules: a tween reads its start value when it starts playing (after its delay); it advances at the
/// start of every frame (before any Update) by the scaled frame time, or by real time after
/// `SetUpdate(true)`; at the end it sets the exact end value, calls `OnComplete` once and is gone.
/// Loops: `SetLoops(n)` plays n times, -1 forever; `Yoyo` plays every second loop backwards. A tween
/// whose target (the object or component it changes) is destroyed dies silently: no more changes, no
/// callbacks. Stopping routines does not stop tweens. The handle is a cheap shared reference; an
/// empty or finished handle ignores every call.
class Tween {
 public:
  /// An empty handle.
  Tween() = default;

  // ---- Transform tweens (the target is the transform's game object).
  /// Moves to world position `end`.
  static Tween DOMove(Transform* transform, Vector2 end, float duration);
  /// Moves the world x to `end`.
  static Tween DOMoveX(Transform* transform, float end, float duration);
  /// Moves the world y to `end`.
  static Tween DOMoveY(Transform* transform, float end, float duration);
  /// Moves to local position `end`.
  static Tween DOLocalMove(Transform* transform, Vector2 end, float duration);
  /// Moves the local x to `end`.
  static Tween DOLocalMoveX(Transform* transform, float end, float duration);
  /// Moves the local y to `end`.
  static Tween DOLocalMoveY(Transform* transform, float end, float duration);
  /// Scales uniformly to `end`.
  static Tween DOScale(Transform* transform, float end, float duration);
  /// Scales to `end`.
  static Tween DOScale(Transform* transform, Vector2 end, float duration);

  // ---- UI and sprite tweens (the target is the component).
  /// Fades a UI graphic's colour alpha to `end`.
  static Tween DOFade(ui::Graphic* graphic, float end, float duration);
  /// Fades a canvas group's alpha to `end`.
  static Tween DOFade(ui::CanvasGroup* group, float end, float duration);
  /// Fades a sprite's tint alpha to `end`.
  static Tween DOFade(SpriteRenderer* sprite, float end, float duration);
  /// Changes a UI graphic's colour to `end`.
  static Tween DOColor(ui::Graphic* graphic, Color end, float duration);
  /// Changes a sprite's tint to `end`.
  static Tween DOColor(SpriteRenderer* sprite, Color end, float duration);
  /// Changes an image's fill amount to `end`.
  static Tween DOFillAmount(ui::Image* image, float end, float duration);
  /// Changes a UI element's size (`sizeDelta`) to `end`.
  static Tween DOSizeDelta(ui::RectTransform* rect, Vector2 end, float duration);
  /// Moves a UI element's anchored position to `end`.
  static Tween DOAnchorPos(ui::RectTransform* rect, Vector2 end, float duration);

  // ---- Generic tweens (no target unless `SetTarget` gives one; give one when the setter reaches
  // into an object that may be destroyed).
  /// Eases a number from `getter()` to `end` through `setter`.
  static Tween To(std::function<float()> getter, std::function<void(float)> setter, float end,
                  float duration);
  /// Eases a 2D value from `getter()` to `end` through `setter`.
  static Tween To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end,
                  float duration);
  /// Eases a colour from `getter()` to `end` through `setter`.
  static Tween To(std::function<Color()> getter, std::function<void(Color)> setter, Color end,
                  float duration);
  /// Eases only the alpha of a colour from `getter()` to `endAlpha` through `setter`.
  static Tween ToAlpha(std::function<Color()> getter, std::function<void(Color)> setter, float endAlpha,
                       float duration);
  /// Calls `callback` after `delay` seconds (real seconds with `ignoreTimeScale`).
  static Tween DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale = false);
  /// A new empty sequence to fill with `Append`, `Join`, `Insert` and the callback calls.
  static Tween Sequence();

  // ---- Settings (chainable; set them before the tween starts playing).
  /// The easing curve (default `defaultEaseType`).
  Tween& SetEase(Ease ease);
  /// Plays `loops` times (-1: forever), restarting or playing back each time.
  Tween& SetLoops(int loops, LoopType loopType = LoopType::Restart);
  /// Waits `delay` seconds before starting (once, not before every loop).
  Tween& SetDelay(float delay);
  /// With true, advances by real time: it runs while the game is paused or slowed.
  Tween& SetUpdate(bool isIndependentUpdate);
  /// Binds the tween to `target`: it dies with it and `Kill(target)` finds it.
  Tween& SetTarget(Object* target);
  /// Called once when the last loop ends (never for endless loops, never after a kill).
  Tween& OnComplete(std::function<void()> callback);

  // ---- Sequences (only on a handle made by `Sequence()`; a tween added to a sequence is played by it).
  /// Adds `tween` after everything already in the sequence.
  Tween& Append(const Tween& tween);
  /// Adds `tween` at the start time of the last item added.
  Tween& Join(const Tween& tween);
  /// Adds `tween` at `atPosition` seconds from the sequence's start.
  Tween& Insert(float atPosition, const Tween& tween);
  /// Adds a pause of `interval` seconds at the end.
  Tween& AppendInterval(float interval);
  /// Adds a call at the end.
  Tween& AppendCallback(std::function<void()> callback);
  /// Adds a call at `atPosition` seconds from the start.
  Tween& InsertCallback(float atPosition, std::function<void()> callback);

  // ---- Control.
  /// Stops the tween where it is (with `complete`, jumps to the end and calls `OnComplete` first).
  void Kill(bool complete = false);
  /// Jumps to the end and calls `OnComplete` (no effect on endless loops).
  void Complete();
  /// Holds the tween where it is.
  void Pause();
  /// Lets a paused tween go on.
  void Play();
  /// True while the tween exists (not finished, not killed, target alive).
  bool IsActive() const;
  /// True while the tween is active and not paused.
  bool IsPlaying() const;
  /// True once the tween has played to its end.
  bool IsComplete() const;
  /// Seconds of one loop (a sequence: its whole length).
  float Duration() const;
  /// Seconds played so far, loops included, delay excluded.
  float Elapsed() const;

  // ---- Every tween.
  /// Kills every tween bound to `target` (with `complete`, completes them first); returns how many.
  static int Kill(const Object* target, bool complete = false);
  /// Kills every tween of the transform's game object.
  static int Kill(const Transform* transform, bool complete = false);
  /// Completes every tween bound to `target`; returns how many.
  static int Complete(const Object* target);
  /// Kills every tween; returns how many.
  static int KillAll(bool complete = false);
  /// Number of tweens playing or waiting to play (sequences count once).
  static int TotalActiveTweens();
  /// Sets room for that many tweens and sequences; more still work, with a warning when room runs out.
  static void SetTweensCapacity(int tweenersCapacity, int sequencesCapacity);
  /// The curve tweens get when none is set.
  static Ease defaultEaseType;

  /// The shared state behind the handle (engine use).
  const std::shared_ptr<detail::TweenCore>& core() const { return core_; }

 private:
  explicit Tween(std::shared_ptr<detail::TweenCore> core) : core_(std::move(core)) {}
  static Tween Register(std::shared_ptr<detail::TweenCore> core, Object* target);
  std::shared_ptr<detail::TweenCore> core_;
};

}  // namespace engine
