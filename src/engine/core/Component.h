#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Transform;
class Collider2D;  // defined by the physics part (src/engine/physics)

namespace detail {
struct RoutineTask;
struct InvokeEntry;
class RoutineScheduler;
}  // namespace detail

/// A behaviour attached to a game object. Derive through `ComponentOf<YourClass>` (it supplies the
/// clone operation that `Instantiate` of a live object needs) and override the calls you need:
///
///   class CastleIngameController : public engine::ComponentOf<CastleIngameController> {
///    public:
///     void Start() override { StartRoutine(Regenerate()); }
///   };
///
/// The engine calls, in this order: `Awake` once, when the object is first active (after the whole
/// template or scene it belongs to is built, so set-up done by the builder comes first); `OnEnable` each
/// time it becomes active and enabled; `Start` once, just before its first frame (so set-up calls made
/// right after spawning come first); then every frame `Update` and `LateUpdate` while active and enabled;
/// `OnDisable` when it stops being active and enabled; `OnDestroy` once when it is destroyed (only if it
/// was awake). Trigger calls come from the physics part while the object is active. An inactive object
/// gets no calls. An object marked for destruction gets no more frame calls or routine steps.
/// Exceptions thrown from these calls are caught by the engine, reported (`App::errorCount`) and the
/// frame goes on; a `TestHost` rethrows the first one after the frame.
class Component : public Object {
 public:
  /// Switch for the frame calls (`Update`, `LateUpdate`), read and written like a bool
  /// (`enabled = false;`). Turning it off calls `OnDisable`, on calls `OnEnable`; routines and delayed
  /// calls go on either way.
  class EnabledSwitch {
   public:
    /// Sets the switch (fires `OnEnable`/`OnDisable` as needed).
    EnabledSwitch& operator=(bool value);
    EnabledSwitch& operator=(const EnabledSwitch& other) { return *this = static_cast<bool>(other); }
    /// The switch's value.
    operator bool() const { return value_; }

   private:
    friend class Component;
    friend struct App::State;
    explicit EnabledSwitch(Component* owner) : owner_(owner) {}
    Component* owner_;
    bool value_ = true;
  };

  Component();
  /// Copies the enabled switch only; the copy belongs to no object until the engine attaches it.
  Component(const Component& other);
  Component& operator=(const Component&) = delete;
  ~Component() override;

  /// A copy of this component's current state, for cloning a live object (supplied by `ComponentOf`).
  virtual std::unique_ptr<Component> Clone() const = 0;

  /// The frame calls a class may leave out, as bits of `FrameCalls`.
  enum FrameCall : unsigned {
    kCallsUpdate = 1u << 0,
    kCallsLateUpdate = 1u << 1,
    kCallsTriggerStay = 1u << 2,
    kCallsVisibility = 1u << 3,
    kCallsTriggerEnter = 1u << 4,
    kCallsTriggerExit = 1u << 5,
    kCallsAll = 0x3Fu
  };
  /// Which of those calls this component's class has of its own (supplied by `ComponentOf`); the
  /// engine skips the others, so thousands of components that never listen cost nothing per frame.
  virtual unsigned FrameCalls() const { return kCallsAll; }

  /// Called once when the object is first active, before `OnEnable`.
  virtual void Awake() {}
  /// Called each time the component becomes active and enabled.
  virtual void OnEnable() {}
  /// Called once before the component's first frame.
  virtual void Start() {}
  /// Called every frame while active and enabled (phase 2).
  virtual void Update() {}
  /// Called every frame after physics and triggers while active and enabled (phase 5).
  virtual void LateUpdate() {}
  /// Called when the component stops being active and enabled.
  virtual void OnDisable() {}
  /// Called once when the component or its object is destroyed.
  virtual void OnDestroy() {}
  /// A collider entered one of this object's trigger colliders.
  virtual void OnTriggerEnter2D(Collider2D* other) { (void)other; }
  /// A collider stays inside one of this object's trigger colliders (each frame).
  virtual void OnTriggerStay2D(Collider2D* other) { (void)other; }
  /// A collider left one of this object's trigger colliders (also when one side is switched off or
  /// destroyed).
  virtual void OnTriggerExit2D(Collider2D* other) { (void)other; }
  /// A drawable on this object came into the main camera's view (render phase).
  virtual void OnBecameVisible() {}
  /// A drawable on this object left the main camera's view (render phase; not called when the
  /// object is switched off).
  virtual void OnBecameInvisible() {}

  /// The switch for frame calls (see `EnabledSwitch`).
  EnabledSwitch enabled{this};
  /// Sets `enabled`.
  void SetEnabled(bool value) { enabled = value; }
  /// True when enabled and its object is active in the hierarchy.
  bool isActiveAndEnabled() const;
  /// True once `Destroy` of this component (or its object) has taken effect or is due this frame.
  bool destroyRequested() const;

  /// The object this component is attached to.
  GameObject* gameObject() const { return gameObject_; }
  /// The object's transform.
  Transform* transform() const;
  /// The object's name.
  const std::string& name() const;
  /// True when the object's tag is `tag`.
  bool CompareTag(std::string_view tag) const;

