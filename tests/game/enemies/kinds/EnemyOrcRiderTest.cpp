/*
 * Checks the rider's charge: SetEnemy switches the high speed on, and coming within 6 units of the
 * castle switches it off for the rest of that life. Tests place a rider, set it up and watch the
 * flag on its mover, either over frames or across a direct call to EnemyMove. Another SetEnemy
 * starts a new life with a new charge.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/core/Vector2.h"
#include "game/enemies/MoveObject.h"
#include "game/enemies/kinds/EnemyOrcRider.h"
#include "game/enemies/kinds/KindsTestField.h"

namespace game::enemies {
namespace {

using testing::KindsTestField;

class EnemyOrcRiderTest : public KindsTestField {
 protected:
  // Straight-line distance, so a rider far to the side counts as farther away than its height
  // alone suggests.
  float DistanceToCastle(const EnemyOrcRider* rider) const {
    return engine::Vector2::Distance(rider->transform()->position(), CastlePosition());
  }
};

struct ChargeCase {
  const char* name;
  engine::Vector2 at;  // the castle stands at (0, −8)
  bool stillCharging;
};

void PrintTo(const ChargeCase& c, std::ostream* os) { *os << c.name; }

class EnemyOrcRiderChargeTest : public EnemyOrcRiderTest, public ::testing::WithParamInterface<ChargeCase> {};

TEST_P(EnemyOrcRiderChargeTest, ARiderSetUpWithinReachLosesItsChargeOnTheFirstFrame) {
  const ChargeCase& c = GetParam();
  EnemyOrcRider* rider = MakeEnemy<EnemyOrcRider>(c.at);
  rider->SetEnemy(Record(0.0f));  // standing still, so only the place counts
  ASSERT_NE(nullptr, rider->_moveObj.Get());
  // The flag is on after set-up even at a place within reach; the distance is first looked at on
  // the next frame.
  EXPECT_TRUE(rider->_moveObj->UseHighSpeed) << "every rider comes off the pool charging";

  host().Step();
  EXPECT_EQ(c.stillCharging, rider->_moveObj->UseHighSpeed);
  // Half a second more shows that the outcome lasts: an ended charge stays ended, and a rider out
  // of reach keeps charging.
  host().Advance(0.5);
  EXPECT_EQ(c.stillCharging, rider->_moveObj->UseHighSpeed);
}

// Exactly 6 units ends the charge, 6.1 does not. (5, −3) is only 5 above the castle but 7.07 away,
// so that rider goes on charging.
INSTANTIATE_TEST_SUITE_P(
    Places, EnemyOrcRiderChargeTest,
    ::testing::Values(ChargeCase{"ExactlySixAbove", {0.0f, -2.0f}, false},
                      ChargeCase{"WellInside", {0.0f, -3.0f}, false},
                      ChargeCase{"AcrossWithinSix", {4.0f, -4.0f}, false},  // 5.66 away
                      ChargeCase{"JustBeyondSix", {0.0f, -1.9f}, true},
                      ChargeCase{"HeightWithinSixButFarAcross", {5.0f, -3.0f}, true}),  // 7.07 away
    [](const ::testing::TestParamInfo<ChargeCase>& info) { return std::string(info.param.name); });

TEST_F(EnemyOrcRiderTest, ChargesAtItsHighSpeedUntilSixUnitsThenWalksAtItsOwn) {
  // Speed 8 plus 32: 4 units a second while charging, 0.8 after.
  EnemyOrcRider* rider = MakeEnemy<EnemyOrcRider>({0.0f, 4.0f});
  rider->SetEnemy(Record(8.0f, 32.0f));

  // Half a second at 4 units a second covers 2 units, from y 4 to y 2. The castle is then 10 away,
  // so the charge must still be on.
  host().Advance(0.5);
  EXPECT_NEAR(2.0f, rider->transform()->position().y, 0.1f);
  EXPECT_TRUE(rider->_moveObj->UseHighSpeed);

  // The charge ends on the first frame within 6 units.
  const float frameStep = 4.0f * static_cast<float>(host().step());
  for (int frame = 0; frame < 600 && rider->_moveObj->UseHighSpeed; ++frame) host().Step();
  ASSERT_FALSE(rider->_moveObj->UseHighSpeed);
  // The distance is tested once a frame, so the charge may end up to one charging step inside the
  // 6 units; 0.01 allows for rounding.
  EXPECT_LE(DistanceToCastle(rider), 6.0f);
  EXPECT_GT(DistanceToCastle(rider), 6.0f - frameStep - 0.01f);

  const float y = rider->transform()->position().y;
  host().Advance(0.5);
  // Half a second at 0.8 units a second gives 0.4; a rider still charging would have covered 2.
  EXPECT_NEAR(0.4f, y - rider->transform()->position().y, 0.05f);
  EXPECT_FALSE(rider->_moveObj->UseHighSpeed) << "the charge does not come back in the same life";
}

TEST_F(EnemyOrcRiderTest, ASecondSetUpFromThePoolChargesAgain) {
  EnemyOrcRider* rider = MakeEnemy<EnemyOrcRider>({0.0f, -3.0f});
  rider->SetEnemy(Record(0.0f));
  host().Step();
  ASSERT_FALSE(rider->_moveObj->UseHighSpeed);

  // Moved 14 units away from the castle, since within reach the next frame would end the new
  // charge at once.
  rider->transform()->SetPosition({0.0f, 6.0f});
  rider->SetEnemy(Record(0.0f));
  host().Step();
  EXPECT_TRUE(rider->_moveObj->UseHighSpeed);
}

struct WalkStartCase {
  const char* name;
  std::string moveAnimation;
  bool stillCharging;  // right after the walk starts, before any frame
};

void PrintTo(const WalkStartCase& c, std::ostream* os) { *os << c.name; }

class EnemyOrcRiderWalkStartTest : public EnemyOrcRiderTest,
                                   public ::testing::WithParamInterface<WalkStartCase> {};

TEST_P(EnemyOrcRiderWalkStartTest, StartingTheWalkWithinReachEndsTheChargeWhenTheRiderHasAWalk) {
  const WalkStartCase& c = GetParam();
  EnemyOrcRider* rider = MakeEnemy<EnemyOrcRider>({0.0f, -3.0f});
  rider->move = c.moveAnimation;
  rider->SetEnemy(Record(0.0f));
  // No frame runs between set-up and EnemyMove, because a frame within reach ends the charge by
  // itself and would hide what EnemyMove does.
  ASSERT_TRUE(rider->_moveObj->UseHighSpeed);

  // An attack loop sends a pushed rider walking again.
  rider->EnemyMove();
  EXPECT_EQ(c.stillCharging, rider->_moveObj->UseHighSpeed);
  EXPECT_EQ(Enemy::EnemyStatus::Moving, rider->enemyStatus);
}

// An empty animation name stands for a rider without a walk. EnemyMove then leaves the charge
// alone, though the status becomes Moving in both cases.
INSTANTIATE_TEST_SUITE_P(Walks, EnemyOrcRiderWalkStartTest,
                         ::testing::Values(WalkStartCase{"WithWalkAnimation", "move", false},
                                           WalkStartCase{"WithoutWalkAnimation", "", true}),
                         [](const ::testing::TestParamInfo<WalkStartCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace game::enemies
