/*
 * Plays skeleton animations on numbered tracks: each track slot holds the current entry, and
 * entries due later hang from it as a chain. Setting, adding or clearing changes the slots at
 * once, but the resulting notifications only join a shared pending list. Updating moves each
 * track's time forward, hands over to queued entries that have come due and records the events and
 * completions passed. Draining the list then calls the listeners, so they run after the tracks are
 * in their new state and may change them again.
 */
#include "engine/anim/AnimationState.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace engine {
namespace {

// A frame never walks through more loops than this: a tiny animation under a long frame would
// otherwise raise millions of events in one update.
constexpr long kMaxLoopsPerUpdate = 1000;
// Hand-overs followed in one update (zero-length entries queued back to back).
constexpr int kMaxHandOversPerUpdate = 64;

}  // namespace

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data)
    : data_(std::move(data)),
      empty_(std::make_shared<const SkeletonAnimationData>(SkeletonAnimationData{"<empty>", 0.0f, {}})) {
  // Tests the member because the parameter has already been moved from.
  if (!data_) throw std::invalid_argument("an animation state needs skeleton data");
}

// Throws on a negative index or an unknown name before any track is touched, so a failed set or
// add leaves the playing entry and its queue as they were.
std::shared_ptr<TrackEntry> AnimationState::NewEntry(int trackIndex, const std::string& animationName,
                                                     bool loop) {
  if (trackIndex < 0) throw std::invalid_argument("track index must be >= 0");
  const SkeletonAnimationData* animation = data_->FindAnimation(animationName);
  if (animation == nullptr) {
    throw std::invalid_argument("Animation not found: " + animationName + " (skeleton \"" + data_->name() +
                                "\")");
  }
  auto entry = std::make_shared<TrackEntry>();
  // Aliasing pointer: the entry keeps the whole skeleton data alive while it plays.
  entry->animation_ = std::shared_ptr<const SkeletonAnimationData>(data_, animation);
  entry->trackIndex_ = trackIndex;
  entry->Loop = loop;
  return entry;
}

std::shared_ptr<TrackEntry> AnimationState::NewEmptyEntry(int trackIndex) {
  if (trackIndex < 0) throw std::invalid_argument("track index must be >= 0");
  auto entry = std::make_shared<TrackEntry>();
  entry->animation_ = empty_;
  entry->trackIndex_ = trackIndex;
  return entry;
}

// Grows the list on demand, leaving skipped indexes null. Growth can move the slots, so a
// reference returned earlier must not be used after a call with a higher index. A negative index
// has to be rejected beforehand.
std::shared_ptr<TrackEntry>& AnimationState::Track(int trackIndex) {
  if (static_cast<std::size_t>(trackIndex) >= tracks_.size())
    tracks_.resize(static_cast<std::size_t>(trackIndex) + 1);
  return tracks_[static_cast<std::size_t>(trackIndex)];
}

// Unlike Track, this does not grow the list: an index out of range gives null. The entry returned
// may still be waiting out its delay.
std::shared_ptr<TrackEntry> AnimationState::GetCurrent(int trackIndex) const {
  if (trackIndex < 0 || static_cast<std::size_t>(trackIndex) >= tracks_.size()) return nullptr;
  return tracks_[static_cast<std::size_t>(trackIndex)];
}

void AnimationState::SetCurrent(int trackIndex, std::shared_ptr<TrackEntry> entry, bool interrupt) {
  auto& slot = Track(trackIndex);
  if (slot) {
    if (interrupt) Emit(Kind::Interrupt, slot);
    Emit(Kind::End, slot);
    Emit(Kind::Dispose, slot);
    // Unlinks the old entry from its successor, so a caller who keeps the old one does not hold on
    // to the rest of the chain.
    slot->next_ = nullptr;
  }
  slot = std::move(entry);
  Emit(Kind::Start, slot);
}

// Entries dropped from a queue were not started, so they get Dispose alone, without Start or End.
void AnimationState::DisposeQueue(const std::shared_ptr<TrackEntry>& first) {
  auto entry = first;
  while (entry) {
    Emit(Kind::Dispose, entry);
    auto next = entry->next_;
    entry->next_ = nullptr;
    entry = next;
  }
}

std::shared_ptr<TrackEntry> AnimationState::SetAnimation(int trackIndex, const std::string& animationName,
                                                         bool loop) {
  auto entry = NewEntry(trackIndex, animationName, loop);
  auto& current = Track(trackIndex);
  // The queue is detached before the current entry is replaced. With A playing and B and C queued,
  // setting D raises Dispose B, Dispose C, Interrupt A, End A, Dispose A, Start D.
  if (current) DisposeQueue(std::exchange(current->next_, nullptr));
  SetCurrent(trackIndex, entry, true);
  Drain();
  return entry;
}

