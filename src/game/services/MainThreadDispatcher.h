#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"

namespace game::services {

/// A queue of actions that any code, on any thread, may fill and that runs them on the main thread at
/// the next frame, in the order queued. The player database's writes go through it, so they never run
/// beside game logic. The queue belongs to the run, not to one dispatcher object: actions queued while
/// no dispatcher exists wait for the next one, and the last dispatcher runs what is left when it goes.
class MainThreadDispatcher : public engine::ComponentOf<MainThreadDispatcher> {
 public:
  /// The live dispatcher; when there is none, makes a scene object named "MainThreadDispatcher" with one.
  /// Main thread only.
  static MainThreadDispatcher* Instance();
  /// True while a live dispatcher is registered.
  static bool Exists();
  /// Appends `action` to the queue and returns at once; callable from any thread.
  static void Enqueue(std::function<void()> action);
  /// Runs what is queued now, in order, including what the actions queue as they run: for writes that
  /// must reach the database together with the writes made beside them in this frame (a won battle
  /// records everything in one transaction). Main thread only; an action that throws propagates and the
  /// ones after it stay queued.
  static void RunQueued();
  /// Empties the queue without running what it holds, so a new run starts with nothing queued (tests).
  static void ClearQueue();

  /// Registers itself when no dispatcher is registered.
  void Awake() override;
  /// Keeps its object across scenes and registers itself, replacing any other.
  void Start() override;
  /// Runs every queued action, including those queued by the actions themselves.
  void Update() override;
  /// Unregisters itself; the registered one runs the actions still queued first, so none is lost: one
  /// that throws is reported on stderr and the ones after it still run.
  void OnDestroy() override;
};

}  // namespace game::services
