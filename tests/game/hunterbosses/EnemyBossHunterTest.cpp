/*
 * Drives the skills and hit handling that hunter bosses share, using a mother thorn from the
 * "Enemy" pool as the subject. The usual path is to spawn and set up the boss, call one method or
 * start one skill routine by hand with a made-up skill record, advance the host's clock, and then
 * read the boss, its header, its projectiles or the castle. Timed skills are sampled just before
 * and just after the moment they are due, so both an early and a late effect fail. The pool, the
 * game statistics and the random generator are shared state, which is why some loops despawn
 * everything between cases, and why seeds and DPS figures are set just before use.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/pool/PoolManager.h"
#include "engine/pool/SpawnPool.h"
#include "game/battle/CastleIngameController.h"
#include "game/battle/EndlessWaveManager.h"
#include "game/battle/GameStats.h"
#include "game/data/GameDataManager.h"
#include "game/enemies/bosses/BossChannelsControl.h"
#include "game/enemies/bosses/BossGolemSkill.h"
#include "game/enemies/bosses/BossMotherThornHunter.h"
#include "game/hunterbosses/HunterBossField.h"
#include "game/services/MPHelper.h"
#include "game/services/SoundManager.h"

namespace game::enemies {
namespace {

using testing::HunterBossField;

/// The shared part of the hunter bosses, tried on a mother thorn whose own cycle keeps out of the way:
/// no volleys (attack rate 0) and its first skill step 10 s after set-up.
class EnemyBossHunterTest : public HunterBossField {
 protected:
  // Attack rate 0 is passed for every boss made here, so thorns seen later come from the skill
  // under test. The default record has no bonus skills and can be replaced to choose a level or a
  // skill list.
  BossMotherThornHunter* Boss(float blood = 1000.0f,
                              std::shared_ptr<data::BossHunterModel> record = Hunt({})) {
    BossMotherThornHunter* boss = SpawnThorn(std::move(record), BossModel(blood, 0.0f));
    host().Step();  // started: the boss listens to its channel bar
    return boss;
  }
  // The cast cuts the fraction off instead of rounding, so 899.5 gives "899". Hero hits write the
  // header in this form, while heals and evolution use the float form.
  static std::string Whole(float value) { return std::to_string(static_cast<long long>(value)); }
};

TEST_F(EnemyBossHunterTest, SetUpShowsTheModelsHitPointsAsAWholeNumberAndAFullBar) {
  struct Case {
    float blood;
    const char* whole;  // what the base set-up writes
  };
  // 1234.7 separates truncation from rounding, which would give "1235"; −50 covers the clamp to 0.
  for (const Case& c : {Case{1234.7f, "1234"}, Case{-50.0f, "0"}}) {
    SCOPED_TRACE(c.whole);
    // The model is kept in a local because set-up writes the clamped hit points back into it, and
    // that is checked below.
    auto model = BossModel(c.blood, 0.0f);
    engine::GameObject* object = engine::PoolManager::Get("Enemy")->Spawn(kThornHunter, {0.0f, 12.0f});
    auto* boss = object->GetComponent<BossMotherThornHunter>();
    boss->SetBossData(blood(), bar());
    boss->SetBossPos({{0.0f, 5.0f}});
    boss->SetBossHunterModel(Hunt({}));
    // Moved off full first, so a bar reading 1 afterwards must have been refilled by the set-up.
    bar()->fillAmount = 0.3f;
    // The qualified name calls the shared set-up itself, with no virtual dispatch to a derived
    // override.
    boss->EnemyBossHunter::SetEnemy(model);
    EXPECT_EQ(c.whole, blood()->text);
    EXPECT_FLOAT_EQ(1.0f, bar()->fillAmount);
    EXPECT_GE(model->blood, 0.0f) << "a negative model is brought to 0";
    engine::PoolManager::Get("Enemy")->Despawn(object);
  }
}

TEST_F(EnemyBossHunterTest, TheHeaderWithoutItsLabelOrBarIsSkipped) {
  // SetBossData is left out of this set-up, so the boss is given neither label nor bar. The hit
  // and the heal must both get through without them.
  engine::GameObject* object = engine::PoolManager::Get("Enemy")->Spawn(kThornHunter, {0.0f, 12.0f});
  auto* boss = object->GetComponent<BossMotherThornHunter>();
  boss->SetBossPos({{0.0f, 5.0f}});
  boss->SetBossHunterModel(Hunt({}));
  boss->SetEnemy(BossModel(1000.0f, 0.0f));
  const heroes::HeroDataModel hero = Hero(100.0f);
  boss->AttachByHero(&hero, true);
  // The heal adds half the start value, 500, and stops at 1000, so it makes up for the hero's hit
  // and the boss ends where it began.
  boss->BossSkill5Health();
  EXPECT_FLOAT_EQ(1000.0f, boss->blood);
}

// Each overload of a hero's hit goes through the base intake, keeps the hit points at 0 or more and
// refreshes the header with a whole number; a killing hit leaves "0" and an empty bar.
TEST_F(EnemyBossHunterTest, HeroHitsRefreshTheHeaderAndAKillingHitLeavesZeroAndAnEmptyBar) {
  struct Case {
    const char* name;
    std::function<void(EnemyBossHunter&, const heroes::HeroDataModel*)> hit;
  };
  // One entry for each AttachByHero overload, told apart by its arguments: hero and flag, an added
  // strike value, or a direction with two flags.
  const Case cases[] = {
      {"skill", [](EnemyBossHunter& b, const heroes::HeroDataModel* h) { b.AttachByHero(h, true); }},
      {"strike", [](EnemyBossHunter& b, const heroes::HeroDataModel* h) { b.AttachByHero(h, true, 50.0f); }},
      {"projectile",
       [](EnemyBossHunter& b, const heroes::HeroDataModel* h) {
         b.AttachByHero(h, {0.0f, 1.0f}, true, false);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BossMotherThornHunter* boss = Boss(1000.0f);
    // The half point gives the loss a fraction, so whole-number text can be told from float text.
    const heroes::HeroDataModel small = Hero(100.5f);
    c.hit(*boss, &small);
    EXPECT_LT(boss->blood, 1000.0f);
    // The amount an overload takes is not fixed here, so the header is compared with what the hit
    // left. With 899.5 of 1000, the label reads "899" while the bar keeps the fraction at 0.8995.
    EXPECT_EQ(Whole(boss->blood), blood()->text);
    EXPECT_FLOAT_EQ(boss->blood / 1000.0f, bar()->fillAmount);

    // Far more than the boss has left, so a subtraction without a clamp would leave a large
    // negative number in both the hit points and the label.
    const heroes::HeroDataModel huge = Hero(1e7f);
    c.hit(*boss, &huge);
    EXPECT_FLOAT_EQ(0.0f, boss->blood);
    EXPECT_EQ("0", blood()->text);
    EXPECT_FLOAT_EQ(0.0f, bar()->fillAmount);
    host().Advance(1.0);
  }
}

TEST_F(EnemyBossHunterTest, AHitWithoutAHeroRecordChangesNothing) {
  BossMotherThornHunter* boss = Boss(1000.0f);
  // Neither 0.7 nor "mark" is a value the header would get from a boss at 1000 of 1000. Even a
  // refresh that changed no hit points would therefore show up.
  bar()->fillAmount = 0.7f;
  blood()->text = "mark";
  boss->AttachByHero(nullptr, true);
  boss->AttachByHero(nullptr, true, 100.0f);
  boss->AttachByHero(nullptr, {0.0f, 1.0f}, true, false);
  EXPECT_FLOAT_EQ(1000.0f, boss->blood);
  EXPECT_EQ("mark", blood()->text);
  EXPECT_FLOAT_EQ(0.7f, bar()->fillAmount);
}

// Area effects and whole-scene skills lower the hit points through the paths the boss keeps from the
// base enemy: the header and the channel bar wait for the next hero hit.
TEST_F(EnemyBossHunterTest, AreaHitsLowerHitPointsButLeaveTheHeaderAndTheChannelBar) {
  BossMotherThornHunter* boss = Boss(1000.0f);
  // The channel needs something to lose; otherwise an unchanged bar would prove nothing about the
  // area hits.
  boss->bossChannelsControl->SetChannelsData(Skill(5), 1000.0f);
  const float channel = boss->bossChannelsControl->curDefence;
  const std::string shown = blood()->text;
  boss->OnHitDamage(100.0f, 0.0f, 0.0f);
  boss->AttackByLarvaTrap(0.1f);
  // A plain 100 leaves 900, so falling below 900 requires the trap to have taken its share as
  // well.
  EXPECT_LT(boss->blood, 900.0f);
  EXPECT_EQ(shown, blood()->text);
  EXPECT_FLOAT_EQ(1.0f, bar()->fillAmount);
  EXPECT_FLOAT_EQ(channel, boss->bossChannelsControl->curDefence);

  // A hit of 1 is enough to bring the header up to date with all the hit points lost since the
  // last refresh, not just its own.
  const heroes::HeroDataModel hero = Hero(1.0f);
  boss->AttachByHero(&hero, true);
  EXPECT_EQ(Whole(boss->blood), blood()->text);
}

TEST_F(EnemyBossHunterTest, AShieldedHitStillDrainsTheChannelByTheHerosWholeDamageStat) {
  BossMotherThornHunter* boss = Boss(1000.0f);
  boss->bossChannelsControl->SetChannelsData(Skill(5), 100000.0f);
  boss->shield = 0.5f;
  const float before = boss->bossChannelsControl->curDefence;
  const heroes::HeroDataModel hero = Hero(300.0f);
  boss->AttachByHero(&hero, true, 100.0f);
  // The strike is worth 300 × 100 % = 300, and a shield of 0.5 lets 150 through. The channel loses
  // the full 300, so shielding the boss does not slow the heroes in breaking its channel.
  EXPECT_FLOAT_EQ(1000.0f - 150.0f, boss->blood) << "the shield takes half the hit";
  EXPECT_FLOAT_EQ(before - 300.0f, boss->bossChannelsControl->curDefence);
}

TEST_F(EnemyBossHunterTest, TheHalfHealIsCappedAtTheStartAndShowsFloatText) {
  struct Case {
    float blood;
    float healed;
  };
  // Half of the start value is 500. A full boss stays at 1000, 300.25 becomes 800.25, and 700
  // would reach 1200 but is cut to 1000.
  for (const Case& c : {Case{1000.0f, 1000.0f}, Case{300.25f, 800.25f}, Case{700.0f, 1000.0f}}) {
    SCOPED_TRACE(std::to_string(c.blood));
    BossMotherThornHunter* boss = Boss(1000.0f);
    boss->blood = c.blood;
    boss->BossSkill5Health();
    EXPECT_FLOAT_EQ(c.healed, boss->blood);
    EXPECT_EQ(services::MPHelper::FormatFloat(c.healed), blood()->text);
    EXPECT_FLOAT_EQ(c.healed / 1000.0f, bar()->fillAmount);
  }
  // The loop above builds its expected text with the same helper, so this line pins down what that
  // helper writes.
  EXPECT_EQ("800.25", services::MPHelper::FormatFloat(800.25f)) << "float text keeps the fraction";
}

// Evolution takes the next level's row; the boss keeps its share of hit points, and the new level's hit
// points become its full bar.
TEST_F(EnemyBossHunterTest, EvolutionTakesTheNextLevelsStatsAndKeepsTheShareOfHitPoints) {
  // Level 1 of 3, so there is a next row to take.
  BossMotherThornHunter* boss = Boss(1000.0f, Hunt({}, 1, 3));
  boss->blood = 250.0f;  // a quarter
  boss->BossIncreaseStarSkill();
  // The share is 250 / 1000 = 0.25, and 0.25 × 2000 = 500. The bar therefore stays at a quarter
  // while the label doubles.
  EXPECT_FLOAT_EQ(500.0f, boss->blood);
  EXPECT_FLOAT_EQ(2000.0f, boss->startBlood);
  EXPECT_FLOAT_EQ(1.0f, boss->armor);
  EXPECT_FLOAT_EQ(20.0f, boss->_curEnemy->damage);
  EXPECT_FLOAT_EQ(2000.0f, boss->_curEnemy->trueBlood);
  EXPECT_FLOAT_EQ(8.0f, boss->_curEnemy->speed);
  EXPECT_EQ("500", blood()->text);
  EXPECT_FLOAT_EQ(0.25f, bar()->fillAmount);

  // The float text form shows what a truncation would hide.
  boss->blood = 999.5f;
  // The heal now works from the new start value: 999.5 + 2000 / 2 = 1999.5, just under the cap of
  // 2000.
  boss->BossSkill5Health();
  EXPECT_EQ("1999.5", blood()->text);
}

TEST_F(EnemyBossHunterTest, EvolutionAtTheLastLevelDoesNothing) {
  // Level 3 of 3 has no row after it, so evolution must leave the hit points, the start value and
  // even the header text alone.
  BossMotherThornHunter* boss = Boss(3000.0f, Hunt({}, 3, 3));
  boss->blood = 1200.0f;
  blood()->text = "mark";
  boss->BossIncreaseStarSkill();
  EXPECT_FLOAT_EQ(1200.0f, boss->blood);
  EXPECT_FLOAT_EQ(3000.0f, boss->startBlood);
  EXPECT_EQ("mark", blood()->text);
}

TEST_F(EnemyBossHunterTest, TheVolleyFiresFiveThornsAlongTheFanWithTheSkillsShareOfDamage) {
  BossMotherThornHunter* boss = Boss(1000.0f);
  boss->StartRoutine(boss->BossUsedSkillAttack1(Skill(1, 250.0f), 0.5f));
  // The routine waits 0.5 s before firing; the checks at 0.4 s and 0.6 s enclose that moment.
  host().Advance(0.4);
  EXPECT_TRUE(Shots<ThornBullet>().empty());
  host().Advance(0.2);
  const std::vector<ThornBullet*> shots = Shots<ThornBullet>();
  ASSERT_EQ(5u, shots.size());
  // The directions are listed in firing order and are not unit vectors. The loop pairs them with
  // the shots by index, so a change of order fails as surely as a change of angle.
  const engine::Vector2 fan[] = {{-0.4f, -1.0f}, {-0.2f, -0.8f}, {0.0f, -0.6f}, {0.2f, -1.0f}, {0.4f, -0.8f}};
  const engine::Vector2 muzzle = boss->transform()->position() + kVolleyMuzzle;
  for (size_t i = 0; i < shots.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_FLOAT_EQ(50.0f, shots[i]->damage);  // 20 × 250 %
    const engine::Vector2 at = shots[i]->transform()->position();
    EXPECT_NEAR(muzzle.x, at.x, 1e-4f);
    EXPECT_NEAR(muzzle.y, at.y, 1e-4f);
    // Both vectors are divided by their length so that only the angle counts: (0, −0.6) is
    // compared as (0, −1).
    const float length = std::sqrt(fan[i].x * fan[i].x + fan[i].y * fan[i].y);
    const float shotLength = std::sqrt(shots[i]->direction.x * shots[i]->direction.x +
                                       shots[i]->direction.y * shots[i]->direction.y);
    EXPECT_NEAR(fan[i].x / length, shots[i]->direction.x / shotLength, 1e-4f);
    EXPECT_NEAR(fan[i].y / length, shots[i]->direction.y / shotLength, 1e-4f);
  }
}

TEST_F(EnemyBossHunterTest, TheBarrageSendsFiveFireballsASecondApartFromTheGridsFourteenthRow) {
  battle::EndlessWaveManager* director = MakeDirector();
  director->isEndGame = true;
  ReadyCastle();  // the heroes stand and have reported their DPS
  // Written after the heroes have reported, since their own figure would otherwise replace it.
  // Each fireball is expected to have twice this DPS as hit points: 2 × 1234 = 2468.
  battle::GameStats::Instance()->mainHeroDPS = 1234;
  engine::Random::InitState(7);
  BossMotherThornHunter* boss = Boss(1000.0f);
  boss->StartRoutine(boss->BossUsedSkillAttack2(Skill(2, 50.0f), 0.0f));
  std::vector<double> times;
  const double start = Now();
  size_t seen = 0;
  // The count is read before the step, so a ball present straight after the start is timed at 0
  // and not a frame later. The last of the five is due at 4 s, which leaves 2 s for a surplus ball
  // to appear.
  while (Now() - start < 6.0) {
    const std::vector<BigFireBall*> balls = Shots<BigFireBall>();
    if (balls.size() > seen) {
      times.push_back(Now() - start);
      seen = balls.size();
    }
    host().Step();
  }
  const std::vector<BigFireBall*> balls = Shots<BigFireBall>();
  std::string all;
  for (double h : times) all += std::to_string(h) + " ";
  ASSERT_EQ(5u, balls.size()) << all;
  for (size_t i = 0; i < balls.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(static_cast<double>(i), times[i], 0.05);
    EXPECT_FLOAT_EQ(0.15f, balls[i]->speed);
    EXPECT_FLOAT_EQ(2468.0f, balls[i]->blood);
    // 20 × 50 % of the skill.
    EXPECT_FLOAT_EQ(10.0f, balls[i]->damage);
    // Row 14, columns 2 to 17 of the grid: y 3.5, x from −4 to 3.5.
    const engine::Vector2 at = balls[i]->transform()->position();
    EXPECT_NEAR(3.5f, at.y, 0.01f);
    // Columns lie half a unit apart, so column 17 is at −4 + 15 × 0.5 = 3.5. Only the range is
    // checked, not which column a ball took.
    EXPECT_GE(at.x, -4.0f);
    EXPECT_LE(at.x, 3.5f);
  }
}

TEST_F(EnemyBossHunterTest, VolleyAndBarrageOfABossThatDiedInTheirFirstWaitSpawnNothing) {
  BossMotherThornHunter* boss = Boss(1000.0f);
  boss->StartRoutine(boss->BossUsedSkillAttack1(Skill(1), 1.0f));
  boss->StartRoutine(boss->BossUsedSkillAttack2(Skill(2), 1.0f));
  // Both routines are already in their 1 s wait here, so the death falls before the first shot and
  // they must notice it when they wake.
  boss->blood = 0.0f;
  // Long enough for the wait and all five fireballs, the last of which would come at 1 + 4 = 5 s.
  host().Advance(7.0);
  EXPECT_TRUE(Shots<ThornBullet>().empty());
  EXPECT_TRUE(Shots<BigFireBall>().empty());
}

// The laser shows its beam and hits the castle six times 0.5 s apart with the skill's share of damage;
// it runs to its end even when the boss dies meanwhile.
TEST_F(EnemyBossHunterTest, TheLaserHitsTheCastleSixTimesHalfASecondApartDeadOrAlive) {
  for (const bool dies : {false, true}) {
    SCOPED_TRACE(dies ? "the boss dies" : "the boss lives");
    BossMotherThornHunter* boss = Boss(1000.0f);
    battle::CastleIngameController* castle = ReadyCastle();
    std::vector<double> hits;
    const double start = Now();
    float last = castle->curBlood;
    boss->StartRoutine(boss->BossUSedSkillLaser(Skill(3, 500.0f), 1.0f));
    if (dies) boss->blood = 0.0f;
    while (Now() - start < 5.0) {
      host().Step();
      // The beam is due at 1 s, after the routine's wait, and the first hit at 1.5 s. This window
      // checks that the beam is visible before any damage is done.
      if (Now() - start > 1.05 && Now() - start < 1.2) {
        EXPECT_TRUE(boss->skillLaser->gameObject()->activeSelf());
      }
      // A hit is recognised by the castle's hit points falling between two frames, which is why
      // `last` is updated on every pass.
      if (castle->curBlood < last) {
        hits.push_back(Now() - start);
        EXPECT_NEAR(100.0f, last - castle->curBlood, 0.01f);  // 20 × 500 %
      }
      last = castle->curBlood;
    }
    std::string all;
    for (double h : hits) all += std::to_string(h) + " ";
    ASSERT_EQ(6u, hits.size()) << all;
    // The hits fall at 1.5, 2.0 and so on to 4.0 s. The loop runs on to 5 s, so a seventh at 4.5 s
    // would be counted and fail the size check.
    for (size_t i = 0; i < hits.size(); ++i) EXPECT_NEAR(1.5 + 0.5 * static_cast<double>(i), hits[i], 0.05);
  }
}

TEST_F(EnemyBossHunterTest, TheShieldsTakeTheirShareForTheSkillsDurationWithTheShieldShown) {
  struct Case {
    const char* name;
    float share;
    std::function<engine::Routine(EnemyBossHunter&)> routine;
  };
  const Case cases[] = {
      {"own shield", 0.5f,
       [](EnemyBossHunter& b) { return b.BossUsedSkillShield(Skill(4, 0.0f, 3.0f), 1.0f); }},
      {"army shield", 0.2f,
       [](EnemyBossHunter& b) {
         // Naming the base class runs the shared routine directly, past any derived override that
         // could add its own timing.
         return b.EnemyBossHunter::BossUsedSkillBulfShieldAll(Skill(8, 0.0f, 3.0f), 1.0f);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BossMotherThornHunter* boss = Boss(1000.0f);
    boss->StartRoutine(c.routine(*boss));
    // With a 1 s wait and a 3 s duration the shield stands from 1.0 to 4.0 s. The samples are
    // taken at 0.9, 1.1, 3.9 and 4.1 s, on either side of both edges.
    host().Advance(0.9);
    EXPECT_FLOAT_EQ(0.0f, boss->shield);
    EXPECT_FALSE(boss->protectShield->activeSelf());
    host().Advance(0.2);
    EXPECT_FLOAT_EQ(c.share, boss->shield);
    EXPECT_TRUE(boss->protectShield->activeSelf());
    host().Advance(2.8);
    EXPECT_FLOAT_EQ(c.share, boss->shield);
    host().Advance(0.2);
    EXPECT_FLOAT_EQ(0.0f, boss->shield);
    EXPECT_FALSE(boss->protectShield->activeSelf());
  }
}

TEST_F(EnemyBossHunterTest, TheArmyHealHealsTheBossItselfAtTheEndOfTheSkill) {
  BossMotherThornHunter* boss = Boss(1000.0f);
  boss->blood = 100.0f;
  // The heal lands at 0.5 + 2.0 = 2.5 s and is worth 30 % of the start value: 100 + 300 = 400.
  // Taken from the current hit points it would be only 30.
  boss->StartRoutine(boss->EnemyBossHunter::BossUsedSkillBulfHPAll(Skill(9, 30.0f, 2.0f), 0.5f));
  host().Advance(2.4);
  EXPECT_FLOAT_EQ(100.0f, boss->blood);
  host().Advance(0.2);
  EXPECT_FLOAT_EQ(400.0f, boss->blood);
}

// The clone has 15 % of the model's hit points (not the boss's current ones), at least 10, pays no coins
// and stands 2 units to the boss's left.
TEST_F(EnemyBossHunterTest, TheCloneTakesAShareOfTheModelsHitPointsAndPaysNothing) {
  struct Case {
    float model;
    float clone;
  };
  // 15 % of 66 is 9.9, just under the floor, and of 50 it is 7.5, so both give 10. The larger
  // models give 150 and 600, where the floor no longer matters.
  for (const Case& c :
       {Case{66.0f, 10.0f}, Case{50.0f, 10.0f}, Case{1000.0f, 150.0f}, Case{4000.0f, 600.0f}}) {
    SCOPED_TRACE(std::to_string(c.model));
    BossMotherThornHunter* boss = Boss(c.model);
    // The boss gets a refund of its own, so the zeros found on the clone cannot simply come from a
    // model that never paid.
    boss->_curEnemy->minCoinRefund = 5;
    boss->_curEnemy->maxcoinRefund = 9;
    // Halved to tell the two possible bases apart: a clone made from current hit points would have
    // 75 instead of 150 for the 1000 model.
    boss->blood = c.model * 0.5f;
    boss->StartRoutine(boss->CreateClone(0.5f));
    Enemy* clone = nullptr;
    const double waited = Until(
        [&] {
          // A clone is recognised as an active child of the pool without the hunter boss
          // component. The active check keeps despawned objects out of the search.
          for (engine::Transform* child : engine::PoolManager::Get("Enemy")->transform()->children())
            if (child->gameObject()->activeSelf() && !child->gameObject()->GetComponent<EnemyBossHunter>())
              clone = child->gameObject()->GetComponent<Enemy>();
          return clone != nullptr;
        },
        2.0);
    ASSERT_NE(nullptr, clone);
    EXPECT_NEAR(0.5, waited, 0.05);
    EXPECT_FLOAT_EQ(c.clone, clone->blood);
    EXPECT_EQ(0, clone->_curEnemy->minCoinRefund);
    EXPECT_EQ(0, clone->_curEnemy->maxcoinRefund);
    const engine::Vector2 at = clone->transform()->position();
    EXPECT_NEAR(boss->transform()->position().x - 2.0f, at.x, 0.05f);
    // Clears the clone along with the boss, or the next case's search would find this one at once.
    engine::PoolManager::Get("Enemy")->DespawnAll();
  }
}

TEST_F(EnemyBossHunterTest, ABossThatDiedBeforeItsCloneAppearsMakesNone) {
  BossMotherThornHunter* boss = Boss(1000.0f);
  boss->StartRoutine(boss->CreateClone(1.0f));
  // The hit points run out during the 1 s wait, and the count is taken half a second after the
  // clone was due.
  boss->blood = 0.0f;
  host().Advance(1.5);
  int others = 0;
  for (engine::Transform* child : engine::PoolManager::Get("Enemy")->transform()->children())
    if (child->gameObject()->activeSelf() && !child->gameObject()->GetComponent<EnemyBossHunter>()) ++others;
  EXPECT_EQ(0, others);
}

// The channel's total is max(200000, DPS × R × L): R from 5 to 14; L the level − 2 from level 6 on.
TEST_F(EnemyBossHunterTest, TheChannelTotalGrowsWithTheHerosDpsAndTheBossLevel) {
  struct Case {
    int64_t dps;
    int level;
    float lowest;
    float highest;
  };
  ReadyCastle();  // the heroes stand and have reported their DPS
  // L is 1 at level 5, 4 at level 6 and 7 at level 9. 10000 × 14 = 140000 stays under the floor of
  // 200000; 100000 DPS gives 500000 to 1400000 at level 5, and 4 times that at level 6.
  const Case cases[] = {{0, 1, 200000.0f, 200000.0f},
                        {10000, 1, 200000.0f, 200000.0f},
                        {100000, 5, 500000.0f, 1400000.0f},
                        {100000, 6, 2000000.0f, 5600000.0f},
                        {100000, 9, 3500000.0f, 9800000.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE("dps " + std::to_string(c.dps) + " level " + std::to_string(c.level));
    battle::GameStats::Instance()->mainHeroDPS = c.dps;
    // A fixed seed makes the draws repeatable. The exact comparisons below need both ends of R, 5
    // and 14, to turn up within the 60 channels.
    engine::Random::InitState(11);
    BossMotherThornHunter* boss = Boss(1000.0f, Hunt({5}, c.level, 9));
    float low = 1e30f;
    float high = 0.0f;
    for (int i = 0; i < 60; ++i) {
      boss->StartRoutine(boss->BossChannelsSkill(Skill(5)));
      // The total is set when the bar opens, 5 s into the channel. Reading it any earlier would
      // pick up the value left by the previous round.
      host().Advance(5.05);
      low = std::min(low, boss->bossChannelsControl->totalDefence);
      high = std::max(high, boss->bossChannelsControl->totalDefence);
    }
    EXPECT_FLOAT_EQ(c.lowest, low);
    EXPECT_FLOAT_EQ(c.highest, high);
    engine::PoolManager::Get("Enemy")->DespawnAll();
  }
}

}  // namespace
}  // namespace game::enemies
