#pragma once

#include <memory>
#include <string>

#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonData.h"

namespace engine {

/// The skeleton and animation state behind a skeleton component, in the scene or in the UI (engine
/// use: `SkeletonAnimation` and `SkeletonGraphic` share it).
class SkeletonInstance {
 public:
  /// Builds a fresh skeleton and state for the data registered as `dataName`; throws
  /// std::invalid_argument naming it when nothing is registered under it. An empty name clears.
  void Initialize(const std::string& dataName);
  /// Drops the skeleton and state.
  void Clear();
  /// True once initialised.
  bool valid() const { return static_cast<bool>(state_); }

  /// The name of the animation on track 0, or "" when none.
  const std::string& AnimationName() const;
  /// Plays `name` on track 0 with `loop` unless that very animation already plays there with that
  /// loop flag; "" clears track 0; an unknown name is reported on stderr and changes nothing.
  void SetAnimationName(const std::string& name, bool loop);
  /// Advances the state by `delta` seconds.
  void Update(float delta);

  /// The skeleton, or null before initialisation.
  Skeleton* skeleton() const { return skeleton_.get(); }
  /// The animation state, or null before initialisation.
  AnimationState* state() const { return state_.get(); }
  /// The data, or null before initialisation.
  const SkeletonData* data() const { return data_.get(); }

 private:
  std::shared_ptr<const SkeletonData> data_;
  std::unique_ptr<Skeleton> skeleton_;
  std::unique_ptr<AnimationState> state_;
};

}  // namespace engine
