#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace engine {

namespace detail {
struct RoutineTask;
}

/// A timed routine: a C++20 coroutine that returns `engine::Routine` and waits with `co_await`.
/// It is owned by the component that starts it (`Component::StartRoutine`), which runs it at once up
/// to its first wait. It dies, with its locals destroyed and never resumed, when the owner is destroyed,
/// when the owner's object is deactivated, or on `StopRoutine`/`StopAllRoutines`; switching the
/// component off (`enabled = false`) does not stop it.
///
///   engine::Routine Regenerate() {
///     for (;;) {
///       co_await engine::Wait(1.0f);
///       Heal(regeneration_);
///     }
///   }
///
/// Awaiting another routine (`co_await Fade(0.5f);`) runs it as part of this one, for the same owner,
/// and goes on when it ends; an exception inside it reaches the awaiting routine.
/// Write routines as member or free functions taking their parameters by value (a reference parameter
/// dangles once the caller's statement ends). Do not make a lambda with captures a coroutine: the
/// captures live in the lambda object, which is usually gone before the routine resumes. Inside a
/// `co_await` expression, write no lambda that captures a handle, string or shared pointer by value
/// (g++ 12 destroys that temporary twice): name it in a statement of its own first.
class Routine {
 public:
  struct FinalAwaiter;
  /// Coroutine plumbing (engine use).
  struct promise_type {
    Routine get_return_object() noexcept;
    std::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept;
    void return_void() noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }

    detail::RoutineTask* task = nullptr;
    std::coroutine_handle<> continuation;
    std::exception_ptr error;
    bool runningInline = false;  // being run by the awaiting routine's co_await, not yet suspended
  };
  using Handle = std::coroutine_handle<promise_type>;

  /// Coroutine plumbing (engine use): hands control back to the awaiting routine or to the engine.
  struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle finished) noexcept;
    void await_resume() const noexcept {}
  };

  Routine() = default;
  Routine(Routine&& other) noexcept;
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  /// A routine that was never started or awaited is destroyed without running.
  ~Routine();

  /// True when this holds a coroutine that has neither been handed to the engine nor run to its end.
  bool valid() const { return handle_ && !handle_.done(); }

  /// Awaiting a routine runs it now as part of the caller; the caller resumes when it finishes.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  /// Starts the awaited routine (engine use); false when it ended at once and the caller goes on.
  bool await_suspend(Handle caller) noexcept;
  /// Rethrows what the awaited routine threw.
  void await_resume();

  /// Gives up ownership of the coroutine (engine use).
  Handle Release() noexcept;

 private:
  explicit Routine(Handle handle) : handle_(handle) {}
  Handle handle_;
};

/// A started routine, as returned by `StartRoutine`; stop it with `StopRoutine` or await it from
/// another routine (`co_await handle;` waits, checked once a frame, until it has ended).
class RoutineHandle {
 public:
  RoutineHandle() = default;
  /// True while the routine is alive (neither finished nor stopped).
  bool IsRunning() const;
  /// Same as `IsRunning()`.
  explicit operator bool() const { return IsRunning(); }

  /// Waiting for the routine to end (engine plumbing).
  bool await_ready() const { return !IsRunning(); }
  /// Registers the wait (engine use).
  void await_suspend(Routine::Handle caller) const;
  void await_resume() const noexcept {}

  /// The task behind the handle (engine use).
  const std::weak_ptr<detail::RoutineTask>& task() const { return task_; }

 private:
  friend class Component;
  explicit RoutineHandle(std::weak_ptr<detail::RoutineTask> task) : task_(std::move(task)) {}
  std::weak_ptr<detail::RoutineTask> task_;
};

/// The kinds of wait a routine can be suspended in (engine use).
enum class WaitKind { kNone, kScaled, kRealtime, kNextFrame, kEndOfFrame, kUntil };

/// Awaiter of `Wait`, `WaitRealtime`, `NextFrame` and `EndOfFrame`.
struct TimedWait {
  WaitKind kind;
  double seconds;
  bool await_ready() const noexcept { return false; }
  /// Registers the wait with the engine (engine use).
  void await_suspend(Routine::Handle caller) const;
  void await_resume() const noexcept {}
};

/// Awaiter of `WaitUntil` and `WaitWhile`.
struct ConditionWait {
  std::function<bool()> condition;
  bool await_ready() const { return condition(); }
  /// Registers the wait with the engine (engine use).
  void await_suspend(Routine::Handle caller) const;
  void await_resume() const noexcept {}
};

/// Waits `seconds` of game time (scaled by `Time::timeScale`: pause and slow motion stretch it). Resumes
/// on the first frame at which the time has passed, and never in the frame it was started from
/// (`Wait(0)` waits one frame); the next wait counts from that frame.
TimedWait Wait(float seconds);
/// Waits `seconds` of real (unscaled) time, quantised to frames like `Wait`.
TimedWait WaitRealtime(float seconds);
/// Resumes in the next frame, in the routines phase (after `Update`).
TimedWait NextFrame();
/// Resumes at the end of this frame, after layout and render (or the next frame's end when awaited
/// from an end-of-frame resume).
TimedWait EndOfFrame();
namespace detail {
/// The condition handed to `WaitUntil`/`WaitWhile` is safe inside `co_await`: either a named callable
/// (an lvalue), or a temporary whose destruction does nothing (a lambda capturing only `this`,
/// references, pointers or plain numbers). g++ 12 destroys a lambda temporary written inside a
/// `co_await` expression twice, so a temporary capturing a handle, string or shared pointer would
/// release it twice and corrupt the heap. Name such a lambda first:
///   auto loaded = [op] { return op->isDone(); };
///   co_await engine::WaitUntil(loaded);
template <class F>
concept SafeInCoAwait =
    std::is_lvalue_reference_v<F> || std::is_trivially_destructible_v<std::remove_cvref_t<F>>;

ConditionWait MakeConditionWait(std::function<bool()> condition);
ConditionWait MakeConditionWhile(std::function<bool()> condition);
}  // namespace detail

/// Goes on at once when `condition` is already true, else checks it once a frame (routines phase) and
/// resumes on the first frame it holds. A lambda written in the call may capture only `this`,
/// references, pointers and plain values; name a lambda that captures anything else first (see
/// `detail::SafeInCoAwait`).
template <class F>
requires std::is_invocable_r_v<bool, F&> && detail::SafeInCoAwait<F> ConditionWait WaitUntil(F&& condition) {
  return detail::MakeConditionWait(std::function<bool()>(std::forward<F>(condition)));
}
/// The opposite of `WaitUntil`: goes on once `condition` is false (same rule for lambdas).
template <class F>
requires std::is_invocable_r_v<bool, F&> && detail::SafeInCoAwait<F> ConditionWait WaitWhile(F&& condition) {
  return detail::MakeConditionWhile(std::function<bool()>(std::forward<F>(condition)));
}

}  // namespace engine
