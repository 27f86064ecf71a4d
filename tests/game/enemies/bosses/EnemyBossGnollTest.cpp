// The gnoll boss: its one show of power 11 to 16 s after each set-up, held while it is stunned or
// strikes, and its template (with the Anubis component).

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonDataRegistry.h"
#include "engine/anim/TrackEntry.h"
#include "engine/audio/AudioManager.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/test/TestHost.h"
#include "game/enemies/EnemyKindTemplate.h"
#include "game/enemies/EnemyTemplateModel.h"
#include "game/enemies/MoveObject.h"
#include "game/enemies/bosses/BossGolemGnollTestSupport.h"
#include "game/enemies/bosses/EnemyBossGnoll.h"
#include "game/enemies/kinds/KindsTestField.h"
#include "game/services/SoundManager.h"

namespace game::enemies {
namespace {

using testing::KindsTestField;
using testing::TemplateCheckDouble;

constexpr const char* kGnollSkeleton = "GnollBossTestSkeleton";
constexpr const char* kPowerSound = "GnollBossTestPower";
// The show's length goes into the skeleton and also into the test's expectation of when the boss
// walks on, so the two can't drift apart.
constexpr float kShowPowerSeconds = 1.5f;

// Puts the animations into the registry under a name. It has to run before anything looks that
// name up, which MakeGnoll does through SetSkeletonData and the check test through Find. "roar" is
// deliberately not among the animations, as the check test needs one that is absent.
void RegisterSkeleton() {
  auto skeleton = std::make_shared<engine::SkeletonData>(kGnollSkeleton);
  skeleton->AddAnimation({"move", 1.0f});
  skeleton->AddAnimation({"attack", 1.1f});
  skeleton->AddAnimation({"idle", 1.0f});
  skeleton->AddAnimation({"die", 0.5f});
  skeleton->AddAnimation({"showPower", kShowPowerSeconds});
  engine::SkeletonDataRegistry::Register(skeleton);
}

/// The extra seconds the boss draws after the generator is seeded with `seed`.
int ExtraSeconds(uint32_t seed) {
  // Seeding here resets the generator the boss also draws from, and the draw below moves it on. A
  // caller must therefore seed again before the set-up, as SetUpSeeded does, for the boss to draw
  // the same number.
  engine::Random::InitState(seed);
  // The integer range leaves out its upper end, so the draw is 1 to 6 and the whole wait 11 to 16
  // s.
  return engine::Random::Range(1, 7);
}

class EnemyBossGnollTest : public KindsTestField {
 protected:
  void SetUp() override {
    KindsTestField::SetUp();
    RegisterSkeleton();
  }

  /// A gnoll boss at (0, 6) with the power animation and its sound, not yet set up.
  EnemyBossGnoll* MakeGnoll() {
    EnemyBossGnoll* gnoll = MakeEnemy<EnemyBossGnoll>({0.0f, 6.0f});
    gnoll->skeletonAnimation->SetSkeletonData(kGnollSkeleton);
    gnoll->showPower = "showPower";
    gnoll->powerSound = kPowerSound;
    return gnoll;
  }
  /// Sets the boss up walking at 0.2 units a second, with the generator seeded with `seed`.
  static void SetUpSeeded(EnemyBossGnoll* gnoll, uint32_t seed) {
    // Seeding comes straight before SetEnemy so that the boss's wait is drawn from the same state
    // ExtraSeconds used. Anything else drawn in between would break the prediction.
    engine::Random::InitState(seed);
    gnoll->SetEnemy(Record(2.0f));
  }

  /// Seconds from now to the frame the boss stops for its show, within `seconds`; NaN if it doesn't.
  /// `onFrame` runs before each frame with the time so far.
  double ShowTime(const EnemyBossGnoll* gnoll, double seconds,
                  const std::function<void(double)>& onFrame = {}) {
    // Time is measured from the call, not from the set-up, so the two agree only when the call
    // follows the set-up directly.
    const double start = engine::Time::timeAsDouble();
    while (engine::Time::timeAsDouble() - start < seconds) {
      // The hook runs before the step, so a change it makes already counts in the frame that
      // follows.
      if (onFrame) onFrame(engine::Time::timeAsDouble() - start);
      host().Step();
      // The stop is recognised by the move object being switched off. It must be on when the call
      // is made, or the first frame would be taken for a show. The time includes the frame just
      // stepped, so it can be up to a frame late.
      if (!gnoll->_moveObj->enabled) return engine::Time::timeAsDouble() - start;
    }
    return std::numeric_limits<double>::quiet_NaN();
  }

