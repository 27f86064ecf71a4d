// The heroes' hits on an enemy: the three hit overloads, effects without damage, passive damage,
// plain damage, damage over time's intake, knock-back and the hit tint.

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "game/battle/HeroStatManager.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyBulf.h"
#include "game/enemies/EnemyTestField.h"

namespace game::enemies {
namespace {

using data::AdditionPassiveEffect;
using Effect = data::AdditionPassiveEffect::AdditionAttackEffect;
using engine::Vector2;
using testing::EnemyField;
using testing::EnemySetup;
using testing::PassiveHero;

/// Which way a hero's hit reaches the enemy.
enum class Way { Skill, BasePercent, Projectile, Effect };

// Used for SCOPED_TRACE, so that a failing table row names the overload it went through.
const char* WayName(Way way) {
  switch (way) {
    case Way::Skill:
      return "skill";
    case Way::BasePercent:
      return "damage-base-percent";
    case Way::Projectile:
      return "projectile";
    case Way::Effect:
      return "effect";
  }
  return "?";
}

// Sends one stat bundle through the chosen overload. basePercent matters only for BasePercent, and
// direction and ignoreFallback only for Projectile; the other ways drop them silently, so a table
// row that sets them there tests nothing extra.
void Hit(Enemy* enemy, Way way, const heroes::HeroDataModel& hero, float basePercent = 100.0f,
         Vector2 direction = {0.0f, 1.0f}, bool ignoreFallback = false) {
  switch (way) {
    case Way::Skill:
      enemy->AttachByHero(&hero, true);
      break;
    case Way::BasePercent:
      enemy->AttachByHero(&hero, false, basePercent);
      break;
    case Way::Projectile:
      enemy->AttachByHero(&hero, direction, false, ignoreFallback);
      break;
    case Way::Effect:
      enemy->AttachByEffect(&hero, true);
      break;
  }
}

// A running total held by a singleton, so the tests compare the values before and after a hit
// rather than expecting an absolute number.
int64_t HeroDamageTotal() { return battle::HeroStatManager::GetInstance()->totolDamage; }

class EnemyDamageIntakeTest : public ::testing::Test {
 protected:
  EnemyField field_;
};

// One hit and its outcome. Rates and percentages run from 0 to 100, while shield is a fraction
// from 0 to 1. crit is the bonus in percent: 50 turns 300 into 450.
struct HitCase {
  Way way;
  float damage;
  float bonusDamage;
  float basePercent;
  float armor;
  float critRate;
  float crit;
  float percentEffect;
  float damageDebuf;
  float shield;
  float lost;
  bool isCrit;
  int64_t statistic;  // added to the hero damage total
};

class HitTest : public ::testing::TestWithParam<HitCase> {
 protected:
  EnemyField field_;
};

// Armour divides by armour * 0.005 + 1, so 300 damage through armour 100 costs 300 / 1.5 = 200 hit
// points. All chances in the table are 0 or 100, which keeps every row free of luck.
TEST_P(HitTest, AHitIsWeakenedByTheGlobalDebuffDividedByArmourRaisedByCriticalsAndCutByTheShield) {
  const HitCase& c = GetParam();
  SCOPED_TRACE(WayName(c.way));
  EnemyBulf::GetInstance()->damageDebuf = c.damageDebuf;
  Enemy* enemy = field_.Spawn({0.0f, 3.0f}, {.blood = 1000.0f, .armor = c.armor});
  enemy->shield = c.shield;
  heroes::HeroDataModel hero;
  hero.damage = c.damage;
  hero.bonusDamage = c.bonusDamage;
  hero.CritRate = c.critRate;
  hero.crit = c.crit;
  hero.percentEffect = c.percentEffect;
  const int64_t totalBefore = HeroDamageTotal();
  // Drops texts from earlier work, so the single text expected below must come from this hit.
  EnemyField::ClearTexts();

  Hit(enemy, c.way, hero, c.basePercent);

  EXPECT_NEAR(1000.0f - c.lost, enemy->blood, 1e-3f);
  EXPECT_EQ(c.statistic, HeroDamageTotal() - totalBefore);
  const auto texts = EnemyField::Texts();
  ASSERT_EQ(1u, texts.size());
  // The label is cut to whole points, not rounded: a loss of 100.9 reads 100 and 133.33 reads 133.
  // The hit points themselves keep the fraction.
  EXPECT_EQ(std::to_string(static_cast<int>(c.lost)), texts[0].label);
  EXPECT_EQ(c.isCrit, texts[0].isCrit);
  // Bar: shown from the first damaging hit, its fill at the share left.
  EXPECT_TRUE(enemy->heathObj->activeSelf());
  // A loss of 200 from 1000 leaves the bar at 0.8 of its full width.
  EXPECT_NEAR(EnemyField::kBarWidth * (1000.0f - c.lost) / 1000.0f, enemy->heathSprite->size.x, 1e-4f);
}

// The fullest row is the projectile with 400 damage, debuff 50, a certain critical of 50 and
// armour 100: 400 * 0.5 = 200, then * 1.5 = 300, which goes to the statistic, then / 1.5 = 200
// lost. Only projectile rows expect a statistic other than 0. A base percent of 50 makes 600
// damage count as 300, and bonusDamage is added to damage before anything else, 200 + 100 = 300.
INSTANTIATE_TEST_SUITE_P(
    Hits, HitTest,
    ::testing::Values(
        // Armour 100 divides by 1.5.
        HitCase{Way::Skill, 300, 0, 100, 100, 0, 50, 0, 0, 0, 200, false, 0},
        HitCase{Way::BasePercent, 300, 0, 100, 100, 0, 50, 0, 0, 0, 200, false, 0},
        HitCase{Way::BasePercent, 600, 0, 50, 100, 0, 0, 0, 0, 0, 200, false, 0},
        HitCase{Way::Projectile, 300, 0, 100, 100, 0, 50, 0, 0, 0, 200, false, 300},
        HitCase{Way::Projectile, 200, 100, 100, 100, 0, 0, 0, 0, 0, 200, false, 300},
        // A skill's bundle (effect chance 100, critical chance 0) always strikes critically through the
        // skill overload, which rolls the critical hit against the effect chance.
        HitCase{Way::Skill, 300, 0, 100, 100, 0, 50, 100, 0, 0, 300, true, 0},
        HitCase{Way::Skill, 300, 0, 100, 100, 100, 50, 0, 0, 0, 200, false, 0},
        HitCase{Way::BasePercent, 300, 0, 100, 100, 0, 50, 100, 0, 0, 200, false, 0},
        HitCase{Way::BasePercent, 300, 0, 100, 100, 100, 50, 0, 0, 0, 300, true, 0},
        // The projectile's critical bonus comes before the armour: the statistic sees it.
        HitCase{Way::Projectile, 300, 0, 100, 100, 100, 50, 0, 0, 0, 300, true, 450},
        // The global debuff halves every hit; the projectile feeds the statistic the halved value.
        HitCase{Way::Skill, 300, 0, 100, 100, 0, 0, 0, 50, 0, 100, false, 0},
        HitCase{Way::BasePercent, 300, 0, 100, 100, 0, 0, 0, 50, 0, 100, false, 0},
        HitCase{Way::Projectile, 400, 0, 100, 100, 0, 0, 0, 50, 0, 400.0f / 3.0f, false, 200},
        HitCase{Way::Projectile, 400, 0, 100, 100, 100, 50, 0, 50, 0, 200, true, 300},
        // The shield takes its share after the armour.
        HitCase{Way::Skill, 300, 0, 100, 100, 0, 0, 0, 0, 0.5f, 100, false, 0},
        HitCase{Way::BasePercent, 300, 0, 100, 100, 0, 0, 0, 0, 0.5f, 100, false, 0},
        HitCase{Way::Projectile, 300, 0, 100, 100, 0, 0, 0, 0, 0.5f, 100, false, 300},
        // No armour; the statistic counts whole points.
        HitCase{Way::Projectile, 100.9f, 0, 100, 0, 0, 0, 0, 0, 0, 100.9f, false, 100}));

// The entries placed on the enemy and the armour they must add up to; the test turns that armour
// into the expected loss.
struct ArmorAreaCase {
  std::vector<BuffInfo> areas;
  float armor;  // the effective armour
};

class ArmorAreaTest : public ::testing::TestWithParam<ArmorAreaCase> {
 protected:
  EnemyField field_;
};

// The list is walked from front to back, and each percent entry raises the sum reached so far.
// From 100, 20 percent and then 30 points give 150; 30 points and then 20 percent give 156. With
// 156 the divisor is 1.78, so 300 damage costs about 168.5.
TEST_P(ArmorAreaTest, ArmourAreasAddToTheRecordsArmourInTheOrderTheEnemyEnteredThem) {
  Enemy* enemy = field_.Spawn({0.0f, 3.0f}, {.blood = 1000.0f, .armor = 100.0f});
  enemy->armor = 0.0f;  // the hits read the record's armour, not this copy
  // Written straight into the list, so the order is exactly that of the table and no areas have to
  // be entered.
  enemy->_listBuff = GetParam().areas;
  heroes::HeroDataModel hero;
  hero.damage = 300.0f;
  Hit(enemy, Way::Skill, hero);
  EXPECT_NEAR(1000.0f - 300.0f / (GetParam().armor * 0.005f + 1.0f), enemy->blood, 1e-3f);
}

BuffInfo Area(BuffValueType type, float value, int stack = 1, BuffType buff = BuffType::Armor) {
  return BuffInfo{.EnemyId = 1, .Buff = buff, .ValueType = type, .BuffValue = value, .Stack = stack};
}

INSTANTIATE_TEST_SUITE_P(
    Areas, ArmorAreaTest,
    ::testing::Values(
        ArmorAreaCase{{}, 100.0f}, ArmorAreaCase{{Area(BuffValueType::Percent, 20.0f)}, 120.0f},
        ArmorAreaCase{{Area(BuffValueType::Percent, 20.0f), Area(BuffValueType::PureValue, 30.0f)}, 150.0f},
        ArmorAreaCase{{Area(BuffValueType::PureValue, 30.0f), Area(BuffValueType::Percent, 20.0f)}, 156.0f},
        // The stack does not multiply, and a damage area gives no armour.
        ArmorAreaCase{{Area(BuffValueType::PureValue, 30.0f, 3)}, 130.0f},
        ArmorAreaCase{{Area(BuffValueType::PureValue, 50.0f, 1, BuffType::Damage)}, 100.0f}));

// The projectile overload stops at a dead enemy before it touches hit points, statistic or texts.
// The skill overload has no such stop and takes another 150, from -50 to -200. Hit points are not
// clamped at zero, and OnEnemyDieing must still fire only once.
TEST_F(EnemyDamageIntakeTest, AProjectileHitOnADeadEnemyDoesNothingWhileASkillHitStillLands) {
  Enemy* enemy = field_.Spawn({0.0f, 3.0f}, {.blood = 100.0f});
  int deaths = 0;
  enemy->OnEnemyDieing += [&deaths](Enemy*) { ++deaths; };
  heroes::HeroDataModel hero;
  hero.damage = 150.0f;
  Hit(enemy, Way::Projectile, hero);
  ASSERT_EQ(Enemy::EnemyStatus::Die, enemy->enemyStatus);
  EXPECT_FLOAT_EQ(-50.0f, enemy->blood);
  EXPECT_EQ(1, deaths);

  const int64_t totalBefore = HeroDamageTotal();
  // Removes the number left by the killing hit; otherwise the check for no texts would fail on it.
  EnemyField::ClearTexts();
  Hit(enemy, Way::Projectile, hero);
  EXPECT_FLOAT_EQ(-50.0f, enemy->blood);
  EXPECT_EQ(totalBefore, HeroDamageTotal());
  EXPECT_TRUE(EnemyField::Texts().empty());

  Hit(enemy, Way::Skill, hero);
  EXPECT_FLOAT_EQ(-200.0f, enemy->blood);
  EXPECT_EQ(1, deaths);
}

// deathDirection is the push after scaling, not the raw hit direction.
struct KillCase {
  Way way;
  Vector2 direction;
  bool ignoreFallback;
  Vector2 deathDirection;  // the death push is 0.3 to 0.5 times this
};

class KillTest : public ::testing::TestWithParam<KillCase> {
 protected:
  EnemyField field_;
};

// The projectile's direction is scaled until its larger component is 2: {0, 3} becomes {0, 2} and
// {-4, 1} becomes {-2, 0.5}. Skill and base percent hits push straight up with 1 whatever
// direction the row holds, and ignoreFallback gives no push at all.
TEST_P(KillTest, AKillingHitSwitchesTheEnemyOffAndPushesTheBodyItsOwnWay) {
  const KillCase& c = GetParam();
  SCOPED_TRACE(WayName(c.way));
  Enemy* enemy = field_.SpawnSeen({0.0f, 3.0f}, {.blood = 100.0f, .speed = 8.0f});
  int deaths = 0;
  enemy->OnEnemyDieing += [&deaths](Enemy*) { ++deaths; };
  heroes::HeroDataModel hero;
  hero.damage = 500.0f;
  const Vector2 from = EnemyField::Position(enemy);
  Hit(enemy, c.way, hero, 100.0f, c.direction, c.ignoreFallback);

  EXPECT_EQ(1, deaths);
  EXPECT_EQ(Enemy::EnemyStatus::Die, enemy->enemyStatus);
  EXPECT_FALSE(enemy->GetCollider()->enabled);
  // With its movement off the enemy no longer walks at its speed of 8, so the distance measured
  // below is the death push alone.
  EXPECT_FALSE(enemy->_moveObj->enabled);
  EXPECT_FALSE(enemy->heathObj->activeSelf());

  field_.Advance(0.3);
  const Vector2 to = EnemyField::Position(enemy);
  // A zero direction has no larger component to scale by, and dividing by it would give NaN. This
  // check stops the test with a clear failure in that case.
  ASSERT_TRUE(std::isfinite(to.x) && std::isfinite(to.y));
  const Vector2 moved{to.x - from.x, to.y - from.y};
  const Vector2 v = c.deathDirection;
  // The length of the push is random, so only its range is checked. For {2, -2} each axis must
  // move between 0.6 and 1.0; for a zero component both bounds shrink to the tolerance and the
  // body must stay put on that axis.
  EXPECT_GE(std::fabs(moved.x), 0.3f * std::fabs(v.x) - 1e-4f);
  EXPECT_LE(std::fabs(moved.x), 0.5f * std::fabs(v.x) + 1e-4f);
  EXPECT_GE(std::fabs(moved.y), 0.3f * std::fabs(v.y) - 1e-4f);
  EXPECT_LE(std::fabs(moved.y), 0.5f * std::fabs(v.y) + 1e-4f);
  // The bounds above compare absolute values, so the sign needs its own check. A zero component
  // has no sign to compare.
  if (v.x != 0.0f) {
    EXPECT_EQ(v.x > 0.0f, moved.x > 0.0f);
  }
  if (v.y != 0.0f) {
    EXPECT_EQ(v.y > 0.0f, moved.y > 0.0f);
  }
}

INSTANTIATE_TEST_SUITE_P(Kills, KillTest,
                         ::testing::Values(KillCase{Way::Skill, {0.0f, 0.0f}, false, {0.0f, 1.0f}},
                                           KillCase{Way::BasePercent, {0.0f, 0.0f}, false, {0.0f, 1.0f}},
                                           KillCase{Way::Projectile, {0.0f, 3.0f}, false, {0.0f, 2.0f}},
                                           KillCase{Way::Projectile, {1.0f, -1.0f}, false, {2.0f, -2.0f}},
                                           KillCase{Way::Projectile, {-4.0f, 1.0f}, false, {-2.0f, 0.5f}},
                                           KillCase{Way::Projectile, {1.0f, 4.0f}, true, {0.0f, 0.0f}},
                                           // A hit from no direction at all pushes the body nowhere.
                                           KillCase{Way::Projectile, {0.0f, 0.0f}, false, {0.0f, 0.0f}}));

/// Who pushes the enemy back.
enum class Pusher { Skill, BasePercent, Projectile, Effect, Direct, DirectTwice };

// y is the height at the start and pushed the expected gain in height, with 0 meaning that the
// push is refused.
struct PushCase {
  Pusher pusher;
  float y;
  bool boss;
  bool ignoreFallback;
  float pushed;
};

class KnockBackTest : public ::testing::TestWithParam<PushCase> {
 protected:
  EnemyField field_;
};

TEST_P(KnockBackTest, AKnockBackPushesAwayFromTheCastleShortenedForBossesAndNeverHighUp) {
  const PushCase& c = GetParam();
  Enemy* enemy = field_.SpawnSeen(
      {0.0f, c.y}, {.blood = 1000.0f, .enemyType = c.boss ? data::EnemyType::Boss : data::EnemyType::Knight});
  // This is the enemy's own flag, not the argument of the projectile overload, which stays false
  // here. Either one cancels the push.
  enemy->_ignoreFallback = c.ignoreFallback;
  heroes::HeroDataModel hero;
  // One point of damage out of 1000 keeps the enemy alive, so no death push mixes with the
  // knock-back.
  hero.damage = 1.0f;
  // Lets the effect roll pass every time; the knock-back from a hit depends on that roll.
  hero.percentEffect = 100.0f;
  hero.fallBack = 100.0f;
  switch (c.pusher) {
    case Pusher::Skill:
      Hit(enemy, Way::Skill, hero);
      break;
    case Pusher::BasePercent:
      Hit(enemy, Way::BasePercent, hero);
      break;
    case Pusher::Projectile:
      Hit(enemy, Way::Projectile, hero);
      break;
    case Pusher::Effect:
      Hit(enemy, Way::Effect, hero);
      break;
    case Pusher::Direct:
      enemy->FalbackWithSpace(1.0f);
      break;
    // The second call comes while the first push is still running and is dropped, so the enemy
    // ends 1 unit higher, not 2.
    case Pusher::DirectTwice:
      enemy->FalbackWithSpace(1.0f);
      field_.Step(2);
      enemy->FalbackWithSpace(1.0f);
      break;
  }
  field_.Advance(0.3);
  // An exact height can be expected because the setup gives no speed; an enemy that walked would
  // drift down during these 0.3 seconds.
  EXPECT_NEAR(c.y + c.pushed, EnemyField::Position(enemy).y, 1e-4f);
  EXPECT_FALSE(enemy->isFalback);
}

INSTANTIATE_TEST_SUITE_P(Pushes, KnockBackTest,
                         ::testing::Values(PushCase{Pusher::Skill, 0.0f, false, false, 1.0f},
                                           PushCase{Pusher::Skill, 0.0f, true, false, 0.0f},
                                           PushCase{Pusher::Skill, 7.0f, false, false, 0.0f},
                                           PushCase{Pusher::Skill, 7.5f, false, false, 0.0f},
                                           PushCase{Pusher::BasePercent, 0.0f, false, false, 1.0f},
                                           PushCase{Pusher::BasePercent, 0.0f, true, false, 0.05f},
                                           PushCase{Pusher::BasePercent, 7.0f, false, false, 0.0f},
                                           PushCase{Pusher::Projectile, 0.0f, false, false, 1.0f},
                                           PushCase{Pusher::Projectile, 0.0f, true, false, 0.05f},
                                           PushCase{Pusher::Projectile, 7.0f, false, false, 1.0f},
                                           PushCase{Pusher::Projectile, 7.5f, false, false, 0.0f},
                                           PushCase{Pusher::Projectile, 0.0f, false, true, 0.0f},
                                           PushCase{Pusher::Effect, 0.0f, false, false, 1.0f},
                                           PushCase{Pusher::Effect, 7.0f, false, false, 0.0f},
                                           PushCase{Pusher::Direct, 7.0f, false, false, 1.0f},
                                           PushCase{Pusher::Direct, 7.5f, false, false, 0.0f},
                                           PushCase{Pusher::Direct, 0.0f, true, false, 0.05f},
                                           PushCase{Pusher::DirectTwice, 0.0f, false, false, 1.0f}));

// A speed of 10 walks 1 unit per second, so the slowed walk covers 0.75 units per second. The push
// takes about 0.1 seconds. The slow is still on 0.4 seconds after the call and over by 0.6.
TEST_F(EnemyDamageIntakeTest, APushedEnemyStandsStillDuringThePushAndThenWalksAQuarterSlowerForAMoment) {
  Enemy* enemy = field_.SpawnSeen({0.0f, 2.0f}, {.speed = 10.0f});
  const float from = EnemyField::Position(enemy).y;
  enemy->FalbackWithSpace(1.0f);
  EXPECT_TRUE(enemy->isFalback);
  field_.Advance(0.05);
  EXPECT_FALSE(enemy->_moveObj->enabled);
  // Up is away from the castle; a normal walk lowers y.
  EXPECT_GT(EnemyField::Position(enemy).y, from);
  field_.Advance(0.1);  // the push is over
  EXPECT_TRUE(enemy->_moveObj->enabled);
  EXPECT_FALSE(enemy->isFalback);
  EXPECT_LE(EnemyField::Position(enemy).y, from + 1.0f + 1e-4f);
  EXPECT_GE(EnemyField::Position(enemy).y, from + 1.0f - 0.06f);  // at most 0.05 s of slow walk
  // Measured from here instead of from the end of the push, whose exact frame is not known. 0.25
  // seconds of slow walk then cost 0.1875 units.
  const float afterPush = EnemyField::Position(enemy).y;
  field_.Advance(0.25);
  EXPECT_NEAR(afterPush - 0.75f * 0.25f, EnemyField::Position(enemy).y, 1e-4f);
  // The slow ends somewhere inside this step, so the distance covered in it is not checked.
  field_.Advance(0.2);
  const float slowOver = EnemyField::Position(enemy).y;
  field_.Advance(0.5);
  EXPECT_NEAR(slowOver - 0.5f, EnemyField::Position(enemy).y, 1e-4f);
}

// slow is a percentage, timeSlow and stun are seconds. The window must be shorter than the effect,
// or normal walking would mix into the measured share.
struct EffectCase {
  Way way;
  bool boss;
  float slow;
  float timeSlow;
  float stun;
  double window;      // seconds of walking measured right after the hit
  float walkedShare;  // share of the normal walk in that window
  bool stunned;
};

class HitEffectTest : public ::testing::TestWithParam<EffectCase> {
 protected:
  EnemyField field_;
};

// At speed 10 the normal walk is 1 unit per second, so the share times the window is directly the
// distance. A slow of 50 over 0.5 seconds gives 0.25 units, and a stunned enemy covers none. The
// large hit point pool rules out a death.
TEST_P(HitEffectTest, AHitWhoseEffectRollPassesSlowsAndStunsAsItsOverloadAllows) {
  const EffectCase& c = GetParam();
  SCOPED_TRACE(WayName(c.way));
  Enemy* enemy =
      field_.SpawnSeen({0.0f, 5.0f}, {.blood = 100000.0f,
                                      .speed = 10.0f,
                                      .enemyType = c.boss ? data::EnemyType::Boss : data::EnemyType::Knight});
  heroes::HeroDataModel hero;
  hero.damage = 1.0f;
  hero.percentEffect = 100.0f;
  hero.slow = c.slow;
  hero.timeSlow = c.timeSlow;
  hero.stun = c.stun;
  const float from = EnemyField::Position(enemy).y;
  Hit(enemy, c.way, hero);
  EXPECT_EQ(c.stunned, enemy->isStun);
  field_.Advance(c.window);
  EXPECT_NEAR(c.walkedShare * static_cast<float>(c.window), from - EnemyField::Position(enemy).y, 1e-4f);
}

// The skill overload spares bosses both slow and stun. Base percent and projectile hits slow a
// boss in full, yet a base percent hit does not stun it. For the boss hit by a bare effect, 50
// percent for 2 seconds becomes 5 percent for 0.2 seconds, hence the window of only 0.15.
INSTANTIATE_TEST_SUITE_P(
    Effects, HitEffectTest,
    ::testing::Values(EffectCase{Way::Skill, false, 50, 1, 0, 0.5, 0.5f, false},
                      EffectCase{Way::Skill, true, 50, 1, 0, 0.5, 1.0f, false},
                      EffectCase{Way::BasePercent, true, 50, 1, 0, 0.5, 0.5f, false},
                      EffectCase{Way::Projectile, true, 50, 1, 0, 0.5, 0.5f, false},
                      // Without damage a boss takes a tenth of the slow for a tenth of the time.
                      EffectCase{Way::Effect, false, 50, 1, 0, 0.5, 0.5f, false},
                      EffectCase{Way::Effect, true, 50, 2, 0, 0.15, 0.95f, false},
                      EffectCase{Way::Skill, false, 0, 0, 1, 0.5, 0.0f, true},
                      EffectCase{Way::Skill, true, 0, 0, 1, 0.5, 1.0f, false},
                      EffectCase{Way::BasePercent, true, 0, 0, 1, 0.5, 1.0f, false},
                      EffectCase{Way::Projectile, false, 0, 0, 1, 0.5, 0.0f, true},
                      EffectCase{Way::Effect, false, 0, 0, 1, 0.5, 0.0f, true}));

// The bundle carries 300 damage on purpose: it would show in the hit points and as a text if this
// path used it.
TEST_F(EnemyDamageIntakeTest, AnEffectWithoutDamageTintsButTakesNoHitPoints) {
  Enemy* enemy = field_.Spawn({0.0f, 3.0f}, {.blood = 500.0f});
  heroes::HeroDataModel hero;
  hero.damage = 300.0f;
  EnemyField::ClearTexts();
  Hit(enemy, Way::Effect, hero);
  EXPECT_FLOAT_EQ(500.0f, enemy->blood);
  EXPECT_TRUE(EnemyField::Texts().empty());
  EXPECT_EQ(field_.colors().EnemyHitColor, EnemyField::SkeletonColor(enemy));
}

// Covers the null bundle for each of the three hit overloads and for the effect call. The argument
// types pick the overload: a lone bool, a bool with a percentage, or a braced direction.
TEST_F(EnemyDamageIntakeTest, AMissingStatBundleIsIgnored) {
  Enemy* enemy = field_.Spawn({0.0f, 3.0f}, {.blood = 500.0f});
  enemy->AttachByHero(nullptr, true);
  enemy->AttachByHero(nullptr, true, 50.0f);
  enemy->AttachByHero(nullptr, {0.0f, 1.0f}, false, false);
  enemy->AttachByEffect(nullptr, true);
  EXPECT_FLOAT_EQ(500.0f, enemy->blood);
  EXPECT_EQ(Enemy::EnemyStatus::Moving, enemy->enemyStatus);
}

// lostAtOnce is read right after the call and lostInTheEnd four seconds later; they differ only
// where damage follows with a delay.
struct PassiveCase {
  Effect type;
  float lostAtOnce;
  size_t texts;
  float lostInTheEnd;
};

class PassiveDamageTest : public ::testing::TestWithParam<PassiveCase> {
 protected:
  EnemyField field_;
};

// Half of 400 is 200, and armour 100 divides it by 1.5, so one step costs 133.33 and reads 133.
// Lighting and Poison show that number twice but take it once. The kind None deals nothing and
// shows nothing.
TEST_P(PassiveDamageTest, PassiveDamageIsItsShareOfTheDamageThroughArmourAndByItsExtraEffect) {
  const PassiveCase& c = GetParam();
  Enemy* enemy = field_.SpawnSeen({0.0f, 3.0f}, {.blood = 1000.0f, .armor = 100.0f});
  data::CharacterPassive passive;
  passive.BaseHeroDamagePercent = 50.0f;
  passive.AdditionEffect.Type = c.type;
  passive.AdditionEffect.AValue1 = 5.0f;
  EnemyField::ClearTexts();
  enemy->TakeDamage(data::DamageType::Physic, 400.0f, {0.0f, 1.0f}, passive, "test");
  EXPECT_NEAR(1000.0f - c.lostAtOnce, enemy->blood, 1e-3f);
  const auto texts = EnemyField::Texts();
  ASSERT_EQ(c.texts, texts.size());
  for (const auto& text : texts) EXPECT_EQ("133", text.label);
  // Long enough for the burn's second step, which brings its loss to 266.67. For the other kinds
  // it proves that nothing more arrives later.
  field_.Advance(4.0);
  EXPECT_NEAR(1000.0f - c.lostInTheEnd, enemy->blood, 1e-3f);
}

constexpr float kPassiveHit = 200.0f / 1.5f;  // half of 400, through armour 100

INSTANTIATE_TEST_SUITE_P(Passives, PassiveDamageTest,
                         ::testing::Values(PassiveCase{Effect::None, 0.0f, 0, 0.0f},
                                           PassiveCase{Effect::Critical, kPassiveHit, 1, kPassiveHit},
                                           PassiveCase{Effect::Fallback, kPassiveHit, 1, kPassiveHit},
                                           PassiveCase{Effect::DamageByPercent, kPassiveHit, 1, kPassiveHit},
                                           PassiveCase{Effect::AdditionDamage, kPassiveHit, 1, kPassiveHit},
                                           PassiveCase{Effect::Lighting, kPassiveHit, 2, kPassiveHit},
                                           PassiveCase{Effect::Poison, kPassiveHit, 2, kPassiveHit},
                                           // A burn of this kind deals one more step of the same.
                                           PassiveCase{Effect::Burn, kPassiveHit, 1, 2.0f * kPassiveHit}));

// An effect value outside the known kinds throws instead of being passed over. The last check
// covers both halves: the hit points are still 1000, so neither the refused call nor the one on
// the dead enemy took anything.
TEST_F(EnemyDamageIntakeTest, PassiveDamageSkipsADeadEnemyAndRefusesAnUnknownEffect) {
  Enemy* enemy = field_.Spawn({0.0f, 3.0f}, {.blood = 1000.0f});
  data::CharacterPassive passive;
  passive.BaseHeroDamagePercent = 100.0f;
  passive.AdditionEffect.Type = static_cast<Effect>(9);
  EXPECT_THROW(enemy->TakeDamage(data::DamageType::Magic, 100.0f, {0.0f, 1.0f}, passive, ""),
               std::out_of_range);

  passive.AdditionEffect.Type = Effect::Critical;
  enemy->EnemyDie({0.0f, 0.0f});
  enemy->TakeDamage(data::DamageType::Magic, 100.0f, {0.0f, 1.0f}, passive, "");
  EXPECT_FLOAT_EQ(1000.0f, enemy->blood);
}

// The colour is held as a pointer to member because the table is built outside any fixture, while
// the colour settings are reached through field_ inside the test.
struct DecreaseCase {
  Effect type;
  engine::Color data::GameColorSetting::*colour;
};

class DecreaseTest : public ::testing::TestWithParam<DecreaseCase> {
 protected:
  EnemyField field_;
};

// Armour 100, a shield of 0.5 and a debuff of 50 are all set, and still the full 120 is lost. If
// they applied, only 120 * 0.5 / 1.5 * 0.5 = 20 would go. Callers must therefore pass an amount
// that is already reduced.
TEST_P(DecreaseTest, FinishedDamageIgnoresArmourAndShieldAndTintsByItsKind) {
  Enemy* enemy = field_.Spawn({0.0f, 3.0f}, {.blood = 1000.0f, .armor = 100.0f});
  enemy->shield = 0.5f;
  EnemyBulf::GetInstance()->damageDebuf = 50.0f;
  EnemyField::ClearTexts();
  enemy->DecreaseHP(120.0f, {0.0f, 0.0f}, GetParam().type);
  EXPECT_FLOAT_EQ(880.0f, enemy->blood);
  const auto texts = EnemyField::Texts();
  ASSERT_EQ(1u, texts.size());
  EXPECT_EQ("120", texts[0].label);
  EXPECT_FALSE(texts[0].isCrit);
  // The member access binds tighter than .*, so GetParam().colour is evaluated first and then
  // applied to the colour settings.
  EXPECT_EQ(field_.colors().*GetParam().colour, EnemyField::SkeletonColor(enemy));
  EXPECT_TRUE(enemy->heathObj->activeSelf());
  EXPECT_NEAR(EnemyField::kBarWidth * 0.88f, enemy->heathSprite->size.x, 1e-4f);
  // The tint lasts 0.2 seconds, so after 0.3 the default colour must be back.
  field_.Advance(0.3);
  EXPECT_EQ(field_.colors().EnemyDefaultColor, EnemyField::SkeletonColor(enemy));
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, DecreaseTest,
    ::testing::Values(DecreaseCase{Effect::Burn, &data::GameColorSetting::EnemyBurnColor},
                      DecreaseCase{Effect::Poison, &data::GameColorSetting::EnemyPoisonColor},
                      DecreaseCase{Effect::Lighting, &data::GameColorSetting::EnemyHitColor},
                      DecreaseCase{Effect::None, &data::GameColorSetting::EnemyHitColor}));

// The direction is used as the death push, so {2, 0} moves the body 0.3 to 0.5 times 2, between
// 0.6 and 1.0 to the right. A kind outside the known ones throws.
TEST_F(EnemyDamageIntakeTest, FinishedDamageThatKillsPushesTheBodyItsWayAndRefusesAnUnknownKind) {
  Enemy* enemy = field_.Spawn({0.0f, 3.0f}, {.blood = 100.0f});
  EXPECT_THROW(enemy->DecreaseHP(1.0f, {0.0f, 0.0f}, static_cast<Effect>(8)), std::out_of_range);

  int deaths = 0;
  enemy->OnEnemyDieing += [&deaths](Enemy*) { ++deaths; };
  const Vector2 from = EnemyField::Position(enemy);
  enemy->DecreaseHP(500.0f, {2.0f, 0.0f}, Effect::Burn);
  EXPECT_EQ(1, deaths);
  EXPECT_FALSE(enemy->GetCollider()->enabled);
  field_.Advance(0.3);
  const float movedX = EnemyField::Position(enemy).x - from.x;
  EXPECT_GE(movedX, 0.6f - 1e-4f);
  EXPECT_LE(movedX, 1.0f + 1e-4f);
}

// critPercent is a chance from 0 to 1 here, unlike the 0 to 100 of the hero bundles.
struct PlainCase {
  float critPercent;
  float armor;
  float damageDebuf;
  float shield;
  float lost;
};

class PlainDamageTest : public ::testing::TestWithParam<PlainCase> {
 protected:
  EnemyField field_;
};

// The critical factor is added on top of the base: 200 + 200 * 2 = 600, not 400. Armour is
// skipped, but debuff and shield still count: 200 * 0.5 * 0.5 = 50 in the last row, despite its
// armour of 100.
TEST_P(PlainDamageTest, PlainDamageIgnoresArmourAndShowsNoNumber) {
  const PlainCase& c = GetParam();
  EnemyBulf::GetInstance()->damageDebuf = c.damageDebuf;
  Enemy* enemy = field_.Spawn({0.0f, 3.0f}, {.blood = 1000.0f, .armor = c.armor});
  enemy->shield = c.shield;
  EnemyField::ClearTexts();
  enemy->OnHitDamage(200.0f, c.critPercent, 2.0f);
  EXPECT_FLOAT_EQ(1000.0f - c.lost, enemy->blood);
  EXPECT_TRUE(EnemyField::Texts().empty());
  EXPECT_TRUE(enemy->heathObj->activeSelf());
  EXPECT_NEAR(EnemyField::kBarWidth * (1000.0f - c.lost) / 1000.0f, enemy->heathSprite->size.x, 1e-4f);
  // The red stays until another tint replaces it.
  field_.Advance(0.5);
  // OnHitDamage does not go through the timed tint that returns to the default colour, so the red
  // is still there after half a second.
  EXPECT_EQ(engine::Color::Red(), EnemyField::SkeletonColor(enemy));
}

INSTANTIATE_TEST_SUITE_P(Plain, PlainDamageTest,
                         ::testing::Values(PlainCase{1.0f, 0.0f, 0.0f, 0.0f, 600.0f},
                                           PlainCase{0.0f, 0.0f, 0.0f, 0.0f, 200.0f},
                                           PlainCase{1.0f, 300.0f, 0.0f, 0.0f, 600.0f},
                                           PlainCase{0.0f, 100.0f, 50.0f, 0.5f, 50.0f}));

// A chance of 0.2 over 200 hits gives 40 criticals on average. The accepted range of 21 to 59 is
// wide, and the fixed seed makes each run draw the same sequence.
TEST_F(EnemyDamageIntakeTest, TheWholeSceneSkillStrikesCriticallyAboutOneTimeInFive) {
  engine::Random::InitState(7);
  int critical = 0;
  constexpr int kHits = 200;
  for (int i = 0; i < kHits; ++i) {
    // Each hit gets an enemy with full hit points, since two criticals of 600 would already kill
    // it and the loss could no longer be read from 1000.
    Enemy* enemy = field_.Spawn({0.0f, 3.0f}, {.blood = 1000.0f});
    enemy->OnHitDamage(200.0f, 0.2f, 2.0f);
    const float lost = 1000.0f - enemy->blood;
    ASSERT_TRUE(lost == 200.0f || lost == 600.0f) << lost;
    if (lost == 600.0f) ++critical;
    // Handed back to the pool so that the 200 enemies do not pile up on one spot of the field.
    EnemyField::Pool("Enemy")->Despawn(enemy->gameObject());
  }
  EXPECT_GT(critical, 20);
  EXPECT_LT(critical, 60);
}

// A critical chance of 0 fixes the damage at 200, twice the hit points. The death is announced
// once, and both the collider and the bar are switched off with it.
TEST_F(EnemyDamageIntakeTest, PlainDamageThatKillsSendsTheEnemyUp) {
  Enemy* enemy = field_.Spawn({0.0f, 3.0f}, {.blood = 100.0f});
  int deaths = 0;
  enemy->OnEnemyDieing += [&deaths](Enemy*) { ++deaths; };
  enemy->OnHitDamage(200.0f, 0.0f, 2.0f);
  EXPECT_EQ(1, deaths);
  EXPECT_FALSE(enemy->GetCollider()->enabled);
  EXPECT_FALSE(enemy->heathObj->activeSelf());
}

// The second tint is asked for after 0.1 seconds, while _isBlink is still set, and is neither
// shown nor queued. It does not restart the time either: the check at 0.25 seconds finds the blink
// over, whereas a restart would have kept it going until 0.3.
TEST_F(EnemyDamageIntakeTest, AHitTintShowsForAFifthOfASecondAndATintAskedMeanwhileIsDropped) {
  Enemy* enemy = field_.Spawn({0.0f, 3.0f});
  const auto& colors = field_.colors();
  enemy->TakeHitTintColor(colors.EnemyBurnColor);
  EXPECT_TRUE(enemy->_isBlink);
  EXPECT_EQ(colors.EnemyBurnColor, EnemyField::SkeletonColor(enemy));
  field_.Advance(0.1);
  enemy->TakeHitTintColor(colors.EnemyPoisonColor);
  EXPECT_EQ(colors.EnemyBurnColor, EnemyField::SkeletonColor(enemy));
  field_.Advance(0.15);
  EXPECT_FALSE(enemy->_isBlink);
  EXPECT_EQ(colors.EnemyDefaultColor, EnemyField::SkeletonColor(enemy));
  // With _isBlink cleared, the same colour that was refused before is now accepted.
  enemy->TakeHitTintColor(colors.EnemyPoisonColor);
  EXPECT_EQ(colors.EnemyPoisonColor, EnemyField::SkeletonColor(enemy));
}

}  // namespace
}  // namespace game::enemies
