#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"

namespace engine {

class Scene;

/// Which trigger call `GameObject::SendTrigger` delivers.
enum class TriggerPhase { kEnter, kStay, kExit };

/// Hears when a game object it watches is freed (engine use: a pool drops the object from its lists
/// then, wherever the destruction came from).
class ObjectFreeWatcher {
 public:
  /// `object` is being freed (its components still exist); `token` is the one given with the watcher.
  /// Must not throw nor call into the engine.
  virtual void ObjectFreed(GameObject& object, uint32_t token) noexcept = 0;

 protected:
  ~ObjectFreeWatcher() = default;
};

/// A scene object: name, active flag, layer, tag, a `Transform` and components. Objects are owned by
/// the app and handed out as pointers; keep an `ObjectRef` to one you hold across frames.
/// Create one with `GameObject::Create`, `Instantiate` (from a template or a live object) or in a scene
/// builder; remove it with `Destroy`.
class GameObject : public Object {
 public:
  /// Creates an empty, active object in the active scene, or under `parent` when given.
  static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
  /// An active object by name anywhere, or by path from a root ("Canvas/Popup/Button"); searches the
  /// active scene, then the kept objects. Null if none.
  static GameObject* Find(std::string_view path);
  /// The first active object with `tag`, or null.
  static GameObject* FindWithTag(std::string_view tag);
  /// Every active object with `tag`, in hierarchy order.
  static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

  ~GameObject() override;
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  /// The object's name (paths and `Find` use it).
  std::string name;
  /// Physics layer (0..31).
  int layer = 0;
  /// Tag for `CompareTag` and `FindWithTag`.
  std::string tag = "Untagged";
  /// True when the tag is `value`.
  bool CompareTag(std::string_view value) const { return tag == value; }

  /// The object's transform.
  Transform* transform() { return &transform_; }
  /// The object's transform.
  const Transform* transform() const { return &transform_; }
  /// The scene the object belongs to.
  Scene* scene() const { return scene_; }

  /// The object's own active flag.
  bool activeSelf() const { return activeSelf_; }
  /// True when this object and all its ancestors are active: only then does it get calls.
  bool activeInHierarchy() const { return activeInHierarchy_; }
  /// Sets the active flag. Deactivating calls `OnDisable` on the branch's live components and ends
  /// their routines (delayed calls go on); activating wakes and enables them.
  void SetActive(bool value);
  /// True once `Destroy` has taken effect or is due this frame.
  bool destroyRequested() const { return destroyRequested_; }

