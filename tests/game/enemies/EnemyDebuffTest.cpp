// Burns and poisons left by the heroes' passives, the knock-back passive, and the global enemy
// modifiers.

#include <gtest/gtest.h>

#include <stdexcept>

#include "game/enemies/Debuff.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyBulf.h"
#include "game/enemies/EnemyTestField.h"

namespace game::enemies {
namespace {

using Effect = data::AdditionPassiveEffect::AdditionAttackEffect;
using engine::Vector2;
using testing::EnemyField;
using testing::EnemySetup;
using testing::PassiveHero;

// Fixture for the debuff tests. A test arms a hero, hits an enemy of its own field and then steps
// the clock by hand, so the expected blood is the hit plus the debuff steps that fit into the time
// advanced. gtest builds a new fixture for each test.
class EnemyDebuffTest : public ::testing::Test {
 protected:
  /// A hero whose projectiles deal `damage` and leave the passive effect `type`.
  static void Arm(PassiveHero& hero, float damage, Effect type, float baseHeroDamagePercent, float a1 = 0.0f,
                  float a2 = 0.0f, float a3 = 0.0f) {
    // All values are written on each call, so arming the same hero again replaces the former
    // effect entirely. For a burn `a1` is the number of steps; for a poison the three are percent
    // per step, steps and slow percent; for a knock-back `a1` is the distance in hundredths.
    hero.bundle.damage = damage;
    hero.passive().BaseHeroDamagePercent = baseHeroDamagePercent;
    hero.passive().AdditionEffect.Type = type;
    hero.passive().AdditionEffect.AValue1 = a1;
    hero.passive().AdditionEffect.AValue2 = a2;
    hero.passive().AdditionEffect.AValue3 = a3;
  }

  // Applies the hit directly, with no projectile in flight, so the lost blood and the new list
  // entry can be checked as soon as this returns.
  static void Shoot(Enemy* enemy, const PassiveHero& hero) {
    enemy->AttachByHero(&hero.bundle, {0.0f, 1.0f}, false, false);
  }

  /// Units walked down in `seconds`.
  float WalkedDown(const Enemy* enemy, double seconds) {
    // Walking down lowers y, so the start minus the end is positive for a walking enemy. The call
    // moves the field's clock, so its seconds count towards running debuffs too.
    const float from = EnemyField::Position(enemy).y;
    field_.Advance(seconds);
    return from - EnemyField::Position(enemy).y;
  }

