/*
 * Runs coroutines and delayed calls at set points of a frame. Resuming a routine runs its
 * innermost coroutine until the next wait, whose awaiter calls Register to queue it; a later
 * ResumeDue or ResumeEndOfFrame picks the entry up and resumes the routine again. Queues hold only
 * weak references, for routines with a serial number, so a stop need not search them: outdated
 * entries are dropped when met or pruned in bulk. Resumed code may start, stop or queue routines
 * during a pass, so passes work on detached lists and check each entry just before use.
 */
#include "engine/core/RoutineScheduler.h"

#include <algorithm>
#include <utility>

#include "engine/core/AppState.h"
#include "engine/core/Time.h"

namespace engine::detail {
namespace {

// Fixed steps that should add up to a wait exactly (six frames of 1/60 s for 0.1 s) land a hair short
// in binary; a wait counts as over within this margin, so it ends on the frame a player would expect.
double Tolerance(double seconds) { return 1e-6 + seconds * 2e-7; }

// The standard heap functions keep the largest element in front, so ordering by "later" puts the
// earliest due time there. Equal times go by `order`: of two entries due at 2.0 with orders 3 and
// 5, 3 comes out first.
template <class E>
bool Later(const E& a, const E& b) {
  return a.due != b.due ? a.due > b.due : a.order > b.order;
}

template <class E>
void Push(std::vector<E>& heap, E entry) {
  heap.push_back(std::move(entry));
  std::push_heap(heap.begin(), heap.end(), Later<E>);
}

// The heap must not be empty; pop_heap moves the earliest entry to the back, where it can be taken
// out.
template <class E>
E Pop(std::vector<E>& heap) {
  std::pop_heap(heap.begin(), heap.end(), Later<E>);
  E entry = std::move(heap.back());
  heap.pop_back();
  return entry;
}

bool OwnerGone(const Component* owner) {
  return !owner || owner->destroyRequested() || !owner->gameObject() ||
         owner->gameObject()->destroyRequested();
}

}  // namespace

RoutineScheduler::~RoutineScheduler() = default;

// The task is linked to its coroutine and listed with the owner before the first resume, because
// that run may already register a wait or stop the owner's routines. A routine that never waits
// comes back already dead.
std::shared_ptr<RoutineTask> RoutineScheduler::Start(Component* owner, std::string name, Routine routine) {
  auto task = std::make_shared<RoutineTask>();
  task->scheduler = this;
  task->owner = owner;
  task->name = std::move(name);
  task->self = task;
  task->root = routine.Release();
  task->leaf = task->root;
  task->root.promise().task = task.get();
  owner->routines_.push_back(task);
  Resume(task);
  return task;
}

void RoutineScheduler::Resume(const std::shared_ptr<RoutineTask>& task) {
  task->wait = WaitKind::kNone;
  task->condition = nullptr;
  ++task->running;
  task->leaf.resume();
  --task->running;
  if (task->running > 0) return;  // still inside its own code further up the stack
  if (task->root.done()) {
    // The error lives in the coroutine's promise, so it must be reported before Destroy frees it.
    // Errors of awaited routines arrive here only if the awaiting code lets them through.
    if (std::exception_ptr error = task->root.promise().error) {
      app_.ReportError(
          App::State::Describe(task->owner, "routine" + (task->name.empty() ? "" : " '" + task->name + "'")),
          error);
    }
    Destroy(task);
  } else if (task->killRequested) {
    Destroy(task);
  }
}

// `dead` is set first because destroying the locals can run code that stops this same task again;
// that second call then returns at once. `keep` holds the task while it is taken off the owner's
// list.
void RoutineScheduler::Destroy(const std::shared_ptr<RoutineTask>& task) {
  if (task->dead) return;
  task->dead = true;
  ++killedSincePrune_;
  const std::shared_ptr<RoutineTask> keep = task;
  Routine::Handle root = std::exchange(task->root, {});
  task->leaf = {};
  task->condition = nullptr;
  if (root) root.destroy();  // the locals of every frame in the stack are destroyed here
  if (Component* owner = task->owner) {
    auto& list = owner->routines_;
    const auto it = std::find(list.begin(), list.end(), keep);
    if (it != list.end()) list.erase(it);
  }
}

void RoutineScheduler::Kill(const std::shared_ptr<RoutineTask>& task) {
  if (!task || task->dead) return;
  // A coroutine cannot be destroyed while it executes, so the request is only recorded and Resume
  // carries it out once control returns.
  if (task->running > 0) {
    task->killRequested = true;
    return;
  }
  Destroy(task);
}

void RoutineScheduler::Register(RoutineTask* task, WaitKind kind, double seconds,
                                std::function<bool()> condition) {
  // A task told to stop gets no queue entry; it just suspends, and Resume then destroys it.
  if (task->killRequested || task->dead) return;
  task->wait = kind;
  // A new serial makes entries from earlier waits fail the check in Live.
  ++task->serial;
  task->waitFrame = Time::frameCount();
  task->condition = std::move(condition);
  std::weak_ptr<RoutineTask> weak = task->self;
  switch (kind) {
    case WaitKind::kScaled:
      // A wait of 0.1 s begun at 2.0 is due at about 2.099999. With 0 s the due time lies just
      // before now, so `waitFrame` is what holds it until the next frame.
      Push(scaled_,
           TimedEntry{Time::timeAsDouble() + seconds - Tolerance(seconds), ++order_, weak, task->serial});
      break;
    case WaitKind::kRealtime:
      Push(realtime_, TimedEntry{Time::unscaledTimeAsDouble() + seconds - Tolerance(seconds), ++order_, weak,
                                 task->serial});
      break;
    case WaitKind::kNextFrame:
      nextFrame_.push_back({weak, task->serial});
      break;
    case WaitKind::kEndOfFrame:
      endOfFrame_.push_back({weak, task->serial});
      break;
    case WaitKind::kUntil:
      until_.push_back({weak, task->serial});
      break;
    case WaitKind::kNone:
      break;
  }
}

std::shared_ptr<RoutineTask> RoutineScheduler::Live(const std::weak_ptr<RoutineTask>& weak,
                                                    uint64_t serial) const {
  std::shared_ptr<RoutineTask> task = weak.lock();
  if (!task || task->dead || task->killRequested || task->serial != serial || task->running > 0)
    return nullptr;
  return task;
}

// Due entries are all taken out before any routine runs, so waits registered by resumed code
// cannot extend this pass. Held entries go back only after the loop, which would otherwise pop
// them again without end.
void RoutineScheduler::ResumeTimed(std::vector<TimedEntry>& heap, double now) {
  const int frame = Time::frameCount();
  std::vector<TimedEntry> ready;
  std::vector<TimedEntry> held;
  while (!heap.empty() && heap.front().due <= now) {
    TimedEntry entry = Pop(heap);
    std::shared_ptr<RoutineTask> task = Live(entry.task, entry.serial);
    if (!task) continue;
    if (task->waitFrame == frame) {
      held.push_back(std::move(entry));  // a wait never ends in the frame it began
    } else {
      ready.push_back(std::move(entry));
    }
  }
  for (TimedEntry& entry : held) Push(heap, std::move(entry));
  for (const TimedEntry& entry : ready) {
    // Checked a second time, since a routine resumed earlier in this loop may have stopped this
    // one.
    std::shared_ptr<RoutineTask> task = Live(entry.task, entry.serial);
    if (!task || OwnerGone(task->owner)) continue;
    Resume(task);
  }
}

void RoutineScheduler::ResumeDue() {
  const int frame = Time::frameCount();

  // Taking the whole list first lets resumed routines add new waits to `nextFrame_` without
  // disturbing the iteration.
  std::vector<ListEntry> frameList = std::exchange(nextFrame_, {});
  for (const ListEntry& entry : frameList) {
    std::shared_ptr<RoutineTask> task = Live(entry.task, entry.serial);
    if (!task) continue;
    if (task->waitFrame == frame) {
      nextFrame_.push_back(entry);
      continue;
    }
    if (OwnerGone(task->owner)) continue;
    Resume(task);
  }

  ResumeTimed(scaled_, Time::timeAsDouble());
  ResumeTimed(realtime_, Time::unscaledTimeAsDouble());

  std::vector<ListEntry> untilList = std::exchange(until_, {});
  for (const ListEntry& entry : untilList) {
    std::shared_ptr<RoutineTask> task = Live(entry.task, entry.serial);
    if (!task) continue;
    if (task->waitFrame == frame) {
      until_.push_back(entry);
      continue;
    }
    if (OwnerGone(task->owner)) continue;
    bool done = false;
    try {
      done = task->condition();
    } catch (...) {
      app_.ReportError(App::State::Describe(task->owner, "condition of a routine wait"),
                       std::current_exception());
      // A condition that throws ends its routine; the entry is not queued again.
      Kill(task);
      continue;
    }
    if (done) {
      Resume(task);
    } else {
      until_.push_back(entry);
    }
  }

  // Pruning walks whole queues, so it waits until ended routines are numerous both in count and
  // against the queue size: 300 ended with 500 timed entries prunes, with 1000 it does not.
  if (killedSincePrune_ > 256 && killedSincePrune_ * 2 > scaled_.size() + realtime_.size()) Prune();
}

void RoutineScheduler::ResumeEndOfFrame() {
  // A routine that awaits the end of the frame again from here lands in the fresh list and waits
  // for the next call.
  std::vector<ListEntry> list = std::exchange(endOfFrame_, {});
  for (const ListEntry& entry : list) {
    std::shared_ptr<RoutineTask> task = Live(entry.task, entry.serial);
    if (!task || OwnerGone(task->owner)) continue;
    Resume(task);
  }
}

void RoutineScheduler::Prune() {
  // Stopped routines leave their entries in the time queues; drop them so long waits that are
  // stopped over and over do not pile up.
  auto stale = [this](const TimedEntry& e) { return !Live(e.task, e.serial); };
  for (auto* heap : {&scaled_, &realtime_}) {
    heap->erase(std::remove_if(heap->begin(), heap->end(), stale), heap->end());
    // Removing entries from the middle breaks the heap order, so it is rebuilt.
    std::make_heap(heap->begin(), heap->end(), Later<TimedEntry>);
  }
  invokes_.erase(std::remove_if(invokes_.begin(), invokes_.end(),
                                [](const InvokeSlot& s) {
                                  auto e = s.entry.lock();
                                  return !e || e->cancelled;
                                }),
                 invokes_.end());
  std::make_heap(invokes_.begin(), invokes_.end(), Later<InvokeSlot>);
  killedSincePrune_ = 0;
}

// `due` must already be an absolute time on the scaled clock, which RunInvokes compares it with.
void RoutineScheduler::AddInvoke(const std::shared_ptr<InvokeEntry>& entry) {
  entry->waitFrame = Time::frameCount();
  Push(invokes_, InvokeSlot{entry->due, ++order_, entry});
}

void RoutineScheduler::RunInvokes() {
  const int frame = Time::frameCount();
  const double now = Time::timeAsDouble();
  std::vector<InvokeSlot> ready;
  std::vector<InvokeSlot> held;
  while (!invokes_.empty() && invokes_.front().due <= now) {
    InvokeSlot slot = Pop(invokes_);
    std::shared_ptr<InvokeEntry> entry = slot.entry.lock();
    if (!entry || entry->cancelled) continue;
    (entry->waitFrame == frame ? held : ready).push_back(std::move(slot));
  }
  for (InvokeSlot& slot : held) Push(invokes_, std::move(slot));
  for (const InvokeSlot& slot : ready) {
    std::shared_ptr<InvokeEntry> entry = slot.entry.lock();
    if (!entry || entry->cancelled || OwnerGone(entry->owner)) continue;
    Component* owner = entry->owner;
    std::function<void()> call = entry->call;
    // Rescheduling or retiring comes before the call, so the call itself can cancel the repeat.
    // The next time counts from the old due time, not from now: at rate 0.1, a call due at 1.0 but
    // made at 1.5 is next due at 1.1, and missed calls are caught up one per frame.
    if (entry->rate > 0.0) {
      entry->due += entry->rate;
      entry->waitFrame = frame;  // at most one call per frame, however short the rate
      Push(invokes_, InvokeSlot{entry->due, ++order_, entry});
    } else {
      entry->cancelled = true;
      auto& list = owner->invokes_;
      list.erase(std::remove(list.begin(), list.end(), entry), list.end());
    }
    App::State& state = app_.state();
    state.Guard(owner, ("delayed call '" + entry->name + "'").c_str(), call);
  }
}

size_t RoutineScheduler::queuedCount() const {
  return scaled_.size() + realtime_.size() + nextFrame_.size() + endOfFrame_.size() + until_.size() +
         invokes_.size();
}

}  // namespace engine::detail
