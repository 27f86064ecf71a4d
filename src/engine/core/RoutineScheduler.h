#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Routine.h"

namespace engine {

class App;
class Component;

namespace detail {

/// One started routine: its coroutine stack (root and the innermost awaited routine) and its wait.
struct RoutineTask {
  class RoutineScheduler* scheduler = nullptr;
  Component* owner = nullptr;
  std::string name;
  Routine::Handle root;
  Routine::Handle leaf;
  std::weak_ptr<RoutineTask> self;
  WaitKind wait = WaitKind::kNone;
  uint64_t serial = 0;  // bumped at every wait, so stale queue entries are recognised
  int waitFrame = 0;    // frame in which the current wait began
  std::function<bool()> condition;
  int running = 0;  // > 0 while its code runs (a stop then waits until it suspends)
  bool killRequested = false;
  bool dead = false;
};

/// One pending delayed call (`Component::Invoke`).
struct InvokeEntry {
  Component* owner = nullptr;
  std::string name;
  std::function<void()> call;
  double due = 0.0;
  double rate = 0.0;  // > 0 for repeating calls
  int waitFrame = 0;
  bool cancelled = false;
};

/// Runs the app's routines and delayed calls: time waits in two queues ordered by due time (scaled
/// and real), frame waits and condition waits in lists, all checked at fixed points of the frame.
class RoutineScheduler {
 public:
  explicit RoutineScheduler(App& app) : app_(app) {}
  ~RoutineScheduler();

  /// Starts `routine` for `owner` and runs it up to its first wait.
  std::shared_ptr<RoutineTask> Start(Component* owner, std::string name, Routine routine);
  /// Stops a task: destroyed now, or when it next suspends if its code is running.
  void Kill(const std::shared_ptr<RoutineTask>& task);
  /// Puts a suspended task into the queue of its wait.
  void Register(RoutineTask* task, WaitKind kind, double seconds, std::function<bool()> condition);
  /// Phase 2: resumes every routine whose wait is over this frame.
  void ResumeDue();
  /// Phase 9: resumes the routines waiting for the end of the frame.
  void ResumeEndOfFrame();

  /// Schedules a delayed call.
  void AddInvoke(const std::shared_ptr<InvokeEntry>& entry);
  /// Phase 2: makes the delayed calls that are due.
  void RunInvokes();

  /// Number of entries in the wait queues (stale ones included; for tests of queue hygiene).
  size_t queuedCount() const;

 private:
  struct TimedEntry {
    double due;
    uint64_t order;
    std::weak_ptr<RoutineTask> task;
    uint64_t serial;
  };
  struct ListEntry {
    std::weak_ptr<RoutineTask> task;
    uint64_t serial;
  };
  struct InvokeSlot {
    double due;
    uint64_t order;
    std::weak_ptr<InvokeEntry> entry;
  };

  void Resume(const std::shared_ptr<RoutineTask>& task);
  void Destroy(const std::shared_ptr<RoutineTask>& task);
  std::shared_ptr<RoutineTask> Live(const std::weak_ptr<RoutineTask>& weak, uint64_t serial) const;
  void ResumeTimed(std::vector<TimedEntry>& heap, double now);
  void Prune();

  App& app_;
  uint64_t order_ = 0;
  size_t killedSincePrune_ = 0;
  std::vector<TimedEntry> scaled_;
  std::vector<TimedEntry> realtime_;
  std::vector<ListEntry> nextFrame_;
  std::vector<ListEntry> endOfFrame_;
  std::vector<ListEntry> until_;
  std::vector<InvokeSlot> invokes_;
};

}  // namespace detail
}  // namespace engine
