/*
 * Drives the engine: App runs frames, error reports and saves, and its State owns the objects and
 * two scenes, one active and one kept across switches. Frame runs input, Start, Update, timed
 * routines, physics, LateUpdate, destruction, scene changes, layout and render in a fixed order.
 * Destroy requests and scene changes are queued and applied at set points, so a request made in
 * the middle of a pass frees nothing until that pass is over. Callbacks may create, move or
 * destroy objects, so the loops that make them work from copied lists of ObjectRef or by index.
 */
#include "engine/core/App.h"

#include <cxxabi.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <thread>

#include "engine/core/AppState.h"
#include "engine/core/CloneContext.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/io/PlayerPrefs.h"

namespace engine {
namespace {

App*& CurrentApp() {
  static App* current = nullptr;
  return current;
}

// Pre-order list of a branch (the object first, then its descendants in child order).
void CollectBranch(GameObject* object, std::vector<GameObject*>& out) {
  out.push_back(object);
  for (Transform* child : object->transform()->children()) CollectBranch(child->gameObject(), out);
}

std::string Message(std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "unknown exception";
  }
}

}  // namespace

std::string Demangle(const char* mangled) {
  int status = 0;
  // The demangler returns malloc'd memory, or null on failure, hence std::free, which accepts
  // null. On failure the raw name is returned.
  char* readable = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  std::string out = status == 0 && readable ? readable : mangled;
  std::free(readable);
  return out;
}

std::string TypeName(const std::type_info& type) { return Demangle(type.name()); }

// ---------------------------------------------------------------------------------------------------
// App

App::App() : state_(std::make_unique<State>(*this)) {
  Time::Reset();
  // Apps can nest: the newest is current and, if it still is when it closes, hands back to the one
  // before.
  previous_ = CurrentApp();
  CurrentApp() = this;
}

App::~App() {
  State& s = state();
  // Scene switches still queued are dropped, not carried out.
  s.sceneOps.clear();
  // Objects first (their OnDisable/OnDestroy may still use the systems), then scene and app systems.
  // What the closing objects save (the writes still queued, say) is held like a frame's saves and
  // written together once they are all gone.
  closing_ = true;
  // DestroyObjectNow takes each root out of the list, so the loop rereads the front until none is
  // left, including roots that callbacks add to this scene meanwhile.
  for (Scene* scene : {s.active.get(), s.kept.get()}) {
    scene->loaded_ = false;
    while (!scene->roots_.empty()) s.DestroyObjectNow(scene->roots_.front());
  }
  s.ApplyDestroys(false);
  closing_ = false;
  WriteSaves(true, "closing the app");
  s.active->systems_.Clear();
  s.kept->systems_.Clear();
  systems_.Clear();
  if (CurrentApp() == this) CurrentApp() = previous_;
}

App& App::Current() {
  App* app = CurrentApp();
  if (!app) throw std::logic_error("no engine::App is running (make an App or a TestHost first)");
  return *app;
}

App* App::TryCurrent() { return CurrentApp(); }

Scene& App::activeScene() const { return *state_->active; }
Scene& App::keptScene() const { return *state_->kept; }
std::vector<Scene*> App::loadedScenes() const { return {state_->active.get(), state_->kept.get()}; }

Object* App::FindObject(uint64_t instanceId) const {
  // registry holds objects and components alike, while objects, counted below, holds GameObjects
  // alone.
  const auto it = state_->registry.find(instanceId);
  return it == state_->registry.end() ? nullptr : it->second;
}

int App::objectCount() const { return static_cast<int>(state_->objects.size()); }

std::exception_ptr App::TakeFirstError() { return std::exchange(firstError_, nullptr); }

void App::ReportError(std::string_view where, std::exception_ptr error) {
  ++errorCount_;
  if (!firstError_) firstError_ = error;
  const std::string line = "error in " + std::string(where) + ": " + Message(error);
  engine::Log::Error("[engine] " + line);
  onError.Raise(line);
}

