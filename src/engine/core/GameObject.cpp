/*
 * Looks up, creates, copies, switches and notifies scene objects, leaving their ownership and
 * lifecycle to the current app's state. Lookups walk the loaded scenes root by root and descend in
 * child order. Functions that build or copy an object bracket the work with `BeginBuild` and
 * `EndBuild`, so `Awake` finds the object complete; their error paths close the build before
 * rethrowing. Trigger and visibility delivery walks a component list that handlers may change, and
 * so rechecks the object's flags before each call.
 */
#include "engine/core/GameObject.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/AppState.h"
#include "engine/core/CloneContext.h"
#include "engine/core/Templates.h"

namespace engine {
namespace {

// Depth-first search for `path` (a name, or "A/B/C" matched from any object named A); a leading '/'
// anchors the path at a root.
GameObject* FindIn(const std::vector<GameObject*>& roots, std::string_view path, bool activeOnly) {
  // An empty path, a lone "/" or a path starting with "//" finds nothing: each leaves no first
  // name to compare.
  if (path.empty()) return nullptr;
  bool anchored = false;
  if (path.front() == '/') {
    anchored = true;
    path.remove_prefix(1);
  }
  // "A/B/C" splits into first "A" and rest "B/C"; a plain "A" leaves rest empty, so the name alone
  // decides.
  const size_t slash = path.find('/');
  const std::string_view first = path.substr(0, slash);
  const std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  if (first.empty()) return nullptr;
  auto matches = [&](const GameObject& o) -> GameObject* {
    if (o.name != first) return nullptr;
    if (rest.empty()) return const_cast<GameObject*>(&o);
    Transform* t = o.transform()->Find(rest);
    if (!t) return nullptr;
    // The walk below checks only the object that matched `first`; the end of the path may be
    // switched off on its own, so it is checked here.
    if (activeOnly && !t->gameObject()->activeInHierarchy()) return nullptr;
    return t->gameObject();
  };
  for (GameObject* root : roots) {
    if (activeOnly && !root->activeInHierarchy()) continue;
    if (anchored) {
      if (GameObject* found = matches(*root)) return found;
      // An anchored path is compared with roots only, so their descendants are never pushed.
      continue;
    }
    GameObject* found = nullptr;
    std::vector<const GameObject*> stack{root};
    while (!stack.empty() && !found) {
      const GameObject* o = stack.back();
      stack.pop_back();
      if (activeOnly && !o->activeInHierarchy()) continue;
      found = matches(*o);
      const auto& children = o->transform()->children();
      // Pushed last to first, because the stack pops from its end: children B, C go in as C, B,
      // and B with its whole branch is searched before C.
      for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back((*it)->gameObject());
    }
    if (found) return found;
  }
  return nullptr;
}

App::State& CurrentState() { return App::Current().state(); }

}  // namespace

GameObject::GameObject(std::string objectName, Scene* owner) : name(std::move(objectName)), scene_(owner) {}

GameObject::~GameObject() {
  // The watcher is cleared before it is told, so `freeWatcher()` is already null during the call.
  // Running in the destructor body, the call comes before the members, `components_` among them,
  // are destroyed.
  if (ObjectFreeWatcher* watcher = std::exchange(freeWatcher_, nullptr))
    watcher->ObjectFreed(*this, freeWatcherToken_);
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
  App::State& s = CurrentState();
  Scene* scene = parent ? parent->gameObject()->scene() : s.active.get();
  return s.CreateObject(std::move(name), scene, parent);
}

GameObject* GameObject::Find(std::string_view path) {
  for (Scene* scene : App::Current().loadedScenes()) {
    if (GameObject* found = FindIn(scene->GetRootGameObjects(), path, true)) return found;
  }
  return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
  GameObject* found = nullptr;
  for (Scene* scene : App::Current().loadedScenes()) {
    for (GameObject* root : scene->GetRootGameObjects()) {
      root->VisitBranch(false, [&](const GameObject& o) {
        if (o.tag == tag) found = const_cast<GameObject*>(&o);
        // Returning false ends the walk at the first match; the result is read from `found`, not
        // from `VisitBranch`.
        return found == nullptr;
      });
      if (found) return found;
    }
  }
  return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
  std::vector<GameObject*> out;
  for (Scene* scene : App::Current().loadedScenes()) {
    for (GameObject* root : scene->GetRootGameObjects()) {
      root->VisitBranch(false, [&](const GameObject& o) {
        if (o.tag == tag) out.push_back(const_cast<GameObject*>(&o));
        return true;
      });
    }
  }
  return out;
}

void GameObject::SetActive(bool value) {
  // Compares the object's own flag, not the effective one: under an inactive parent, a changed
  // flag is still stored and passed on.
  if (activeSelf_ == value) return;
  activeSelf_ = value;
  CurrentState().PropagateActive(this);
  NoteStructureChanged(this);
}

// Builds a new list on each call, so a caller can go through it while components are being added
// to the object.
std::vector<Component*> GameObject::components() const {
  std::vector<Component*> out;
  out.reserve(components_.size());
  for (const auto& c : components_) {
    if (!c->destroyed_) out.push_back(c.get());
  }
  return out;
}

void GameObject::SendTrigger(TriggerPhase phase, Collider2D* other) {
  if (!activeInHierarchy_ || destroyRequested_) return;
  // A phase no component here has a call of its own for would reach only the empty defaults.
  if (phase == TriggerPhase::kStay && !ListensToTriggerStay()) return;
  // The listener counts let an object without such handlers return before the component list is
  // walked.
  if (phase == TriggerPhase::kEnter && enterListeners_ == 0) return;
  if (phase == TriggerPhase::kExit && exitListeners_ == 0) return;
  App::State& s = CurrentState();
  // By index over the components there were at the start: a handler may add components (they hear
  // from the next contact on), and the list is only shortened at the end of the frame.
  const size_t count = components_.size();
  // With two components at the start, a third added by the first handler has index 2 and is not
  // called. The second test keeps the index valid should the list become shorter.
  for (size_t i = 0; i < count && i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (c->destroyed_ || c->destroyRequested_ || !c->awake_) continue;
    if (!activeInHierarchy_ || destroyRequested_) return;  // a call switched the object off
    switch (phase) {
      case TriggerPhase::kEnter:
        s.Guard(c, "OnTriggerEnter2D", [&] { c->OnTriggerEnter2D(other); });
        break;
      case TriggerPhase::kStay:
        // Stay is filtered per component as well; enter and exit also call the empty defaults of
        // components beside a listener.
        if (c->frameCalls_ & Component::kCallsTriggerStay)
          s.Guard(c, "OnTriggerStay2D", [&] { c->OnTriggerStay2D(other); });
        break;
      case TriggerPhase::kExit:
        s.Guard(c, "OnTriggerExit2D", [&] { c->OnTriggerExit2D(other); });
        break;
    }
  }
}

void GameObject::SendVisibility(bool visible) {
  if (!activeInHierarchy_ || destroyRequested_ || visibilityListeners_ == 0) return;
  App::State& s = CurrentState();
  const size_t count = components_.size();
  for (size_t i = 0; i < count && i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (c->destroyed_ || c->destroyRequested_ || !c->awake_) continue;
    if (!activeInHierarchy_ || destroyRequested_) return;
    if (!(c->frameCalls_ & Component::kCallsVisibility)) continue;
    if (visible) {
      s.Guard(c, "OnBecameVisible", [&] { c->OnBecameVisible(); });
    } else {
      s.Guard(c, "OnBecameInvisible", [&] { c->OnBecameInvisible(); });
    }
  }
}

Component* GameObject::Attach(std::unique_ptr<Component> component) {
  // The colliders here and below look up their rigidbody again (the new component may be one).
  transform_.MarkHierarchyChanged();
  return CurrentState().Attach(this, std::move(component));
}

bool GameObject::VisitBranch(bool includeInactive,
                             const std::function<bool(const GameObject&)>& visit) const {
  // True here means "carry on": an inactive branch is skipped without ending the walk over its
  // siblings. Only a false from `visit` stops everything.
  if (!includeInactive && !activeInHierarchy_) return true;
  if (!visit(*this)) return false;
  for (const Transform* child : transform_.children()) {
    if (!child->gameObject()->VisitBranch(includeInactive, visit)) return false;
  }
  return true;
}

GameObject* Instantiate(const std::string& templateName, Transform* parent) {
  // Looked up before `BeginBuild`, so an unknown name throws with no build open and no object
  // made.
  const TemplateFactory& factory = Templates::Get(templateName);
  App::State& s = CurrentState();
  Scene* scene = parent ? parent->gameObject()->scene() : s.active.get();
  s.BeginBuild();
  GameObject* object = s.CreateObject(templateName, scene, parent);
  try {
    factory(*object);
  } catch (...) {
    s.RequestDestroy(object, 0.0f);
    s.EndBuild();
    throw;
  }
  s.EndBuild();
  return object;
}

GameObject* Instantiate(const std::string& templateName, Transform* parent, Vector2 position) {
  // The position is set before the new object's Awake, as it would be for a placed prefab.
  App::State& s = CurrentState();
  // The inner `Instantiate` opens and closes a build of its own; this outer one stays open until
  // the position is set.
  s.BeginBuild();
  GameObject* object = nullptr;
  try {
    object = Instantiate(templateName, parent);
    object->transform()->SetPosition(position);
  } catch (...) {
    s.EndBuild();
    throw;
  }
  s.EndBuild();
  return object;
}

GameObject* Instantiate(const GameObject* original, Transform* parent) {
  if (!original) return nullptr;
  App::State& s = CurrentState();
  Scene* scene = parent ? parent->gameObject()->scene() : s.active.get();
  s.BeginBuild();
  GameObject* copy = nullptr;
  std::optional<detail::CloneContext> context;
  context.emplace();
  try {
    copy = s.CloneBranch(original, scene, parent, *context);
    // Runs once the whole branch is copied, since a handle may point to an object that is cloned
    // later than its holder.
    context->Retarget();
    context.reset();  // handles copied from here on (in Awake) are ordinary copies
    // An original at local (1, 1) under an unrotated, unscaled parent at (2, 3) stands at (3, 4),
    // so its root copy is placed at (3, 4).
    if (!parent) {
      // A root copy stands where the original stands in the world.
      copy->transform()->SetPosition(original->transform()->position());
      copy->transform()->SetRotation(original->transform()->rotation());
      copy->transform()->SetLocalScale(original->transform()->lossyScale());
    }
  } catch (...) {
    // No half-made copy is left behind.
    if (context) {
      // `copy` is still null if `CloneBranch` threw, so the partly made root is looked up in the
      // context by its original.
      const auto made = context->copies.find(original);
      if (made != context->copies.end()) s.RequestDestroy(made->second, 0.0f);
      context.reset();
    }
    s.EndBuild();
    throw;
  }
  s.EndBuild();
  return copy;
}

GameObject* Instantiate(const GameObject* original, Transform* parent, Vector2 position) {
  App::State& s = CurrentState();
  s.BeginBuild();
  GameObject* copy = nullptr;
  try {
    copy = Instantiate(original, parent);
    // A null `original` gives a null copy, which is returned unplaced.
    if (copy) copy->transform()->SetPosition(position);
  } catch (...) {
    s.EndBuild();
    throw;
  }
  s.EndBuild();
  return copy;
}

void Destroy(GameObject* object, float delay) {
  if (!object) return;
  CurrentState().RequestDestroy(object, delay);
}

void Destroy(Component* component, float delay) {
  if (!component) return;
  CurrentState().RequestDestroy(component, delay);
}

void DontDestroyOnLoad(GameObject* object) {
  if (!object) return;
  App::State& s = CurrentState();
  GameObject* root = object->transform()->root()->gameObject();
  Scene* from = root->scene();
  // Already among the kept objects, so repeated calls change nothing.
  if (from == s.kept.get()) return;
  s.MoveRootToScene(root, s.kept.get());
}

void ForEachComponent(bool includeInactive, const std::function<bool(Component*)>& visit) {
  for (Scene* scene : App::Current().loadedScenes()) {
    // Roots may be added by a visit; walk a copy.
    const std::vector<GameObject*> roots = scene->GetRootGameObjects();
    for (GameObject* root : roots) {
      // A false from `visit` leaves the component loop, then the branch walk, and through `more`
      // the loops over roots and scenes.
      const bool more = root->VisitBranch(includeInactive, [&](const GameObject& o) {
        for (Component* c : o.components()) {
          if (!visit(c)) return false;
        }
        return true;
      });
      if (!more) return;
    }
  }
}

// Counts live components only: if the first of three is destroyed, the second has index 0.
// `component` must be attached to an object, as `gameObject()` is used unchecked.
int ComponentIndex(const Component* component) {
  const std::vector<Component*> list = component->gameObject()->components();
  const auto it = std::find(list.begin(), list.end(), component);
  return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

}  // namespace engine
