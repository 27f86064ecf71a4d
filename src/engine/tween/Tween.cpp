/*
 * Creates tweens, hands them to the current TweenManager and lets callers steer them through a
 * shared handle. The factory calls check their pointer, wrap one property in a getter and a
 * setter, let MakeValue fill a value tween, and pass it to Register, which settles the curve and
 * target and adds it to the manager. Settings and control calls write to the core behind the
 * handle, so copies of a handle all act on the same tween. Sequences are registered while still
 * empty and must be filled before they start playing.
 */
#include "engine/tween/Tween.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// The tween library's customary default curve.
Ease Tween::defaultEaseType = Ease::OutQuad;

namespace {

// Checks both functions before asking the manager for a tween, so a bad call throws without taking
// one. The getter is only stored, not called, here.
template <class T>
std::shared_ptr<detail::ValueTween<T>> MakeValue(std::function<T()> getter, std::function<void(T)> setter,
                                                 T end, float duration) {
  if (!getter || !setter) throw std::invalid_argument("a tween needs a getter and a setter");
  auto tween = TweenManager::Current().MakeValueTween<T>();
  tween->getter = std::move(getter);
  tween->setter = std::move(setter);
  tween->end = end;
  // Written so that a negative or NaN duration becomes 0 as well.
  tween->duration = duration > 0.0f ? duration : 0.0f;
  return tween;
}

// Throws at the call that passed the null pointer, before a lambda can capture it, and returns the
// pointer so the check fits in an initialiser.
template <class T>
T* Require(T* target, const char* what) {
  if (!target) throw std::invalid_argument(std::string("a tween needs its ") + what);
  return target;
}

}  // namespace

// Common last step of every factory call. An unset curve is resolved now, so a later change of
// `defaultEaseType` does not reach tweens that already exist. A null target is recorded as "no
// target" through the two flags.
Tween Tween::Register(std::shared_ptr<detail::TweenCore> core, Object* target) {
  if (core->ease == Ease::Unset) core->ease = defaultEaseType;
  core->target = target;
  core->hasTarget = target != nullptr;
  // Keeps the object given at creation: SetTarget later changes `target` but leaves `subject`
  // alone.
  core->subject = target;
  core->hasSubject = target != nullptr;
  TweenManager::Current().Add(core);
  // The move has to come after Add, which would otherwise be given an empty pointer.
  return Tween(std::move(core));
}

// ---- Transform tweens. The lambdas hold raw pointers: a tween is never applied once its target
// (the game object owning the transform) is gone.

Tween Tween::DOMove(Transform* transform, Vector2 end, float duration) {
  Transform* t = Require(transform, "transform");
  return Register(
      MakeValue<Vector2>([t] { return t->position(); }, [t](Vector2 v) { t->SetPosition(v); }, end, duration),
      t->gameObject());
}

Tween Tween::DOMoveX(Transform* transform, float end, float duration) {
  Transform* t = Require(transform, "transform");
  return Register(MakeValue<float>([t] { return t->position().x; },
                                   [t](float x) {
                                     // Reads y afresh at each step instead of remembering it, so a
                                     // DOMoveY on the same transform can run at the same time
                                     // without being undone. The other single-axis tweens work the
                                     // same way.
                                     t->SetPosition({x, t->position().y});
                                   },
                                   end, duration),
                  t->gameObject());
}

Tween Tween::DOMoveY(Transform* transform, float end, float duration) {
  Transform* t = Require(transform, "transform");
  return Register(MakeValue<float>([t] { return t->position().y; },
                                   [t](float y) {
                                     t->SetPosition({t->position().x, y});
                                   },
                                   end, duration),
                  t->gameObject());
}

Tween Tween::DOLocalMove(Transform* transform, Vector2 end, float duration) {
  Transform* t = Require(transform, "transform");
  return Register(MakeValue<Vector2>([t] { return t->localPosition(); },
                                     [t](Vector2 v) { t->SetLocalPosition(v); }, end, duration),
                  t->gameObject());
}

