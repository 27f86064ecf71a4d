/*
 * Holds the playing tweens and steps them once per frame. Tweens added during the pass wait in
 * added_ until Cleanup moves them over, so active_ keeps its size while it is walked. Killing only
 * sets a flag; Cleanup removes the marked tweens after the pass, or straight away when Kill,
 * Complete or KillAll is called outside it. Finished value tweens that nothing else holds go to a
 * free list for their type, where MakeValueTween looks first.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <type_traits>

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenCore.h"

namespace engine {

TweenManager& TweenManager::Current() { return App::Current().GetOrAddSystem<TweenManager>(); }

void TweenManager::Add(std::shared_ptr<detail::TweenCore> tween) {
  const int count = static_cast<int>(active_.size() + added_.size()) + 1;
  // Capacity is only a warning threshold, and no tween is refused. At the default 250, the 251st
  // tween logs once and raises it to 500.
  if (count > capacity_) {
    engine::Log::Error("warning: tweens: " + std::to_string(count) + " tweens exceed the capacity of " +
                       std::to_string(capacity_) + "; growing to " + std::to_string(capacity_ * 2));
    capacity_ *= 2;
  }
  if (updating_) {
    added_.push_back(std::move(tween));
  } else {
    active_.push_back(std::move(tween));
  }
}

void TweenManager::OnInput() {
  const float scaled = Time::deltaTime();
  const float unscaled = Time::unscaledDeltaTime();
  updating_ = true;
  for (std::size_t i = 0; i < active_.size(); ++i) {
    // The list keeps every tween alive through the pass: a callback that kills tweens only marks
    // them, and the list is cleaned after the pass.
    detail::TweenCore* tween = active_[i].get();
    // A nested tween gets its time from its sequence through PlayTo; advancing it here as well
    // would move it twice.
    if (tween->killed || tween->nested) continue;
    tween->Advance(tween->unscaled ? unscaled : scaled);
  }
  updating_ = false;
  Cleanup();
}

// The last branch returns the Color list, so a T other than the three value types does not
// compile.
template <class T>
std::vector<std::shared_ptr<detail::ValueTween<T>>>& TweenManager::FreeList() {
  if constexpr (std::is_same_v<T, float>) {
    return freeFloat_;
  } else if constexpr (std::is_same_v<T, Vector2>) {
    return freeVector_;
  } else {
    return freeColor_;
  }
}

template <class T>
std::shared_ptr<detail::ValueTween<T>> TweenManager::MakeValueTween() {
  auto& free = FreeList<T>();
  if (free.empty()) return std::make_shared<detail::ValueTween<T>>();
  std::shared_ptr<detail::ValueTween<T>> tween = std::move(free.back());
  free.pop_back();
  return tween;
}

// The template's body is visible only in this source file, so callers elsewhere link against these
// three instances. A new value type needs a line here and its own free list.
template std::shared_ptr<detail::ValueTween<float>> TweenManager::MakeValueTween<float>();
template std::shared_ptr<detail::ValueTween<Vector2>> TweenManager::MakeValueTween<Vector2>();
template std::shared_ptr<detail::ValueTween<Color>> TweenManager::MakeValueTween<Color>();

namespace {

// Puts a finished value tween back to its state when new, into `free`.
template <class T>
bool Keep(std::shared_ptr<detail::TweenCore>& tween,
          std::vector<std::shared_ptr<detail::ValueTween<T>>>& free, size_t limit) {
  // A tween of another value type gives null here, and the false result lets Recycle try the next
  // type.
  auto* value = dynamic_cast<detail::ValueTween<T>*>(tween.get());
  if (!value) return false;
  // With a full list the tween stays in its slot, and Cleanup's erase lets go of it.
  if (free.size() < limit) {
    *value = detail::ValueTween<T>();  // drops its callbacks and handles now
    // The move empties the caller's pointer, leaving a null slot in active_.
    free.push_back(std::static_pointer_cast<detail::ValueTween<T>>(std::move(tween)));
  }
  return true;
}

}  // namespace

void TweenManager::Recycle(std::shared_ptr<detail::TweenCore>& tween) {
  // Only a tween nobody can reach any more: no handle of the game's, no sequence holding it.
  if (!tween || tween.use_count() != 1 || tween->isSequence) return;
  Keep<float>(tween, freeFloat_, kMaxFree) || Keep<Vector2>(tween, freeVector_, kMaxFree) ||
      Keep<Color>(tween, freeColor_, kMaxFree);
}

void TweenManager::Cleanup() {
  for (auto& tween : active_) {
    if (tween->killed && !tween->nested) Recycle(tween);
  }
  // Test for null first: recycled tweens have left empty slots behind.
  std::erase_if(active_, [](const auto& tween) { return !tween || tween->killed || tween->nested; });
  for (auto& tween : added_) {
    // A tween killed or taken into a sequence while it waited never enters active_.
    if (!tween->killed && !tween->nested) active_.push_back(std::move(tween));
  }
  added_.clear();
}

// Returns shared copies, so the tweens stay alive while completion callbacks run. A null target
// matches nothing, not the tweens without a target.
std::vector<std::shared_ptr<detail::TweenCore>> TweenManager::Matching(const Object* target) const {
  std::vector<std::shared_ptr<detail::TweenCore>> found;
  if (!target) return found;
  auto take = [&](const std::vector<std::shared_ptr<detail::TweenCore>>& list) {
    for (const auto& tween : list) {
      if (!tween->killed && !tween->nested && tween->hasTarget && tween->target.Get() == target) {
        found.push_back(tween);
      }
    }
  };
  take(active_);
  take(added_);
  return found;
}

int TweenManager::Kill(const Object* target, bool complete) {
  auto found = Matching(target);
  for (auto& tween : found) {
    if (complete) tween->CompleteNow();
    // CompleteNow leaves an endless tween running, so the flag is set here whether or not
    // completion was asked for.
    tween->killed = true;
  }
  // During the pass OnInput is still walking active_, and it cleans up itself afterwards.
  if (!updating_) Cleanup();
  return static_cast<int>(found.size());
}

int TweenManager::Complete(const Object* target) {
  auto found = Matching(target);
  int count = 0;
  for (auto& tween : found) {
    // An endless tween has no end to jump to, so it keeps playing and is not counted: two finite
    // tweens and one endless give 2.
    if (tween->loops < 0) continue;
    tween->CompleteNow();
    ++count;
  }
  if (!updating_) Cleanup();
  return count;
}

int TweenManager::KillAll(bool complete) {
  // Works on a snapshot, since a completion callback may add tweens and so reallocate the lists.
  // Tweens made by those callbacks are not in it and survive.
  std::vector<std::shared_ptr<detail::TweenCore>> all;
  for (const auto& tween : active_) {
    if (!tween->killed && !tween->nested) all.push_back(tween);
  }
  for (const auto& tween : added_) {
    if (!tween->killed && !tween->nested) all.push_back(tween);
  }
  for (auto& tween : all) {
    if (complete) tween->CompleteNow();
    tween->killed = true;
  }
  if (!updating_) Cleanup();
  return static_cast<int>(all.size());
}

int TweenManager::ActiveCount() const {
  int count = 0;
  for (const auto& tween : active_) count += (!tween->killed && !tween->nested) ? 1 : 0;
  for (const auto& tween : added_) count += (!tween->killed && !tween->nested) ? 1 : 0;
  return count;
}

void TweenManager::SetCapacity(int tweeners, int sequences) {
  // At least 1, because Add grows the capacity by doubling and 0 would stay 0.
  capacity_ = std::max(1, tweeners + sequences);
  active_.reserve(static_cast<std::size_t>(capacity_));
}

}  // namespace engine
