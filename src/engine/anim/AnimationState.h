#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/SkeletonData.h"
#include "engine/anim/TrackEntry.h"

namespace engine {

/// Plays a skeleton's named animations on numbered tracks: what is current on each track, what is
/// queued after it, and the events, completions and ends they raise as time passes.
///
/// Timing rules: an animation's events fire once per play when its time passes them (an event at 0
/// fires on the first update after it starts, even a zero-length one); a looping entry completes at
/// the end of every loop, a one-shot entry once, then holds its last frame. A queued entry starts
/// when the previous one has played `delay` seconds of its own track time (a delay of 0 or less
/// counts from the end of the previous entry's current loop or play), and the rest of that frame's
/// time is played on it. Listeners run after the state has been brought up to date, entry listener
/// first, then the state's; they may start, queue or clear animations.
class AnimationState {
 public:
  /// A state for skeletons of `data`.
  explicit AnimationState(std::shared_ptr<const SkeletonData> data);

  /// Plays `animationName` on `trackIndex` now, replacing what plays there and dropping its queue;
  /// throws std::invalid_argument when the skeleton has no such animation.
  std::shared_ptr<TrackEntry> SetAnimation(int trackIndex, const std::string& animationName, bool loop);
  /// Queues `animationName` after the track's last entry (or plays it after `delay` seconds when the
  /// track is empty); throws std::invalid_argument for an unknown name.
  std::shared_ptr<TrackEntry> AddAnimation(int trackIndex, const std::string& animationName, bool loop,
                                           float delay);
  /// Plays the empty animation on the track now (the figure goes back to its setup pose).
  std::shared_ptr<TrackEntry> SetEmptyAnimation(int trackIndex, float mixDuration);
  /// Queues the empty animation after the track's last entry.
  std::shared_ptr<TrackEntry> AddEmptyAnimation(int trackIndex, float mixDuration, float delay);
  /// Plays the empty animation on every track that has an entry.
  void SetEmptyAnimations(float mixDuration);
  /// Stops and removes everything on the track.
  void ClearTrack(int trackIndex);
  /// Stops and removes everything on every track.
  void ClearTracks();
  /// The entry playing on the track, or null.
  std::shared_ptr<TrackEntry> GetCurrent(int trackIndex) const;
  /// Number of tracks that have ever been used (some may be empty now).
  int TrackCount() const { return static_cast<int>(tracks_.size()); }

  /// Advances every track by `delta` seconds (times `TimeScale` and each entry's own scale) and
  /// raises the events, completions and hand-overs that time covers.
  void Update(float delta);

  /// Speed of the whole state.
  float TimeScale = 1.0f;

  /// Raised when an entry becomes current (after the entry's own listeners, as for every event below).
  engine::Event<TrackEntry&> Start;
  /// Raised when an entry is taken over by another.
  engine::Event<TrackEntry&> Interrupt;
  /// Raised when an entry stops being current.
  engine::Event<TrackEntry&> End;
  /// Raised when an entry is dropped for good.
  engine::Event<TrackEntry&> Dispose;
  /// Raised each time a play completes (every loop of a looping entry).
  engine::Event<TrackEntry&> Complete;
  /// Raised for every animation event passed.
  engine::Event<TrackEntry&, const SkeletonEventData&> Event;

  /// The skeleton kind this state plays.
  const SkeletonData& data() const { return *data_; }

 private:
  enum class Kind { Start, Interrupt, End, Dispose, Complete, Event };
  struct Pending {
    Kind kind;
    std::shared_ptr<TrackEntry> entry;
    const SkeletonEventData* event = nullptr;
  };

  std::shared_ptr<TrackEntry> NewEntry(int trackIndex, const std::string& animationName, bool loop);
  std::shared_ptr<TrackEntry> NewEmptyEntry(int trackIndex);
  std::shared_ptr<TrackEntry>& Track(int trackIndex);
  void SetCurrent(int trackIndex, std::shared_ptr<TrackEntry> entry, bool interrupt);
  void Queue(const std::shared_ptr<TrackEntry>& last, const std::shared_ptr<TrackEntry>& entry, float delay);
  void DisposeQueue(const std::shared_ptr<TrackEntry>& entry);
  void Advance(const std::shared_ptr<TrackEntry>& entry, float amount);
  void UpdateTrack(int trackIndex, float delta);
  void Emit(Kind kind, const std::shared_ptr<TrackEntry>& entry, const SkeletonEventData* event = nullptr);
  void Drain();

  std::shared_ptr<const SkeletonData> data_;
  std::shared_ptr<const SkeletonAnimationData> empty_;
  std::vector<std::shared_ptr<TrackEntry>> tracks_;
  std::deque<Pending> pending_;
  bool draining_ = false;
};

}  // namespace engine