Tween Tween::DOLocalMoveX(Transform* transform, float end, float duration) {
  Transform* t = Require(transform, "transform");
  return Register(MakeValue<float>([t] { return t->localPosition().x; },
                                   [t](float x) {
                                     t->SetLocalPosition({x, t->localPosition().y});
                                   },
                                   end, duration),
                  t->gameObject());
}

Tween Tween::DOLocalMoveY(Transform* transform, float end, float duration) {
  Transform* t = Require(transform, "transform");
  return Register(MakeValue<float>([t] { return t->localPosition().y; },
                                   [t](float y) {
                                     t->SetLocalPosition({t->localPosition().x, y});
                                   },
                                   end, duration),
                  t->gameObject());
}

Tween Tween::DOScale(Transform* transform, float end, float duration) {
  // Both axes go to the same number, so uneven proportions are not kept: a scale of (1, 3) tweened
  // to 2 ends at (2, 2).
  return DOScale(transform, Vector2{end, end}, duration);
}

Tween Tween::DOScale(Transform* transform, Vector2 end, float duration) {
  Transform* t = Require(transform, "transform");
  return Register(MakeValue<Vector2>([t] { return t->localScale(); }, [t](Vector2 v) { t->SetLocalScale(v); },
                                     end, duration),
                  t->gameObject());
}

// ---- UI and sprite tweens, bound to the component they change.

Tween Tween::DOFade(ui::Graphic* graphic, float end, float duration) {
  ui::Graphic* g = Require(graphic, "graphic");
  // Writes the alpha alone, leaving red, green and blue free for other code to change meanwhile.
  return Register(
      MakeValue<float>([g] { return g->color.a; }, [g](float a) { g->color.a = a; }, end, duration), g);
}

Tween Tween::DOFade(ui::CanvasGroup* group, float end, float duration) {
  ui::CanvasGroup* c = Require(group, "canvas group");
  return Register(MakeValue<float>([c] { return c->alpha; }, [c](float a) { c->alpha = a; }, end, duration),
                  c);
}

Tween Tween::DOFade(SpriteRenderer* sprite, float end, float duration) {
  SpriteRenderer* s = Require(sprite, "sprite");
  return Register(
      MakeValue<float>([s] { return s->color.a; }, [s](float a) { s->color.a = a; }, end, duration), s);
}

Tween Tween::DOColor(ui::Graphic* graphic, Color end, float duration) {
  ui::Graphic* g = Require(graphic, "graphic");
  // Writes the whole colour, alpha included, so it competes with a DOFade running on the same
  // graphic: the one applied later in a frame sets the alpha.
  return Register(MakeValue<Color>([g] { return g->color; }, [g](Color c) { g->color = c; }, end, duration),
                  g);
}

Tween Tween::DOColor(SpriteRenderer* sprite, Color end, float duration) {
  SpriteRenderer* s = Require(sprite, "sprite");
  return Register(MakeValue<Color>([s] { return s->color; }, [s](Color c) { s->color = c; }, end, duration),
                  s);
}

Tween Tween::DOFillAmount(ui::Image* image, float end, float duration) {
  ui::Image* i = Require(image, "image");
  return Register(
      MakeValue<float>([i] { return i->fillAmount; }, [i](float f) { i->fillAmount = f; }, end, duration), i);
}

Tween Tween::DOSizeDelta(ui::RectTransform* rect, Vector2 end, float duration) {
  ui::RectTransform* r = Require(rect, "rect transform");
  return Register(MakeValue<Vector2>([r] { return r->sizeDelta(); }, [r](Vector2 v) { r->SetSizeDelta(v); },
                                     end, duration),
                  r);
}

Tween Tween::DOAnchorPos(ui::RectTransform* rect, Vector2 end, float duration) {
  ui::RectTransform* r = Require(rect, "rect transform");
  return Register(MakeValue<Vector2>([r] { return r->anchoredPosition(); },
                                     [r](Vector2 v) { r->SetAnchoredPosition(v); }, end, duration),
                  r);
}

// ---- Generic tweens.

Tween Tween::To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration) {
  return Register(MakeValue<float>(std::move(getter), std::move(setter), end, duration), nullptr);
}

