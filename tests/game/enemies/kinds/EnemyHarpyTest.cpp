/*
 * Runs a harpy through simulated frames and checks when it stops flying, how it swoops on the
 * castle and back, and how stuns, death, buffs and pool reuse affect it. The fixture sets up the
 * castle so that a drop in its blood between two frames can be read as a blow. Tests place the
 * harpy, adjust it, pass a record to SetEnemy and then run frames, because reach is judged on a
 * frame and not at set-up. A last group builds harpies from template text and checks the reach
 * they take from it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/core/Vector2.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/data/records/CastleModel.h"
#include "game/enemies/BuffDebuffIconController.h"
#include "game/enemies/EnemyBuff.h"
#include "game/enemies/MoveObject.h"
#include "game/enemies/kinds/EnemyHarpy.h"
#include "game/enemies/kinds/HarpyFrogTemplateFiles.h"
#include "game/enemies/kinds/KindsTestField.h"
#include "game/services/JsonMapping.h"

namespace game::enemies {
namespace {

using testing::KindsTestField;

/// A blow the castle took: when, counted from the start of the watch, and how much it lost.
struct Blow {
  double at;
  float lost;
};

class EnemyHarpyTest : public KindsTestField {
 protected:
  void SetUp() override {
    KindsTestField::SetUp();
    castle_ = battle::CastleIngameController::GetInstance();
    // The castle loads over several frames, so up to 600 are run until it reports done. The limit
    // turns a castle that never loads into a failed assertion instead of an endless loop, and a
    // fatal failure in SetUp makes gtest skip the test body.
    for (int i = 0; i < 600 && !castle_->isFinishLoad; ++i) host().Step();
    ASSERT_TRUE(castle_->isFinishLoad);
    // Without armour and regeneration the castle loses exactly what each blow is worth.
    castle_->castleArmor = 0.0f;
    castle_->armorBulf = 0.0f;
    // Works on a copy, so the level record the castle came with keeps its regeneration. The copy
    // is a member and not a local because the castle holds a pointer to it while the test runs.
    level_ = *castle_->_castleLevel;
    level_.regain = 0.0f;
    castle_->_castleLevel = &level_;
  }

  /// A harpy at `at` that stays where it is until it swoops. Not yet set up.
  EnemyHarpy* MakeHarpy(engine::Vector2 at, const std::string& attackAnimation = "attack") {
    // The attack animation sets the length of the strike. Tests pass another animation of the same
    // skeleton to change the timing of the whole cycle.
    return MakeEnemy<EnemyHarpy>(at, attackAnimation);
  }

  /// The castle's blows within `seconds` from now, frame by frame; `onFrame` runs before each frame
  /// with the time so far.
  std::vector<Blow> Blows(double seconds, const std::function<void(double)>& onFrame = {}) {
    // Compares the castle's blood after each frame with the value before it. A rise is no blow but
    // still becomes the new baseline, and two blows in one frame would be recorded as one entry
    // with their sum.
    std::vector<Blow> blows;
    const double start = engine::Time::timeAsDouble();
    float last = castle_->curBlood;
    while (engine::Time::timeAsDouble() - start < seconds) {
      // The callback acts before the frame, so a change it makes at time t already counts in the
      // step that follows. An empty function is skipped.
      if (onFrame) onFrame(engine::Time::timeAsDouble() - start);
      host().Step();
      const float now = castle_->curBlood;
      if (now < last) blows.push_back({engine::Time::timeAsDouble() - start, last - now});
      last = now;
    }
    return blows;
  }
  static void ExpectBlowsAt(const std::vector<double>& expected, const std::vector<Blow>& actual,
                            float damage) {
    // The sizes must agree before the loop indexes both lists. The assertion leaves only this
    // helper, so the calling test still runs its remaining checks after a mismatch.
    ASSERT_EQ(expected.size(), actual.size()) << "blows";
    // Waits end on whole frames, so each blow may come a few frames late.
    for (size_t i = 0; i < expected.size(); ++i) {
      EXPECT_NEAR(expected[i], actual[i].at, 0.1) << "blow " << i;
      EXPECT_FLOAT_EQ(damage, actual[i].lost) << "blow " << i;
    }
  }
  /// Runs frames until `seconds` have passed since `start`.
  void AdvanceTo(double start, double seconds) {
    while (engine::Time::timeAsDouble() - start < seconds) host().Step();
  }

  battle::CastleIngameController* castle_ = nullptr;
  data::CastleLevelupModel level_;
};

struct ReachCase {
  // Becomes part of the gtest test name, so it must be unique within the suite and hold only
  // letters, digits or underscores.
  const char* name;
  engine::Vector2 at;  // the castle stands at (0, −8)
  float distanceToAttack;
  bool swoops;
};

// gtest finds this by argument type and prints the case by its name in failure messages instead of
// dumping its bytes.
void PrintTo(const ReachCase& c, std::ostream* os) { *os << c.name; }

class EnemyHarpyReachTest : public EnemyHarpyTest, public ::testing::WithParamInterface<ReachCase> {};

TEST_P(EnemyHarpyReachTest, AHarpyWithinReachOfTheCastleStopsAndSwoopsOnItsFirstFrame) {
  const ReachCase& c = GetParam();
  EnemyHarpy* harpy = MakeHarpy(c.at);
  // Set before the first frame, since that frame already compares the distance with it.
  harpy->_distanceToAttack = c.distanceToAttack;
  harpy->SetEnemy(Record(0.0f));
  // Even a harpy placed within reach is not marked by SetEnemy; the decision falls on the next
  // frame.
  EXPECT_FALSE(harpy->_reachToAttack);

  host().Step();
  EXPECT_EQ(c.swoops, harpy->_reachToAttack);
  // The mover is switched off when the swoop takes over, or the ordinary walk would go on moving
  // the harpy as well.
  EXPECT_EQ(!c.swoops, harpy->_moveObj->enabled);
  EXPECT_EQ(c.swoops ? Enemy::EnemyStatus::Attack : Enemy::EnemyStatus::Moving, harpy->enemyStatus);
  if (c.swoops) {
    // The place where it stopped is remembered, as the climb after the strike has to end there.
    EXPECT_EQ(c.at, harpy->_oldPosition);
  }
}

// The limit itself is within reach: from y −2 to the castle's −8 is exactly 6, while y −1.9 leaves
// 6.1. Straight distance counts, not height: (5, −3) is only 5 above the castle, yet √(25 + 25) =
// 7.07 away.
INSTANTIATE_TEST_SUITE_P(
    Places, EnemyHarpyReachTest,
    ::testing::Values(ReachCase{"ExactlySixAbove", {0.0f, -2.0f}, 6.0f, true},
                      ReachCase{"JustBeyondSix", {0.0f, -1.9f}, 6.0f, false},
                      ReachCase{"AcrossWithinSix", {4.0f, -4.0f}, 6.0f, true},               // 5.66 away
                      ReachCase{"HeightWithinSixButFarAcross", {5.0f, -3.0f}, 6.0f, false},  // 7.07 away
                      ReachCase{"BeyondAShorterReach", {0.0f, -4.0f}, 3.0f, false},
                      ReachCase{"WithinAShorterReach", {0.0f, -5.0f}, 3.0f, true}),
    [](const ::testing::TestParamInfo<ReachCase>& info) { return std::string(info.param.name); });

TEST_F(EnemyHarpyTest, FliesInWithTheOrdinaryWalkAndStopsOnTheFirstFrameWithinSixUnits) {
  EnemyHarpy* harpy = MakeHarpy({0.0f, 0.0f});
  harpy->SetEnemy(Record(8.0f));  // 0.8 units a second: 2 units to go
  // At 0.8 units a second, 2.3 s cover 1.84 units, which leaves the harpy at about y −1.84, just
  // short of the −2 where reach begins.
  host().Advance(2.3);
  EXPECT_FALSE(harpy->_reachToAttack);
  EXPECT_TRUE(harpy->_moveObj->enabled);

  // Reach is tested once a frame, so the harpy may overshoot y −2 by up to one frame's flight. The
  // extra 0.01 below absorbs float rounding.
  const float frameStep = 0.8f * static_cast<float>(host().step());
  for (int frame = 0; frame < 120 && !harpy->_reachToAttack; ++frame) host().Step();
  ASSERT_TRUE(harpy->_reachToAttack);
  EXPECT_FALSE(harpy->_moveObj->enabled);
  EXPECT_LE(harpy->_oldPosition.y, -2.0f);
  EXPECT_GT(harpy->_oldPosition.y, -2.0f - frameStep - 0.01f);
}

// Expected blow times count from SetEnemy; `seconds` ends before the next blow would fall, so a
// surplus blow inside the watch shows up as a wrong count.
struct CycleCase {
  const char* name;
  std::string attackAnimation;  // "attack" lasts 1.1 s, "idle" 1 s, "die" 0.5 s
  double seconds;
  std::vector<double> blows;
};

void PrintTo(const CycleCase& c, std::ostream* os) { *os << c.name; }

class EnemyHarpyCycleTest : public EnemyHarpyTest, public ::testing::WithParamInterface<CycleCase> {};

TEST_P(EnemyHarpyCycleTest, OneBlowPerCycleOfTheAttackAnimationPlusThreePointTwoSeconds) {
  const CycleCase& c = GetParam();
  EnemyHarpy* harpy = MakeHarpy({0.0f, -2.0f}, c.attackAnimation);
  auto record = Record(0.0f);
  // Differs from the 12 that blows cost in the tests that leave the record's damage alone, so the
  // loss has to follow the record.
  record->damage = 26.0f;
  harpy->SetEnemy(record);
  ExpectBlowsAt(c.blows, Blows(c.seconds), 26.0f);
  EXPECT_TRUE(harpy->_reachToAttack);
}

// With "attack" the first blow falls at 0.5 + 1.1 − 0.3 = 1.3 s. The next comes 1.1 + 3.2 = 4.3 s
// later, at 5.6, then at 9.9. With "die" the same sums give 0.5 + 0.5 − 0.3 = 0.7 and a cycle of
// 3.7 s.
INSTANTIATE_TEST_SUITE_P(
    Animations, EnemyHarpyCycleTest,
    ::testing::Values(
        // 0.5 s down, the blow 0.3 s before the attack ends, 0.5 s, 0.5 s up and 2 s of hovering.
        CycleCase{"AttackOfOnePointOne", "attack", 10.5, {1.3, 5.6, 9.9}},
        CycleCase{"AttackOfOne", "idle", 10.0, {1.2, 5.4, 9.6}},
        CycleCase{"AttackOfHalfASecond", "die", 8.5, {0.7, 4.4, 8.1}}),
    [](const ::testing::TestParamInfo<CycleCase>& info) { return std::string(info.param.name); });

// Samples one cycle between its turning points: dive until 0.5 s, blow at 1.3, climb from 1.8 to
// 2.3, hover until 4.3, then the next dive. The sampled moments keep 0.1 s or more away from these
// points because waits end on whole frames.
TEST_F(EnemyHarpyTest, SwoopsToJustAboveTheCastleAndClimbsBackToWhereItHovered) {
  EnemyHarpy* harpy = MakeHarpy({1.5f, -3.0f});
  harpy->SetEnemy(Record(0.0f));
  const double start = engine::Time::timeAsDouble();
  const engine::SkeletonAnimation* body = harpy->skeletonAnimation.Get();

  AdvanceTo(start, 0.25);  // diving, wings beating twice as fast
  EXPECT_EQ(Enemy::EnemyStatus::Attack, harpy->enemyStatus);
  EXPECT_EQ("move", body->AnimationName());
  EXPECT_FLOAT_EQ(2.0f, body->timeScale);
  EXPECT_TRUE(body->loop);
  EXPECT_LT(harpy->transform()->position().y, -3.0f);
  EXPECT_GT(harpy->transform()->position().y, -7.0f);

  AdvanceTo(start, 0.6);  // down just above the castle, striking
  // The dive is vertical: x stays 1.5 although the castle stands at x 0, and y ends one unit above
  // the castle's −8. Exact equality requires the dive to land on its target, not just near it.
  EXPECT_EQ((engine::Vector2{1.5f, -7.0f}), harpy->transform()->position());
  EXPECT_EQ("attack", body->AnimationName());
  EXPECT_FLOAT_EQ(1.0f, body->timeScale);
  EXPECT_FALSE(body->loop);

  AdvanceTo(start, 2.0);  // climbing
  EXPECT_EQ("move", body->AnimationName());
  EXPECT_FLOAT_EQ(1.0f, body->timeScale);
  EXPECT_GT(harpy->transform()->position().y, -7.0f);
  EXPECT_LT(harpy->transform()->position().y, -3.0f);

  AdvanceTo(start, 3.0);  // hovering where the swoop began
  EXPECT_EQ(Enemy::EnemyStatus::Idle, harpy->enemyStatus);
  // Exact again, so repeated swoops cannot let the harpy drift away from its hovering place.
  EXPECT_EQ((engine::Vector2{1.5f, -3.0f}), harpy->transform()->position());
  EXPECT_EQ("move", body->AnimationName());
  EXPECT_FLOAT_EQ(1.0f, body->timeScale);
  EXPECT_TRUE(body->loop);

  AdvanceTo(start, 4.5);  // the next swoop
  EXPECT_EQ(Enemy::EnemyStatus::Attack, harpy->enemyStatus);
  EXPECT_FLOAT_EQ(2.0f, body->timeScale);
  EXPECT_LT(harpy->transform()->position().y, -3.0f);
}

TEST_F(EnemyHarpyTest, AStunnedHarpyKeepsSwoopingAndStrikingOnSchedule) {
  EnemyHarpy* harpy = MakeHarpy({0.0f, -2.0f});
  harpy->SetEnemy(Record(0.0f));
  bool stunned = false;
  const std::vector<Blow> blows = Blows(6.0, [&](double t) {
    // The stun starts during the first dive and its 10 s outlast the 6 s watch, so both expected
    // blows fall while the harpy is stunned. The flag keeps the stun from being renewed on later
    // frames.
    if (!stunned && t >= 0.2) {
      harpy->EnemyStun(10.0f);
      stunned = true;
    }
  });
  EXPECT_TRUE(harpy->isStun);
  ExpectBlowsAt({1.3, 5.6}, blows, 12.0f);
}

TEST_F(EnemyHarpyTest, TouchingTheCastleBeforeItIsWithinReachItKeepsFlyingAndDoesNotStrike) {
  // Far across the field, the harpy's trigger reaches the wall (its top at y −6) at y −5.6, while it
  // is still more than 6 units from the castle until y −5.85.
  EnemyHarpy* harpy = MakeHarpy({5.6f, -5.0f});
  // At x 5.6 the reach begins where the height above the castle is √(36 − 31.36) ≈ 2.15, so at y
  // −5.85. From y −5 that is about 1.06 s of flight, well inside the 3 s limit of the loop.
  harpy->SetEnemy(Record(8.0f));
  host().Step();
  ASSERT_TRUE(harpy->_collider->enabled) << "seen on screen";

  const double start = engine::Time::timeAsDouble();
  float last = harpy->transform()->position().y;
  const float blood = castle_->curBlood;
  while (!harpy->_reachToAttack && engine::Time::timeAsDouble() - start < 3.0) {
    host().Step();
    const float y = harpy->transform()->position().y;
    // Checked again after the step, because the frame that brings the harpy within reach also
    // switches its mover off.
    if (!harpy->_reachToAttack) {
      EXPECT_LT(y, last) << "still flying at y " << y;
      EXPECT_TRUE(harpy->_moveObj->enabled);
    }
    last = y;
  }
  ASSERT_TRUE(harpy->_reachToAttack);
  EXPECT_LT(harpy->_oldPosition.y, -5.8f) << "it flew on over the wall";
  // The loop ends on the frame that starts the swoop, long before that swoop's own blow is due, so
  // a loss here could only come from the contact.
  EXPECT_FLOAT_EQ(blood, castle_->curBlood) << "the contact struck no blow";
}

struct DeathCase {
  const char* name;
  double killAt;
  std::vector<double> blows;
};

void PrintTo(const DeathCase& c, std::ostream* os) { *os << c.name; }

class EnemyHarpyDeathTest : public EnemyHarpyTest, public ::testing::WithParamInterface<DeathCase> {};

TEST_P(EnemyHarpyDeathTest, AKilledHarpyStrikesNoMoreAndDiesOnce) {
  const DeathCase& c = GetParam();
  EnemyHarpy* harpy = MakeHarpy({0.0f, -2.0f});
  harpy->SetEnemy(Record(0.0f));
  int deaths = 0;
  // Counts how often the death is announced; a second announcement would make the count 2.
  harpy->OnEnemyDieing += [&deaths](Enemy*) { ++deaths; };
  const std::vector<Blow> blows = Blows(10.0, [&](double t) {
    // The status check stops the test from killing the harpy again on later frames. The watch runs
    // to 10 s, past the 5.6 and 9.9 at which a living harpy would strike.
    if (t >= c.killAt && harpy->enemyStatus != Enemy::EnemyStatus::Die) harpy->DestroyEnemy();
  });
  ExpectBlowsAt(c.blows, blows, 12.0f);
  EXPECT_EQ(1, deaths);
  // No routine may be left running, since a surviving swoop routine could still move the harpy or
  // strike after its death.
  EXPECT_EQ(0, harpy->routineCount());
}

// The first two kills come before the blow due at 1.3, so none lands. The last two come after it,
// and the kill at 5.0 falls between the start of the second swoop at 4.3 and its blow at 5.6.
INSTANTIATE_TEST_SUITE_P(
    Moments, EnemyHarpyDeathTest,
    ::testing::Values(DeathCase{"DuringTheDive", 0.3, {}}, DeathCase{"WindingUpTheStrike", 1.0, {}},
                      DeathCase{"Hovering", 3.0, {1.3}}, DeathCase{"InTheSecondSwoop", 5.0, {1.3}}),
    [](const ::testing::TestParamInfo<DeathCase>& info) { return std::string(info.param.name); });

TEST_F(EnemyHarpyTest, BuffAreasOfOneSourceStackOnTheHarpyWithoutShowingTheIcon) {
  // At y 3 the harpy is 11 units from the castle and its speed is 0, so it neither swoops nor
  // leaves the buff areas.
  EnemyHarpy* harpy = MakeHarpy({0.0f, 3.0f});
  engine::GameObject* icons = engine::GameObject::Create("BuffIcon", harpy->transform());
  harpy->_buffController = icons->AddComponent<BuffDebuffIconController>();
  engine::GameObject* armour = engine::GameObject::Create("ArmorIcon", icons->transform());
  armour->SetActive(false);
  harpy->_buffController->_armorIcon = armour;
  harpy->SetEnemy(Record(0.0f));
  host().Step();  // seen: its collider is on

  const BuffInfo info{.EnemyId = 7,
                      .Buff = BuffType::Armor,
                      .ValueType = BuffValueType::PureValue,
                      .BuffValue = 40.0f,
                      .Stack = 1};
  std::vector<EnemyBuff*> areas;
  // The areas span x −2 to 1 and −1 to 2, so both cover the harpy at x 0. Each is complete, with
  // tag, collider and buff, before a frame runs and contact can be noticed.
  for (float x : {-0.5f, 0.5f}) {
    engine::GameObject* object = engine::GameObject::Create("BuffArea");
    object->tag = "EnemyBuff";
    object->transform()->SetPosition({x, 3.0f});
    object->AddComponent<engine::BoxCollider2D>()->size = {3.0f, 3.0f};
    areas.push_back(object->AddComponent<EnemyBuff>());
    areas.back()->buffInfo = info;
    host().Step(2);
  }
  // Two areas with the same EnemyId share one entry: the stack rises to 2 while the value stays 40
  // and is not added up.
  ASSERT_EQ(1u, harpy->_listBuff.size());
  EXPECT_EQ(7, harpy->_listBuff[0].EnemyId);
  EXPECT_FLOAT_EQ(40.0f, harpy->_listBuff[0].BuffValue);
  EXPECT_EQ(2, harpy->_listBuff[0].Stack);
  EXPECT_EQ(1, areas[0]->buffInfo.Stack) << "the harpy counts on its own copy";
  EXPECT_FALSE(armour->activeSelf());

  // Leaving one area takes one off the stack, and the entry disappears only with the last one.
  areas[0]->gameObject()->SetActive(false);
  host().Step(2);
  ASSERT_EQ(1u, harpy->_listBuff.size());
  EXPECT_EQ(1, harpy->_listBuff[0].Stack);
  areas[1]->gameObject()->SetActive(false);
  host().Step(2);
  EXPECT_TRUE(harpy->_listBuff.empty());
  EXPECT_FALSE(armour->activeSelf());
}

TEST_F(EnemyHarpyTest, TakenFromThePoolAgainItFliesInAndSwoopsAgain) {
  EnemyHarpy* harpy = MakeHarpy({0.0f, -2.0f});
  harpy->SetEnemy(Record(0.0f));
  // After 1 s the harpy is down at the castle, in the middle of its first strike, so it goes back
  // to the pool with a swoop under way.
  host().Advance(1.0);
  ASSERT_TRUE(harpy->_reachToAttack);

  // Back to the pool and out again, higher up.
  harpy->gameObject()->SetActive(false);
  // The swoop left it at y −7; without a new place it would be within reach again at once and the
  // flight could not be seen.
  harpy->transform()->SetPosition({0.0f, 0.0f});
  harpy->gameObject()->SetActive(true);
  harpy->SetEnemy(Record(8.0f));
  EXPECT_FALSE(harpy->_reachToAttack);
  EXPECT_TRUE(harpy->_moveObj->enabled);
  EXPECT_EQ(Enemy::EnemyStatus::Moving, harpy->enemyStatus);

  // One second covers 0.8 of the 2 units to y −2, which is reached after 2.5 s. The further 2 s
  // below therefore bring it into its swoop.
  host().Advance(1.0);
  EXPECT_FALSE(harpy->_reachToAttack);
  EXPECT_LT(harpy->transform()->position().y, 0.0f);
  host().Advance(2.0);
  EXPECT_TRUE(harpy->_reachToAttack);
}

// ---- The template section.

class EnemyHarpyTemplateTest : public testing::HarpyFrogTemplateFiles {};

struct HarpySectionCase {
  const char* name;
  // The text is spliced into the entry as it stands, so a section that is given brings its own
  // trailing comma.
  std::string section;  // the entry's "harpy" key and value, or none
  float distanceToAttack;
};

void PrintTo(const HarpySectionCase& c, std::ostream* os) { *os << c.name; }

class EnemyHarpySectionTest : public EnemyHarpyTemplateTest,
                              public ::testing::WithParamInterface<HarpySectionCase> {};

TEST_P(EnemyHarpySectionTest, TheHarpyTakesItsReachFromItsSection) {
  const HarpySectionCase& c = GetParam();
  Register(Entry("EnemyHarpy", c.section));
  auto* harpy = Make()->GetComponent<EnemyHarpy>();
  ASSERT_NE(nullptr, harpy);
  EXPECT_FLOAT_EQ(c.distanceToAttack, harpy->_distanceToAttack);
}

// A missing section and an empty one both leave the reach at 6, the distance the tests above rely
// on.
INSTANTIATE_TEST_SUITE_P(
    Sections, EnemyHarpySectionTest,
    ::testing::Values(HarpySectionCase{"Given", R"("harpy": {"_distanceToAttack": 4.5},)", 4.5f},
                      HarpySectionCase{"EmptySection", R"("harpy": {},)", 6.0f},
                      HarpySectionCase{"NoSection", "", 6.0f}),
    [](const ::testing::TestParamInfo<HarpySectionCase>& info) { return std::string(info.param.name); });

TEST_F(EnemyHarpyTemplateTest, ANegativeReachIsAContentErrorNamingItsKey) {
  try {
    // The error has to come from registering, before any harpy is made, and its key spells the
    // full path with the index of the entry in the list.
    Register(Entry("EnemyHarpy", R"("harpy": {"_distanceToAttack": -1},)"));
    FAIL() << "no error";
  } catch (const services::ContentError& error) {
    EXPECT_EQ(EnemyTemplates::kTemplatesResource, error.file());
    EXPECT_EQ("listEnemyTemplate[0].harpy._distanceToAttack", error.key());
  }
}

}  // namespace
}  // namespace game::enemies