void AnimationState::Queue(const std::shared_ptr<TrackEntry>& last, const std::shared_ptr<TrackEntry>& entry,
                           float delay) {
  if (!last) {
    // On an empty track the entry becomes current and raises Start immediately; a positive delay
    // then only holds back its time, in UpdateTrack. The delay is stored before draining so that a
    // Start listener already sees it.
    SetCurrent(entry->trackIndex_, entry, true);
    entry->delay_ = delay;
    Drain();
    return;
  }
  last->next_ = entry;
  // A delay is a point on the previous entry's track time. Zero or less counts back from the end
  // of its current loop, or from its only end. With a duration of 2 and a track time of 5, a
  // looping entry ends its loop at 2 * (1 + 2) = 6, so a delay of -0.5 becomes 5.5.
  if (delay <= 0.0f) {
    const float duration = last->animation_->duration;
    if (duration != 0.0f) {
      if (last->Loop) {
        delay += duration * (1.0f + std::floor(last->trackTime_ / duration));
      } else {
        // An entry already held past its end counts from its present time, so the hand-over is not
        // placed in the past.
        delay += std::max(duration, last->trackTime_);
      }
    } else {
      // With no length to count back from, the next entry is due at the following update, and a
      // negative delay is dropped.
      delay = last->trackTime_;
    }
  }
  entry->delay_ = delay;
}

std::shared_ptr<TrackEntry> AnimationState::AddAnimation(int trackIndex, const std::string& animationName,
                                                         bool loop, float delay) {
  auto entry = NewEntry(trackIndex, animationName, loop);
  auto last = Track(trackIndex);
  while (last && last->next_) last = last->next_;
  Queue(last, entry, delay);
  return entry;
}

std::shared_ptr<TrackEntry> AnimationState::SetEmptyAnimation(int trackIndex, float /*mixDuration*/) {
  auto entry = NewEmptyEntry(trackIndex);
  auto& current = Track(trackIndex);
  if (current) DisposeQueue(std::exchange(current->next_, nullptr));
  SetCurrent(trackIndex, entry, true);
  Drain();
  return entry;
}

std::shared_ptr<TrackEntry> AnimationState::AddEmptyAnimation(int trackIndex, float /*mixDuration*/,
                                                              float delay) {
  auto entry = NewEmptyEntry(trackIndex);
  auto last = Track(trackIndex);
  while (last && last->next_) last = last->next_;
  Queue(last, entry, delay);
  return entry;
}

void AnimationState::SetEmptyAnimations(float mixDuration) {
  for (std::size_t i = 0; i < tracks_.size(); ++i) {
    // Tracks without an entry are skipped, so they stay empty and raise nothing.
    if (tracks_[i]) SetEmptyAnimation(static_cast<int>(i), mixDuration);
  }
}

void AnimationState::ClearTrack(int trackIndex) {
  if (trackIndex < 0 || static_cast<std::size_t>(trackIndex) >= tracks_.size()) return;
  // The slot is emptied before any listener runs, so a listener that sets a new animation on this
  // track keeps it. The local pointer holds the old entry meanwhile. Clearing raises End and
  // Dispose but no Interrupt.
  auto current = std::exchange(tracks_[static_cast<std::size_t>(trackIndex)], nullptr);
  if (!current) return;
  DisposeQueue(std::exchange(current->next_, nullptr));
  Emit(Kind::End, current);
  Emit(Kind::Dispose, current);
  Drain();
}

void AnimationState::ClearTracks() {
  for (std::size_t i = 0; i < tracks_.size(); ++i) ClearTrack(static_cast<int>(i));
}

void AnimationState::Advance(const std::shared_ptr<TrackEntry>& entry, float amount) {
  const float duration = entry->animation_->duration;
  const float prev = entry->trackTime_;
  const float now = prev + amount;
  // Each step covers the times after prev up to and including now, so an event on a boundary is
  // raised once. The first step also includes time 0, which would otherwise be missed.
  const bool first = !entry->started_;
  entry->trackTime_ = now;
  entry->started_ = true;
  const auto& events = entry->animation_->events;

  if (!entry->Loop || duration <= 0.0f) {
    // Track time runs on past the end of an entry that does not loop, but events are only taken up
    // to its duration.
    const float end = std::min(now, std::max(duration, 0.0f));
    for (const auto& event : events) {
      const bool after = first ? event.time >= 0.0f : event.time > prev;
      if (after && event.time <= end) Emit(Kind::Event, entry, &event);
    }
    if (entry->Loop) {
      Emit(Kind::Complete, entry);  // a zero-length loop completes on every update
    } else if (!entry->completedOnce_ && now >= duration) {
      entry->completedOnce_ = true;
      Emit(Kind::Complete, entry);
    }
    return;
  }

  // Walk the loops the interval (prev, now] touches; one loop to each side absorbs rounding.
  long firstLoop = first ? 0 : std::max(0L, static_cast<long>(std::floor(prev / duration)) - 1);
  const long lastLoop = static_cast<long>(std::floor(now / duration)) + 1;
  if (lastLoop - firstLoop > kMaxLoopsPerUpdate) firstLoop = lastLoop - kMaxLoopsPerUpdate;
  // With a duration of 1, a step from 0.9 to 2.1 walks loops 0 to 3. An event at 0.5 is raised at
  // 1.5 only, between the completions at 1.0 and 2.0. When the loop limit applies, the earliest
  // loops are the ones skipped.
  for (long loop = firstLoop; loop <= lastLoop; ++loop) {
    const float base = static_cast<float>(loop) * duration;
    for (const auto& event : events) {
      const float at = base + event.time;
      const bool after = (first && loop == 0) ? at >= 0.0f : at > prev;
      if (after && at <= now) Emit(Kind::Event, entry, &event);
    }
    const float loopEnd = base + duration;
    if (loopEnd > prev && loopEnd <= now) {
      entry->completedOnce_ = true;
      Emit(Kind::Complete, entry);
    }
  }
}