Tween Tween::To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end,
                float duration) {
  return Register(MakeValue<Vector2>(std::move(getter), std::move(setter), end, duration), nullptr);
}

Tween Tween::To(std::function<Color()> getter, std::function<void(Color)> setter, Color end, float duration) {
  return Register(MakeValue<Color>(std::move(getter), std::move(setter), end, duration), nullptr);
}

Tween Tween::ToAlpha(std::function<Color()> getter, std::function<void(Color)> setter, float endAlpha,
                     float duration) {
  // Has to be checked here: the lambdas below are never empty, so the check in MakeValue would
  // pass and an empty function would throw only when called.
  if (!getter || !setter) throw std::invalid_argument("a tween needs a getter and a setter");
  auto get = [getter] { return getter().a; };
  // Fetches the current colour at each step and replaces its alpha, so changes made to the other
  // channels during the fade survive. Both lambdas hold their own copy of the getter.
  auto set = [getter, setter](float a) { setter(getter().WithAlpha(a)); };
  return Register(MakeValue<float>(get, set, endAlpha, duration), nullptr);
}

// A sequence without items, whose wait is its delay and whose completion is the call. The callback
// sits in the `onComplete` slot, so calling OnComplete on the returned handle replaces it, and
// SetDelay replaces the wait.
Tween Tween::DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale) {
  auto sequence = std::make_shared<detail::SequenceCore>();
  sequence->delay = delay > 0.0f ? delay : 0.0f;
  sequence->onComplete = std::move(callback);
  sequence->unscaled = ignoreTimeScale;
  // Set before Register, which would turn an unset curve into `defaultEaseType`.
  sequence->ease = Ease::Linear;
  return Register(std::move(sequence), nullptr);
}

Tween Tween::Sequence() {
  auto sequence = std::make_shared<detail::SequenceCore>();
  sequence->ease = Ease::Linear;
  return Register(std::move(sequence), nullptr);
}

// ---- Settings.

Tween& Tween::SetEase(Ease ease) {
  if (core_) core_->ease = ease == Ease::Unset ? defaultEaseType : ease;
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType loopType) {
  if (core_) {
    // Every negative count becomes -1 and 0 becomes 1: -5 gives -1, 0 gives 1, 3 stays 3. Nest
    // relies on endless loops being negative.
    core_->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
    core_->loopType = loopType;
  }
  return *this;
}

Tween& Tween::SetDelay(float delay) {
  if (core_) core_->delay = delay > 0.0f ? delay : 0.0f;
  return *this;
}

Tween& Tween::SetUpdate(bool isIndependentUpdate) {
  if (core_) core_->unscaled = isIndependentUpdate;
  return *this;
}

// Rebinds the tween without touching its getter and setter, which go on changing the same object
// as before. Null removes the binding.
Tween& Tween::SetTarget(Object* target) {
  if (core_) {
    core_->target = target;
    core_->hasTarget = target != nullptr;
  }
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
  // There is one slot, so a second call replaces the first callback.
  if (core_) core_->onComplete = std::move(callback);
  return *this;
}

// ---- Sequences.

namespace {

// Gatekeeper for all calls that fill a sequence. Unlike the settings, these throw on an empty
// handle instead of ignoring it. The downcast is valid only because `isSequence` is tested first,
// so no other kind of core may set that flag.
detail::SequenceCore& AsSequence(const std::shared_ptr<detail::TweenCore>& core) {
  if (!core || !core->isSequence)
    throw std::logic_error("Append, Join and Insert need a sequence (Tween::Sequence())");
  if (core->started) throw std::logic_error("a sequence can't be changed once it has started playing");
  return static_cast<detail::SequenceCore&>(*core);
}

// Puts a tween into the sequence at `at` seconds, with negative times raised to 0. An empty handle
// is skipped. All checks come before the first change, so a throw leaves both the tween and the
// sequence as they were.
void Nest(detail::SequenceCore& sequence, const Tween& tween, float at) {
  const auto& child = tween.core();
  if (!child) return;
  if (child.get() == &sequence) throw std::logic_error("a sequence can't hold itself");
  if (child->nested) throw std::logic_error("a tween can belong to one sequence only");
  if (child->started) throw std::logic_error("a tween that has started playing can't join a sequence");
  child->nested = true;                    // the manager lets go of it; the sequence plays it
  if (child->loops < 0) child->loops = 1;  // an endless tween would never let the sequence end
  sequence.Add({at > 0.0f ? at : 0.0f, child, {}});
}

}  // namespace