// True only on the thread in thread_, and only while a frame or the closing runs, since both end
// in a WriteSaves that puts the held saves on disk.
bool App::savesDeferred() const { return std::this_thread::get_id() == thread_ && (inFrame_ || closing_); }

void App::SaveNow() { WriteSaves(true, "saving now"); }

void App::WriteSaves(bool everything, std::string_view when) {
  // An onSave listener that calls SaveNow comes back here and returns at once; the outer call
  // writes the preferences after the listeners are done.
  if (saving_) return;
  saving_ = true;
  try {
    onSave.Raise();
  } catch (...) {
    ReportError(std::string("onSave, ") + std::string(when), std::current_exception());
  }
  saving_ = false;
  if (everything) {
    PlayerPrefs::SaveIfChanged();
  } else {
    PlayerPrefs::SavePending();
  }
}

void App::Frame(double unscaledSeconds) {
  if (inFrame_) throw std::logic_error("App::Frame called from inside a frame");
  State& s = state();
  inFrame_ = true;
  // Without the real clock, realtime moves by the given step, and a negative step counts as 0:
  // from 2.0, a step of 0.5 leads to 2.5 and one of -0.5 stays at 2.0.
  const double realtime = s.realClock ? 0.0 : Time::unscaledTimeAsDouble() + std::max(0.0, unscaledSeconds);
  Time::BeginFrame(unscaledSeconds, s.realClock ? s.RealSeconds() : realtime);

  s.RunPhase(&System::OnInput, "OnInput");
  // Start comes first so that a component has started by its first Update. One woken later in this
  // frame waits for the next StartPass, as UpdatePass skips what has not started.
  s.StartPass();
  s.UpdatePass(false);
  s.routines.RunInvokes();
  s.routines.ResumeDue();
  s.RunPhase(&System::OnPhysicsStep, "OnPhysicsStep");
  s.RunPhase(&System::OnTriggers, "OnTriggers");
  s.UpdatePass(true);
  // Comes after LateUpdate, so what was destroyed this frame is gone before the layout and render
  // phases run.
  s.ApplyDestroys(true);
  s.AdvanceScenes(true);
  s.CompactFrameList();
  s.RunPhase(&System::OnLayout, "OnLayout");
  s.RunPhase(&System::OnRender, "OnRender");
  s.routines.ResumeEndOfFrame();
  // What the end-of-frame routines destroyed goes now, not a frame late.
  s.ApplyDestroys(false);
  s.CompactFrameList();
  // Cleared before the write, so savesDeferred() is already false while the onSave listeners run.
  inFrame_ = false;
  // Everything the frame saved reaches the disk together, once.
  WriteSaves(false, "the end of the frame");
}

void App::RunRealtime(const std::function<bool()>& keepRunning) {
  using Clock = std::chrono::steady_clock;
  State& s = state();
  s.realClock = true;
  s.realStart = Clock::now();
  Clock::time_point last = Clock::now();
  bool first = true;
  while (!quitRequested_ && (!keepRunning || keepRunning())) {
    const Clock::time_point start = Clock::now();
    double dt = std::chrono::duration<double>(start - last).count();
    last = start;
    if (first) {
      // The first frame has no earlier one to measure from, so it gets a nominal step: 0.02 s at a
      // target of 50, 1/60 s with no target.
      dt = Time::targetFrameRate() > 0 ? 1.0 / Time::targetFrameRate() : 1.0 / 60.0;
      first = false;
    }
    // A long stall is cut to the largest allowed step, so game time falls behind instead of
    // leaping ahead.
    Frame(std::min(dt, static_cast<double>(Time::maximumDeltaTime())));
    if (Time::targetFrameRate() > 0) {
      // Waiting for a moment counted from the frame's start takes its work into account: at 50
      // frames a second, 5 ms of work leaves 15 ms of sleep, and a late frame does not wait.
      std::this_thread::sleep_until(start +
                                    std::chrono::duration_cast<Clock::duration>(
                                        std::chrono::duration<double>(1.0 / Time::targetFrameRate())));
    }
  }
  onApplicationQuit.Raise();
  // The window may close for good now: nothing the player did is left only in memory.
  SaveNow();
}