void AnimationState::UpdateTrack(int trackIndex, float delta) {
  // A copy, not a reference: it keeps the entry alive when a hand-over replaces the slot.
  auto entry = tracks_[static_cast<std::size_t>(trackIndex)];
  if (!entry) return;
  float amount = delta * entry->TimeScale;
  if (!entry->started_ && entry->delay_ > 0.0f) {
    // Added to an empty track with a delay: it waits before it plays.
    entry->delay_ -= amount;
    if (entry->delay_ > 0.0f) return;
    // The time left over after the wait is played in this same update: a delay of 0.3 and a step
    // of 0.5 leave 0.2 to play.
    amount = -entry->delay_;
    entry->delay_ = 0.0f;
  }
  for (int handOvers = 0; entry; ++handOvers) {
    auto next = entry->next_;
    if (next && handOvers < kMaxHandOversPerUpdate) {
      // If the next entry is due at 1.0 and this one stands at 0.9, a step of 0.3 plays 0.1 here
      // and passes 0.2 on. A hand-over point already behind gives a negative value, which counts
      // as 0 played.
      const float untilNext = next->delay_ - entry->trackTime_;
      if (untilNext <= amount) {
        const float played = std::max(untilNext, 0.0f);
        Advance(entry, played);
        // The remainder is turned back into unscaled time, then scaled by the next entry's own
        // speed. A stopped entry has no remainder, and the test avoids dividing by zero.
        const float leftReal = entry->TimeScale != 0.0f ? (amount - played) / entry->TimeScale : 0.0f;
        next->delay_ = 0.0f;
        SetCurrent(trackIndex, next, true);
        entry = next;
        amount = leftReal * entry->TimeScale;
        continue;
      }
    }
    // Reached when nothing is due, or when the hand-over limit is used up; in that case the rest
    // of the chain waits for the next update.
    Advance(entry, amount);
    break;
  }
}

void AnimationState::Update(float delta) {
  const float scaled = delta * TimeScale;
  for (std::size_t i = 0; i < tracks_.size(); ++i) UpdateTrack(static_cast<int>(i), scaled);
  // Listeners hear nothing until all tracks have moved, so none of them sees a half-updated state.
  Drain();
}

void AnimationState::Emit(Kind kind, const std::shared_ptr<TrackEntry>& entry,
                          const SkeletonEventData* event) {
  // The stored entry pointer also keeps the animation alive, and with it the event that the raw
  // pointer refers to.
  pending_.push_back({kind, entry, event});
}

void AnimationState::Drain() {
  if (draining_) return;  // the outer drain delivers what listeners cause
  draining_ = true;
  struct Done {
    bool& flag;
    // Clears the flag even if an exception leaves the loop; otherwise later calls would return
    // early and deliver nothing.
    ~Done() { flag = false; }
  } done{draining_};
  while (!pending_.empty()) {
    // Taken off the list before the listeners run, because they may append to it. What they cause
    // is delivered after everything already waiting, and each entry's own listeners are called
    // before those of the whole state.
    Pending p = std::move(pending_.front());
    pending_.pop_front();
    TrackEntry& entry = *p.entry;
    switch (p.kind) {
      case Kind::Start:
        entry.Start.Raise(entry);
        Start.Raise(entry);
        break;
      case Kind::Interrupt:
        entry.Interrupt.Raise(entry);
        Interrupt.Raise(entry);
        break;
      case Kind::End:
        entry.End.Raise(entry);
        End.Raise(entry);
        break;
      case Kind::Dispose:
        entry.Dispose.Raise(entry);
        Dispose.Raise(entry);
        break;
      case Kind::Complete:
        entry.Complete.Raise(entry);
        Complete.Raise(entry);
        break;
      case Kind::Event:
        entry.Event.Raise(entry, *p.event);
        Event.Raise(entry, *p.event);
        break;
    }
  }
}

}  // namespace engine
