/*
 * Tests a relay component that turns one named skeleton event into bound calls and the delayed
 * showing of an effect object. The fixture registers a skeleton whose events lie at known times,
 * and a relay is wired to it before the first host step, in which it looks up its event. A test
 * then starts an animation or raises the event by hand, and advances the host in frames of 1/64 s.
 * Calls note the game time of each event and a counter on the effect notes when it was shown, so a
 * delay is checked as the difference between the two.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonDataRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/test/TestHost.h"
#include "game/heroes/main/HeroEventDetail.h"
#include "support/GameTest.h"

namespace game::heroes {
namespace {

/// Counts how often its object is shown and when it last was.
class ShowCounter : public engine::ComponentOf<ShowCounter> {
 public:
  // Runs whenever the object becomes active, so a count of 1 means exactly one change from hidden
  // to shown.
  void OnEnable() override {
    ++shown;
    at = engine::Time::time();
  }
  int shown = 0;
  // Stays at -1 until the first showing, then holds the time of the latest one.
  float at = -1.0f;
};

/// A binary frame step, so delays in the tests add up exactly.
engine::TestHost::Options ExactSteps() {
  engine::TestHost::Options options;
  options.step = 1.0 / 64.0;
  return options;
}

// Must equal the step set in ExactSteps: the delay checks use it as their tolerance. A wait ends
// on a frame, so 0.3 s (19.2 frames) ends after 20 frames, at 0.3125 s, which is inside 0.3 +
// 1/64.
constexpr float kStep = 1.0f / 64.0f;

class HeroEventDetailTest : public stonewatch::test::GameTest {
 protected:
  HeroEventDetailTest() {
    auto data = std::make_shared<engine::SkeletonData>("EventHero");
    data->AddAnimation({"idle", 1.0f, {}});
    // One "shot" 0.1 s into a 1 s animation: advancing 0.5 s passes it once and stops short of the
    // end.
    data->AddAnimation({"attack", 1.0f, {{"shot", 0.1f}}});
    // The same event twice within one play, closer together than a relay's delay.
    data->AddAnimation({"volley", 1.0f, {{"shot", 0.1f}, {"shot", 0.2f}}});
    data->AddAnimation({"skill1", 1.0f, {{"cast", 0.1f}}});
    engine::SkeletonDataRegistry::Register(data);
  }
  // The registry is reached through static calls and outlives the fixture, so the data is removed
  // here to keep it out of other tests.
  ~HeroEventDetailTest() override { engine::SkeletonDataRegistry::Clear(); }

  /// A hero object with a built skeleton.
  engine::SkeletonAnimation* MakeHero() {
    engine::GameObject* hero = engine::GameObject::Create("Hero");
    auto* skeleton = hero->AddComponent<engine::SkeletonAnimation>();
    skeleton->SetSkeletonData("EventHero");
    return skeleton;
  }

  /// An effect object, hidden, that counts its showings.
  ShowCounter* MakeEffect() {
    engine::GameObject* effect = engine::GameObject::Create("Effect");
    // Hidden before the counter is added, so that adding it does not count as a showing.
    effect->SetActive(false);
    return effect->AddComponent<ShowCounter>();
  }

  /// A relay of kind T on `skeleton`'s object for `eventName` that notes the time of every event.
  template <class T = HeroEventDetail>
  T* AddRelay(engine::SkeletonAnimation* skeleton, const std::string& eventName, std::vector<float>* fired,
              ShowCounter* effect = nullptr, float delay = 0.0f) {
    // The fields are filled in after the component is added but before the caller steps the host.
    // The event is looked up in that step, so a name set later would come too late.
    auto* relay = skeleton->gameObject()->AddComponent<T>();
    relay->eventName = eventName;
    relay->delayTime = delay;
    relay->eventShow = effect != nullptr;
    if (effect) relay->eventObj = effect->gameObject();
    // Captures the caller's raw pointer, so the vector has to live for as long as the host is
    // advanced with this relay listening.
    relay->eventAction.push_back([fired] { fired->push_back(engine::Time::time()); });
    return relay;
  }

  // Built before the constructor body registers the skeleton data, and still alive when the
  // destructor body clears it.
  engine::TestHost host{ExactSteps()};
};

TEST_F(HeroEventDetailTest, TwoRelaysOnOneSkeletonEachReactOnlyToTheirOwnEvent) {
  engine::SkeletonAnimation* hero = MakeHero();
  std::vector<float> shots;
  std::vector<float> casts;
  AddRelay<AttackEndEvent>(hero, "shot", &shots);
  AddRelay<Skill1StartEvent>(hero, "cast", &casts);
  host.Step();

  hero->SetAnimationName("attack");
  host.Advance(0.5);
  EXPECT_EQ(1u, shots.size());
  EXPECT_EQ(0u, casts.size());

  hero->SetAnimationName("skill1");
  host.Advance(0.5);
  EXPECT_EQ(1u, shots.size());
  EXPECT_EQ(1u, casts.size());
}

TEST_F(HeroEventDetailTest, BoundCallsRunInTheirOrder) {
  engine::SkeletonAnimation* hero = MakeHero();
  // Wired by hand because AddRelay would put its own time-noting call first in the list.
  auto* relay = hero->gameObject()->AddComponent<HeroEventDetail>();
  relay->eventName = "shot";
  std::vector<std::string> calls;
  relay->eventAction.push_back([&calls] { calls.push_back("SpinAttackEndEvent"); });
  relay->eventAction.push_back([&calls] { calls.push_back("second"); });
  host.Step();
  hero->SetAnimationName("attack");
  host.Advance(0.5);
  EXPECT_EQ((std::vector<std::string>{"SpinAttackEndEvent", "second"}), calls);
}

TEST_F(HeroEventDetailTest, TheEffectShowsAfterTheDelayAtTheAnimationSpeed) {
  engine::SkeletonAnimation* hero = MakeHero();
  ShowCounter* effect = MakeEffect();
  std::vector<float> shots;
  AddRelay(hero, "shot", &shots, effect, 0.3f);
  host.Step();

  hero->state()->TimeScale = 2.0f;
  hero->SetAnimationName("attack");
  host.Advance(1.0);
  ASSERT_EQ(1u, shots.size());
  ASSERT_EQ(1, effect->shown);
  // 0.3 s at animation speed 2: shown on the first frame 0.15 s after the event.
  EXPECT_GE(effect->at - shots[0], 0.15f);
  EXPECT_LT(effect->at - shots[0], 0.15f + kStep);
}

/// An animation-state time scale and the delay it gives a relay of 0.3 s.
struct ScaleCase {
  float timeScale;
  float delay;
};

class HeroEventDetailScaleTest : public HeroEventDetailTest,
                                 public ::testing::WithParamInterface<ScaleCase> {};

// A stopped or reversed animation has no speed to divide by; the delay is then taken at speed 1.
TEST_P(HeroEventDetailScaleTest, DelayIsDividedByThePositiveTimeScale) {
  engine::SkeletonAnimation* hero = MakeHero();
  ShowCounter* effect = MakeEffect();
  std::vector<float> shots;
  HeroEventDetail* relay = AddRelay(hero, "shot", &shots, effect, 0.3f);
  host.Step();
  ASSERT_NE(nullptr, relay->eventData);

  // "idle" has no events, so the only one the relay sees is the one raised below. Raising it by
  // hand is needed because at scale 0 or -1 the animation would never reach an event by itself.
  auto entry = hero->state()->SetAnimation(0, "idle", true);
  hero->state()->TimeScale = GetParam().timeScale;
  hero->state()->Event.Raise(*entry, *relay->eventData);
  host.Advance(1.0);
  ASSERT_EQ(1u, shots.size());
  ASSERT_EQ(1, effect->shown);
  EXPECT_GE(effect->at - shots[0], GetParam().delay);
  EXPECT_LT(effect->at - shots[0], GetParam().delay + kStep);
}

// 0.3 / 2 = 0.15 and 0.3 / 0.5 = 0.6, while 0 and -1 leave the 0.3 s undivided. The longest still
// ends within the 1 s the test advances.
INSTANTIATE_TEST_SUITE_P(Scales, HeroEventDetailScaleTest,
                         ::testing::Values(ScaleCase{2.0f, 0.15f}, ScaleCase{0.5f, 0.6f},
                                           ScaleCase{0.0f, 0.3f}, ScaleCase{-1.0f, 0.3f}));

TEST_F(HeroEventDetailTest, AnEventRepeatedWithinTheDelayShowsOnceAFullDelayAfterTheLast) {
  engine::SkeletonAnimation* hero = MakeHero();
  ShowCounter* effect = MakeEffect();
  std::vector<float> shots;
  AddRelay(hero, "shot", &shots, effect, 0.3f);
  host.Step();

  hero->SetAnimationName("volley");
  host.Advance(1.0);
  ASSERT_EQ(2u, shots.size());
  // The shots come about 0.1 s apart, so the second arrives while the first delay is still
  // running. One showing, timed from the second shot, means the earlier wait was dropped and not
  // merely followed by another.
  EXPECT_EQ(1, effect->shown);
  EXPECT_GE(effect->at - shots[1], 0.3f);
  EXPECT_LT(effect->at - shots[1], 0.3f + kStep);
}

TEST_F(HeroEventDetailTest, WithoutEventShowTheCallsRunButTheEffectStaysHidden) {
  engine::SkeletonAnimation* hero = MakeHero();
  ShowCounter* effect = MakeEffect();
  std::vector<float> shots;
  HeroEventDetail* relay = AddRelay(hero, "shot", &shots, effect, 0.1f);
  // The effect stays assigned, so the flag alone decides that it is not shown.
  relay->eventShow = false;
  host.Step();
  hero->SetAnimationName("attack");
  host.Advance(1.0);
  EXPECT_EQ(1u, shots.size());
  EXPECT_FALSE(effect->gameObject()->activeSelf());
}

TEST_F(HeroEventDetailTest, AnEventTheSkeletonLacksLeavesTheRelayInert) {
  engine::SkeletonAnimation* hero = MakeHero();
  std::vector<float> fired;
  HeroEventDetail* relay = AddRelay(hero, "jump", &fired);
  host.Step();
  EXPECT_EQ(nullptr, relay->eventData);
  hero->SetAnimationName("attack");
  host.Advance(1.0);
  EXPECT_TRUE(fired.empty());
}

TEST_F(HeroEventDetailTest, WithoutASkeletonTheRelayIsInert) {
  engine::GameObject* bare = engine::GameObject::Create("Bare");
  auto* relay = bare->AddComponent<HeroEventDetail>();
  relay->eventName = "shot";
  host.Step();
  EXPECT_EQ(nullptr, relay->eventData);
}

TEST_F(HeroEventDetailTest, ASkeletonOnAnotherObjectIsWatchedWhenSet) {
  engine::SkeletonAnimation* hero = MakeHero();
  engine::GameObject* holder = engine::GameObject::Create("EventHolder");
  auto* relay = holder->AddComponent<HeroEventDetail>();
  // The holder has no skeleton of its own, so the relay depends on this reference.
  relay->skeletonAnimation = hero;
  relay->eventName = "shot";
  int fired = 0;
  relay->eventAction.push_back([&fired] { ++fired; });
  host.Step();
  hero->SetAnimationName("attack");
  host.Advance(0.5);
  EXPECT_EQ(1, fired);
}

TEST_F(HeroEventDetailTest, ABuiltSkeletonKeepsWhatItPlays) {
  engine::SkeletonAnimation* hero = MakeHero();
  hero->loop = true;
  hero->SetAnimationName("idle");
  host.Advance(0.25);
  std::vector<float> shots;
  AddRelay(hero, "shot", &shots);
  host.Step();
  ASSERT_NE(nullptr, hero->state()->GetCurrent(0));
  EXPECT_EQ("idle", hero->AnimationName());
  // Had the relay's start rebuilt the skeleton or restarted "idle", the track time would have
  // fallen back below the 0.25 s already played.
  EXPECT_GT(hero->state()->GetCurrent(0)->TrackTime(), 0.25f);
}

TEST_F(HeroEventDetailTest, ASkeletonNotBuiltYetIsBuiltFromItsDataName) {
  engine::GameObject* object = engine::GameObject::Create("Hero");
  auto* hero = object->AddComponent<engine::SkeletonAnimation>();  // wakes with no data: not built
  ASSERT_FALSE(hero->valid());
  hero->skeletonDataName = "EventHero";
  std::vector<float> shots;
  AddRelay(hero, "shot", &shots);
  host.Step();
  ASSERT_TRUE(hero->valid());
  hero->SetAnimationName("attack");
  host.Advance(0.5);
  EXPECT_EQ(1u, shots.size());
}

TEST_F(HeroEventDetailTest, ACopyOfAHeroRelaysItsOwnSkeletonOnly) {
  engine::SkeletonAnimation* hero = MakeHero();
  int fired = 0;
  auto* relay = hero->gameObject()->AddComponent<AttackStartEvent>();
  relay->eventName = "shot";
  relay->eventAction.push_back([&fired] { ++fired; });
  host.Step();

  // Copied after the original relay has started, so the copy must end up with its own skeleton and
  // not the original's. Both relays' calls raise the same counter: a total of 1 shows that just
  // one of them reacted to the copy's animation.
  engine::GameObject* copy = engine::Instantiate(hero->gameObject());
  host.Step();
  copy->GetComponent<engine::SkeletonAnimation>()->SetAnimationName("attack");
  host.Advance(0.5);
  EXPECT_EQ(1, fired);
  auto* copied = copy->GetComponent<AttackStartEvent>();
  ASSERT_NE(nullptr, copied);
  EXPECT_EQ(copy->GetComponent<engine::SkeletonAnimation>(), copied->skeletonAnimation.Get());
}

TEST_F(HeroEventDetailTest, ADestroyedRelayStopsListening) {
  engine::SkeletonAnimation* hero = MakeHero();
  std::vector<float> shots;
  HeroEventDetail* relay = AddRelay(hero, "shot", &shots);
  host.Step();
  engine::Destroy(relay);
  // The step lets the destruction take effect before the listeners are counted.
  host.Step();
  EXPECT_EQ(0, hero->state()->Event.count());
  hero->SetAnimationName("attack");
  host.Advance(0.5);
  EXPECT_TRUE(shots.empty());
}

}  // namespace
}  // namespace game::heroes
