#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/tween/Ease.h"

namespace engine {

class GameObject;

/// One named state an animator can play ("ShowPopup", "HidePopup", "OpenLootBoxAnim"): how long it
/// lasts and what it does to the object at each moment.
struct AnimatorState {
  std::string name;
  /// Seconds of one play.
  float length = 0.5f;
  /// Whether it starts over at the end (otherwise it holds its last moment).
  bool loop = false;
  /// Applies the state to the animated object at `normalizedTime` (0 start .. 1 end).
  std::function<void(GameObject& object, float normalizedTime)> apply;

  /// A state that scales the object from `fromScale` to `toScale` and fades its canvas group (added
  /// when missing) from `fromAlpha` to `toAlpha`, along `ease`: the usual popup show and hide.
  static AnimatorState ScaleFade(std::string name, float length, float fromScale, float toScale,
                                 float fromAlpha, float toAlpha, Ease ease = Ease::OutQuad);
};

/// The states of one kind of animated object, registered by name (popups share one controller).
class AnimatorController {
 public:
  /// An empty controller called `name`.
  explicit AnimatorController(std::string name) : name_(std::move(name)) {}
  /// The controller's name.
  const std::string& name() const { return name_; }
  /// Adds a state; one of the same name is replaced.
  void AddState(AnimatorState state);
  /// The state called `stateName`, or null.
  const AnimatorState* FindState(const std::string& stateName) const;
  /// Every state in the order added.
  const std::vector<AnimatorState>& states() const { return states_; }

  /// Registers `controller` under its name, replacing an earlier one.
  static void Register(std::shared_ptr<const AnimatorController> controller);
  /// The controller registered as `name`, or null.
  static std::shared_ptr<const AnimatorController> Find(const std::string& name);

 private:
  std::string name_;
  std::vector<AnimatorState> states_;
};

}  // namespace engine
