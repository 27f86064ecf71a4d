#pragma once

#include <memory>
#include <string>

#include "engine/anim/SkeletonData.h"
#include "engine/core/Event.h"

namespace engine {

class AnimationState;

/// One animation playing, or queued to play, on a track of an `AnimationState`. Handed out by
/// shared pointer so game code can keep it and attach per-entry listeners.
class TrackEntry {
 public:
  /// The animation this entry plays.
  const SkeletonAnimationData& Animation() const { return *animation_; }
  /// Name of the animation ("<empty>" for an empty animation).
  const std::string& AnimationName() const { return animation_->name; }
  /// True for the empty animation that clears a track.
  bool IsEmptyAnimation() const;
  /// The track this entry plays on.
  int TrackIndex() const { return trackIndex_; }
  /// Duration of one play of the animation.
  float AnimationEnd() const { return animation_->duration; }
  /// Seconds played since the entry started (scaled by the time scales).
  float TrackTime() const { return trackTime_; }
  /// Position in the animation: wraps for a looping entry, stops at the end otherwise.
  float AnimationTime() const;
  /// True once one full play has completed.
  bool IsComplete() const { return trackTime_ >= animation_->duration; }
  /// Seconds (of the previous entry's track time, or of waiting on an empty track) before this starts.
  float Delay() const { return delay_; }
  /// The entry queued after this one, or null.
  const std::shared_ptr<TrackEntry>& Next() const { return next_; }

  /// Whether the animation repeats.
  bool Loop = false;
  /// Speed of this entry relative to the state's and the component's time scales.
  float TimeScale = 1.0f;

  /// Raised when the entry becomes current.
  engine::Event<TrackEntry&> Start;
  /// Raised when another entry takes the track over.
  engine::Event<TrackEntry&> Interrupt;
  /// Raised when the entry stops being current (replaced, cleared or taken over).
  engine::Event<TrackEntry&> End;
  /// Raised when the entry is dropped for good (after End, or when a queued entry is discarded).
  engine::Event<TrackEntry&> Dispose;
  /// Raised each time a play completes (once per loop for a looping entry).
  engine::Event<TrackEntry&> Complete;
  /// Raised for each animation event the entry passes.
  engine::Event<TrackEntry&, const SkeletonEventData&> Event;

 private:
  friend class AnimationState;
  std::shared_ptr<const SkeletonAnimationData> animation_;
  int trackIndex_ = 0;
  float trackTime_ = 0.0f;
  float delay_ = 0.0f;
  bool started_ = false;  // false until the first update has run events from time 0
  bool completedOnce_ = false;
  std::shared_ptr<TrackEntry> next_;
};

}  // namespace engine
