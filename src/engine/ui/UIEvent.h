#pragma once

#include "engine/core/Event.h"

namespace engine::ui {

/// The listener list behind `onClick` and `onValueChanged`. Listeners run in the order added, over a
/// snapshot (a listener may remove itself). `AddListener` returns a token; a listener added as
/// `engine::Bind(this, &Class::Method)` or as a plain function can also be removed by the same value.
/// "Replacing" the listeners is `RemoveAllListeners()` then `AddListener(...)`. A copied event starts
/// empty (listeners belong to the object that added them).
template <class... Args>
class UIEvent {
 public:
  /// Adds a listener; the token removes exactly it.
  EventToken AddListener(Delegate<Args...> listener) { return event_ += std::move(listener); }
  /// Removes the most recently added listener equal to `listener` (a function or a binding).
  void RemoveListener(const Delegate<Args...>& listener) { event_ -= listener; }
  /// Removes the listener added under `token`.
  void RemoveListener(EventToken token) { event_ -= token; }
  /// Removes every listener.
  void RemoveAllListeners() { event_.Clear(); }
  /// Calls every listener.
  void Invoke(Args... args) const { event_.Raise(args...); }
  /// Number of listeners.
  int GetListenerCount() const { return event_.count(); }

 private:
  Event<Args...> event_;
};

}  // namespace engine::ui