void App::ApplyPending() {
  if (inFrame_) throw std::logic_error("App::ApplyPending called from inside a frame");
  State& s = state();
  s.ApplyDestroys(true);
  // Outside a frame, queued plain switches are all done in turn, up to the first async one, which
  // stays queued.
  s.AdvanceScenes(false);
  s.CompactFrameList();
}

// ---------------------------------------------------------------------------------------------------
// App::State: objects

App::State::State(App& owner)
    : app(owner),
      active(new Scene("")),
      kept(new Scene("DontDestroyOnLoad")),
      routines(owner),
      realStart(std::chrono::steady_clock::now()) {}

double App::State::RealSeconds() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - realStart).count();
}

std::string App::State::Describe(const Component* c, std::string_view what) {
  std::string out(what);
  if (c) {
    out += " of " + TypeName(typeid(*c));
    if (c->gameObject()) out += " on '" + c->gameObject()->name + "'";
  }
  return out;
}

// The object is owned by objects and only pointed to from registry. With a parent it hangs below
// it and takes its active state; without one it is listed in the scene's roots_.
GameObject* App::State::CreateObject(std::string name, Scene* scene, Transform* parent) {
  std::unique_ptr<GameObject> made(new GameObject(std::move(name), scene));
  GameObject* object = made.get();
  registry[object->GetInstanceID()] = object;
  objects.emplace(object->GetInstanceID(), std::move(made));
  if (parent) {
    object->transform_.parent_ = parent;
    parent->children_.push_back(&object->transform_);
    object->activeInHierarchy_ = parent->gameObject()->activeInHierarchy_;
  } else if (scene) {
    scene->roots_.push_back(object);
  }
  return object;
}

Component* App::State::Attach(GameObject* object, std::unique_ptr<Component> component) {
  Component* c = component.get();
  c->gameObject_ = object;
  c->enabled.owner_ = c;
  // The flags are asked for once and stored, because DestroyComponentNow undoes the counts below
  // by the same flags; a different answer later would unbalance them.
  c->frameCalls_ = c->FrameCalls();
  if (c->frameCalls_ & Component::kCallsVisibility) {
    ++object->visibilityListeners_;
    ++GameObject::visibilityListenersMark_;
  }
  if (c->frameCalls_ & Component::kCallsTriggerStay) ++object->stayListeners_;
  if (c->frameCalls_ & Component::kCallsTriggerEnter) ++object->enterListeners_;
  if (c->frameCalls_ & Component::kCallsTriggerExit) ++object->exitListeners_;
  object->components_.push_back(std::move(component));
  object->found_.clear();
  registry[c->GetInstanceID()] = c;
  // The frame passes walk only the components that have an Update or a LateUpdate of their own.
  if (c->frameCalls_ & (Component::kCallsUpdate | Component::kCallsLateUpdate)) {
    // New entries go at the end, so components update in the order they were attached, and a pass
    // under way does not reach them.
    c->listIndex_ = static_cast<int>(frameList.size());
    frameList.push_back(c);
  }
  GameObject::NoteStructureChanged(object);
  if (buildDepth > 0) {
    awakeQueue.emplace_back(c);
  } else {
    WakeIfReady(c);
  }
  return c;
}

