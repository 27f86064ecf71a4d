#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

/// Names one subscription to an `Event`, as returned by `+=`; pass it to `-=` to remove exactly it.
struct EventToken {
  uint64_t id = 0;
  bool operator==(const EventToken&) const = default;
};

/// A member function bound to its object, made by `engine::Bind`. Two bindings of the same object and
/// member compare equal, so `OnEnemyKill += Bind(this, &Quest::OnKill)` can later be undone by
/// `OnEnemyKill -= Bind(this, &Quest::OnKill)`.
template <class C, class M>
struct MethodBinding {
  C* target;
  M method;
};

/// Binds `method` to `target` for an event. When `target` is an engine object (a component) and has
/// been destroyed, a raise skips the handler instead of calling into freed memory.
template <class C, class M>
MethodBinding<C, M> Bind(C* target, M method) {
  return {target, method};
}

/// One handler of an `Event<Args...>`: any callable, a plain function, or a `Bind(object, &Class::Member)`.
/// Functions and bindings carry an identity so `-=` can find them; lambdas have none (keep the token).
template <class... Args>
class Delegate {
 public:
  /// Any callable; it has no identity, so only its token removes it.
  template <class F>
  requires(std::invocable<F&, Args...> && !std::is_same_v<std::decay_t<F>, Delegate> &&
           !std::is_pointer_v<std::decay_t<F>>) Delegate(F&& f)
      : call_(std::forward<F>(f)) {}

  /// A plain function; identity is the function.
  Delegate(void (*fn)(Args...)) : call_(fn), target_(reinterpret_cast<const void*>(fn)) {}

  /// A bound member function; identity is (object, member).
  template <class C, class M>
  requires std::invocable<M, C*, Args...> Delegate(MethodBinding<C, M> binding)
      : target_(static_cast<const void*>(binding.target)),
        methodType_(&typeid(M)),
        method_(std::make_shared<M>(binding.method)),
        sameMethod_([](const void* a, const void* b) {
          return *static_cast<const M*>(a) == *static_cast<const M*>(b);
        }) {
    C* target = binding.target;
    M method = binding.method;
    if constexpr (std::is_base_of_v<Object, C>) {
      std::shared_ptr<detail::ObjectLife> life = target->life();
      call_ = [life, target, method](Args... args) {
        if (!life->object) return;  // the component is gone: drop the call
        std::invoke(method, target, std::forward<Args>(args)...);
      };
    } else {
      call_ = [target, method](Args... args) { std::invoke(method, target, std::forward<Args>(args)...); };
    }
  }

  /// Calls the handler.
  void operator()(Args... args) const { call_(std::forward<Args>(args)...); }

  /// True when both are the same function or the same (object, member) binding.
  bool SameAs(const Delegate& other) const {
    if (!target_ || target_ != other.target_) return false;
    if (!methodType_ && !other.methodType_) return true;
    if (!methodType_ || !other.methodType_ || *methodType_ != *other.methodType_) return false;
    return sameMethod_(method_.get(), other.method_.get());
  }

 private:
  std::function<void(Args...)> call_;
  const void* target_ = nullptr;
  const std::type_info* methodType_ = nullptr;
  std::shared_ptr<const void> method_;
  bool (*sameMethod_)(const void*, const void*) = nullptr;
};

/// A notification with subscribers (`OnEnemyKill`, `OnIapSuccess`).
///   OnEnemyKill += engine::Bind(this, &QuestCounter::OnKill);   // later: OnEnemyKill -= engine::Bind(...)
///   auto token = OnEnemyKill += [](int id) { ... };            // later: OnEnemyKill -= token
/// A raise calls the handlers subscribed when it began, in subscription order, even if handlers
/// subscribe or unsubscribe (themselves or others) meanwhile. The same handler may be subscribed twice
/// and is then called twice; `-=` removes one subscription at a time (the most recent match).
/// Copying an event gives an empty one: a copy of a component does not inherit the original's listeners.
template <class... Args>
class Event {
 public:
  Event() = default;
  Event(const Event&) {}
  Event& operator=(const Event&) { return *this; }
  Event(Event&&) = default;
  Event& operator=(Event&&) = default;

  /// Subscribes `handler`; returns a token that removes exactly this subscription.
  EventToken operator+=(Delegate<Args...> handler) {
    const EventToken token{++nextId_};
    handlers_.push_back({token.id, std::make_shared<const Delegate<Args...>>(std::move(handler))});
    return token;
  }
  /// Removes the most recent subscription of the same function or binding; nothing if there is none.
  void operator-=(const Delegate<Args...>& handler) {
    for (auto it = handlers_.rbegin(); it != handlers_.rend(); ++it) {
      if (it->handler->SameAs(handler)) {
        handlers_.erase(std::next(it).base());
        return;
      }
    }
  }
  /// Removes the subscription named by `token`; nothing if it is already gone.
  void operator-=(EventToken token) {
    for (auto it = handlers_.begin(); it != handlers_.end(); ++it) {
      if (it->id == token.id) {
        handlers_.erase(it);
        return;
      }
    }
  }

  /// Calls every handler subscribed at the start of the raise, in order.
  void Raise(Args... args) const {
    if (handlers_.empty()) return;
    const std::vector<Entry> snapshot = handlers_;
    for (const Entry& entry : snapshot) (*entry.handler)(args...);
  }
  /// Same as `Raise`.
  void operator()(Args... args) const { Raise(std::forward<Args>(args)...); }

  /// Number of subscriptions.
  int count() const { return static_cast<int>(handlers_.size()); }
  /// True when nobody listens.
  bool empty() const { return handlers_.empty(); }
  /// Removes every subscription.
  void Clear() { handlers_.clear(); }

 private:
  struct Entry {
    uint64_t id;
    std::shared_ptr<const Delegate<Args...>> handler;
  };
  std::vector<Entry> handlers_;
  uint64_t nextId_ = 0;
};

}  // namespace engine
