#pragma once

#include <memory>
#include <string>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"

namespace engine {

/// Which clock an animator follows.
enum class AnimatorUpdateMode { Normal, UnscaledTime };

/// Plays named states of its controller on its object ("ShowPopup" on a popup), one at a time:
/// `Play` starts a state from its beginning and the state is applied every frame until it ends
/// (or forever for a looping state). Popups use `UnscaledTime` so they move while the game is paused.
class Animator : public ComponentOf<Animator> {
 public:
  /// Name of the registered controller whose states this animator plays.
  std::string controllerName;
  /// Game time (`Normal`) or real time.
  AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
  /// Speed of the states.
  float speed = 1.0f;

  /// Starts `stateName` at `normalizedTime` (0 = its beginning) and applies it at once; an unknown
  /// state (or a missing controller) is reported on stderr and changes nothing.
  void Play(const std::string& stateName, float normalizedTime = 0.0f);
  /// The state playing or last played ("" before any).
  const std::string& currentStateName() const { return current_; }
  /// True when `stateName` is the current state.
  bool IsInState(const std::string& stateName) const { return !current_.empty() && current_ == stateName; }
  /// Progress through the current state: 0 at its start, 1 at its end (keeps counting loops).
  float normalizedTime() const;
  /// True while a state is playing and has not reached its end.
  bool isPlaying() const;

  /// Applies the playing state.
  void Update() override;

 private:
  const AnimatorState* Current() const;
  std::shared_ptr<const AnimatorController> controller_;
  std::string current_;
  float time_ = 0.0f;
};

}  // namespace engine
