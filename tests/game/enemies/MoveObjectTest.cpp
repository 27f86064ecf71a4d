/*
 * Checks how a walking object moves by placing one in a test field, stepping whole frames and
 * comparing where it ends up with figures worked out by hand. The base fixture owns the field and
 * makes bare walkers; fixtures derived from it add tables of cases for step length, path kinds,
 * zigzag legs and animation rate. The common yardstick is that speed 10 covers one unit a second,
 * so a result in units reads directly as a fraction of full speed. The last tests use a whole
 * enemy instead of a bare walker.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "engine/core/ObjectRef.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "game/enemies/EnemyBulf.h"
#include "game/enemies/EnemyTestField.h"
#include "game/enemies/MoveObject.h"

namespace game::enemies {
namespace {

using engine::Vector2;
using testing::EnemyField;

// The expected distances count on this frame length: at speed 10 one step is 1/60 of a unit, so
// sixty frames make one unit.
constexpr float kFrame = 1.0f / 60.0f;
/// The view's width at the portrait screen: 20 units high, 1080 ÷ 1920 as wide.
constexpr float kScreenWidth = 11.25f;

class MoveObjectTest : public ::testing::Test {
 protected:
  /// A bare object that walks `kind` at `speed` from `at`.
  MoveObject* Walker(MoveObject::Move kind, Vector2 at, float speed, float extraHighSpeed = 0.0f) {
    engine::GameObject* object = engine::GameObject::Create("Walker");
    object->transform()->SetPosition(at);
    auto* walk = object->AddComponent<MoveObject>();
    // The kind is set before the speed because SetMoveSpeed also draws the zigzag leg, and which
    // legs it can draw depends on the kind.
    walk->move = kind;
    walk->SetMoveSpeed(speed, extraHighSpeed);
    return walk;
  }

  static Vector2 At(const MoveObject* walk) { return walk->transform()->position(); }

  /// Units walked down in `seconds`.
  float WalkedDown(const MoveObject* walk, double seconds) {
    // Measuring moves the clock: two calls in a row cover two successive stretches of time, which
    // the slow tests rely on when they add up when a slow ends.
    const float from = At(walk).y;
    field_.Advance(seconds);
    return from - At(walk).y;
  }

  EnemyField field_;
};

// `slow` and `speedBulf` are percentages of the base speed; `extraHighSpeed` is in the same unit
// as `speed` and counts only while `useHighSpeed` is set.
struct StepCase {
  float speed;
  float slow;
  float speedBulf;
  bool useHighSpeed;
  float extraHighSpeed;
  float unitsPerSecond;
};

class MoveStepTest : public MoveObjectTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(MoveStepTest, TheStepIsTheSpeedLessTheSlowPlusTheGlobalBuffNeverBackwards) {
  const StepCase& c = GetParam();
  // Written in every case, zero included, because the buff sits on a shared instance and not on
  // the walker.
  EnemyBulf::GetInstance()->speedBulf = c.speedBulf;
  MoveObject* walk = Walker(MoveObject::Move::LoopVertical, {0.0f, 5.0f}, c.speed, c.extraHighSpeed);
  walk->UseHighSpeed = c.useHighSpeed;
  // The slow lasts 100 s, far beyond the one second measured, so it cannot run out halfway.
  if (c.slow > 0.0f) walk->SlowDown(c.slow, 100.0f);
  EXPECT_NEAR(c.unitsPerSecond, WalkedDown(walk, 1.0), 1e-4f);
}

// The percentages are summed before they are applied: speed 10 with slow 50 and buff 40 gives 100
// - 50 + 40 = 90%, or 0.9 units. Slow 150 with buff 40 would give -10%, which is held at zero so
// that the object stands still and does not back up. High speed adds 5 to 10 and gives 1.5.
INSTANTIATE_TEST_SUITE_P(Steps, MoveStepTest,
                         ::testing::Values(StepCase{8.0f, 0.0f, 0.0f, false, 0.0f, 0.8f},
                                           StepCase{10.0f, 50.0f, 40.0f, false, 0.0f, 0.9f},
                                           StepCase{10.0f, 0.0f, 40.0f, false, 0.0f, 1.4f},
                                           StepCase{10.0f, 100.0f, 0.0f, false, 0.0f, 0.0f},
                                           StepCase{10.0f, 150.0f, 0.0f, false, 0.0f, 0.0f},
                                           StepCase{10.0f, 150.0f, 40.0f, false, 0.0f, 0.0f},
                                           StepCase{10.0f, 0.0f, 0.0f, true, 5.0f, 1.5f},
                                           StepCase{10.0f, 0.0f, 0.0f, false, 5.0f, 1.0f}));

struct PathCase {
  MoveObject::Move kind;
  bool isMoveRight;
  bool isMoveUp;
  bool withBody;
  Vector2 moved;  // in one second at speed 10
  bool movingToPosition;
};

class MovePathTest : public MoveObjectTest, public ::testing::WithParamInterface<PathCase> {};

TEST_P(MovePathTest, EachPathKindMovesItsOwnWay) {
  const PathCase& c = GetParam();
  MoveObject* walk = Walker(c.kind, {0.0f, 2.0f}, 10.0f);
  walk->isMoveRight = c.isMoveRight;
  walk->isMoveUp = c.isMoveUp;
  // The body is handed over by hand; with `_rigidbody2D` set the walker takes its other way of
  // moving, which the last two cases cover.
  if (c.withBody) walk->_rigidbody2D = walk->gameObject()->AddComponent<engine::Rigidbody2D>();
  field_.Advance(1.0);
  EXPECT_NEAR(c.moved.x, At(walk).x, 1e-4f);
  EXPECT_NEAR(2.0f + c.moved.y, At(walk).y, 1e-4f);
  EXPECT_EQ(c.movingToPosition, walk->isMovingToPosition);
}

// The direction flags steer the loop kinds: plain Horizontal goes right and plain Vertical goes up
// here although both flags are false. The ToPosition kinds are given no target, so they raise
// `isMovingToPosition` but do not travel there. With a body, the vertical loop covers 60 × 6.5 /
// 60 = 6.5 units in the second.
INSTANTIATE_TEST_SUITE_P(
    Paths, MovePathTest,
    ::testing::Values(
        PathCase{MoveObject::Move::Horizontal, false, false, false, {1.0f, 0.0f}, false},
        PathCase{MoveObject::Move::LoopHorizontal, true, false, false, {1.0f, 0.0f}, false},
        PathCase{MoveObject::Move::LoopHorizontal, false, false, false, {-1.0f, 0.0f}, false},
        PathCase{MoveObject::Move::Vertical, false, false, false, {0.0f, 1.0f}, false},
        PathCase{MoveObject::Move::LoopVertical, false, true, false, {0.0f, 1.0f}, false},
        PathCase{MoveObject::Move::LoopVertical, false, false, false, {0.0f, -1.0f}, false},
        PathCase{MoveObject::Move::FrogMove, false, false, false, {0.0f, 0.0f}, false},
        PathCase{MoveObject::Move::ToPosition, false, false, false, {0.0f, 0.0f}, true},
        PathCase{MoveObject::Move::ToPositionLoop, false, false, false, {0.0f, 0.0f}, true},
        // One horizontal step on its first frame, then nothing.
        PathCase{MoveObject::Move::ToPositionLoopFromStart, false, false, false, {kFrame, 0.0f}, true},
        PathCase{MoveObject::Move::Horizontal, false, false, true, {1.0f, 0.0f}, false},
        // Through a body the vertical loop moves 6.5 steps a frame.
        PathCase{MoveObject::Move::LoopVertical, false, false, true, {0.0f, -6.5f}, false}));

// The 25% slow starts at 1.0 s and ends at 1.4 s. The last measurement runs from 1.5 s, when the
// first slow would still have had half a second left, so full speed there shows that the 30% does
// not come back.
TEST_F(MoveObjectTest, ARunningSlowIsReplacedByTheNextAndEndsWithIt) {
  MoveObject* walk = Walker(MoveObject::Move::LoopVertical, {0.0f, 8.0f}, 10.0f);
  walk->SlowDown(30.0f, 2.0f);
  EXPECT_NEAR(0.7f, WalkedDown(walk, 1.0), 1e-4f);
  walk->SlowDown(25.0f, 0.4f);
  EXPECT_NEAR(0.75f * 0.3f, WalkedDown(walk, 0.3), 1e-4f);
  field_.Advance(0.2);
  EXPECT_NEAR(1.0f, WalkedDown(walk, 1.0), 1e-4f);
}

// The second slow runs from 1.0 s to 4.0 s. Measuring from 2.2 s to 3.2 s catches an end left over
// from the first slow, due at 2.0 s; measuring from 4.2 s shows that the second one does end.
TEST_F(MoveObjectTest, TheEndOfAReplacedSlowDoesNotCutTheLaterOneShort) {
  MoveObject* walk = Walker(MoveObject::Move::LoopVertical, {0.0f, 8.0f}, 10.0f);
  walk->SlowDown(30.0f, 2.0f);
  field_.Advance(1.0);
  walk->SlowDown(25.0f, 3.0f);
  field_.Advance(1.2);  // past the end the first slow had
  EXPECT_NEAR(0.75f, WalkedDown(walk, 1.0), 1e-4f);
  field_.Advance(1.0);
  EXPECT_NEAR(1.0f, WalkedDown(walk, 1.0), 1e-4f);
}

// The two slows add up as percentages: 30 + 20 leaves 0.5, where multiplying 0.7 by 0.8 would
// leave 0.56.
TEST_F(MoveObjectTest, APoisonSlowAddsToATimedSlowAndOutlastsIt) {
  MoveObject* walk = Walker(MoveObject::Move::LoopVertical, {0.0f, 8.0f}, 10.0f);
  walk->SlowDown(30.0f, 2.0f);
  walk->IncreaseSlowDownPercent(20.0f);
  EXPECT_NEAR(0.5f, WalkedDown(walk, 1.0), 1e-4f);
  field_.Advance(1.2);  // the timed slow has ended; the poison goes on
  EXPECT_NEAR(0.8f, WalkedDown(walk, 1.0), 1e-4f);
  walk->IncreaseSlowDownPercent(-20.0f);  // the poison ends
  EXPECT_NEAR(1.0f, WalkedDown(walk, 1.0), 1e-4f);
}

// The poison amount stops at zero and is kept apart from the timed slow: taking 20 off a 30% timed
// slow still leaves 0.7, not 0.9.
TEST_F(MoveObjectTest, TakingOffAPoisonSlowThatIsNotThereDoesNotSpeedUp) {
  MoveObject* walk = Walker(MoveObject::Move::LoopVertical, {0.0f, 8.0f}, 10.0f);
  walk->IncreaseSlowDownPercent(-20.0f);
  EXPECT_NEAR(1.0f, WalkedDown(walk, 1.0), 1e-4f);
  walk->SlowDown(30.0f, 5.0f);
  walk->IncreaseSlowDownPercent(-20.0f);
  EXPECT_NEAR(0.7f, WalkedDown(walk, 1.0), 1e-4f);
}

// Both kinds of slow are running, 70% together, when the speed is set again. The timed one would
// have lasted another 9.5 s, so full speed right after can come only from the reset.
TEST_F(MoveObjectTest, SettingTheSpeedClearsEverySlow) {
  MoveObject* walk = Walker(MoveObject::Move::LoopVertical, {0.0f, 8.0f}, 10.0f);
  walk->SlowDown(50.0f, 10.0f);
  walk->IncreaseSlowDownPercent(20.0f);
  field_.Advance(0.5);
  walk->SetMoveSpeed(10.0f, 0.0f);
  EXPECT_FLOAT_EQ(10.0f, walk->originalSpeed);
  EXPECT_NEAR(1.0f, WalkedDown(walk, 1.0), 1e-4f);
}

struct ZigZagCase {
  MoveObject::MoveZigZagType leg;
  float x;
  MoveObject::MoveZigZagType legAfter;
  float dxPerStep;  // the frame's move in steps
  float dyPerStep;
};

class ZigZagTest : public MoveObjectTest, public ::testing::WithParamInterface<ZigZagCase> {};

// The turn is decided before the move within a single frame, so the one step taken already follows
// `legAfter`.
TEST_P(ZigZagTest, TheZigZagTurnsOneUnitInsideTheScreenEdgesAndMovesTheNewWayAtOnce) {
  const ZigZagCase& c = GetParam();
  MoveObject* walk = Walker(MoveObject::Move::ZigZagMove, {c.x, 2.0f}, 10.0f);
  ASSERT_FLOAT_EQ(kScreenWidth, walk->screenWidth);
  ASSERT_FLOAT_EQ(20.0f, walk->screenHeight);
  // Set after Walker, whose SetMoveSpeed call draws a leg at random and would overwrite it.
  walk->moveZigZagType = c.leg;
  field_.Step();
  const float step = kFrame * 10.0f / 10.0f;
  EXPECT_EQ(c.legAfter, walk->moveZigZagType);
  EXPECT_NEAR(c.x + c.dxPerStep * step, At(walk).x, 1e-5f);
  EXPECT_NEAR(2.0f + c.dyPerStep * step, At(walk).y, 1e-5f);
}

using Leg = MoveObject::MoveZigZagType;
// Parts of a straight step that a diagonal leg covers: about 0.45 sideways and 0.71 down. At speed
// 10 that is some 0.0076 and 0.0119 units a frame.
constexpr float kAcross = 1.0f / 2.2f;
constexpr float kDown = -1.0f / 1.4f;
// This is 5.625 - 0.9 = 4.725, just past the turning point at 4.625; the 4.5 used in the cases
// lies just short of it.
constexpr float kNearRight = kScreenWidth / 2.0f - 0.9f;

// The ZigZagLeft leg moves towards +x and turns at the right edge; ZigZagRight is its mirror
// image.
INSTANTIATE_TEST_SUITE_P(
    Legs, ZigZagTest,
    ::testing::Values(ZigZagCase{Leg::ZigZagLeft, kNearRight, Leg::ZigZagRight, -kAcross, kDown},
                      ZigZagCase{Leg::ZigZagLeft, 4.5f, Leg::ZigZagLeft, kAcross, kDown},
                      ZigZagCase{Leg::ZigZagRight, -kNearRight, Leg::ZigZagLeft, kAcross, kDown},
                      ZigZagCase{Leg::ZigZagRight, -4.5f, Leg::ZigZagRight, -kAcross, kDown},
                      // A straight walker starts to zigzag at the left margin only.
                      ZigZagCase{Leg::ZigZagUp, -kNearRight, Leg::ZigZagLeft, kAcross, kDown},
                      ZigZagCase{Leg::ZigZagUp, 0.0f, Leg::ZigZagUp, 0.0f, -1.0f},
                      ZigZagCase{Leg::ZigZagUp, kNearRight, Leg::ZigZagUp, 0.0f, -1.0f}));

// SetMoveSpeed draws a new leg at each call, so one walker can supply the whole sample. Of 4000
// draws about 2600 should be straight and 700 on each diagonal; the tolerances allow 120 and 80
// draws either way. A walker of another kind must stay on ZigZagUp.
TEST_F(MoveObjectTest, AboutAThirdOfTheZigZagWalkersStartOnADiagonalEitherWay) {
  MoveObject* walk = Walker(MoveObject::Move::ZigZagMove, {0.0f, 2.0f}, 10.0f);
  std::map<Leg, int> legs;
  constexpr int kDraws = 4000;
  for (int i = 0; i < kDraws; ++i) {
    walk->SetMoveSpeed(10.0f, 0.0f);
    ++legs[walk->moveZigZagType];
  }
  EXPECT_NEAR(0.65, legs[Leg::ZigZagUp] / static_cast<double>(kDraws), 0.03);
  EXPECT_NEAR(0.175, legs[Leg::ZigZagLeft] / static_cast<double>(kDraws), 0.02);
  EXPECT_NEAR(0.175, legs[Leg::ZigZagRight] / static_cast<double>(kDraws), 0.02);

  MoveObject* straight = Walker(MoveObject::Move::LoopVertical, {0.0f, 2.0f}, 10.0f);
  for (int i = 0; i < 200; ++i) {
    straight->SetMoveSpeed(10.0f, 0.0f);
    ASSERT_EQ(Leg::ZigZagUp, straight->moveZigZagType);
  }
}

// Speed 3 turns 60 degrees a second, so half a second gives 30. Adding 360 before fmod brings a
// rotation reported as negative into the same range. Clearing `isMove` stops the walking but not
// the turning.
TEST_F(MoveObjectTest, ASpinningObjectTurnsTwentyTimesItsSpeedInDegreesASecondEvenWhenHeld) {
  MoveObject* walk = Walker(MoveObject::Move::FrogMove, {0.0f, 2.0f}, 10.0f);
  walk->isRotation = true;
  walk->rotateDirection = MoveObject::RotateDirection::Z;
  walk->rotateSpeed = 3.0f;
  field_.Advance(0.5);
  EXPECT_NEAR(30.0f, std::fmod(walk->transform()->rotation() + 360.0f, 360.0f), 1e-3f);
  walk->isMove = false;
  field_.Advance(0.5);
  EXPECT_NEAR(60.0f, std::fmod(walk->transform()->rotation() + 360.0f, 360.0f), 1e-3f);
}

TEST_F(MoveObjectTest, AnAutoDestroyingObjectGoesAfterItsTime) {
  engine::GameObject* object = engine::GameObject::Create("Walker");
  auto* walk = object->AddComponent<MoveObject>();
  walk->isAutoDestroy = true;
  walk->timeToDestroy = 1.0f;
  // The reference turns false once the object is destroyed, so the test can ask about it without
  // touching the raw pointer.
  engine::ObjectRef<engine::GameObject> ref(object);
  field_.Advance(0.9);
  EXPECT_TRUE(ref);
  field_.Advance(0.2);
  EXPECT_FALSE(ref);
}

// The new position must be readable at once, with no frame stepped in between, both with and
// without a body.
TEST_F(MoveObjectTest, PlacingTheObjectMovesItThere) {
  MoveObject* walk = Walker(MoveObject::Move::FrogMove, {0.0f, 2.0f}, 10.0f);
  walk->SetPostion({1.5f, -3.0f});
  EXPECT_FLOAT_EQ(1.5f, At(walk).x);
  EXPECT_FLOAT_EQ(-3.0f, At(walk).y);
  walk->_rigidbody2D = walk->gameObject()->AddComponent<engine::Rigidbody2D>();
  walk->SetPostion({-2.0f, 4.0f});
  EXPECT_FLOAT_EQ(-2.0f, At(walk).x);
  EXPECT_FLOAT_EQ(4.0f, At(walk).y);
}

TEST_F(MoveObjectTest, AnEnemyOfSpeedEightWalksEightTenthsOfAUnitASecond) {
  Enemy* enemy = field_.SpawnSeen({0.0f, 5.0f}, {.speed = 8.0f});
  const float from = EnemyField::Position(enemy).y;
  field_.Advance(1.0);
  EXPECT_NEAR(from - 0.8f, EnemyField::Position(enemy).y, 1e-4f);
}

struct WalkRateCase {
  float speed;
  float slowPercent;
  float rate;
};

class WalkRateTest : public MoveObjectTest, public ::testing::WithParamInterface<WalkRateCase> {};

// The rate is the slowed speed divided by 8, but at least 1. Everything EnemyMove must set is
// first put to a different value, so a call that left something alone would fail.
TEST_P(WalkRateTest, TheWalkAnimationSpeedsUpWithTheSpeedButNeverSlowsDown) {
  const WalkRateCase& c = GetParam();
  Enemy* enemy = field_.Spawn({0.0f, 5.0f}, {.speed = c.speed});
  enemy->skeletonAnimation->timeScale = 0.25f;
  enemy->_moveObj->isMove = false;
  enemy->_moveObj->enabled = false;
  enemy->enemyStatus = Enemy::EnemyStatus::Attack;
  enemy->_slowPercent = c.slowPercent;

  enemy->EnemyMove();
  EXPECT_EQ(Enemy::EnemyStatus::Moving, enemy->enemyStatus);
  EXPECT_TRUE(enemy->_moveObj->isMove);
  EXPECT_TRUE(enemy->_moveObj->enabled);
  EXPECT_EQ("move", enemy->skeletonAnimation->AnimationName());
  EXPECT_TRUE(enemy->skeletonAnimation->loop);
  EXPECT_FLOAT_EQ(c.rate, enemy->skeletonAnimation->timeScale);
}

// Speed 20 slowed by 20% is 16, and 16 / 8 = 2; speed 6 would give 0.75 and is raised to 1.
INSTANTIATE_TEST_SUITE_P(Rates, WalkRateTest,
                         ::testing::Values(WalkRateCase{16.0f, 0.0f, 2.0f}, WalkRateCase{6.0f, 0.0f, 1.0f},
                                           WalkRateCase{8.0f, 0.0f, 1.0f}, WalkRateCase{12.0f, 0.0f, 1.5f},
                                           WalkRateCase{16.0f, 50.0f, 1.0f},
                                           WalkRateCase{20.0f, 20.0f, 2.0f}));

}  // namespace
}  // namespace game::enemies
