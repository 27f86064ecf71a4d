/*
 * Drives an AnimationState by hand, one Update at a time, and checks which happenings it raises,
 * in what order, and which entry is current afterwards. The tests share one small set of three
 * animations with short, round lengths, so expected times can be worked out on paper. Most attach
 * a recorder before the first SetAnimation, since a start raised earlier would be missing from its
 * list. Time moves only through the seconds passed to Update, so no test depends on the real
 * clock.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/AnimationState.h"

namespace engine {
namespace {

// The lengths and event times here are the basis of the numbers in the tests below; changing one
// shifts their expected counts and delays.
std::shared_ptr<SkeletonData> MakeData() {
  auto data = std::make_shared<SkeletonData>("enemy");
  data->AddAnimation({"walk", 1.0f, {{"step", 0.25f}, {"step2", 0.75f}}});
  // "hit" is listed before "swing" although it comes later in time. The queue test expects swing
  // first, so events must be raised by time, not by their place in this list.
  data->AddAnimation({"attack", 0.5f, {{"hit", 0.3f}, {"swing", 0.0f}}});
  data->AddAnimation({"die", 0.4f, {{"fall", 0.4f}}});
  return data;
}

// Records every happening as "kind:animation[:event]" in the order it was raised.
struct Log {
  std::vector<std::string> lines;
  // The listeners capture this, so a Log must stay where it was built, neither copied nor moved,
  // for as long as the state can raise anything.
  explicit Log(AnimationState& state) {
    state.Start += [this](TrackEntry& e) { lines.push_back("start:" + e.AnimationName()); };
    state.Interrupt += [this](TrackEntry& e) { lines.push_back("interrupt:" + e.AnimationName()); };
    state.End += [this](TrackEntry& e) { lines.push_back("end:" + e.AnimationName()); };
    state.Complete += [this](TrackEntry& e) { lines.push_back("complete:" + e.AnimationName()); };
    state.Event += [this](TrackEntry& e, const SkeletonEventData& ev) {
      lines.push_back("event:" + e.AnimationName() + ":" + ev.name);
    };
  }
  int Count(const std::string& line) const {
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
  }
};

// Plays whole frames only, so a length that is not a multiple of the frame overshoots. The small
// margin stops float rounding from adding a frame: 2.0 s at 0.1 s gives 20 updates, not 21.
void Step(AnimationState& state, float seconds, float frame = 0.1f) {
  for (float t = 0.0f; t < seconds - 1e-4f; t += frame) state.Update(frame);
}

TEST(AnimationStateTest, LoopingEventFiresOncePerLoopAtItsTime) {
  AnimationState state(MakeData());
  Log log(state);
  state.SetAnimation(0, "walk", true);
  int steps = 0;
  float firstAt = -1.0f;
  float elapsed = 0.0f;
  state.Event += [&](TrackEntry&, const SkeletonEventData& ev) {
    if (ev.name != "step") return;
    if (steps == 0) firstAt = elapsed;
    ++steps;
  };
  for (int frame = 0; frame < 35; ++frame) {  // 3.5 s of 0.1 s frames
    // Added before Update, so the listener sees the time at the end of the frame: 0.25 s is
    // reached in the third frame, giving 0.3.
    elapsed += 0.1f;
    state.Update(0.1f);
  }
  EXPECT_EQ(steps, 4);                // at 0.25, 1.25, 2.25, 3.25
  EXPECT_NEAR(firstAt, 0.3f, 1e-4f);  // the first frame that reaches 0.25 s
  EXPECT_EQ(log.Count("complete:walk"), 3);
  // The fourth step2 would come at 3.75 s, after the 3.5 s played.
  EXPECT_EQ(log.Count("event:walk:step2"), 3);
}

TEST(AnimationStateTest, OneLongFrameStillFiresEveryLoopsEventsInOrder) {
  AnimationState state(MakeData());
  Log log(state);
  state.SetAnimation(0, "walk", true);
  // Ends exactly on the second loop's boundary, which must count as a completion without raising
  // anything from a third loop.
  state.Update(2.0f);
  const std::vector<std::string> expected = {"start:walk",    "event:walk:step", "event:walk:step2",
                                             "complete:walk", "event:walk:step", "event:walk:step2",
                                             "complete:walk"};
  EXPECT_EQ(log.lines, expected);
}

TEST(AnimationStateTest, EventAtZeroFiresWhenPlayStartsAndOneShotCompletesOnce) {
  AnimationState state(MakeData());
  Log log(state);
  state.SetAnimation(0, "attack", false);
  // A frame of no length is enough to raise an event at time zero, and the later frames must not
  // raise it again.
  state.Update(0.0f);
  EXPECT_EQ(log.Count("event:attack:swing"), 1);
  Step(state, 2.0f);
  EXPECT_EQ(log.Count("event:attack:swing"), 1);
  EXPECT_EQ(log.Count("event:attack:hit"), 1);
  EXPECT_EQ(log.Count("complete:attack"), 1);
  // A one-shot holds its last frame and stays current.
  ASSERT_NE(state.GetCurrent(0), nullptr);
  EXPECT_EQ(state.GetCurrent(0)->AnimationName(), "attack");
  EXPECT_FLOAT_EQ(state.GetCurrent(0)->AnimationTime(), 0.5f);
}

TEST(AnimationStateTest, QueuedAnimationStartsWhenThePreviousCompletes) {
  AnimationState state(MakeData());
  Log log(state);
  state.SetAnimation(0, "attack", false);
  auto idle = state.AddAnimation(0, "walk", true, 0.0f);
  // A delay of 0 is resolved to the length of the animation before it, here 0.5 s.
  EXPECT_FLOAT_EQ(idle->Delay(), 0.5f);
  state.Update(0.4f);
  EXPECT_EQ(state.GetCurrent(0)->AnimationName(), "attack");
  state.Update(0.2f);  // 0.1 s past the end of the attack
  EXPECT_EQ(state.GetCurrent(0), idle);
  // The time left over is carried into the next animation: 0.4 + 0.2 - 0.5 = 0.1, still short of
  // walk's first event at 0.25.
  EXPECT_NEAR(idle->TrackTime(), 0.1f, 1e-5f);
  const std::vector<std::string> expected = {"start:attack",    "event:attack:swing", "event:attack:hit",
                                             "complete:attack", "interrupt:attack",   "end:attack",
                                             "start:walk"};
  EXPECT_EQ(log.lines, expected);
}

TEST(AnimationStateTest, QueuedAfterALoopWaitsForTheEndOfTheCurrentLoop) {
  AnimationState state(MakeData());
  state.SetAnimation(0, "walk", true);
  state.Update(1.3f);
  auto die = state.AddAnimation(0, "die", false, 0.0f);
  // Counted from the start of the current entry, not from now: at 1.3 s the running loop ends at
  // 2.0. The updates then reach 1.9, still walking, and 2.1, past the switch.
  EXPECT_FLOAT_EQ(die->Delay(), 2.0f);
  state.Update(0.6f);
  EXPECT_EQ(state.GetCurrent(0)->AnimationName(), "walk");
  state.Update(0.2f);
  EXPECT_EQ(state.GetCurrent(0), die);
}

TEST(AnimationStateTest, SetAnimationInterruptsAndDropsTheQueue) {
  AnimationState state(MakeData());
  Log log(state);
  state.SetAnimation(0, "walk", true);
  auto queued = state.AddAnimation(0, "attack", false, 0.0f);
  int disposed = 0;
  queued->Dispose += [&](TrackEntry&) { ++disposed; };
  state.SetAnimation(0, "die", false);
  // The dropped entry is disposed, and walk interrupted and ended, inside SetAnimation itself; no
  // Update has run yet.
  EXPECT_EQ(disposed, 1);
  EXPECT_EQ(log.Count("interrupt:walk"), 1);
  EXPECT_EQ(log.Count("end:walk"), 1);
  // Plays well past 1.0 s, when the queued attack would have been due.
  Step(state, 3.0f);
  EXPECT_EQ(log.Count("start:attack"), 0);
  EXPECT_EQ(state.GetCurrent(0)->AnimationName(), "die");
}

TEST(AnimationStateTest, TimeScalesMultiply) {
  AnimationState state(MakeData());
  state.TimeScale = 2.0f;
  auto entry = state.SetAnimation(0, "walk", true);
  entry->TimeScale = 1.5f;
  state.Update(0.1f);
  // 0.1 s × 2.0 for the state × 1.5 for the entry.
  EXPECT_NEAR(entry->TrackTime(), 0.3f, 1e-6f);
  entry->TimeScale = 0.0f;  // a stunned enemy freezes
  state.Update(5.0f);
  EXPECT_NEAR(entry->TrackTime(), 0.3f, 1e-6f);
}

TEST(AnimationStateTest, ListenerMayStartAnotherAnimationFromComplete) {
  AnimationState state(MakeData());
  Log log(state);
  // Replaces the current entry while Update is still raising its completion; attack must still end
  // once and walk start once.
  state.Complete += [&](TrackEntry& e) {
    if (e.AnimationName() == "attack") state.SetAnimation(0, "walk", true);
  };
  state.SetAnimation(0, "attack", false);
  state.Update(0.6f);
  EXPECT_EQ(state.GetCurrent(0)->AnimationName(), "walk");
  EXPECT_EQ(log.Count("end:attack"), 1);
  EXPECT_EQ(log.Count("start:walk"), 1);
}

TEST(AnimationStateTest, EmptyAnimationAndClearTrack) {
  AnimationState state(MakeData());
  Log log(state);
  state.SetAnimation(0, "walk", true);
  auto empty = state.AddEmptyAnimation(0, 0.0f, 0.0f);
  // Just past walk's first loop end at 1.0 s, where the empty animation takes over.
  state.Update(1.05f);
  EXPECT_TRUE(state.GetCurrent(0)->IsEmptyAnimation());
  state.ClearTrack(0);
  EXPECT_EQ(state.GetCurrent(0), nullptr);
  EXPECT_EQ(log.Count("end:<empty>"), 1);
}

TEST(AnimationStateTest, UnknownAnimationThrowsAndChangesNothing) {
  AnimationState state(MakeData());
  state.SetAnimation(0, "walk", true);
  EXPECT_THROW(state.SetAnimation(0, "fly", true), std::invalid_argument);
  // The name is checked on a track that has not been used as well.
  EXPECT_THROW(state.AddAnimation(1, "fly", true, 0.0f), std::invalid_argument);
  EXPECT_EQ(state.GetCurrent(0)->AnimationName(), "walk");
}

TEST(AnimationStateTest, AddOnEmptyTrackWaitsItsDelay) {
  AnimationState state(MakeData());
  Log log(state);
  // With nothing before it on the track, the given delay is waited as it stands, and even the
  // event at time zero holds back until 0.5 s.
  auto entry = state.AddAnimation(1, "attack", false, 0.5f);
  state.Update(0.4f);
  EXPECT_EQ(log.Count("event:attack:swing"), 0);
  state.Update(0.2f);
  EXPECT_EQ(log.Count("event:attack:swing"), 1);
  EXPECT_NEAR(entry->TrackTime(), 0.1f, 1e-5f);
}

}  // namespace
}  // namespace engine
