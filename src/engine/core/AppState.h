#pragma once

#include <chrono>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/AsyncOperation.h"
#include "engine/core/CloneContext.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace engine {

/// The app's inner state and the lifecycle rules (engine use; game code never includes this).
struct App::State {
  explicit State(App& owner);

  App& app;
  std::unique_ptr<Scene> active;
  std::unique_ptr<Scene> kept;

  // Every live game object, and every live object (objects and components) by id.
  std::unordered_map<uint64_t, std::unique_ptr<GameObject>> objects;
  std::unordered_map<uint64_t, Object*> registry;

  // Components in creation order for the frame calls; destroyed ones leave a hole until compaction.
  std::vector<Component*> frameList;
  size_t frameHoles = 0;
  std::vector<ObjectRef<Component>> startQueue;

  // Builds of templates and scenes: Awake waits until the outermost build is done.
  int buildDepth = 0;
  std::vector<ObjectRef<Component>> awakeQueue;

  // Destruction requests: due now (end of this frame) and later (game time).
  struct DelayedDestroy {
    ObjectRef<Object> target;
    double due;
  };
  std::vector<ObjectRef<Object>> destroyNow;
  std::vector<DelayedDestroy> destroyLater;

  // Scene switches, one at a time in the order asked.
  struct SceneOp {
    bool unload = false;
    bool async = false;
    std::string name;
    std::shared_ptr<AsyncOperation> operation;
    int framesLoaded = 0;
  };
  std::deque<SceneOp> sceneOps;
  int asyncLoadFrames = 3;
  Event<Scene&> sceneLoaded;
  Event<const std::string&> sceneUnloaded;

  detail::RoutineScheduler routines;

  bool realClock = false;
  std::chrono::steady_clock::time_point realStart;
  double RealSeconds() const;

  // ---- objects ----
  GameObject* CreateObject(std::string name, Scene* scene, Transform* parent);
  Component* Attach(GameObject* object, std::unique_ptr<Component> component);
  GameObject* CloneBranch(const GameObject* source, Scene* scene, Transform* parent,
                          detail::CloneContext& context);
  static void SetBranchScene(GameObject* object, Scene* scene);
  void MoveRootToScene(GameObject* root, Scene* scene);
  void BeginBuild() { ++buildDepth; }
  void EndBuild();

  // ---- lifecycle ----
  void WakeIfReady(Component* c);
  void RefreshLive(Component* c);
  void PropagateActive(GameObject* object);
  // Working lists of `PropagateActive`, one set per nesting level (an OnEnable may switch another
  // object), kept so that switching pooled objects on and off allocates nothing once warm.
  struct ActivationScratch {
    std::vector<GameObject*> branch;
    std::vector<GameObject*> changed;
    std::vector<ObjectRef<GameObject>> refs;
    std::vector<ObjectRef<Component>> comps;
  };
  std::vector<std::unique_ptr<ActivationScratch>> activationScratch;
  size_t activationDepth = 0;
  void RequestDestroy(Object* target, float delay);
  void RefreshDestroyMark(GameObject* object);
  void DestroyObjectNow(GameObject* object);
  void DestroyComponentNow(Component* c);
  void KillComponentTasks(Component* c);

  // ---- frame ----
  void StartPass();
  void UpdatePass(bool late);
  void ApplyDestroys(bool frameEnd);
  void AdvanceScenes(bool inFrame);
  void SwitchTo(const std::string& name, bool unloadOnly);
  void CompactFrameList();
  void RunPhase(void (System::*phase)(), const char* phaseName);

  // ---- guarded calls into game code ----
  template <class F>
  void Guard(Component* c, const char* what, F&& call) {
    try {
      call();
    } catch (...) {
      app.ReportError(Describe(c, what), std::current_exception());
    }
  }
  static std::string Describe(const Component* c, std::string_view what);
};

/// The readable name of a type (engine use, for messages).
std::string TypeName(const std::type_info& type);
/// The readable form of a mangled type name (engine use).
std::string Demangle(const char* mangled);

}  // namespace engine