  /// Adds a component of type T built from `args`; on an active object its `Awake` and `OnEnable` run
  /// before this returns (inside a template or scene builder they run when the build is done).
  template <class T, class... A>
  T* AddComponent(A&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent<T>: T must derive from engine::Component");
    return static_cast<T*>(Attach(std::make_unique<T>(std::forward<A>(args)...)));
  }
  /// The first component of type T, or null.
  template <class T>
  T* GetComponent() const {
    // The answer is kept per type until a component is added or destroyed here: screens and
    // handlers ask the same objects for the same types every frame, and a failed cast is slow.
    const std::type_info* type = &typeid(T);
    for (const FoundComponent& found : found_) {
      if (found.type == type) return static_cast<T*>(found.component);
    }
    T* result = nullptr;
    for (const auto& c : components_) {
      if (c->destroyed_) continue;
      if (T* t = dynamic_cast<T*>(c.get())) {
        result = t;
        break;
      }
    }
    found_.push_back({type, const_cast<std::remove_cv_t<T>*>(result)});
    return result;
  }
  /// Every component of type T, in the order added.
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_) {
      if (c->destroyed_) continue;
      if (T* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    return out;
  }
  /// The first T on this object or below it, depth first in child order; inactive objects skipped
  /// unless `includeInactive`.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    T* found = nullptr;
    VisitBranch(includeInactive, [&found](const GameObject& o) {
      found = o.GetComponent<T>();
      return found == nullptr;
    });
    return found;
  }
  /// Every T on this object and below it, depth first in child order.
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    VisitBranch(includeInactive, [&out](const GameObject& o) {
      for (T* t : o.GetComponents<T>()) out.push_back(t);
      return true;
    });
    return out;
  }
  /// The first T on this object or its ancestors, nearest first; inactive objects skipped unless
  /// `includeInactive`.
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const {
    for (const Transform* t = &transform_; t; t = t->parent()) {
      const GameObject* o = t->gameObject();
      if (!includeInactive && !o->activeInHierarchy()) continue;
      if (T* found = o->GetComponent<T>()) return found;
    }
    return nullptr;
  }
  /// Calls `visit` on this object and its descendants, depth first in child order, skipping inactive
  /// branches unless `includeInactive`; stops early when `visit` returns false (then returns false).
  bool VisitBranch(bool includeInactive, const std::function<bool(const GameObject&)>& visit) const;
  /// The components in the order added (destroyed ones excluded).
  std::vector<Component*> components() const;

  /// Delivers a trigger call to every component of this object (enabled or not, as contacts are not
  /// frame calls) while the object is active and not being destroyed; exceptions are reported.
  void SendTrigger(TriggerPhase phase, Collider2D* other);
  /// Delivers `OnBecameVisible` (or `OnBecameInvisible`) to the object's components (engine use).
  void SendVisibility(bool visible);
  /// True when a component here has visibility calls of its own (engine use).
  bool ListensToVisibility() const { return visibilityListeners_ > 0; }
  /// A count that moves on whenever a component with visibility calls joins or leaves any object, so
  /// the render phase knows when the objects it watches may have changed (engine use).
  static uint64_t VisibilityListenersMark() { return visibilityListenersMark_; }
  /// True when a component here has an `OnTriggerStay2D` of its own (engine use).
  bool ListensToTriggerStay() const { return stayListeners_ > 0; }
  /// Calls `visit` on each live component of type T here, in the order added, without making a list.
  template <class T, class F>
  void VisitComponents(F&& visit) const {
    for (const auto& c : components_) {
      if (c->destroyed_) continue;
      if (T* t = dynamic_cast<T*>(c.get())) visit(t);
    }
  }

  /// Engine use: told of each object that is switched on or off, moved in the tree or among its
  /// siblings, given or losing a component, or about to lose a child, so the UI layout can redo only
  /// what such changes reach. Null while nobody listens.
  static inline void (*structureListener)(GameObject*) = nullptr;
  /// Engine use: tells the listener about `object` (null is ignored).
  static void NoteStructureChanged(GameObject* object) {
    if (structureListener && object) structureListener(object);
  }
  /// Makes `watcher` hear, with `token`, when this object is freed; one watcher per object, null for
  /// none (engine use). A copy of the object starts unwatched.
  void SetFreeWatcher(ObjectFreeWatcher* watcher, uint32_t token = 0) {
    freeWatcher_ = watcher;
    freeWatcherToken_ = token;
  }
  /// The watcher told when this object is freed, or null (engine use).
  ObjectFreeWatcher* freeWatcher() const { return freeWatcher_; }
  /// The token given with that watcher (engine use).
  uint32_t freeWatcherToken() const { return freeWatcherToken_; }

 private:
  friend class App;
  friend struct App::State;
  friend class Component;
  friend class Transform;
  friend class Scene;
  GameObject(std::string objectName, Scene* owner);
  Component* Attach(std::unique_ptr<Component> component);

  Transform transform_{this};
  Scene* scene_ = nullptr;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroyRequested_ = false;  // this object or an ancestor is to be destroyed
  bool destroySelf_ = false;       // this object itself was asked to be destroyed
  std::vector<std::unique_ptr<Component>> components_;
  int visibilityListeners_ = 0;  // components with visibility calls of their own
  static inline uint64_t visibilityListenersMark_ = 0;
  int stayListeners_ = 0;   // components with an `OnTriggerStay2D` of their own
  int enterListeners_ = 0;  // components with an `OnTriggerEnter2D` of their own
  int exitListeners_ = 0;   // components with an `OnTriggerExit2D` of their own
  // What `GetComponent` found for each type asked for, until a component is added or destroyed.
  struct FoundComponent {
    const std::type_info* type;
    void* component;
  };
  mutable std::vector<FoundComponent> found_;
  ObjectFreeWatcher* freeWatcher_ = nullptr;
  uint32_t freeWatcherToken_ = 0;
};