// Parents are copied before children, and copies records each source with its copy, objects and
// components alike. Attach wakes a component at once unless a build is open; inside one, Awake
// waits for EndBuild, when the whole branch exists.
GameObject* App::State::CloneBranch(const GameObject* source, Scene* scene, Transform* parent,
                                    detail::CloneContext& context) {
  GameObject* copy = CreateObject(source->name, scene, parent);
  context.copies[source] = copy;
  copy->layer = source->layer;
  copy->tag = source->tag;
  copy->activeSelf_ = source->activeSelf_;
  // CreateObject knew only the parent's state; the source's own switch counts too. This must be
  // settled before Attach, which reads it to decide on waking.
  copy->activeInHierarchy_ = source->activeSelf_ && (!parent || parent->gameObject()->activeInHierarchy_);
  copy->transform_.localPosition_ = source->transform_.localPosition_;
  copy->transform_.localRotation_ = source->transform_.localRotation_;
  copy->transform_.localScale_ = source->transform_.localScale_;
  for (const auto& c : source->components_) {
    if (c->destroyed_) continue;
    std::unique_ptr<Component> clone = c->Clone();
    context.copies[c.get()] = clone.get();
    Attach(copy, std::move(clone));
  }
  for (const Transform* child : source->transform_.children()) {
    CloneBranch(child->gameObject(), scene, &copy->transform_, context);
  }
  return copy;
}

void App::State::SetBranchScene(GameObject* object, Scene* scene) {
  object->scene_ = scene;
  for (Transform* child : object->transform_.children_) SetBranchScene(child->gameObject_, scene);
}

// Meant for an object without a parent. Leaving the old list first is also what ends the loop in
// SwitchTo, which moves the front root until that list is empty.
void App::State::MoveRootToScene(GameObject* root, Scene* scene) {
  if (Scene* from = root->scene_) {
    auto& roots = from->roots_;
    roots.erase(std::remove(roots.begin(), roots.end(), root), roots.end());
  }
  scene->roots_.push_back(root);
  SetBranchScene(root, scene);
}

void App::State::EndBuild() {
  // Builds nest, and only the outermost end wakes anything.
  if (--buildDepth > 0) return;
  // Awake (then OnEnable) in creation order, once the whole template or scene exists.
  while (!awakeQueue.empty()) {
    // The queue is swapped out because an Awake may run a build of its own and refill it. It holds
    // references, not bare pointers, because an Awake may also destroy later entries.
    std::vector<ObjectRef<Component>> queue = std::exchange(awakeQueue, {});
    for (const ObjectRef<Component>& ref : queue) {
      if (Component* c = ref.Get()) WakeIfReady(c);
    }
  }
}

// ---------------------------------------------------------------------------------------------------
// App::State: lifecycle

void App::State::WakeIfReady(Component* c) {
  GameObject* object = c->gameObject_;
  // A component that is not ready is simply left asleep, and a later activation through
  // PropagateActive tries again. One already awake only needs its live state checked.
  if (c->awake_ || buildDepth > 0 || c->destroyed_ || !object || !object->activeInHierarchy_ ||
      object->destroyRequested_ || c->destroyRequested_) {
    if (c->awake_) RefreshLive(c);
    return;
  }
  // Set before the call, so an Awake that switches its own object off and on does not run twice.
  c->awake_ = true;
  Guard(c, "Awake", [c] { c->Awake(); });
  RefreshLive(c);
}

void App::State::RefreshLive(Component* c) {
  const bool want =
      c->awake_ && c->enabled && !c->destroyed_ && c->gameObject_ && c->gameObject_->activeInHierarchy_;
  if (want == c->live_) return;
  // Flipped before the callback, so a nested call from OnEnable or OnDisable compares with the new
  // state and does not announce the same change again.
  c->live_ = want;
  if (want) {
    // Enabling, disabling and enabling again before the next StartPass leaves one queue entry, not
    // two.
    if (!c->started_ && !c->startQueued_) {
      c->startQueued_ = true;
      startQueue.emplace_back(c);
    }
    Guard(c, "OnEnable", [c] { c->OnEnable(); });
  } else {
    Guard(c, "OnDisable", [c] { c->OnDisable(); });
  }
}