  /// The first component of type T on this object, or null.
  template <class T>
  T* GetComponent() const;
  /// Every component of type T on this object.
  template <class T>
  std::vector<T*> GetComponents() const;
  /// The first T on this object or below it (depth first, in child order); inactive objects are
  /// skipped unless `includeInactive`.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  /// Every T on this object and below it.
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  /// The first T on this object or its ancestors (nearest first); inactive objects are skipped unless
  /// `includeInactive`.
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const;

  /// Starts `routine`, owned by this component, and runs it at once up to its first wait. Starting on
  /// a component whose object is inactive or destroyed reports an error and does not run it.
  RoutineHandle StartRoutine(Routine routine);
  /// Starts `routine` under `name`, so `StopRoutine(name)` can stop it.
  RoutineHandle StartRoutine(std::string name, Routine routine);
  /// Stops a routine this component started (its locals are destroyed; it never resumes); a routine
  /// of another component or one already ended is left alone.
  void StopRoutine(const RoutineHandle& routine);
  /// Stops every routine of this component started under `name`.
  void StopRoutine(std::string_view name);
  /// Stops every routine of this component.
  void StopAllRoutines();
  /// Number of live routines this component owns.
  int routineCount() const;

  /// Calls `call` after `delay` seconds of game time under `name`. Delayed calls go on while the object
  /// is inactive or the component switched off, and die with the component.
  void Invoke(std::string name, float delay, std::function<void()> call);
  /// Calls `call` after `delay` seconds and then every `rate` seconds (game time) until cancelled.
  void InvokeRepeating(std::string name, float delay, float rate, std::function<void()> call);
  /// Cancels every pending delayed call under `name`.
  void CancelInvoke(std::string_view name);
  /// Cancels every pending delayed call of this component.
  void CancelInvoke();
  /// True when a delayed call under `name` is pending.
  bool IsInvoking(std::string_view name) const;
  /// True when any delayed call of this component is pending.
  bool IsInvoking() const;

 private:
  friend class GameObject;
  friend class App;
  friend struct App::State;
  friend struct detail::RoutineTask;
  friend class detail::RoutineScheduler;
  void RefreshLiveState();
  void KillRoutines();

  GameObject* gameObject_ = nullptr;
  bool awake_ = false;
  bool started_ = false;
  bool live_ = false;  // OnEnable delivered and OnDisable not yet
  bool startQueued_ = false;
  bool destroyRequested_ = false;
  bool destroyed_ = false;
  int listIndex_ = -1;               // slot in the app's frame-call list
  unsigned frameCalls_ = kCallsAll;  // `FrameCalls()`, read when attached
  std::vector<std::shared_ptr<detail::RoutineTask>> routines_;
  std::vector<std::shared_ptr<detail::InvokeEntry>> invokes_;
};

/// Raised by cloning a component that has no copy constructor (engine use).
[[noreturn]] void ThrowNotCopyable(const char* typeName);

/// Base for game components: `class Foo : public engine::ComponentOf<Foo>` gives Foo the clone
/// operation by its copy constructor, with no code of its own. For a kind of a kind, name the base:
/// `class Orc : public engine::ComponentOf<Orc, Enemy>` (Enemy itself may derive from
/// `ComponentOf<Enemy>` or, if abstract, from `engine::Component`). A component that cannot be copied
/// still compiles; cloning it throws `std::logic_error` naming the type.
template <class Derived, class Base = Component>
class ComponentOf : public Base {
  static_assert(std::is_base_of_v<Component, Base>, "ComponentOf<Derived, Base>: Base must be a Component");

 public:
  using Base::Base;

  /// The frame calls that Derived, or a base of it below `Component`, declares itself.
  unsigned FrameCalls() const override {
    unsigned calls = 0;
    if constexpr (!std::is_same_v<decltype(&Derived::Update), void (Component::*)()>)
      calls |= Component::kCallsUpdate;
    if constexpr (!std::is_same_v<decltype(&Derived::LateUpdate), void (Component::*)()>)
      calls |= Component::kCallsLateUpdate;
    if constexpr (!std::is_same_v<decltype(&Derived::OnTriggerStay2D), void (Component::*)(Collider2D*)>)
      calls |= Component::kCallsTriggerStay;
    if constexpr (!std::is_same_v<decltype(&Derived::OnTriggerEnter2D), void (Component::*)(Collider2D*)>)
      calls |= Component::kCallsTriggerEnter;
    if constexpr (!std::is_same_v<decltype(&Derived::OnTriggerExit2D), void (Component::*)(Collider2D*)>)
      calls |= Component::kCallsTriggerExit;
    if constexpr (!std::is_same_v<decltype(&Derived::OnBecameVisible), void (Component::*)()> ||
                  !std::is_same_v<decltype(&Derived::OnBecameInvisible), void (Component::*)()>)
      calls |= Component::kCallsVisibility;
    return calls;
  }

  /// A copy of the current state (by Derived's copy constructor).
  std::unique_ptr<Component> Clone() const override {
    if constexpr (std::is_copy_constructible_v<Derived> && !std::is_abstract_v<Derived>) {
      return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    } else {
      ThrowNotCopyable(typeid(Derived).name());
      return nullptr;
    }
  }
};

}  // namespace engine

#include "engine/core/GameObject.h"
