#include "engine/core/Routine.h"

#include <cmath>
#include <utility>

#include "engine/core/RoutineScheduler.h"

namespace engine {

Routine Routine::promise_type::get_return_object() noexcept { return Routine(Handle::from_promise(*this)); }

Routine::FinalAwaiter Routine::promise_type::final_suspend() noexcept { return {}; }

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle finished) noexcept {
  promise_type& promise = finished.promise();
  // Ended while its awaiter was still starting it: the awaiter goes on by returning, which keeps the
  // stack flat when a loop awaits many routines that end at once.
  if (promise.runningInline) return std::noop_coroutine();
  if (promise.continuation) {
    // Back to the routine that awaited this one; it is now the innermost frame of the task.
    if (promise.task) promise.task->leaf = Handle::from_address(promise.continuation.address());
    return promise.continuation;
  }
  return std::noop_coroutine();
}

Routine::Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

bool Routine::await_suspend(Handle caller) noexcept {
  promise_type& child = handle_.promise();
  child.task = caller.promise().task;
  child.continuation = caller;
  if (child.task) child.task->leaf = handle_;
  // Run the awaited routine now, as part of the caller, up to its first wait or its end.
  child.runningInline = true;
  handle_.resume();
  child.runningInline = false;
  if (!handle_.done()) return true;  // it waits; its end resumes the caller
  if (child.task) child.task->leaf = caller;
  return false;
}

void Routine::await_resume() {
  if (handle_ && handle_.promise().error) {
    std::exception_ptr error = std::exchange(handle_.promise().error, nullptr);
    std::rethrow_exception(error);
  }
}

Routine::Handle Routine::Release() noexcept { return std::exchange(handle_, {}); }

bool RoutineHandle::IsRunning() const {
  const std::shared_ptr<detail::RoutineTask> task = task_.lock();
  return task && !task->dead && task->root && !task->root.done();
}

void RoutineHandle::await_suspend(Routine::Handle caller) const {
  detail::RoutineTask* task = caller.promise().task;
  if (!task || !task->scheduler) return;
  std::weak_ptr<detail::RoutineTask> awaited = task_;
  task->scheduler->Register(task, WaitKind::kUntil, 0.0,
                            [awaited] { return !RoutineHandle(awaited).IsRunning(); });
}

namespace {

void RegisterWait(Routine::Handle caller, WaitKind kind, double seconds, std::function<bool()> condition) {
  detail::RoutineTask* task = caller.promise().task;
  if (!task || !task->scheduler) return;  // not run by the engine: stays suspended until destroyed
  task->scheduler->Register(task, kind, seconds, std::move(condition));
}

double Seconds(float s) { return std::isfinite(s) && s > 0.0f ? static_cast<double>(s) : 0.0; }

}  // namespace

void TimedWait::await_suspend(Routine::Handle caller) const { RegisterWait(caller, kind, seconds, {}); }

void ConditionWait::await_suspend(Routine::Handle caller) const {
  RegisterWait(caller, WaitKind::kUntil, 0.0, condition);
}

TimedWait Wait(float seconds) { return {WaitKind::kScaled, Seconds(seconds)}; }
TimedWait WaitRealtime(float seconds) { return {WaitKind::kRealtime, Seconds(seconds)}; }
TimedWait NextFrame() { return {WaitKind::kNextFrame, 0.0}; }
TimedWait EndOfFrame() { return {WaitKind::kEndOfFrame, 0.0}; }

namespace detail {

ConditionWait MakeConditionWait(std::function<bool()> condition) { return {std::move(condition)}; }

ConditionWait MakeConditionWhile(std::function<bool()> condition) {
  return {[condition = std::move(condition)] { return !condition(); }};
}

}  // namespace detail

}  // namespace engine