void App::State::PropagateActive(GameObject* object) {
  // Callbacks below can switch other branches and come back here, so each nesting level has
  // buffers of its own. They sit behind unique_ptr, so a growing vector does not move the ones in
  // use.
  if (activationDepth == activationScratch.size())
    activationScratch.push_back(std::make_unique<ActivationScratch>());
  ActivationScratch& scratch = *activationScratch[activationDepth];
  ++activationDepth;
  struct Leave {
    State& state;
    ActivationScratch& scratch;
    ~Leave() {
      scratch.refs.clear();
      scratch.comps.clear();
      --state.activationDepth;
    }
  } leave{*this, scratch};

  // First settle the whole branch's state, so every call below sees the final hierarchy.
  scratch.branch.clear();
  scratch.changed.clear();
  CollectBranch(object, scratch.branch);
  for (GameObject* o : scratch.branch) {
    const Transform* parent = o->transform_.parent_;
    // The branch is listed parents first, so the parent's state is already final here. A child
    // that is switched off itself does not change with its parent and gets no calls.
    const bool now = o->activeSelf_ && (!parent || parent->gameObject_->activeInHierarchy_);
    if (now != o->activeInHierarchy_) {
      o->activeInHierarchy_ = now;
      scratch.changed.push_back(o);
    }
  }
  scratch.refs.assign(scratch.changed.begin(), scratch.changed.end());
  for (const ObjectRef<GameObject>& ref : scratch.refs) {
    GameObject* o = ref.Get();
    if (!o) continue;
    scratch.comps.clear();
    for (const auto& c : o->components_) scratch.comps.emplace_back(c.get());
    for (size_t i = 0; i < scratch.comps.size(); ++i) {
      Component* c = scratch.comps[i].Get();
      if (!c) continue;
      // Read afresh for each component, since an earlier callback may have switched the object
      // back.
      if (o->activeInHierarchy_) {
        WakeIfReady(c);
      } else {
        RefreshLive(c);
        c->KillRoutines();  // deactivation ends routines; delayed calls go on
      }
    }
  }
}

void App::State::RequestDestroy(Object* target, float delay) {
  if (delay > 0.0f) {
    // The due time is a microsecond early, so a clock that rounding leaves just short still
    // counts: 0.5 s asked for at 2.0 is due at 2.499999.
    destroyLater.push_back({ObjectRef<Object>(target), Time::timeAsDouble() + delay - 1e-6});
    return;
  }
  if (auto* object = dynamic_cast<GameObject*>(target)) {
    // Asked for itself, not only through an ancestor: it goes even if it is moved out of the branch.
    if (object->destroySelf_) return;
    object->destroySelf_ = true;
    std::vector<GameObject*> branch;
    CollectBranch(object, branch);
    for (GameObject* o : branch) o->destroyRequested_ = true;
    // What lays out the parent's children no longer counts this one.
    if (Transform* parent = object->transform_.parent_) GameObject::NoteStructureChanged(parent->gameObject_);
  } else if (auto* c = dynamic_cast<Component*>(target)) {
    if (c->destroyRequested_) return;
    c->destroyRequested_ = true;
  }
  // Nothing is freed here; ApplyDestroys does that. The early returns above keep a target from
  // being queued twice.
  destroyNow.emplace_back(target);
}

void App::State::RefreshDestroyMark(GameObject* object) {
  // What is destroyed at the end of the frame is the branch as it stands then: an object moved out
  // from under a dying parent lives on, one moved under it goes with it.
  const Transform* parent = object->transform_.parent_;
  const bool dyingAbove = parent && parent->gameObject_->destroyRequested_;
  const bool dying = object->destroySelf_ || dyingAbove;
  // An unchanged mark means the descendants are already right, so the walk stops. An object with
  // destroySelf_ set stays marked even after leaving a dying parent.
  if (dying == object->destroyRequested_) return;
  object->destroyRequested_ = dying;
  GameObject::NoteStructureChanged(object);
  for (Transform* child : object->transform_.children_) RefreshDestroyMark(child->gameObject_);
}

