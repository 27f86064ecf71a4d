/*
 * Converts an entry's running track time into a position within its animation.
 */
#include "engine/anim/TrackEntry.h"

#include <cmath>

namespace engine {

bool TrackEntry::IsEmptyAnimation() const { return animation_->name == "<empty>"; }

float TrackEntry::AnimationTime() const {
  const float duration = animation_->duration;
  if (duration <= 0.0f) return 0.0f;
  // With duration 1, track time 2.5 gives 0.5 when looping and 1 otherwise.
  if (Loop) return std::fmod(trackTime_, duration);
  return trackTime_ < duration ? trackTime_ : duration;
}

}  // namespace engine