  EnemyField field_;
};

TEST_F(EnemyDebuffTest, APassiveBurnDealsItsShareOfTheHitThreeTimesTheFirstWithinOnePointOneSeconds) {
  Enemy* enemy = field_.SpawnSeen({0.0f, 3.0f}, {.blood = 2000.0f});
  PassiveHero hero;
  // 20 % of the 500 dealt makes steps of 100, and `a1` asks for three: 1400, 1300, 1200.
  Arm(hero, 500.0f, Effect::Burn, 20.0f, 3.0f);
  Shoot(enemy, hero);
  ASSERT_FLOAT_EQ(1500.0f, enemy->blood);
  ASSERT_EQ(1u, enemy->_listDebuff.size());
  EXPECT_EQ(Debuff::Type::Burn, enemy->_listDebuff[0].DebuffType);
  EXPECT_FLOAT_EQ(100.0f, enemy->_listDebuff[0].DamagePerSecond);

  // The hit itself brings no step: 0.95 s is still too early for the first, 1.1 s in all is late
  // enough.
  field_.Advance(0.95);
  EXPECT_FLOAT_EQ(1500.0f, enemy->blood);
  field_.Advance(0.15);
  EXPECT_FLOAT_EQ(1400.0f, enemy->blood);
  EXPECT_EQ(field_.colors().EnemyBurnColor, EnemyField::SkeletonColor(enemy));
  field_.Advance(1.1);
  EXPECT_FLOAT_EQ(1300.0f, enemy->blood);
  field_.Advance(1.1);
  EXPECT_FLOAT_EQ(1200.0f, enemy->blood);
  EXPECT_TRUE(enemy->_listDebuff[0].Done);

  // The finished entry stays and is skipped; the routine waits between its passes and still holds
  // the walk when the battle pauses.
  field_.Advance(3.0);
  EXPECT_FLOAT_EQ(1200.0f, enemy->blood);
  EXPECT_EQ(1u, enemy->_listDebuff.size());
  field_.game()->gameStatus = battle::GameStatus::Pause;
  field_.Advance(0.2);
  EXPECT_FALSE(enemy->_moveObj->isMove);
}

TEST_F(EnemyDebuffTest, ABurnBurnsOnTheDamageItsHitDealtThroughArmourAndShield) {
  Enemy* enemy = field_.SpawnSeen({0.0f, 3.0f}, {.blood = 2000.0f, .armor = 100.0f});
  enemy->shield = 0.5f;
  PassiveHero hero;
  Arm(hero, 600.0f, Effect::Burn, 50.0f, 1.0f);  // 600 ÷ 1.5 = 400, halved by the shield: 200 dealt
  Shoot(enemy, hero);
  ASSERT_FLOAT_EQ(1800.0f, enemy->blood);
  // The burn takes 50 % of the 200 dealt, which is 100. Taken from the raw 600 it would be 300 and
  // the blood would end at 1500.
  field_.Advance(1.2);
  EXPECT_FLOAT_EQ(1700.0f, enemy->blood);  // its steps are finished damage: no armour, no shield
}

TEST_F(EnemyDebuffTest, ANewBurnRefreshesTheRunningOne) {
  Enemy* enemy = field_.SpawnSeen({0.0f, 3.0f}, {.blood = 5000.0f});
  PassiveHero hero;
  Arm(hero, 500.0f, Effect::Burn, 20.0f, 3.0f);
  Shoot(enemy, hero);
  field_.Advance(1.2);
  ASSERT_FLOAT_EQ(4400.0f, enemy->blood);  // the hit and one step of 100

  // This burn also steps by 100 (10 % of 1000), so the number of steps tells the cases apart:
  // replacing gives 3400 - 200 = 3200, while adding the two steps the first burn still owed would
  // give 3000.
  Arm(hero, 1000.0f, Effect::Burn, 10.0f, 2.0f);
  Shoot(enemy, hero);
  ASSERT_FLOAT_EQ(3400.0f, enemy->blood);
  ASSERT_EQ(1u, enemy->_listDebuff.size());
  field_.Advance(5.0);
  EXPECT_FLOAT_EQ(3200.0f, enemy->blood);  // two steps of 100 from the new burn, none left of the old
}

TEST_F(EnemyDebuffTest, APoisonDealsItsStepsAndSlowsUntilItEnds) {
  Enemy* enemy = field_.SpawnSeen({0.0f, 6.0f}, {.blood = 2000.0f, .speed = 10.0f});
  PassiveHero hero;
  // Each step is 10 % of 500, so 50, and there are three. The base percent of 0 shows that it has
  // no part in a poison's damage.
  Arm(hero, 500.0f, Effect::Poison, 0.0f, 10.0f, 3.0f, 20.0f);
  Shoot(enemy, hero);
  ASSERT_FLOAT_EQ(1500.0f, enemy->blood);
  ASSERT_EQ(1u, enemy->_listDebuff.size());
  EXPECT_EQ(Debuff::Type::Poison, enemy->_listDebuff[0].DebuffType);

  field_.Advance(0.2);
  EXPECT_FLOAT_EQ(20.0f, enemy->_slowPercent);
  // Speed 10 covers 1 unit a second, so half a second at 80 % gives 0.4 units, and 0.5 again once
  // the slow has ended.
  EXPECT_NEAR(0.4f, WalkedDown(enemy, 0.5), 1e-4f);
  field_.Advance(3.0);
  EXPECT_FLOAT_EQ(1350.0f, enemy->blood);  // three steps of 10 % of 500
  EXPECT_FLOAT_EQ(0.0f, enemy->_slowPercent);
  EXPECT_NEAR(0.5f, WalkedDown(enemy, 0.5), 1e-4f);
}

TEST_F(EnemyDebuffTest, APoisonRefreshedWhileItRunsSlowsOnceAndItsEndTakesTheSlowOffOnce) {
  Enemy* enemy = field_.SpawnSeen({0.0f, 8.0f}, {.blood = 2000.0f, .speed = 10.0f});
  PassiveHero hero;
  Arm(hero, 500.0f, Effect::Poison, 0.0f, 10.0f, 3.0f, 20.0f);
  Shoot(enemy, hero);
  // Half a second is too short for a first step, so the refresh finds nothing dealt yet and the
  // total stays at 3 × 50. Slows that added up would read 40 below, and one taken off twice would
  // end at -20.
  field_.Advance(0.5);
  Shoot(enemy, hero);
  field_.Advance(0.3);
  EXPECT_FLOAT_EQ(20.0f, enemy->_slowPercent);
  EXPECT_NEAR(0.4f, WalkedDown(enemy, 0.5), 1e-4f);

  field_.Advance(3.5);  // three steps after the refresh
  EXPECT_FLOAT_EQ(1000.0f - 150.0f, enemy->blood);
  EXPECT_FLOAT_EQ(0.0f, enemy->_slowPercent);
  EXPECT_NEAR(0.5f, WalkedDown(enemy, 0.5), 1e-4f);
}

TEST_F(EnemyDebuffTest, TwoRunningDebuffsAreVisitedInTurnSoEachStepsHalfAsOften) {
  Enemy* enemy = field_.SpawnSeen({0.0f, 3.0f}, {.blood = 2000.0f});
  PassiveHero burner;
  Arm(burner, 100.0f, Effect::Burn, 100.0f, 1.0f);
  PassiveHero poisoner;
  Arm(poisoner, 100.0f, Effect::Poison, 0.0f, 7.0f, 1.0f, 0.0f);
  Shoot(enemy, burner);
  Shoot(enemy, poisoner);
  ASSERT_FLOAT_EQ(1800.0f, enemy->blood);
  ASSERT_EQ(2u, enemy->_listDebuff.size());
  // Alone, a debuff steps about once a second; two take turns, so each waits about two. Nothing
  // has fallen by 1.9 s, and by 2.3 s both have: 100 % and 7 % of 100.
  field_.Advance(1.9);
  EXPECT_FLOAT_EQ(1800.0f, enemy->blood);
  field_.Advance(0.4);
  EXPECT_FLOAT_EQ(1800.0f - 100.0f - 7.0f, enemy->blood);
}

TEST_F(EnemyDebuffTest, DebuffsTickOnlyWhileTheEnemyIsOnScreen) {
  Enemy* enemy = field_.SpawnSeen({0.0f, 3.0f}, {.blood = 2000.0f});
  PassiveHero hero;
  Arm(hero, 500.0f, Effect::Burn, 20.0f, 3.0f);
  Shoot(enemy, hero);
  // The burn is already in the list when the enemy leaves the screen. On screen these 3 s would
  // cost at least two steps of 100.
  EnemyField::Place(enemy, {0.0f, 15.0f});
  field_.Advance(3.0);
  EXPECT_FLOAT_EQ(1500.0f, enemy->blood);
}

struct FallbackCase {
  float aValue1;
  bool ignoreFallback;
  float pushed;
};

class PassiveFallbackTest : public EnemyDebuffTest, public ::testing::WithParamInterface<FallbackCase> {};

TEST_P(PassiveFallbackTest, AKnockBackPassivePushesByItsFirstValueInHundredths) {
  const FallbackCase& c = GetParam();
  Enemy* enemy = field_.SpawnSeen({0.0f, 3.0f}, {.blood = 2000.0f});
  enemy->_ignoreFallback = c.ignoreFallback;
  PassiveHero hero;
  Arm(hero, 10.0f, Effect::Fallback, 0.0f, c.aValue1);
  Shoot(enemy, hero);
  field_.Advance(0.3);
  EXPECT_NEAR(3.0f + c.pushed, EnemyField::Position(enemy).y, 1e-4f);
  EXPECT_TRUE(enemy->_listDebuff.empty());
}

INSTANTIATE_TEST_SUITE_P(Pushes, PassiveFallbackTest,
                         ::testing::Values(FallbackCase{50.0f, false, 0.5f}, FallbackCase{50.0f, true, 0.0f},
                                           FallbackCase{0.0f, false, 0.0f}));

class PassiveWithoutDebuffTest : public EnemyDebuffTest, public ::testing::WithParamInterface<Effect> {};

TEST_P(PassiveWithoutDebuffTest, OtherPassiveEffectsLeaveNoDebuff) {
  Enemy* enemy = field_.SpawnSeen({0.0f, 3.0f}, {.blood = 2000.0f});
  PassiveHero hero;
  // The values are all above zero, so an effect handled as a burn or poison would cost more blood
  // within the 2.5 s, and one handled as a knock-back would move y to 3.05.
  Arm(hero, 100.0f, GetParam(), 100.0f, 5.0f, 5.0f, 5.0f);
  Shoot(enemy, hero);
  EXPECT_TRUE(enemy->_listDebuff.empty());
  field_.Advance(2.5);
  EXPECT_FLOAT_EQ(1900.0f, enemy->blood);
  EXPECT_FLOAT_EQ(3.0f, EnemyField::Position(enemy).y);
}

INSTANTIATE_TEST_SUITE_P(Effects, PassiveWithoutDebuffTest,
                         ::testing::Values(Effect::None, Effect::Critical, Effect::DamageByPercent,
                                           Effect::AdditionDamage, Effect::Lighting));

TEST_F(EnemyDebuffTest, ADebuffWithoutAPassiveIsNothingAndAnUnknownEffectIsRefused) {
  Enemy* enemy = field_.Spawn({0.0f, 3.0f});
  // A null passive is an ordinary case and adds nothing, whereas an effect value that isn't
  // handled throws instead of being dropped silently.
  enemy->TakeDebuff(nullptr, 100.0f);
  EXPECT_TRUE(enemy->_listDebuff.empty());
  data::CharacterPassive passive;
  passive.AdditionEffect.Type = static_cast<Effect>(8);
  EXPECT_THROW(enemy->TakeDebuff(&passive, 100.0f), std::out_of_range);
}

TEST_F(EnemyDebuffTest, AnUnknownDebuffInTheListIsRefusedByTheUpdateRoutine) {
  Enemy* enemy = field_.SpawnSeen({0.0f, 3.0f});
  // Pushed straight into the list, past `TakeDebuff`, so that the routine itself meets the type;
  // its exception comes out through `Advance`.
  enemy->_listDebuff.push_back(Debuff{.DebuffType = Debuff::Type::Normal});
  EXPECT_THROW(field_.Advance(0.3), std::out_of_range);
}

TEST_F(EnemyDebuffTest, TheGlobalModifiersSpeedEnemiesUpAndWeakenHitsUntilTheyAreReset) {
  Enemy* enemy = field_.SpawnSeen({0.0f, 8.0f}, {.blood = 2000.0f, .speed = 10.0f});
  EnemyBulf* bulf = EnemyBulf::GetInstance();
  // These are percentages: 1 unit a second becomes 1.4, and 200 damage becomes 100. `damageBulf`
  // and `armorBulf` leave this hit unchanged.
  bulf->speedBulf = 40.0f;
  bulf->damageDebuf = 50.0f;
  bulf->damageBulf = 30.0f;
  bulf->armorBulf = 20.0f;
  EXPECT_NEAR(1.4f, WalkedDown(enemy, 1.0), 1e-4f);
  heroes::HeroDataModel hero;
  hero.damage = 200.0f;
  enemy->AttachByHero(&hero, true);
  EXPECT_FLOAT_EQ(1900.0f, enemy->blood);

  // The fields are cleared in place, so the pointer taken earlier still serves. The next hit deals
  // its full 200, from 1900 to 1700.
  bulf->ResetBulf();
  EXPECT_FLOAT_EQ(0.0f, bulf->speedBulf);
  EXPECT_FLOAT_EQ(0.0f, bulf->damageBulf);
  EXPECT_FLOAT_EQ(0.0f, bulf->armorBulf);
  EXPECT_FLOAT_EQ(0.0f, bulf->damageDebuf);
  EXPECT_NEAR(1.0f, WalkedDown(enemy, 1.0), 1e-4f);
  enemy->AttachByHero(&hero, true);
  EXPECT_FLOAT_EQ(1700.0f, enemy->blood);
  EXPECT_EQ(bulf, EnemyBulf::GetInstance());
}

}  // namespace
}  // namespace game::enemies