void App::State::KillComponentTasks(Component* c) {
  c->KillRoutines();
  c->CancelInvoke();
}

// Ends the component's life without freeing it: ApplyDestroys or DestroyObjectNow still has to
// clear its frameList slot and registry entry and release it. OnDestroy runs only if Awake did.
void App::State::DestroyComponentNow(Component* c) {
  if (c->destroyed_) return;
  c->destroyRequested_ = true;
  if (c->live_) {
    c->live_ = false;
    Guard(c, "OnDisable", [c] { c->OnDisable(); });
  }
  KillComponentTasks(c);
  if (c->awake_) Guard(c, "OnDestroy", [c] { c->OnDestroy(); });
  KillComponentTasks(c);  // OnDestroy may have started some
  c->destroyed_ = true;
  if (c->gameObject_) {
    if (c->frameCalls_ & Component::kCallsVisibility) {
      --c->gameObject_->visibilityListeners_;
      ++GameObject::visibilityListenersMark_;
    }
    if (c->frameCalls_ & Component::kCallsTriggerStay) --c->gameObject_->stayListeners_;
    if (c->frameCalls_ & Component::kCallsTriggerEnter) --c->gameObject_->enterListeners_;
    if (c->frameCalls_ & Component::kCallsTriggerExit) --c->gameObject_->exitListeners_;
    c->gameObject_->found_.clear();  // GetComponent passes over it from now on
    if (!c->gameObject_->destroyRequested_) GameObject::NoteStructureChanged(c->gameObject_);
  }
}

void App::State::DestroyObjectNow(GameObject* object) {
  if (!objects.count(object->GetInstanceID())) return;
  std::vector<GameObject*> branch;
  CollectBranch(object, branch);
  // Both marks are set so that a RequestDestroy for one of these objects from the callbacks below
  // finds the request already made and queues nothing.
  for (GameObject* o : branch) o->destroyRequested_ = o->destroySelf_ = true;
  const std::vector<ObjectRef<GameObject>> doomed(branch.begin(), branch.end());
  // A call below may move part of the branch elsewhere after its components were ended: it goes
  // too, rather than live on as an empty shell.
  auto destroyStrays = [this, &doomed] {
    for (const ObjectRef<GameObject>& ref : doomed) {
      if (GameObject* o = ref.Get()) DestroyObjectNow(o);
    }
  };
  // OnDisable for the whole branch first, then OnDestroy, parents before children.
  std::vector<ObjectRef<Component>> comps;
  for (GameObject* o : branch) {
    for (const auto& c : o->components_) comps.emplace_back(c.get());
  }
  for (const ObjectRef<Component>& ref : comps) {
    if (Component* c = ref.Get(); c && c->live_) {
      c->live_ = false;
      Guard(c, "OnDisable", [c] { c->OnDisable(); });
    }
  }
  for (const ObjectRef<Component>& ref : comps) {
    if (Component* c = ref.Get()) DestroyComponentNow(c);
  }
  // Calls above may have moved objects: free what hangs below `object` now.
  if (!objects.count(object->GetInstanceID())) {
    destroyStrays();
    return;
  }
  Transform* t = &object->transform_;
  if (t->parent_) {
    auto& siblings = t->parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), t), siblings.end());
    t->parent_ = nullptr;
  } else if (object->scene_) {
    auto& roots = object->scene_->roots_;
    roots.erase(std::remove(roots.begin(), roots.end(), object), roots.end());
  }
  branch.clear();
  CollectBranch(object, branch);
  // Walking the parents-first list backwards frees children before their parents.
  for (auto it = branch.rbegin(); it != branch.rend(); ++it) {
    GameObject* o = *it;
    for (size_t i = 0; i < o->components_.size(); ++i) {  // by index: an OnDestroy may add one
      Component* c = o->components_[i].get();
      if (!c->destroyed_) DestroyComponentNow(c);  // added during the calls above
      if (c->listIndex_ >= 0) {
        // A hole instead of an erase keeps the other listIndex_ values right and lets a pass under
        // way go on by index; CompactFrameList closes it later.
        frameList[static_cast<size_t>(c->listIndex_)] = nullptr;
        ++frameHoles;
      }
      registry.erase(c->GetInstanceID());
    }
    registry.erase(o->GetInstanceID());
    objects.erase(o->GetInstanceID());  // frees the object and its components
  }
  destroyStrays();
}