Tween& Tween::Append(const Tween& tween) {
  auto& sequence = AsSequence(core_);
  Nest(sequence, tween, sequence.duration);
  return *this;
}

Tween& Tween::Join(const Tween& tween) {
  auto& sequence = AsSequence(core_);
  // `lastStart` is where the latest item began, not where it ended, so the joined tween runs
  // alongside that item.
  Nest(sequence, tween, sequence.lastStart);
  return *this;
}

Tween& Tween::Insert(float atPosition, const Tween& tween) {
  Nest(AsSequence(core_), tween, atPosition);
  return *this;
}

Tween& Tween::AppendInterval(float interval) {
  auto& sequence = AsSequence(core_);
  // Must be taken before the duration grows. With a duration of 1.5 and an interval of 0.5,
  // `lastStart` becomes 1.5 and the duration 2: a following Join starts together with the pause, a
  // following Append after it.
  sequence.lastStart = sequence.duration;
  sequence.duration += interval > 0.0f ? interval : 0.0f;
  return *this;
}

Tween& Tween::AppendCallback(std::function<void()> callback) {
  auto& sequence = AsSequence(core_);
  // An item holds either a tween or a call; the null pointer marks this one as a call.
  sequence.Add({sequence.duration, nullptr, std::move(callback)});
  return *this;
}

Tween& Tween::InsertCallback(float atPosition, std::function<void()> callback) {
  auto& sequence = AsSequence(core_);
  // Raises negative times to 0 itself, as calls do not pass through Nest.
  sequence.Add({atPosition > 0.0f ? atPosition : 0.0f, nullptr, std::move(callback)});
  return *this;
}

// ---- Control.

void Tween::Kill(bool complete) {
  // A tween already killed is left alone, so a second Kill(true) does not complete it again.
  // Completion runs before the flag is set. The handle keeps its core, so Duration and Elapsed
  // still answer afterwards.
  if (!core_ || core_->killed) return;
  if (complete) core_->CompleteNow();
  core_->killed = true;
}

void Tween::Complete() {
  if (core_) core_->CompleteNow();
}

void Tween::Pause() {
  if (core_) core_->paused = true;
}

void Tween::Play() {
  // Only clears the pause flag; it does not rewind or revive a tween that has ended.
  if (core_) core_->paused = false;
}

// The target check makes a handle inactive as soon as its target is gone, even if nothing has
// marked the tween as killed. A paused tween still counts as active.
bool Tween::IsActive() const { return core_ && !core_->killed && core_->TargetAlive(); }

bool Tween::IsPlaying() const { return IsActive() && !core_->paused; }

bool Tween::IsComplete() const { return core_ && core_->complete; }

float Tween::Duration() const { return core_ ? core_->duration : 0.0f; }

float Tween::Elapsed() const { return core_ ? core_->elapsed : 0.0f; }

int Tween::Kill(const Object* target, bool complete) {
  return TweenManager::Current().Kill(target, complete);
}

int Tween::Kill(const Transform* transform, bool complete) {
  // Looks up the game object because that is what the transform tweens are bound to. The cast
  // picks the Object overload, and a null transform gives 0 without asking the manager.
  return transform ? Kill(static_cast<const Object*>(transform->gameObject()), complete) : 0;
}

int Tween::Complete(const Object* target) { return TweenManager::Current().Complete(target); }

// Like the other static calls here, it acts on whichever manager is current at the time of the
// call.
int Tween::KillAll(bool complete) { return TweenManager::Current().KillAll(complete); }

int Tween::TotalActiveTweens() { return TweenManager::Current().ActiveCount(); }

void Tween::SetTweensCapacity(int tweenersCapacity, int sequencesCapacity) {
  TweenManager::Current().SetCapacity(tweenersCapacity, sequencesCapacity);
}

}  // namespace engine
