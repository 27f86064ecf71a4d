/*
 * Drives tweens frame by frame through a TestHost and checks the values they write, when their
 * callbacks run and when they die. A tween is started through a static call, advances as the host
 * steps, and is reached later through its handle or its target. With 64 frames to the second,
 * durations turn into whole frame counts, so the tests can stop exactly on a boundary. The later
 * tests look at the manager's capacity and at the reuse of finished tweens.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/test/TestHost.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace engine {
namespace {

// 1/64 s frames add up exactly in floats, so "half time" is exactly half.
TestHost::Options ExactSteps() {
  TestHost::Options options;
  options.step = 1.0 / 64.0;
  return options;
}

class TweenTest : public ::testing::Test {
 protected:
  // Must stay declared before `object`: members are initialised in order, and the box is created
  // in the running host.
  TestHost host{ExactSteps()};
  GameObject* object = GameObject::Create("Box");
};

TEST_F(TweenTest, OutQuartScaleIsAtOnePointNineThreeSevenFiveAtHalfTime) {
  Tween::DOScale(object->transform(), 2.0f, 1.0f).SetEase(Ease::OutQuart);
  // 32 of 64 frames: OutQuart gives 1 - 0.5^4 = 0.9375, so the scale goes from 1 to 1.9375 on its
  // way to 2.
  host.Step(32);
  EXPECT_FLOAT_EQ(object->transform()->localScale().x, 1.9375f);
  EXPECT_FLOAT_EQ(object->transform()->localScale().y, 1.9375f);
  host.Step(32);
  EXPECT_EQ(object->transform()->localScale(), Vector2(2.0f, 2.0f));
  EXPECT_EQ(Tween::TotalActiveTweens(), 0);
}

TEST_F(TweenTest, YoyoAlphaLoopReturnsToItsStart) {
  auto* group = object->AddComponent<ui::CanvasGroup>();
  group->alpha = 0.8f;
  bool done = false;
  // SetLoops counts legs, not round trips: 2 is one leg out and one back, 32 frames each, and
  // OnComplete waits for the second.
  Tween::DOFade(group, 0.2f, 0.5f).SetLoops(2, LoopType::Yoyo).OnComplete([&] { done = true; });
  host.Step(32);  // end of the forward leg
  EXPECT_FLOAT_EQ(group->alpha, 0.2f);
  host.Step(16);
  // The default ease applies here, so the middle of the way back is only checked to lie between
  // the ends.
  EXPECT_GT(group->alpha, 0.2f);
  EXPECT_LT(group->alpha, 0.8f);
  EXPECT_FALSE(done);
  host.Step(16);
  EXPECT_EQ(group->alpha, 0.8f);
  EXPECT_TRUE(done);
}

TEST_F(TweenTest, EndlessYoyoKeepsPulsingUntilKilled) {
  auto* image = object->AddComponent<ui::Image>();
  Tween pulse = Tween::DOFade(image, 0.5f, 0.5f).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::Linear);
  host.Step(64 * 10 + 16);  // ten whole back-and-forths and a quarter
  // A round trip takes 1 s, so the 16 frames left over are half of a forward leg: 1 - 0.5 * 0.5 =
  // 0.75.
  EXPECT_NEAR(image->color.a, 0.75f, 1e-4f);
  EXPECT_TRUE(pulse.IsPlaying());
  pulse.Complete();  // no effect on endless loops
  EXPECT_TRUE(pulse.IsActive());
  // Kill by target returns how many tweens it ended and leaves the value where it was, as the next
  // frames confirm.
  EXPECT_EQ(Tween::Kill(image), 1);
  const float left = image->color.a;
  host.Step(8);
  EXPECT_EQ(image->color.a, left);
  EXPECT_FALSE(pulse.IsActive());
}

TEST_F(TweenTest, TweenOnADestroyedTargetDiesSilently) {
  int completions = 0;
  Tween move = Tween::DOMove(object->transform(), {10.0f, 0.0f}, 1.0f).OnComplete([&] { ++completions; });
  host.Step(8);
  Destroy(object);
  // 100 frames run well past the tween's 1 s, so a completion that was merely late would show up
  // too.
  EXPECT_NO_THROW(host.Step(100));
  EXPECT_EQ(completions, 0);
  EXPECT_FALSE(move.IsActive());
  EXPECT_EQ(Tween::TotalActiveTweens(), 0);
  move.SetEase(Ease::InQuad).Kill();  // a dead handle ignores calls
}

TEST_F(TweenTest, TweenBoundToAnotherTargetStillDiesWithTheObjectItMoves) {
  // The popup binds its enemy's move to itself for `Kill(this)`; the enemy goes first.
  GameObject* popup = GameObject::Create("Popup");
  int completions = 0;
  // SetTarget changes what Kill looks for, not what the tween writes to. Its life must still
  // depend on the moved transform, because the popup is alive when the box is destroyed.
  Tween move = Tween::DOMove(object->transform(), {10.0f, 0.0f}, 1.0f).SetTarget(popup).OnComplete([&] {
    ++completions;
  });
  host.Step(8);
  Destroy(object);
  EXPECT_NO_THROW(host.Step(100));  // no write through the freed transform
  EXPECT_EQ(completions, 0);
  EXPECT_FALSE(move.IsActive());
  // While both live, the tween is found by the target it was bound to.
  GameObject* box = GameObject::Create("Box2");
  Tween::DOScale(box->transform(), 2.0f, 1.0f).SetTarget(popup);
  // The count is 1, not 2: the earlier move was bound to the same popup but is already dead.
  EXPECT_EQ(1, Tween::Kill(popup));
}

TEST_F(TweenTest, DelayReadsTheStartValueWhenPlayBegins) {
  // The delay is 16 frames and the move 32. The start value is read when the delay ends, so half
  // of the move gives 1 + (5 - 1) * 0.5 = 3; a start read at creation would give 2.5.
  Tween::DOLocalMoveY(object->transform(), 5.0f, 0.5f).SetDelay(0.25f).SetEase(Ease::Linear);
  host.Step(8);
  object->transform()->SetLocalPosition({0.0f, 1.0f});  // moved during the delay
  host.Step(8);                                         // the delay ends exactly here
  EXPECT_FLOAT_EQ(object->transform()->localPosition().y, 1.0f);
  host.Step(16);  // half of the move
  EXPECT_FLOAT_EQ(object->transform()->localPosition().y, 3.0f);
}

TEST_F(TweenTest, ScaledTimeStopsWhilePausedUnscaledGoesOn) {
  GameObject* other = GameObject::Create("Popup");
  Tween::DOScale(object->transform(), 0.0f, 0.5f);
  // SetUpdate(true) makes this tween follow unscaled time, so it finishes its 32 frames while the
  // time scale is 0.
  Tween::DOScale(other->transform(), 0.0f, 0.5f).SetUpdate(true);
  Time::SetTimeScale(0.0f);
  host.Step(32);
  EXPECT_EQ(object->transform()->localScale().x, 1.0f);
  EXPECT_EQ(other->transform()->localScale().x, 0.0f);
  Time::SetTimeScale(1.0f);
}

TEST_F(TweenTest, RestartLoopsRepeatFromTheStart) {
  auto* image = object->AddComponent<ui::Image>();
  // The blink: opacity to 0 over 0.4 s, five times in a row.
  int completions = 0;
  Tween::DOFade(image, 0.0f, 0.25f).SetLoops(5).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
  // A loop is 16 frames here, so frame 24 is halfway through the second one, and the alpha has
  // started from 1 again.
  host.Step(16 + 8);  // one loop and a half
  EXPECT_FLOAT_EQ(image->color.a, 0.5f);
  host.Step(16 * 3 + 8);
  // 24 + 56 = 80 frames, exactly five loops. The last one stays at its end value, and OnComplete
  // runs once for the whole run, not once a loop.
  EXPECT_EQ(image->color.a, 0.0f);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, SequenceChainsMovesIntervalsAndCalls) {
  std::vector<std::string> log;
  Tween sequence = Tween::Sequence();
  // Appended parts play one after another: a move of 0.5 s, a move of 0.25 s and a pause of 0.25 s
  // make 1.0 s, while the callbacks add no time.
  sequence.Append(Tween::DOMoveX(object->transform(), 2.0f, 0.5f).SetEase(Ease::Linear))
      .AppendCallback([&] { log.push_back("at 2 x=" + std::to_string(object->transform()->position().x)); })
      .Append(Tween::DOMoveX(object->transform(), 4.0f, 0.25f).SetEase(Ease::Linear))
      .AppendInterval(0.25f)
      .AppendCallback([&] { log.push_back("end"); })
      .OnComplete([&] { log.push_back("complete"); });
  EXPECT_FLOAT_EQ(sequence.Duration(), 1.0f);
  host.Step(32);
  EXPECT_FLOAT_EQ(object->transform()->position().x, 2.0f);
  ASSERT_EQ(log.size(), 1u);
  // to_string writes six decimals, so only the start of the entry is compared; rfind with position
  // 0 matches a prefix.
  EXPECT_EQ(log[0].rfind("at 2 x=2.0", 0), 0u);
  host.Step(8);  // the second move reads its start (2) when it begins
  EXPECT_FLOAT_EQ(object->transform()->position().x, 3.0f);
  host.Step(24);
  // A callback at the very end of a sequence runs before its OnComplete.
  EXPECT_EQ(log, (std::vector<std::string>{log[0], "end", "complete"}));
  EXPECT_FALSE(sequence.IsActive());
}

TEST_F(TweenTest, JoinAndInsertPlayAtTheSameTime) {
  GameObject* reward = GameObject::Create("Reward");
  Tween sequence = Tween::Sequence();
  // Join starts together with the part appended before it, and Insert takes a time counted from
  // the start of the sequence. The inserted move thus fills frames 16 to 32 and has moved nothing
  // when the first check is made.
  sequence.Append(Tween::DOScale(reward->transform(), 2.0f, 0.5f).SetEase(Ease::Linear))
      .Join(Tween::DOMove(reward->transform(), {4.0f, 0.0f}, 0.5f).SetEase(Ease::Linear))
      .Insert(0.25f, Tween::DOMoveY(object->transform(), 1.0f, 0.25f).SetEase(Ease::Linear));
  host.Step(16);
  EXPECT_FLOAT_EQ(reward->transform()->localScale().x, 1.5f);
  EXPECT_FLOAT_EQ(reward->transform()->position().x, 2.0f);
  EXPECT_EQ(object->transform()->position().y, 0.0f);
  host.Step(16);
  EXPECT_FLOAT_EQ(object->transform()->position().y, 1.0f);
}

TEST_F(TweenTest, KillWithCompleteJumpsToTheEnd) {
  int completions = 0;
  Tween::DOMove(object->transform(), {3.0f, 4.0f}, 2.0f).OnComplete([&] { ++completions; });
  host.Step(4);
  // With `true`, Kill first jumps to the end value and runs OnComplete; without it the box would
  // stay near its start.
  EXPECT_EQ(Tween::Kill(object->transform(), true), 1);
  EXPECT_EQ(object->transform()->position(), Vector2(3.0f, 4.0f));
  EXPECT_EQ(completions, 1);
  host.Step(4);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, DelayedCallRunsOnceAfterItsDelay) {
  int calls = 0;
  Tween::DelayedCall(0.5f, [&] { ++calls; });
  // 0.5 s is 32 frames, so 31 are one short.
  host.Step(31);
  EXPECT_EQ(calls, 0);
  host.Step(1);
  EXPECT_EQ(calls, 1);
  host.Step(64);
  EXPECT_EQ(calls, 1);
}

// Tweens are not routines: stopping the routines of the object that started them leaves them be.
class Starter : public ComponentOf<Starter> {
 public:
  void Start() override {
    Tween::DOScale(transform(), 3.0f, 0.5f);
    StartRoutine(Idle());
  }
  Routine Idle() {
    // Never ends by itself, so there is still a live routine when StopAllRoutines is called.
    for (;;) co_await Wait(1.0f);
  }
};

TEST_F(TweenTest, StoppingRoutinesDoesNotStopTweens) {
  auto* starter = object->AddComponent<Starter>();
  host.Step(2);
  starter->StopAllRoutines();
  // The tween needs 32 frames from Start; 2 + 40 leaves spare frames whichever early frame Start
  // runs in.
  host.Step(40);
  EXPECT_EQ(object->transform()->localScale().x, 3.0f);
}

TEST_F(TweenTest, CallbackMayStartANewTween) {
  // Creates a tween while the finished one is still being handled, so the manager must cope with
  // additions in the middle of its update.
  Tween::DOMoveX(object->transform(), 1.0f, 0.25f).OnComplete([this] {
    Tween::DOMoveX(object->transform(), 0.0f, 0.25f).SetEase(Ease::Linear);
  });
  host.Step(16);
  EXPECT_EQ(object->transform()->position().x, 1.0f);
  host.Step(8);  // the new tween starts with the next frame
  EXPECT_FLOAT_EQ(object->transform()->position().x, 0.5f);
}

TEST_F(TweenTest, CapacityGrowsPastItsSetting) {
  Tween::SetTweensCapacity(4, 1);
  // The two settings are added up: 4 + 1 = 5. Twelve tweens then have to push the capacity beyond
  // that.
  EXPECT_EQ(TweenManager::Current().capacity(), 5);
  std::vector<GameObject*> objects;
  for (int i = 0; i < 12; ++i) {
    GameObject* o = GameObject::Create("Coin");
    Tween::DOMoveY(o->transform(), 1.0f, 0.25f);
    objects.push_back(o);
  }
  EXPECT_EQ(Tween::TotalActiveTweens(), 12);
  EXPECT_GE(TweenManager::Current().capacity(), 12);
  host.Step(16);
  for (GameObject* o : objects) EXPECT_EQ(o->transform()->position().y, 1.0f);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST_F(TweenTest, AFinishedTweenNothingHoldsIsReusedFreshAndAHeldOneIsNot) {
  int firstDone = 0;
  // Only a weak_ptr is kept, because a handle or shared_ptr would count as a holder and stop the
  // reuse this test is about.
  const std::weak_ptr<detail::TweenCore> first = Tween::DOMoveX(object->transform(), 3.0f, 0.25f)
                                                     .SetEase(Ease::InCubic)
                                                     .SetDelay(0.1f)
                                                     .OnComplete([&] { ++firstDone; })
                                                     .core();
  // 0.1 s of delay and 0.25 s of movement take less than 23 frames, so the tween is finished by
  // now.
  host.Step(40);
  ASSERT_EQ(1, firstDone);
  EXPECT_FALSE(first.expired()) << "kept for the next tween";

  // The next tween of the same kind takes the finished one's place, as new: no delay, no ease, no
  // callback of the first.
  Tween second = Tween::DOMoveY(object->transform(), 2.0f, 0.5f);
  EXPECT_EQ(first.lock(), second.core());
  EXPECT_EQ(0.0f, second.core()->delay);
  EXPECT_NE(Ease::InCubic, second.core()->ease);
  host.Step(16);
  EXPECT_GT(object->transform()->position().y, 0.0f);
  EXPECT_LT(object->transform()->position().y, 2.0f);
  host.Step(32);
  EXPECT_FLOAT_EQ(2.0f, object->transform()->position().y);
  EXPECT_EQ(1, firstDone);

  // `second` is still held by the test, so a new tween is a new one.
  Tween third = Tween::DOMoveY(object->transform(), 0.0f, 0.5f);
  EXPECT_NE(second.core().get(), third.core().get());
}

}  // namespace
}  // namespace engine
