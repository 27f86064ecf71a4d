/*
 * Steps a clock through one named state at a time and hands the state's apply function its
 * progress. Play finds the controller and the state, sets the clock and applies the first moment;
 * Update then moves the clock on and applies again. The state is kept by name and looked up
 * through Current on each use, so no pointer into the controller is held between frames.
 */
#include "engine/anim/Animator.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

const AnimatorState* Animator::Current() const {
  if (current_.empty()) return nullptr;
  // Changing controllerName makes the held controller stale: nothing plays until the next Play
  // looks up the new name.
  if (!controller_ || controller_->name() != controllerName) return nullptr;
  return controller_->FindState(current_);
}

void Animator::Play(const std::string& stateName, float normalizedTime) {
  if (!controller_ || controller_->name() != controllerName)
    controller_ = AnimatorController::Find(controllerName);
  const AnimatorState* state = controller_ ? controller_->FindState(stateName) : nullptr;
  if (!state) {
    engine::Log::Error("warning: animator of \"" + (gameObject() ? gameObject()->name : std::string("?")) +
                       "\": no state \"" + stateName + "\" in controller \"" + controllerName + "\"");
    return;
  }
  current_ = stateName;
  time_ = normalizedTime * state->length;
  if (state->apply && gameObject()) state->apply(*gameObject(), std::min(this->normalizedTime(), 1.0f));
}

float Animator::normalizedTime() const {
  const AnimatorState* state = Current();
  if (!state) return 0.0f;
  // A state without length counts as finished at once, which also avoids dividing by zero.
  return state->length > 0.0f ? time_ / state->length : 1.0f;
}

bool Animator::isPlaying() const {
  const AnimatorState* state = Current();
  return state && (state->loop || normalizedTime() < 1.0f);
}

void Animator::Update() {
  const AnimatorState* state = Current();
  if (!state) return;
  const bool wasDone = !state->loop && normalizedTime() >= 1.0f;
  if (wasDone) return;  // a finished one-shot holds its last moment
  const float delta =
      updateMode == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
  time_ += delta * speed;
  float t = normalizedTime();
  if (state->loop) {
    // Looping keeps only the fraction: 2.25 plays in are applied as 0.25, while time_ itself goes
    // on growing.
    t -= std::floor(t);
  } else if (t > 1.0f) {
    // The frame that overshoots the end still applies exactly 1, so the last moment is reached
    // whatever the frame length.
    t = 1.0f;
  }
  if (state->apply && gameObject()) state->apply(*gameObject(), t);
}

}  // namespace engine