// ---------------------------------------------------------------------------------------------------
// App::State: frame

void App::State::StartPass() {
  if (startQueue.empty()) return;
  // Swapped out, so a component enabled by one of these Start calls waits for the next frame's
  // pass.
  std::vector<ObjectRef<Component>> queue = std::exchange(startQueue, {});
  for (const ObjectRef<Component>& ref : queue) {
    Component* c = ref.Get();
    if (!c) continue;
    // Cleared even when Start is put off: a component that is disabled by now can queue again when
    // it is enabled.
    c->startQueued_ = false;
    if (c->started_ || !c->live_ || c->destroyRequested()) continue;
    c->started_ = true;
    Guard(c, "Start", [c] { c->Start(); });
  }
}

void App::State::UpdatePass(bool late) {
  // Components live apart from one another, and the frame's work pushes them out of the cache: the
  // ones a few places ahead, and their objects, are asked for early so their flags are there in time.
  constexpr size_t kComponentsAhead = 8;
  constexpr size_t kObjectsAhead = 4;
  const size_t n = frameList.size();
  for (size_t i = 0; i < n; ++i) {
    if (i + kComponentsAhead < n) __builtin_prefetch(frameList[i + kComponentsAhead]);
    if (i + kObjectsAhead < n) {
      if (const Component* ahead = frameList[i + kObjectsAhead]) __builtin_prefetch(ahead->gameObject_);
    }
    Component* c = frameList[i];
    if (!c || !(c->frameCalls_ & (late ? Component::kCallsLateUpdate : Component::kCallsUpdate))) continue;
    if (!c->started_ || !c->live_ || c->destroyRequested_ || c->gameObject_->destroyRequested_) continue;
    if (late) {
      Guard(c, "LateUpdate", [c] { c->LateUpdate(); });
    } else {
      Guard(c, "Update", [c] { c->Update(); });
    }
  }
}

void App::State::ApplyDestroys(bool frameEnd) {
  if (frameEnd && !destroyLater.empty()) {
    const double now = Time::timeAsDouble();
    std::vector<DelayedDestroy> waiting;
    for (DelayedDestroy& d : destroyLater) {
      if (!d.target) continue;
      if (d.due <= now) {
        RequestDestroy(d.target.Get(), 0.0f);
      } else {
        waiting.push_back(std::move(d));
      }
    }
    destroyLater = std::move(waiting);
  }
  while (!destroyNow.empty()) {
    // An OnDestroy may ask for more, so batches are taken until none is left, and all of it goes
    // in this call.
    std::vector<ObjectRef<Object>> batch = std::exchange(destroyNow, {});
    for (const ObjectRef<Object>& ref : batch) {
      Object* target = ref.Get();
      if (!target) continue;
      if (auto* object = dynamic_cast<GameObject*>(target)) {
        DestroyObjectNow(object);
      } else if (auto* c = dynamic_cast<Component*>(target)) {
        DestroyComponentNow(c);
        GameObject* owner = c->gameObject_;
        if (c->listIndex_ >= 0) {
          frameList[static_cast<size_t>(c->listIndex_)] = nullptr;
          ++frameHoles;
        }
        registry.erase(c->GetInstanceID());
        auto& list = owner->components_;
        const auto it = std::find_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; });
        if (it != list.end()) list.erase(it);
      }
    }
  }
}

