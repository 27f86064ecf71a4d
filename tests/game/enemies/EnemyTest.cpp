/*
 * Exercises how an enemy is set up, reused from its pool, switched on by being seen, held in its
 * walk and burned. The tests act through `EnemyField`, which loads the battle scene and hands out
 * pooled enemies: `Take` gives one before `SetEnemy`, `Spawn` also sets it up, and `SpawnSeen`
 * then steps two frames so that it counts as on screen. After that a test changes the enemy's
 * public state, advances simulated time and reads the result back. Order matters, since sightings
 * and walk holds show up only once frames have run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/physics/Physics2D.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyTestField.h"

namespace game::enemies {
namespace {

using engine::Vector2;
using testing::EnemyField;
using testing::EnemySetup;

// GoogleTest builds a new fixture for each test, so each one gets its own `EnemyField`, with the
// battle already in Play before the body starts.
class EnemyTest : public ::testing::Test {
 protected:
  EnemyField field_;
};

TEST_F(EnemyTest, SetUpTakesTheRecordsNumbersHidesTheBarAndStartsTheWalk) {
  Enemy* enemy = field_.Take({0.0f, 3.0f});
  std::vector<Enemy*> spawned;
  // Subscribed before `SetEnemy`, because the event is raised during that call. The handler refers
  // to a local vector, so it must not run after the test body ends.
  enemy->OneEnemySpawning += [&spawned](Enemy* e) { spawned.push_back(e); };
  // The bar and the effects are switched on first; the later checks that they are off then show
  // that `SetEnemy` hid them.
  enemy->heathObj->SetActive(true);
  enemy->iceEffect->SetActive(true);
  enemy->fireEffect->SetActive(true);
  enemy->poisonEffect->SetActive(true);

  auto record = EnemyField::Record({.blood = 500.0f, .armor = 30.0f, .speed = 16.0f, .extraHighSpeed = 4.0f});
  enemy->SetEnemy(record);

  EXPECT_EQ(record, enemy->_curEnemy);
  EXPECT_FLOAT_EQ(500.0f, enemy->blood);
  EXPECT_FLOAT_EQ(500.0f, enemy->startBlood);
  EXPECT_FLOAT_EQ(30.0f, enemy->armor);
  EXPECT_EQ(field_.game(), enemy->_gamePlayController.Get());
  ASSERT_EQ(enemy->GetComponent<MoveObject>(), enemy->_moveObj.Get());
  EXPECT_FLOAT_EQ(16.0f, enemy->_moveObj->moveSpeed);
  // The record's extra is added to the base speed: 16 + 4 = 20, while `moveSpeed` stays 16.
  EXPECT_FLOAT_EQ(20.0f, enemy->_moveObj->HighSpeed);
  EXPECT_FLOAT_EQ(EnemyField::kBarWidth, enemy->heathStart);
  EXPECT_FALSE(enemy->heathObj->activeSelf());
  EXPECT_FALSE(enemy->iceEffect->activeSelf());
  EXPECT_FALSE(enemy->fireEffect->activeSelf());
  EXPECT_FALSE(enemy->poisonEffect->activeSelf());
  EXPECT_EQ(Enemy::EnemyStatus::Moving, enemy->enemyStatus);
  EXPECT_EQ("move", enemy->skeletonAnimation->AnimationName());
  EXPECT_TRUE(enemy->skeletonAnimation->loop);
  EXPECT_FLOAT_EQ(2.0f, enemy->skeletonAnimation->timeScale);  // 16 against the normal 8
  ASSERT_EQ(1u, spawned.size());
  EXPECT_EQ(enemy, spawned[0]);

  // The references the template left unset are found on the object.
  EXPECT_EQ(enemy->GetComponent<engine::CircleCollider2D>(), enemy->GetCollider());
  EXPECT_EQ(static_cast<engine::Drawable2D*>(enemy->skeletonAnimation.Get()), enemy->_meshRenderer.Get());
}

// `hp` is the second argument to `SetEnemy`; `blood` is the hit points expected from it.
struct HitPointsCase {
  int hp;
  float blood;
};

class EnemyHitPointsTest : public ::testing::TestWithParam<HitPointsCase> {
 protected:
  EnemyField field_;
};

TEST_P(EnemyHitPointsTest, SetUpWithHitPointsOfItsOwnUsesThemWhenPositiveAndGivesNoExtraSpeed) {
  Enemy* enemy = field_.Take({0.0f, 3.0f});
  int spawnings = 0;
  enemy->OneEnemySpawning += [&spawnings](Enemy*) { ++spawnings; };
  enemy->SetEnemy(EnemyField::Record({.blood = 800.0f, .speed = 10.0f, .extraHighSpeed = 6.0f}),
                  GetParam().hp);

  EXPECT_FLOAT_EQ(GetParam().blood, enemy->blood);
  EXPECT_FLOAT_EQ(GetParam().blood, enemy->startBlood);
  // The record offers an extra of 6, yet the high speed stays 10 rather than 16 when `SetEnemy` is
  // given hit points, even 0 or negative ones.
  EXPECT_FLOAT_EQ(10.0f, enemy->_moveObj->HighSpeed);
  EXPECT_EQ(Enemy::EnemyStatus::Moving, enemy->enemyStatus);
  EXPECT_EQ(1, spawnings);
}

// The record holds 800: 250 replaces it, while 0 and -5 fall back to it.
INSTANTIATE_TEST_SUITE_P(OwnHitPoints, EnemyHitPointsTest,
                         ::testing::Values(HitPointsCase{0, 800.0f}, HitPointsCase{250, 250.0f},
                                           HitPointsCase{-5, 800.0f}));

TEST_F(EnemyTest, SetUpWithoutARecordKeepsHitPointsArmourAndSpeed) {
  Enemy* enemy = field_.Spawn({0.0f, 3.0f}, {.blood = 500.0f, .armor = 30.0f, .speed = 12.0f});
  enemy->blood = 320.0f;
  enemy->SetEnemy(nullptr);
  EXPECT_FLOAT_EQ(320.0f, enemy->blood);
  // The starting hit points follow the current 320, not the 500 of the earlier record.
  EXPECT_FLOAT_EQ(320.0f, enemy->startBlood);
  EXPECT_FLOAT_EQ(30.0f, enemy->armor);
  EXPECT_FLOAT_EQ(12.0f, enemy->_moveObj->moveSpeed);
}

TEST_F(EnemyTest, AnEnemyTakenFromThePoolAgainStartsClean) {
  Enemy* enemy = field_.SpawnSeen({0.0f, 3.0f}, {.blood = 500.0f});
  enemy->_listBuff.push_back(BuffInfo{.EnemyId = 4, .BuffValue = 50.0f});
  enemy->_listDebuff.push_back(Debuff{.DebuffType = Debuff::Type::Burn, .DamagePerSecond = 10.0f});
  enemy->_buffController->ShowArmorBuff();
  // A shortened fill makes the later `heathStart` check meaningful: it must come back as the full
  // 1.2, not be measured from the 0.3 left here.
  enemy->heathSprite->size.x = 0.3f;
  enemy->EnemyDie({0.0f, 0.0f});  // hides the shadow and tints the body see-through
  field_.Advance(0.5);
  engine::GameObject* object = enemy->gameObject();
  EnemyField::Pool("Enemy")->Despawn(object);

  Enemy* again = field_.Spawn({1.0f, 2.0f}, {.blood = 700.0f});
  // The pool must return the same object; a newly built enemy would pass the checks below without
  // proving that anything was reset.
  ASSERT_EQ(object, again->gameObject());
  EXPECT_TRUE(again->_shadow->activeSelf());
  EXPECT_TRUE(again->_listBuff.empty());
  EXPECT_TRUE(again->_listDebuff.empty());
  EXPECT_FALSE(again->_buffController->_armorIcon->activeSelf());
  EXPECT_EQ(field_.colors().EnemyDefaultColor, EnemyField::SkeletonColor(again));
  EXPECT_FLOAT_EQ(EnemyField::kBarWidth, again->heathStart);
  EXPECT_FLOAT_EQ(700.0f, again->blood);
  EXPECT_EQ(Enemy::EnemyStatus::Moving, again->enemyStatus);
  // The first life had the collider on. No frame has run since the second set-up, so the new life
  // has not been sighted yet.
  EXPECT_FALSE(again->GetCollider()->enabled);
}

// Asks the physics world itself, so a test sees whether the collider can really be hit and not
// just what its flag says.
bool QueryFinds(const Enemy* enemy) {
  const auto found = engine::Physics2D::OverlapCircleAll(EnemyField::Position(enemy), 0.1f);
  return std::find(found.begin(), found.end(), enemy->GetCollider()) != found.end();
}

TEST_F(EnemyTest, TheColliderStaysOffUntilTheEnemyWalksIntoView) {
  // The body stands on its position: from 10.6 it is wholly above the top edge at y 10.
  Enemy* enemy = field_.Spawn({0.0f, 10.6f}, {.speed = 8.0f});
  // Speed 8 covers 0.8 units a second, so 0.5 s brings the enemy to 10.2, still above the edge.
  field_.Advance(0.5);
  EXPECT_FALSE(enemy->_isShowOnScene);
  EXPECT_FALSE(enemy->GetCollider()->enabled);
  EXPECT_FALSE(QueryFinds(enemy));

  field_.Advance(1.2);  // 1.36 units down: the feet are inside the view
  EXPECT_TRUE(enemy->_isShowOnScene);
  EXPECT_TRUE(enemy->GetCollider()->enabled);
  EXPECT_TRUE(QueryFinds(enemy));

  EnemyField::Place(enemy, {0.0f, 15.0f});
  field_.Step(2);
  EXPECT_FALSE(enemy->_isShowOnScene);
}

TEST_F(EnemyTest, ASetUpSwitchesTheColliderOffAgainUntilTheNextSighting) {
  Enemy* enemy = field_.SpawnSeen({0.0f, 3.0f});
  ASSERT_TRUE(enemy->GetCollider()->enabled);
  // Moved out of view before the set-up, otherwise the next frames would sight it and turn the
  // collider on again. The default speed is 0, so it stays where it is placed.
  EnemyField::Place(enemy, {0.0f, 14.0f});
  field_.Step(2);
  enemy->SetEnemy(EnemyField::Record({}));
  field_.Step(2);
  EXPECT_FALSE(enemy->GetCollider()->enabled);
  EnemyField::Place(enemy, {0.0f, 3.0f});
  field_.Step(2);
  EXPECT_TRUE(enemy->GetCollider()->enabled);
}

/// How the enemy came to be on screen before the walk is held.
enum class Arrival { SeenAtOnce, WalkedIn, CameBack };
/// What holds the walk.
enum class Hold { Pause, Attack };

struct HoldCase {
  Arrival arrival;
  Hold hold;
};

class EnemyWalkHoldTest : public ::testing::TestWithParam<HoldCase> {
 protected:
  EnemyField field_;
};

// Each arrival reaches the on-screen state by a different route, and the hold must work after all
// of them.
TEST_P(EnemyWalkHoldTest, TheUpdateRoutineHoldsTheWalkWhileTheBattleIsPausedOrTheEnemyStrikes) {
  const HoldCase& c = GetParam();
  Enemy* enemy = nullptr;
  switch (c.arrival) {
    case Arrival::SeenAtOnce:
      enemy = field_.Spawn({0.0f, 5.0f}, {.speed = 8.0f});
      field_.Advance(0.3);
      break;
    case Arrival::WalkedIn:
      enemy = field_.Spawn({0.0f, 10.6f}, {.speed = 8.0f});
      field_.Advance(1.7);
      break;
    case Arrival::CameBack:
      enemy = field_.Spawn({0.0f, 5.0f}, {.speed = 8.0f});
      field_.Advance(0.3);
      EnemyField::Place(enemy, {0.0f, 14.0f});
      // Walking on from 14 for 0.5 s reaches only about 13.6, so the enemy is still out of view
      // when the sighting is checked.
      field_.Advance(0.5);
      ASSERT_FALSE(enemy->_isShowOnScene);
      EnemyField::Place(enemy, {0.0f, 5.0f});
      field_.Step(2);
      break;
  }
  ASSERT_TRUE(enemy->_isShowOnScene);

  if (c.hold == Hold::Pause)
    field_.game()->gameStatus = battle::GameStatus::Pause;
  else
    enemy->enemyStatus = Enemy::EnemyStatus::Attack;
  // Gives the update routine time to notice the hold before `heldAt` is read; any distance walked
  // until then would break the exact comparison below.
  field_.Advance(0.2);
  EXPECT_FALSE(enemy->_moveObj->isMove);
  const float heldAt = EnemyField::Position(enemy).y;
  field_.Advance(1.0);
  EXPECT_FLOAT_EQ(heldAt, EnemyField::Position(enemy).y);

  // Both causes are cleared whichever one was set, so the release is the same for every case.
  field_.game()->gameStatus = battle::GameStatus::Play;
  enemy->enemyStatus = Enemy::EnemyStatus::Moving;
  field_.Advance(0.2);
  EXPECT_TRUE(enemy->_moveObj->isMove);
  const float freedAt = EnemyField::Position(enemy).y;
  field_.Advance(1.0);
  // One second at speed 8 is 0.8 units down. The tolerance absorbs rounding from adding up many
  // frame steps.
  EXPECT_NEAR(freedAt - 0.8f, EnemyField::Position(enemy).y, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Holds, EnemyWalkHoldTest,
                         ::testing::Values(HoldCase{Arrival::SeenAtOnce, Hold::Pause},
                                           HoldCase{Arrival::SeenAtOnce, Hold::Attack},
                                           HoldCase{Arrival::WalkedIn, Hold::Pause},
                                           HoldCase{Arrival::WalkedIn, Hold::Attack},
                                           HoldCase{Arrival::CameBack, Hold::Pause}));

TEST_F(EnemyTest, AnEnemyFirstSeenAfterItWasEnabledStillTakesItsBurn) {
  Enemy* enemy = field_.Spawn({0.0f, 10.6f}, {.blood = 1000.0f, .speed = 8.0f});
  field_.Advance(1.7);
  ASSERT_TRUE(enemy->_isShowOnScene);
  // Added only once the enemy is in view, having started above the edge. At 30 damage per second
  // over a total of 1, the burn takes 1000 down to 970 within the 1.2 s.
  enemy->_listDebuff.push_back(
      Debuff{.DebuffType = Debuff::Type::Burn, .DamagePerSecond = 30.0f, .TempTimeCounterTotal = 1.0f});
  field_.Advance(1.2);
  EXPECT_FLOAT_EQ(970.0f, enemy->blood);
}

}  // namespace
}  // namespace game::enemies