// ---- Object creation and removal, callable from anywhere in game code ----

/// Builds an object from the template registered as `templateName` (see `Templates`), in the active
/// scene or under `parent` (keeping the template's local position). Throws `std::out_of_range` naming
/// the template when none is registered under that name.
GameObject* Instantiate(const std::string& templateName, Transform* parent = nullptr);
/// Same, placed at world `position`.
GameObject* Instantiate(const std::string& templateName, Transform* parent, Vector2 position);
/// A copy of a live object and its children with every component's current state (see `ObjectRef` for
/// how handles inside the copy are pointed at the copies); in the active scene, or under `parent`.
/// Routines and delayed calls are not copied. The copy keeps the original's name.
GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr);
/// Same, placed at world `position`.
GameObject* Instantiate(const GameObject* original, Transform* parent, Vector2 position);
/// Clones the object of a live component and returns the copy's matching component.
template <class T>
requires std::is_base_of_v<Component, T> T* Instantiate(const T* original, Transform* parent = nullptr);

/// Destroys `object` and its children at the end of this frame (or `delay` seconds of game time later).
/// Null or an already destroyed object is ignored.
void Destroy(GameObject* object, float delay = 0.0f);
/// Removes `component` from its object at the end of this frame (or after `delay`).
void Destroy(Component* component, float delay = 0.0f);
/// Keeps `object`'s whole branch (from its root) across scene switches.
void DontDestroyOnLoad(GameObject* object);

/// Calls `visit` on every component of the loaded scenes (active scene first, then kept objects), in
/// hierarchy order; inactive objects skipped unless `includeInactive` (engine use for the templates below).
void ForEachComponent(bool includeInactive, const std::function<bool(Component*)>& visit);

/// The first component of type T in the loaded scenes (active objects only unless `includeInactive`).
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
  T* found = nullptr;
  ForEachComponent(includeInactive, [&found](Component* c) {
    found = dynamic_cast<T*>(c);
    return found == nullptr;
  });
  return found;
}
/// Every component of type T in the loaded scenes, in hierarchy order.
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
  std::vector<T*> out;
  ForEachComponent(includeInactive, [&out](Component* c) {
    if (T* t = dynamic_cast<T*>(c)) out.push_back(t);
    return true;
  });
  return out;
}

/// Index of `component` among its object's components (engine use).
int ComponentIndex(const Component* component);

template <class T>
requires std::is_base_of_v<Component, T> T* Instantiate(const T* original, Transform* parent) {
  if (!original || !original->gameObject()) return nullptr;
  const int index = ComponentIndex(original);
  GameObject* copy = Instantiate(static_cast<const GameObject*>(original->gameObject()), parent);
  return static_cast<T*>(copy->components().at(static_cast<size_t>(index)));
}

// ---- Component's lookups, defined here where GameObject is complete ----

template <class T>
T* Component::GetComponent() const {
  return gameObject_ ? gameObject_->GetComponent<T>() : nullptr;
}
template <class T>
std::vector<T*> Component::GetComponents() const {
  return gameObject_ ? gameObject_->GetComponents<T>() : std::vector<T*>{};
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject_ ? gameObject_->GetComponentInChildren<T>(includeInactive) : nullptr;
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
  return gameObject_ ? gameObject_->GetComponentsInChildren<T>(includeInactive) : std::vector<T*>{};
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
  return gameObject_ ? gameObject_->GetComponentInParent<T>(includeInactive) : nullptr;
}

}  // namespace engine