void App::State::CompactFrameList() {
  if (frameHoles == 0) return;
  size_t out = 0;
  for (size_t i = 0; i < frameList.size(); ++i) {
    Component* c = frameList[i];
    if (!c) continue;
    // [A, null, B] becomes [A, B] and B's index goes from 2 to 1, with the order kept. This must
    // not run during UpdatePass, which walks the list by index.
    c->listIndex_ = static_cast<int>(out);
    frameList[out++] = c;
  }
  frameList.resize(out);
  frameHoles = 0;
}

void App::State::RunPhase(void (System::*phase)(), const char* phaseName) {
  auto run = [&](auto& list) {
    const size_t n = list.size();
    // A system added during the phase waits for the next one, and the second test covers a list
    // that shrinks. A system that throws is reported and the rest still run.
    for (size_t i = 0; i < n && i < list.size(); ++i) {
      System* system = list.at(i);
      try {
        (system->*phase)();
      } catch (...) {
        app.ReportError(std::string(phaseName) + " of " + TypeName(typeid(*system)),
                        std::current_exception());
      }
    }
  };
  run(app.systems_);
  run(active->systems_);
  run(kept->systems_);
}

// ---------------------------------------------------------------------------------------------------
// App::State: scenes

void App::State::AdvanceScenes(bool inFrame) {
  while (!sceneOps.empty()) {
    // Operations go strictly in order: a load held by allowSceneActivation also holds up those
    // queued behind it.
    SceneOp& op = sceneOps.front();
    if (op.async) {
      if (!inFrame) return;  // async work moves with frames only
      // With asyncLoadFrames at 3, progress reads 0.3, 0.6 and 0.9 on three frames and the switch
      // comes on the fourth at the earliest. An async unload skips this wait.
      if (!op.unload && op.framesLoaded < asyncLoadFrames) {
        ++op.framesLoaded;
        // The last loading frame reads exactly 0.9 (the product rounds below it), so the usual
        // `progress >= 0.9f` check finds a held load ready.
        op.operation->progress_ =
            op.framesLoaded == asyncLoadFrames
                ? 0.9f
                : 0.9f * static_cast<float>(op.framesLoaded) / static_cast<float>(asyncLoadFrames);
        return;
      }
      if (!op.unload && !op.operation->allowSceneActivation) return;  // held at 0.9
    }
    // Taken off the queue first, as callbacks during the switch may queue further operations.
    SceneOp done = std::move(op);
    sceneOps.pop_front();
    SwitchTo(done.name, done.unload);
    if (done.operation) {
      done.operation->progress_ = 1.0f;
      done.operation->done_ = true;
      done.operation->completed.Raise(*done.operation);
    }
    if (inFrame) return;  // one switch per frame
  }
}

void App::State::SwitchTo(const std::string& name, bool unloadOnly) {
  std::unique_ptr<Scene> old = std::move(active);
  active.reset(new Scene(""));  // objects made while the old scene goes land in an empty scene
  old->loaded_ = false;
  while (!old->roots_.empty()) DestroyObjectNow(old->roots_.front());
  ApplyDestroys(false);
  old->systems_.Clear();
  // Copied out, since the event is raised once the scene is gone.
  const std::string oldName = old->name_;
  old.reset();
  sceneUnloaded.Raise(oldName);
  // After a bare unload the empty scene stays active, with whatever was made in it.
  if (unloadOnly) return;

  // Whatever was made in the empty stand-in during the unload moves into the new scene.
  std::unique_ptr<Scene> stand = std::move(active);
  active.reset(new Scene(name));
  while (!stand->roots_.empty()) MoveRootToScene(stand->roots_.front(), active.get());
  stand.reset();

  Time::BeginLevel();
  BeginBuild();
  try {
    SceneManager::Builder(name)(*active);
  } catch (...) {
    app.ReportError("building scene '" + name + "'", std::current_exception());
  }
  // Reached even when the builder threw, so buildDepth stays balanced; whatever was built so far
  // wakes, and sceneLoaded is raised as usual.
  EndBuild();
  sceneLoaded.Raise(*active);
}

}  // namespace engine
