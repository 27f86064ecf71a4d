#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>

namespace engine {
template <class T>
class ObjectRef;
}

namespace game::services {

/// Which reset puts a piece of game-wide state back.
enum class ResetScope {
  /// What a new launch of the game reads again from the player database: the data managers and the row
  /// hooks they set. `ResetRegistry::ResetLaunch` drops only these, so a launch scene opened again on
  /// the same data folder starts from the data while the rest of the run stays.
  Launch,
  /// Everything else a run leaves behind: the other singletons, the registrations of the components
  /// kept across scenes, the static hooks, caches and tables.
  Run,
};

/// The one list of the game's resettable state. Each piece puts itself on it, through `SingletonHolder`
/// (the first time the singleton's handle is used) or `ResetOnNewRun` (when the static is made); nothing
/// is named here, so a singleton or hook made through them cannot be left out of the reset. Thread-safe.
class ResetRegistry {
 public:
  /// Puts `piece` back as a new process has it.
  using ResetFunction = void (*)(void* piece);

  /// Lists `piece` in `scope`, with its reset. A piece listed already keeps its first entry.
  static void Add(void* piece, ResetScope scope, ResetFunction reset);
  /// Takes `piece` off the list (a `ResetOnNewRun` that goes away); nothing when it is not listed.
  static void Remove(const void* piece);
  /// Resets every piece of the launch scope, the piece listed last first (as destructors run: what was
  /// made while another was being made goes before it).
  static void ResetLaunch();
  /// Resets every piece: the launch scope, then the run scope, each the piece listed last first.
  static void ResetAll();
  /// How many pieces `scope` lists.
  static std::size_t Count(ResetScope scope);
  /// True while `piece` is listed.
  static bool Contains(const void* piece);
};

namespace detail {

/// The object a singleton's handle holds, or null.
template <class T, class Handle>
T* ObjectOf(Handle& handle) {
  if constexpr (std::is_same_v<Handle, T>) {
    return &handle;  // kept in place
  } else if constexpr (std::is_pointer_v<Handle>) {
    return handle;  // a component's own registration, cleared by the component
  } else if constexpr (requires { handle.Get(); }) {
    return handle.Get();  // engine::ObjectRef: reads as null once the object is destroyed
  } else {
    return handle.get();  // std::unique_ptr, std::shared_ptr
  }
}

}  // namespace detail

/// How each of the game's singletons is held: its instance, its reset, and its place on the one reset
/// list (`ResetRegistry`). A class keeps `using Holder = services::SingletonHolder<X, scope, Handle>;`
/// and writes its documented `GetInstance` (and `ResetInstance`) through it. The handle says what is
/// held and what the reset does:
/// - `std::unique_ptr<T>` (the default) or `std::shared_ptr<T>`: a manager made on first use; the reset
///   drops it and the next `GetInstance` makes a new one.
/// - `engine::ObjectRef<T>` or `T*`: the registration of a component that lives on a scene object (it
///   registers itself, or `GetInstance` makes one); the reset forgets it, the object is not touched.
/// - `T` itself: a record made on first use and kept at the same address for the run; the reset puts a
///   new `T()` in its place.
/// The handle is a function-local static, so it exists from its first use on whatever the order of
/// static initialisation, and that first use lists its reset: a singleton that was never used has
/// nothing to reset. A class that documents its handle under a name of its own (`PlayerManager::
/// _instance`, `SaveGameTavrelManager::Instance`) declares that name as a reference to the handle and
/// binds it in its own source file (`... PlayerManager::_instance = Holder::Held();`): the binding lists
/// the reset as the program starts, so a handle set straight through the name is reset too, and that
/// file is linked whenever the name is used. Main thread only, as the singletons are; the list itself is
/// thread-safe.
template <class T, ResetScope kScope = ResetScope::Run, class Handle = std::unique_ptr<T>>
class SingletonHolder {
 public:
  /// The handle, listed for the reset of `kScope` on its first use.
  static Handle& Held() {
    static Handle handle{};
    [[maybe_unused]] static const bool listed = (ResetRegistry::Add(&handle, kScope, &PutBack), true);
    return handle;
  }

  /// The instance, or null; never makes one.
  static T* Get() { return detail::ObjectOf<T>(Held()); }

  /// The instance; when there is none, the one `make()` returns (a handle, or a pointer for a component
  /// registration). It is stored once `make` has returned, so a `make` that throws leaves none.
  template <class Make>
  static T* GetOrMake(Make&& make) {
    static_assert(!std::is_same_v<Handle, T>, "a record kept in place always exists: use Get()");
    Handle& handle = Held();
    if (T* object = detail::ObjectOf<T>(handle)) return object;
    handle = std::forward<Make>(make)();
    return detail::ObjectOf<T>(handle);
  }

  /// What the registered reset does: drops the instance (a record kept in place becomes a new one).
  static void Reset() { Held() = Handle(); }

 private:
  static void PutBack(void* handle) { *static_cast<Handle*>(handle) = Handle(); }
};

/// The holder of the registration of a component that lives on a scene object (the controllers and
/// managers that register themselves when they start): an `engine::ObjectRef`, which reads as null once
/// the object is destroyed, and which the run's reset forgets.
template <class T>
using ComponentHolder = SingletonHolder<T, ResetScope::Run, engine::ObjectRef<T>>;

/// A static of the game that a new run starts without: a hook that a screen or a manager sets, a table
/// of such hooks, a cache, a handed-over service. It is a T (a `std::function`, a struct, an optional,
/// a map, an atomic, ...) and is used as one: `static inline ResetOnNewRun<std::function<void()>> hook;`.
/// When it is made it lists itself for the reset of `kScope`, which puts a new `T()` in its place; it
/// takes itself off the list when it goes. Each one is its own static, so it cannot be copied; a copy of
/// its value names the T (`std::function<void()> call = hook.Value();`: a `std::function` would take the
/// wrapper itself for a callable). Main thread only, unless T is atomic.
template <class T, ResetScope kScope = ResetScope::Run>
class ResetOnNewRun : public T {
 public:
  ResetOnNewRun() : T() { ResetRegistry::Add(this, kScope, &PutBack); }
  ~ResetOnNewRun() { ResetRegistry::Remove(this); }
  // Declared on a non-const reference so that `hook = {}` still picks T's own assignment.
  ResetOnNewRun(ResetOnNewRun&) = delete;
  ResetOnNewRun& operator=(ResetOnNewRun&) = delete;
  using T::operator=;

  /// The value, as the T it is.
  T& Value() { return *this; }
  const T& Value() const { return *this; }

 private:
  static void PutBack(void* piece) {
    T& value = *static_cast<ResetOnNewRun*>(piece);
    if constexpr (std::is_move_assignable_v<T>) {
      value = T();
    } else {
      value.store(typename T::value_type());  // std::atomic
    }
  }
};

}  // namespace game::services
