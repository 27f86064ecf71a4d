#pragma once

#include <memory>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

namespace engine {

/// An engine part that plugs into the frame (physics, UI layout, input, render, audio). Attach one to
/// a scene (`scene.GetOrAddSystem<PhysicsWorld>()`: it lives and dies with that scene) or to the app
/// (`app.GetOrAddSystem<Input>()`: it lives for the run). The frame is, in this fixed order:
///   1 input (`OnInput`)  2 Start of new components, Update, delayed calls and routines
///   3 physics step (`OnPhysicsStep`)  4 buffered trigger calls (`OnTriggers`)  5 LateUpdate
///   6 deferred creations and destructions, scene switches  7 UI layout (`OnLayout`)  8 render (`OnRender`)
///   9 end-of-frame routines.
/// In each phase the app-wide systems are called first (in the order they were added), then those of
/// the active scene, then those of the scene of kept objects (`DontDestroyOnLoad`).
/// A system added during a phase is first called in the next phase.
class System {
 public:
  virtual ~System() = default;
  /// Phase 1: read input (touches, keys, back key) before any Update.
  virtual void OnInput() {}
  /// Phase 3: advance the simulation by `Time::deltaTime()`, buffering contacts.
  virtual void OnPhysicsStep() {}
  /// Phase 4: deliver the contacts buffered in phase 3 (`GameObject::SendTrigger`).
  virtual void OnTriggers() {}
  /// Phase 7: lay out UI after this frame's creations and destructions.
  virtual void OnLayout() {}
  /// Phase 8: draw the frame.
  virtual void OnRender() {}
};

/// The systems of one scene or of the app, one per type, in the order they were added.
/// `GetOrAdd<S>(args...)` constructs `S(owner, args...)` when S takes its owner first, else `S(args...)`.
template <class Owner>
class SystemList {
 public:
  /// The system of type S, made on first call.
  template <class S, class... A>
  S& GetOrAdd(Owner& owner, A&&... args) {
    if (S* existing = Get<S>()) return *existing;
    std::unique_ptr<S> made;
    if constexpr (std::is_constructible_v<S, Owner&, A...>) {
      made = std::make_unique<S>(owner, std::forward<A>(args)...);
    } else {
      made = std::make_unique<S>(std::forward<A>(args)...);
    }
    S& ref = *made;
    entries_.push_back({&typeid(S), std::type_index(typeid(S)), std::move(made)});
    return ref;
  }
  /// The system of type S, or null.
  template <class S>
  S* Get() const {
    // The type's own record first: comparing records is a pointer compare, comparing types by name
    // (what a type from another library needs) is a string compare, and this is asked every tween.
    for (const auto& e : entries_) {
      if (e.info == &typeid(S)) return static_cast<S*>(e.system.get());
    }
    for (const auto& e : entries_) {
      if (e.type == std::type_index(typeid(S))) return static_cast<S*>(e.system.get());
    }
    return nullptr;
  }
  /// Number of systems.
  size_t size() const { return entries_.size(); }
  /// The system at `i` in the order added.
  System* at(size_t i) const { return entries_[i].system.get(); }
  /// Destroys every system, newest first.
  void Clear() {
    while (!entries_.empty()) entries_.pop_back();
  }

 private:
  struct Entry {
    const std::type_info* info;
    std::type_index type;
    std::unique_ptr<System> system;
  };
  std::vector<Entry> entries_;
};

}  // namespace engine
