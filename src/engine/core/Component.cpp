/*
 * Implements the part of a component that reaches into the running app: the enabled switch,
 * routines and delayed calls. Routines and delayed calls are handed to the current app's
 * scheduler, while the component keeps shared pointers to them in its own lists for stopping,
 * counting and lookup. Starting either needs an attached, undestroyed component; routines also
 * need an object active in the hierarchy.
 */
#include "engine/core/Component.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/core/AppState.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

void ThrowNotCopyable(const char* typeName) {
  throw std::logic_error("cannot clone component " + Demangle(typeName) + ": it has no copy constructor");
}

Component::EnabledSwitch& Component::EnabledSwitch::operator=(bool value) {
  // Writing the value already held does nothing, so the live state is refreshed only on a real
  // change.
  if (value_ == value) return *this;
  value_ = value;
  // Before attachment only the value is stored, so a builder can preset the switch without
  // triggering a refresh.
  if (owner_->gameObject_) {
    if (App* app = App::TryCurrent()) app->state().RefreshLive(owner_);
  }
  return *this;
}

Component::Component() = default;

// The switch is built with `this` so that it refers to the copy, not to `other`. Its value is then
// written directly, bypassing the assignment operator. Routines, delayed calls and lifecycle flags
// start from their defaults.
Component::Component(const Component& other) : Object(other), enabled(this) {
  enabled.value_ = other.enabled.value_;
}

Component::~Component() = default;

bool Component::isActiveAndEnabled() const {
  return enabled && gameObject_ && gameObject_->activeInHierarchy() && !destroyed_;
}

bool Component::destroyRequested() const {
  return destroyRequested_ || destroyed_ || !gameObject_ || gameObject_->destroyRequested();
}

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }

const std::string& Component::name() const {
  static const std::string kNone;
  return gameObject_ ? gameObject_->name : kNone;
}

bool Component::CompareTag(std::string_view tag) const { return gameObject_ && gameObject_->CompareTag(tag); }

RoutineHandle Component::StartRoutine(Routine routine) {
  return StartRoutine(std::string{}, std::move(routine));
}

RoutineHandle Component::StartRoutine(std::string name, Routine routine) {
  // An invalid routine yields an empty handle silently, ahead of the check that logs an error.
  if (!routine.valid()) return {};
  if (!gameObject_ || destroyed_ || !gameObject_->activeInHierarchy()) {
    engine::Log::Error("[engine] routine" + (name.empty() ? std::string() : " '" + name + "'") +
                       " not started: object '" + this->name() + "' is inactive or destroyed");
    return {};
  }
  return RoutineHandle(App::Current().state().routines.Start(this, std::move(name), std::move(routine)));
}

void Component::StopRoutine(const RoutineHandle& routine) {
  std::shared_ptr<detail::RoutineTask> task = routine.task().lock();
  // The handle's task is held weakly, so a task that no longer exists locks to null and the call
  // does nothing.
  if (!task || task->owner != this) return;
  task->scheduler->Kill(task);
}

void Component::StopRoutine(std::string_view name) {
  // Matches are gathered first because killing a routine can run destructors that change
  // `routines_` during the loop.
  std::vector<std::shared_ptr<detail::RoutineTask>> matching;
  for (const auto& task : routines_) {
    if (task->name == name) matching.push_back(task);
  }
  for (const auto& task : matching) task->scheduler->Kill(task);
}

void Component::StopAllRoutines() { KillRoutines(); }

void Component::KillRoutines() {
  if (routines_.empty()) return;
  // Destroying a routine runs its locals' destructors, which may start or stop routines: work on a copy.
  const std::vector<std::shared_ptr<detail::RoutineTask>> tasks = routines_;
  for (const auto& task : tasks) task->scheduler->Kill(task);
}

int Component::routineCount() const {
  // A task whose kill is requested may still be in the list, so it is left out of the count.
  return static_cast<int>(std::count_if(routines_.begin(), routines_.end(),
                                        [](const auto& t) { return !t->dead && !t->killRequested; }));
}

void Component::Invoke(std::string name, float delay, std::function<void()> call) {
  if (!gameObject_ || destroyed_ || !call) return;
  auto entry = std::make_shared<detail::InvokeEntry>();
  entry->owner = this;
  entry->name = std::move(name);
  entry->call = std::move(call);
  // Negative delays count as zero. At game time 10, a delay of 0.5 gives a due time of 10.499999,
  // and a delay of -2 gives 9.999999.
  entry->due = Time::timeAsDouble() + std::max(0.0, static_cast<double>(delay)) - 1e-6;
  invokes_.push_back(entry);
  App::Current().state().routines.AddInvoke(entry);
}

void Component::InvokeRepeating(std::string name, float delay, float rate, std::function<void()> call) {
  // Written as a negation so that NaN is rejected along with zero and negative rates. It runs
  // before the attachment check, so a bad rate throws even on a detached component.
  if (!(rate > 0.0f)) {
    throw std::invalid_argument("InvokeRepeating '" + name + "': the repeat rate must be > 0");
  }
  if (!gameObject_ || destroyed_ || !call) return;
  auto entry = std::make_shared<detail::InvokeEntry>();
  entry->owner = this;
  entry->name = std::move(name);
  entry->call = std::move(call);
  entry->due = Time::timeAsDouble() + std::max(0.0, static_cast<double>(delay)) - 1e-6;
  entry->rate = rate;
  invokes_.push_back(entry);
  App::Current().state().routines.AddInvoke(entry);
}

void Component::CancelInvoke(std::string_view name) {
  for (const auto& entry : invokes_) {
    // The entry is shared with the scheduler, so the flag marks it cancelled for every holder;
    // erasing it below only drops this component's reference.
    if (entry->name == name) entry->cancelled = true;
  }
  invokes_.erase(std::remove_if(invokes_.begin(), invokes_.end(), [](const auto& e) { return e->cancelled; }),
                 invokes_.end());
}

void Component::CancelInvoke() {
  for (const auto& entry : invokes_) entry->cancelled = true;
  invokes_.clear();
}

bool Component::IsInvoking(std::string_view name) const {
  return std::any_of(invokes_.begin(), invokes_.end(),
                     [name](const auto& e) { return !e->cancelled && e->name == name; });
}

bool Component::IsInvoking() const {
  return std::any_of(invokes_.begin(), invokes_.end(), [](const auto& e) { return !e->cancelled; });
}

}  // namespace engine