  // A running count, not one per set-up: a test that sets the boss up twice compares it with an
  // earlier reading.
  static int PowerSounds() { return engine::audio::AudioManager::Null()->CountOf(kPowerSound); }
  // Lists the animation now playing on track 0 and then those queued behind it, in order. Finished
  // entries don't appear.
  static std::vector<std::string> Track(const EnemyBossGnoll* gnoll) {
    std::vector<std::string> names;
    for (auto entry = gnoll->skeletonAnimation->state()->GetCurrent(0); entry; entry = entry->Next())
      names.push_back(entry->AnimationName());
    return names;
  }
};

class EnemyBossGnollSeedTest : public EnemyBossGnollTest, public ::testing::WithParamInterface<uint32_t> {};

TEST_P(EnemyBossGnollSeedTest, StopsToShowItsPowerTenSecondsAndADrawnOneToSixAfterItsSetUp) {
  const uint32_t seed = GetParam();
  // Worked out before the boss exists, because it disturbs the generator; SetUpSeeded then puts
  // the same seed back.
  const int extra = ExtraSeconds(seed);
  ASSERT_GE(extra, 1);
  ASSERT_LE(extra, 6);
  EnemyBossGnoll* gnoll = MakeGnoll();
  SetUpSeeded(gnoll, seed);

  // 17 s covers the longest wait, 10 + 6 = 16 s, with a second to spare.
  const double shown = ShowTime(gnoll, 17.0);
  ASSERT_FALSE(std::isnan(shown)) << "no show within 17 s";
  // With an extra of 4, for instance, the show must begin between 13.99 and 14.05 s. The wider
  // upper side leaves room for the frames in which the wait's end is noticed.
  EXPECT_GE(shown, 10.0 + extra - 0.01);
  EXPECT_LE(shown, 10.0 + extra + 0.05);
  EXPECT_FALSE(gnoll->_moveObj->isMove);
  EXPECT_EQ(1, PowerSounds());
  // The power follows the walk's loop, and the boss idles after it.
  EXPECT_EQ((std::vector<std::string>{"move", "showPower", "idle"}), Track(gnoll));

  const float standing = gnoll->transform()->position().y;
  // The boss stands for the show's 1.5 s and one second more. At 2.4 s it must still be standing
  // and at 2.6 s walking, which brackets the 2.5 s from both sides.
  host().Advance(kShowPowerSeconds + 1.0 - 0.1);
  EXPECT_FALSE(gnoll->_moveObj->enabled);
  EXPECT_FLOAT_EQ(standing, gnoll->transform()->position().y);
  host().Advance(0.2);
  EXPECT_TRUE(gnoll->_moveObj->enabled);
  EXPECT_TRUE(gnoll->_moveObj->isMove);
  EXPECT_EQ(Enemy::EnemyStatus::Moving, gnoll->enemyStatus);
  EXPECT_EQ("move", gnoll->skeletonAnimation->AnimationName());
  host().Advance(1.0);
  // Walking towards the castle lowers y, so a smaller value proves that it really moves again and
  // not just that the flags are back.
  EXPECT_LT(gnoll->transform()->position().y, standing);
}

INSTANTIATE_TEST_SUITE_P(Seeds, EnemyBossGnollSeedTest, ::testing::Values(1u, 2u, 3u, 5u, 8u, 13u, 21u, 34u));

TEST_F(EnemyBossGnollTest, WithSoundsOffThePowerShowsSilently) {
  // The flag sits on a shared instance and outlives the boss, so it's put back at the end. The
  // checks in between are EXPECTs, which don't leave the test on failure, so the restoring line is
  // still reached.
  services::SoundManager::GetInstance()->isPlaySound = false;
  EnemyBossGnoll* gnoll = MakeGnoll();
  SetUpSeeded(gnoll, 7u);
  EXPECT_FALSE(std::isnan(ShowTime(gnoll, 17.0)));
  EXPECT_EQ(0, PowerSounds());
  services::SoundManager::GetInstance()->isPlaySound = true;
}

struct HoldCase {
  const char* name;
  std::function<void(EnemyBossGnoll*)> hold;     // at 5 s
  std::function<void(EnemyBossGnoll*)> release;  // at 30 s (null: the stun wears off by itself)
};

// GoogleTest finds this by the argument's type and prints the case's name instead of the struct's
// raw bytes.
void PrintTo(const HoldCase& c, std::ostream* os) { *os << c.name; }

class EnemyBossGnollHoldTest : public EnemyBossGnollTest, public ::testing::WithParamInterface<HoldCase> {};

TEST_P(EnemyBossGnollHoldTest, ABossStunnedOrStrikingWhenTheWaitEndsShowsItOnlyOnceItWalksAgain) {
  const HoldCase& c = GetParam();
  EnemyBossGnoll* gnoll = MakeGnoll();
  SetUpSeeded(gnoll, 3u);
  // The hook is called every frame, so these flags make the hold and the release happen once each.
  // Without them the stun would be applied afresh in every frame from 5 s on.
  bool held = false;
  bool released = false;
  const double shown = ShowTime(gnoll, 32.0, [&](double t) {
    if (!held && t >= 5.0) {
      held = true;
      c.hold(gnoll);
    }
    if (!released && t >= 30.0) {
      released = true;
      if (c.release) c.release(gnoll);
    }
  });
  ASSERT_FALSE(std::isnan(shown)) << "no show after the hold";
  // The wait itself ends by 16 s at the latest, well inside the hold. A show right at 30 s means
  // the boss kept it pending and didn't start a new wait. The lower bound also fails if the hold
  // itself switches the move object off, since ShowTime would then return at about 5 s.
  EXPECT_GE(shown, 30.0 - 0.01);
  EXPECT_LE(shown, 30.0 + 0.05);
  EXPECT_EQ(1, PowerSounds());
}

// The stun starts at 5 s and lasts 25 s, so it ends at the same 30 s at which the striking boss is
// released by EnemyMove.
INSTANTIATE_TEST_SUITE_P(
    Holds, EnemyBossGnollHoldTest,
    ::testing::Values(HoldCase{"Stunned", [](EnemyBossGnoll* g) { g->BossStun(25.0f); }, nullptr},
                      HoldCase{"Striking",
                               [](EnemyBossGnoll* g) { g->enemyStatus = Enemy::EnemyStatus::Attack; },
                               [](EnemyBossGnoll* g) { g->EnemyMove(); }}),
    [](const ::testing::TestParamInfo<HoldCase>& info) { return std::string(info.param.name); });

TEST_F(EnemyBossGnollTest, ABossAtTheCastleNeverShowsIt) {
  EnemyBossGnoll* gnoll = MakeGnoll();
  SetUpSeeded(gnoll, 3u);
  gnoll->enemyStatus = Enemy::EnemyStatus::Attack;
  // 40 s is far past the latest end of the wait at 16 s, and nothing sets the boss walking again.
  EXPECT_TRUE(std::isnan(ShowTime(gnoll, 40.0)));
  EXPECT_EQ(0, PowerSounds());
}

TEST_F(EnemyBossGnollTest, ItShowsItOncePerSetUp) {
  EnemyBossGnoll* gnoll = MakeGnoll();
  SetUpSeeded(gnoll, 11u);
  ASSERT_FALSE(std::isnan(ShowTime(gnoll, 17.0)));
  // Outlasts the 2.5 s stand. The assertion after it matters, because ShowTime would report a
  // still-standing boss as a second show in its first frame.
  host().Advance(3.0);
  ASSERT_TRUE(gnoll->_moveObj->enabled);
  // At 0.2 units a second, even the longest wait plus these 30 s takes the boss a little over 9
  // units down from y = 6.
  EXPECT_TRUE(std::isnan(ShowTime(gnoll, 30.0)));  // it walks on, short of the castle
  EXPECT_EQ(1, PowerSounds());
  EXPECT_FALSE(gnoll->ShowPowerIEnum.IsRunning());
}

struct AgainCase {
  const char* name;
  double at;            // seconds after the first set-up
  bool throughThePool;  // switched off and on again before the set-up, as the pool does
};

void PrintTo(const AgainCase& c, std::ostream* os) { *os << c.name; }

class EnemyBossGnollAgainTest : public EnemyBossGnollTest, public ::testing::WithParamInterface<AgainCase> {};

TEST_P(EnemyBossGnollAgainTest, ABossSetUpAgainStartsAFreshWait) {
  const AgainCase& c = GetParam();
  EnemyBossGnoll* gnoll = MakeGnoll();
  SetUpSeeded(gnoll, 4u);
  // 5 s falls before the earliest show at 11 s. 20 s falls after the latest one has ended, 16 +
  // 2.5 = 18.5 s.
  host().Advance(c.at);
  if (c.throughThePool) {
    gnoll->gameObject()->SetActive(false);
    gnoll->gameObject()->SetActive(true);
  }
  // One sound if the first show has already played, none in the mid-wait cases; the second set-up
  // must add exactly one.
  const int before = PowerSounds();
  const int extra = ExtraSeconds(9u);
  SetUpSeeded(gnoll, 9u);
  const double shown = ShowTime(gnoll, 17.0);
  ASSERT_FALSE(std::isnan(shown));
  // A first wait left running from the mid-wait case would end 6 to 11 s after the second set-up,
  // whereas the fresh one takes 11 to 16 s.
  EXPECT_GE(shown, 10.0 + extra - 0.01);
  EXPECT_LE(shown, 10.0 + extra + 0.05);
  EXPECT_EQ(before + 1, PowerSounds());
}

INSTANTIATE_TEST_SUITE_P(Again, EnemyBossGnollAgainTest,
                         ::testing::Values(AgainCase{"MidWait", 5.0, false},
                                           AgainCase{"MidWaitFromThePool", 5.0, true},
                                           AgainCase{"AfterTheShowFromThePool", 20.0, true}),
                         [](const ::testing::TestParamInfo<AgainCase>& info) {
                           return std::string(info.param.name);
                         });

class EnemyBossGnollTemplateTest : public ::testing::Test {
 protected:
  void SetUp() override { RegisterSkeleton(); }
  // As a member, the host is built before SetUp registers the skeleton and lasts until the test is
  // over.
  engine::TestHost host_;
};

class EnemyBossGnollAnubisTest : public EnemyBossGnollTemplateTest,
                                 public ::testing::WithParamInterface<bool> {};

TEST_P(EnemyBossGnollAnubisTest, TheTemplateSetsThePowerAndAddsTheAnubisComponentWhenAsked) {
  EnemyBossGnollTemplate section;
  section.powerSound = kPowerSound;
  section.bossAnubis = GetParam();
  engine::GameObject* root = engine::GameObject::Create("BuiltGnollBoss");
  auto* gnoll = root->AddComponent<EnemyBossGnoll>();
  const EnemyTemplateModel model;
  EnemyBossGnoll::BuildTemplate(*gnoll, KindTemplateBuild{*root, model, 2.0f, 2.5f}, section);
  // The section's showPower isn't set above, so this checks that its default reaches the
  // component.
  EXPECT_EQ("showPower", gnoll->showPower);
  EXPECT_EQ(kPowerSound, gnoll->powerSound);
  // Compared in both directions: the component must be there when asked for and absent otherwise.
  EXPECT_EQ(GetParam(), root->GetComponent<BossAnubis>() != nullptr);
}

INSTANTIATE_TEST_SUITE_P(AnubisOrNot, EnemyBossGnollAnubisTest, ::testing::Bool());

struct CheckCase {
  const char* name;
  std::string showPower;
  std::string field;  // "" when the section passes
};

void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.name; }

class EnemyBossGnollCheckTest : public EnemyBossGnollTemplateTest,
                                public ::testing::WithParamInterface<CheckCase> {};

TEST_P(EnemyBossGnollCheckTest, TheSectionNeedsAPowerAnimationOfTheSkeleton) {
  const CheckCase& c = GetParam();
  EnemyBossGnollTemplate section;
  section.showPower = c.showPower;
  const TemplateCheckDouble check(engine::SkeletonDataRegistry::Find(kGnollSkeleton), {});
  // Yields the name of the field the check rejects, so a failure blamed on another field doesn't
  // pass.
  EXPECT_EQ(c.field,
            TemplateCheckDouble::FailingField([&] { EnemyBossGnoll::CheckTemplate(check, section); }));
}

INSTANTIATE_TEST_SUITE_P(Sections, EnemyBossGnollCheckTest,
                         ::testing::Values(CheckCase{"Default", "showPower", ""},
                                           CheckCase{"NotInTheSkeleton", "roar", "showPower"},
                                           CheckCase{"None", "", "showPower"}),
                         [](const ::testing::TestParamInfo<CheckCase>& info) {
                           return std::string(info.param.name);
                         });

using ShippedGnollBosses = testing::ShippedEnemyTemplates;

TEST_F(ShippedGnollBosses, TheWarlordTheBroodMotherAndAnubisShowTheirPowerAndOnlyAnubisCarriesItsComponent) {
  for (const auto& [name, anubis] : std::vector<std::pair<const char*, bool>>{
           {"Enemy_25", false}, {"Enemy_27", false}, {"Enemy_28", true}}) {
    // Names the template in the failure message, since the loop runs all three through the same
    // assertions.
    SCOPED_TRACE(name);
    engine::GameObject* object = engine::Instantiate(name);
    const auto* boss = object->GetComponent<EnemyBossGnoll>();
    ASSERT_NE(nullptr, boss);
    // Looked up in the skeleton the shipped boss itself uses, so a misspelt or missing animation
    // shows up as null here.
    const engine::SkeletonAnimationData* power =
        boss->skeletonAnimation->state()->data().FindAnimation(boss->showPower);
    ASSERT_NE(nullptr, power);
    EXPECT_GE(power->duration, 1.0f);
    EXPECT_LE(power->duration, 2.0f);
    EXPECT_FALSE(boss->powerSound.empty());
    EXPECT_EQ(anubis, object->GetComponent<BossAnubis>() != nullptr);
  }
}

}  // namespace
}  // namespace game::enemies
