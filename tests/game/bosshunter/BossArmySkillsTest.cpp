/*
 * Runs the boss's army skills and the spawning of extra enemies in a simulated battle, and checks
 * hit points, damage, banners, kill counts and the pool. StartWithArmy brings out two waves and
 * the boss; a test then starts a skill or calls the director directly, and advances game time to
 * the moments that matter. Two groups have to be kept apart: enemies on the director's listEnemy,
 * which the shield, heal and buff skills work on, and minions, which are out of the pool but not
 * on that list.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/ui/Text.h"
#include "game/bosshunter/BossHunterTestBed.h"
#include "game/data/records/SkillModel.h"
#include "game/enemies/EnemyTemplates.h"
#include "game/enemies/bosses/BossTombKeeper.h"

namespace game::battle::bosshunter {
namespace {

// percent is the skill's strength in whole percent, be it shield, heal or buff: 30 stands for 30
// percent, not 0.3.
std::shared_ptr<data::SkillModel> Skill(float percent, float seconds = 0.0f) {
  auto skill = std::make_shared<data::SkillModel>();
  skill->damagePercentIncrease = percent;
  skill->duaration = seconds;
  return skill;
}

/// The battle with the boss on the field and a wave of five kinds on the live list.
class BossArmySkillsTest : public BossHunterTestBed {
 public:
  // minWave and maxWave bound a wave's hit points. Hatched minions get a share of that figure,
  // such as 600 from a wave fixed at 1000.
  EndlessWaveManager* StartWithArmy(float minWave = 1000.0f, float maxWave = 1000.0f) {
    EndlessWaveManager* director = Start(Boss(minWave, maxWave));
    if (!director) return nullptr;
    // Replaced before the clock moves on, so the waves still to come take their kinds from this
    // template.
    director->currentLevel = OneTemplate({5, 9, 11, 13, 17});
    host().Advance(17.6);  // two waves and the boss, its stagger over
    EXPECT_TRUE(director->enemyBoss);
    return director;
  }

  /// Runs `skill` as the boss runs it: a routine of its own.
  static void RunOnBoss(EndlessWaveManager& director, engine::Routine skill) {
    // The part of a skill before its first wait takes effect inside this call, so tests can read
    // shields, hit points and damage right after it.
    director.enemyBoss->StartRoutine(std::move(skill));
  }

  /// Enemies out of the pool that are neither on the live list nor the boss: the minions.
  static std::vector<enemies::Enemy*> Minions(const EndlessWaveManager& director) {
    std::vector<enemies::Enemy*> found;
    engine::Transform* pool = director._spawnPool->transform();
    for (int i = 0; i < pool->childCount(); ++i) {
      engine::Transform* t = pool->GetChild(i);
      auto* enemy = t->gameObject()->GetComponent<enemies::Enemy>();
      // Pool children without an Enemy component and inactive ones do not count as being on the
      // field.
      if (!enemy || !t->gameObject()->activeSelf() || enemy == director.enemyBoss.Get()) continue;
      bool listed = false;
      // Compared by address. A dead enemy that has left the list but is still active would pass as
      // a minion.
      for (const auto& e : director.listEnemy) listed = listed || e.Get() == enemy;
      if (!listed) found.push_back(enemy);
    }
    return found;
  }
};

// Counted from the skill's start, the banner shows at 2.9 s and is gone at 3.1 s, while the shield
// holds at 4.9 s and is gone at 5.1 s. The shield is kept as a fraction, 30 / 100 = 0.3, so a hit
// of 10 takes 10 * (1 - 0.3) = 7 hit points.
TEST_F(BossArmySkillsTest,
       AShieldOfThirtyForFiveSecondsLetsSeventyPercentThroughAndShowsArmorPlusThirtyForThreeSeconds) {
  EndlessWaveManager* director = StartWithArmy();
  ASSERT_GE(director->listEnemy.size(), 5u);
  RunOnBoss(*director, director->BuildShield(Skill(30.0f, 5.0f)));
  for (const auto& enemy : director->listEnemy) EXPECT_FLOAT_EQ(0.3f, enemy->shield);
  enemies::Enemy& first = *director->listEnemy[0];
  const float before = first.blood;
  first.OnHitDamage(10.0f, 0.0f, 0.0f);
  EXPECT_NEAR(before - 7.0f, first.blood, 1e-3f);
  ASSERT_TRUE(director->lblBossSkillEffect->gameObject()->activeSelf());
  EXPECT_EQ("Armor +30%", director->lblBossSkillEffect->text);
  EXPECT_TRUE(director->bossSkillEffectParticle->activeSelf());
  host().Advance(2.9);
  EXPECT_TRUE(director->lblBossSkillEffect->gameObject()->activeSelf());
  host().Advance(0.2);
  EXPECT_FALSE(director->lblBossSkillEffect->gameObject()->activeSelf());
  EXPECT_FALSE(director->bossSkillEffectParticle->activeSelf());
  host().Advance(1.8);
  EXPECT_FLOAT_EQ(0.3f, first.shield);
  host().Advance(0.2);
  for (const auto& enemy : director->listEnemy) EXPECT_FLOAT_EQ(0.0f, enemy->shield);
}

// The banners share one label, and each routine hides it when its own time is up. The second text
// appears at 1.0 s, yet by 3.1 s, when it has been up for only 2.1 s, the first routine has
// switched the label off.
TEST_F(BossArmySkillsTest, EachBannerHidesThreeSecondsAfterItsOwnStartEvenOverALaterOne) {
  EndlessWaveManager* director = StartWithArmy();
  director->StartRoutine(director->BossUsedSkillEffect("Armor +10%"));
  host().Advance(1.0);
  director->StartRoutine(director->BossUsedSkillEffect("HP +5%"));
  EXPECT_EQ("HP +5%", director->lblBossSkillEffect->text);
  host().Advance(1.9);
  EXPECT_TRUE(director->lblBossSkillEffect->gameObject()->activeSelf());
  host().Advance(0.2);
  EXPECT_FALSE(director->lblBossSkillEffect->gameObject()->activeSelf()) << "the first banner's own 3 s";
}

// The heal adds a share of the starting hit points: from half, 12.9 percent leads to 0.5 + 0.129 =
// 0.629 of the start. The banner drops the fraction and reads 12.
TEST_F(BossArmySkillsTest, AHealOfTwelvePointNineHealsThatShareAndShowsHPPlusTwelve) {
  EndlessWaveManager* director = StartWithArmy();
  for (const auto& enemy : director->listEnemy) enemy->blood = enemy->startBlood * 0.5f;
  enemies::Enemy& full = *director->listEnemy[1];
  // The same heal would bring this enemy to 0.95 + 0.129 = 1.079 of its start, so the cap has to
  // act.
  full.blood = full.startBlood * 0.95f;
  RunOnBoss(*director, director->BossSkillRecoverHPAll(Skill(12.9f)));
  for (const auto& enemy : director->listEnemy) {
    if (enemy.Get() == &full) {
      EXPECT_FLOAT_EQ(full.startBlood, full.blood) << "capped at the starting hit points";
    } else {
      EXPECT_NEAR(enemy->startBlood * 0.629f, enemy->blood, 1e-2f);
    }
  }
  EXPECT_FALSE(director->lblBossSkillEffect->gameObject()->activeSelf()) << "the banner waits a frame";
  host().Step();
  EXPECT_TRUE(director->lblBossSkillEffect->gameObject()->activeSelf());
  EXPECT_EQ("HP +12%", director->lblBossSkillEffect->text);
}

// The 20 percent appears in the banner, while the damage itself doubles with each buff: 2 * 2 = 4
// times the first value.
TEST_F(BossArmySkillsTest, TwoBuffsQuadrupleTheDamageOfAnEnemyListedForBoth) {
  EndlessWaveManager* director = StartWithArmy();
  enemies::Enemy& enemy = *director->listEnemy[0];
  // A copy of the number, because the buffs change the field itself.
  const float damage = enemy._curEnemy->damage;
  RunOnBoss(*director, director->BossSkillBulfAll(Skill(20.0f)));
  RunOnBoss(*director, director->BossSkillBulfAll(Skill(20.0f)));
  EXPECT_FLOAT_EQ(4.0f * damage, enemy._curEnemy->damage);
  host().Step();
  EXPECT_EQ("ALL +20%", director->lblBossSkillEffect->text);
}

// The eggs hatch in pairs, column i running from 0 to 9: the first pair at 1.85 s, the second at
// 0.2 + 1.85 = 2.05 s, the last at 1.8 + 1.85 = 3.65 s. The rows sample between these moments, so
// 3.55 s still finds 18.
TEST_F(BossArmySkillsTest,
       TwentyEggsHatchOneBigKindAllWithTheSameTenthOfAWaveColumnIAtPointTwoITimesPlusOnePointEightFive) {
  // A fixed seed makes the drawn kind and hit points repeat from run to run.
  engine::Random::InitState(11);
  // A tenth of a wave of 1000 to 3000 gives the 100 to 300 hit points checked below.
  EndlessWaveManager* director = StartWithArmy(1000.0f, 3000.0f);
  // Clears the field before the skill starts; bodies not yet back in the pool would otherwise be
  // counted as minions.
  KillAll(*director);
  host().Advance(2.1);  // the dead go back to the pool
  const size_t listed = director->listEnemy.size();
  RunOnBoss(*director, director->BossSkillSummonEnemy(Skill(0.0f)));
  struct Row {
    double at;  // seconds since the skill began
    size_t hatched;
  };
  double now = 0.0;
  for (const Row& r :
       {Row{1.80, 0}, Row{1.90, 2}, Row{2.10, 4}, Row{2.30, 6}, Row{3.55, 18}, Row{3.75, 20}}) {
    SCOPED_TRACE(r.at);
    // The rows hold times since the start, but Advance takes a span, so only the difference is
    // run: 0.10 s from 1.80 to 1.90.
    host().Advance(r.at - now);
    now = r.at;
    EXPECT_EQ(r.hatched, Minions(*director).size());
  }
  const std::vector<enemies::Enemy*> minions = Minions(*director);
  ASSERT_EQ(20u, minions.size());
  // The kinds these eggs may hatch. One kind and one hit point figure serve the whole batch.
  const std::set<int32_t> big{12, 13, 14, 15, 17};
  const float blood = minions[0]->blood;
  EXPECT_GE(blood, 100.0f);
  EXPECT_LE(blood, 300.0f);
  for (enemies::Enemy* minion : minions) {
    EXPECT_FLOAT_EQ(blood, minion->blood);
    EXPECT_EQ(minions[0]->_curEnemy->charID, minion->_curEnemy->charID);
    EXPECT_TRUE(big.contains(minion->_curEnemy->charID)) << minion->_curEnemy->charID;
  }
  EXPECT_EQ(listed, director->listEnemy.size()) << "minions are not on the live list";
}

// The boss or the pool goes 0.5 s in, well before the first hatch at 1.85 s. Hatching must not
// depend on the boss, whereas without the pool the eggs have to vanish and leave nothing behind.
TEST_F(BossArmySkillsTest, EggsLaidBeforeTheBossDiesStillHatchButNotOnceThePoolHasGone) {
  struct Row {
    const char* what;
    bool poolGone;  // else the boss dies
    size_t hatched;
  };
  for (const Row& r : {Row{"the boss dies", false, 20}, Row{"the pool goes", true, 0}}) {
    SCOPED_TRACE(r.what);
    EndlessWaveManager* director = StartWithArmy();
    RunOnBoss(*director, director->BossSkillSummonEnemy(Skill(0.0f)));
    host().Advance(0.5);
    ASSERT_NE(nullptr, host().Find(BossHunterScene::kEggTemplate)) << "the eggs fly";
    // The reference tests false once its object is destroyed, which a raw pointer could not tell.
    const engine::ObjectRef<engine::SpawnPool> pool = director->_spawnPool;
    if (r.poolGone) {
      engine::Destroy(pool->gameObject());
    } else {
      director->enemyBoss->DestroyEnemy();
    }
    // The last column hatches 3.65 s of game time after the skill began; the win's slow motion
    // stretches that a little.
    host().Advance(4.0);
    EXPECT_EQ(nullptr, host().Find(BossHunterScene::kEggTemplate)) << "every egg is gone";
    // Minions reads the director's pool, so it may be called only while that pool exists.
    EXPECT_EQ(r.hatched, pool ? Minions(*director).size() : 0u);
  }
}

// One egg hatches every 0.2 s, so the fifth, i = 4, is due at 0.2 * 4 + 1.85 = 2.65 s; the wait
// adds 0.1 s. Waves fixed at 1000 hit points make the share exactly 600.
TEST_F(BossArmySkillsTest, FiveEggsHatchAMiniBossKindWithThreeFifthsOfAWave) {
  engine::Random::InitState(5);
  EndlessWaveManager* director = StartWithArmy(1000.0f, 1000.0f);
  RunOnBoss(*director, director->BossSkillSummonMiniBoss(Skill(0.0f)));
  host().Advance(0.2 * 4 + 1.85 + 0.1);
  const std::vector<enemies::Enemy*> minions = Minions(*director);
  ASSERT_EQ(5u, minions.size());
  for (enemies::Enemy* minion : minions) {
    const int32_t kind = minion->_curEnemy->charID;
    EXPECT_TRUE(kind == 26 || kind == 27) << kind;
    EXPECT_FLOAT_EQ(600.0f, minion->blood);
  }
}

// The spawned enemy is off the live list, which is what the heal goes through, so its 100 hit
// points stay 100. The kill count does not depend on that list.
TEST_F(BossArmySkillsTest, AHealDoesNotReachMinionsAndTheirDeathsStillCount) {
  EndlessWaveManager* director = StartWithArmy();
  director->BossCallEnemySpawn(enemies::EnemyTemplates::TemplateName(9), 0.0f, 6.0f, 9, 400.0f);
  std::vector<enemies::Enemy*> minions = Minions(*director);
  ASSERT_EQ(1u, minions.size());
  enemies::Enemy& minion = *minions[0];
  EXPECT_FLOAT_EQ(400.0f, minion.blood);
  minion.blood = 100.0f;
  RunOnBoss(*director, director->BossSkillRecoverHPAll(Skill(50.0f)));
  EXPECT_FLOAT_EQ(100.0f, minion.blood);
  const int kills = StatsRow()->enemyKill;
  minion.DestroyEnemy();
  EXPECT_EQ(kills + 1, StatsRow()->enemyKill);
}

TEST_F(BossArmySkillsTest, AGiantSpidersChildrenJoinTheLiveListAndEachDeathCountsAndGoesBackToThePool) {
  EndlessWaveManager* director = StartWithArmy();
  KillAll(*director);
  director->currentLevel = OneTemplate({6});
  director->SpawmNewWave();
  ASSERT_EQ(1u, director->listEnemy.size());
  enemies::Enemy* spider = director->listEnemy[0].Get();
  ASSERT_EQ(6, spider->_curEnemy->charID);
  // A tenth of the hit points in the spider's record, cut to a whole number: 455 would give 45.
  const int childHp = static_cast<int>(spider->_curEnemy->blood * 10.0f / 100.0f);
  int kills = StatsRow()->enemyKill;
  spider->DestroyEnemy();
  EXPECT_EQ(kills + 1, StatsRow()->enemyKill);
  ASSERT_EQ(3u, director->listEnemy.size()) << "three children";
  // A copy, because each death takes its enemy off listEnemy, and a loop over the list itself
  // would be broken as it shrinks.
  const std::vector<engine::ObjectRef<enemies::Enemy>> children = director->listEnemy;
  for (const auto& child : children) {
    EXPECT_FLOAT_EQ(static_cast<float>(childHp), child->blood);
    EXPECT_EQ(data::EnemyType::Archer, child->_curEnemy->enemyType);
    EXPECT_TRUE(child->GetCollider()->enabled);
  }
  kills = StatsRow()->enemyKill;
  for (const auto& child : children) child->DestroyEnemy();
  EXPECT_EQ(kills + 3, StatsRow()->enemyKill);
  EXPECT_TRUE(director->listEnemy.empty());
  host().Advance(2.1);
  for (const auto& child : children) EXPECT_FALSE(director->_spawnPool->IsSpawned(child->gameObject()));
}

// The first death leaves the kill count alone. Within 2.6 s the warrior is up again with 100 hit
// points instead of its 300, and only the second death counts.
TEST_F(BossArmySkillsTest, ASandWarriorCalledOnTheFieldCountsOneKillForItsTwoDeaths) {
  EndlessWaveManager* director = StartWithArmy();
  director->BossCallEnemySpawn(enemies::EnemyTemplates::TemplateName(14), 0.0f, 4.0f, 14, 300.0f);
  std::vector<enemies::Enemy*> minions = Minions(*director);
  ASSERT_EQ(1u, minions.size());
  enemies::Enemy& warrior = *minions[0];
  const int kills = StatsRow()->enemyKill;
  warrior.DestroyEnemy();
  EXPECT_EQ(kills, StatsRow()->enemyKill) << "it gets up again";
  host().Advance(2.6);
  EXPECT_FLOAT_EQ(100.0f, warrior.blood);
  warrior.DestroyEnemy();
  EXPECT_EQ(kills + 1, StatsRow()->enemyKill);
}

// The enemy is a real one from the pool; only kind 999 lacks a record, and that alone must keep it
// off the list.
TEST_F(BossArmySkillsTest, ASplitChildOfAKindWithoutARecordIsNotRegistered) {
  EndlessWaveManager* director = StartWithArmy();
  const size_t listed = director->listEnemy.size();
  director->BossCallEnemySpawn(enemies::EnemyTemplates::TemplateName(9), 0.0f, 6.0f, 9, 0.0f);
  enemies::Enemy* orphan = Minions(*director).at(0);
  director->AddEnemy(orphan, 999, 50);
  EXPECT_EQ(listed, director->listEnemy.size());
}

TEST_F(BossArmySkillsTest, AClonesJoinTheLiveListUntilTheBattleHasEnded) {
  EndlessWaveManager* director = StartWithArmy();
  director->BossCallEnemySpawn(enemies::EnemyTemplates::TemplateName(9), 0.0f, 6.0f, 9, 0.0f);
  enemies::Enemy* clone = Minions(*director).at(0);
  const size_t listed = director->listEnemy.size();
  director->SpawnNewEnemy(clone->gameObject());
  EXPECT_EQ(listed + 1, director->listEnemy.size());
  // Takes the clone off again, so the list's length shows whether the second call adds it.
  director->listEnemy.pop_back();
  director->isEndGame = true;
  director->SpawnNewEnemy(clone->gameObject());
  EXPECT_EQ(listed, director->listEnemy.size());
}

TEST_F(BossArmySkillsTest, ATombKeepersCopiesJoinTheLiveListAndItsEggsHatchSandWarriorsInTheBossHunt) {
  EndlessWaveManager* director = StartWithArmy();
  // Empties the live list and, after the wait, the field, so the lone minion can only be the
  // keeper and the two list entries later only its copies.
  KillAll(*director);
  host().Advance(2.1);
  constexpr int32_t kTombKeeper = 23;
  director->BossCallEnemySpawn(enemies::EnemyTemplates::TemplateName(kTombKeeper), 0.0f, 5.0f, kTombKeeper,
                               0.0f);
  ASSERT_EQ(1u, Minions(*director).size());
  auto* keeper = dynamic_cast<enemies::BossTombKeeper*>(Minions(*director)[0]);
  ASSERT_NE(nullptr, keeper);
  host().Step();
  keeper->StartRoutine(keeper->BossUsedSkill1());
  keeper->StartRoutine(keeper->BossUsedSkill2());
  host().Advance(8.0);
  ASSERT_EQ(2u, director->listEnemy.size()) << "the two copies";
  for (const auto& copy : director->listEnemy)
    EXPECT_NE(nullptr, dynamic_cast<enemies::BossTombKeeper*>(copy.Get()));
  int warriors = 0;
  // The keeper is a minion too, so only kind 14 is counted.
  for (enemies::Enemy* minion : Minions(*director)) warriors += minion->_curEnemy->charID == 14 ? 1 : 0;
  EXPECT_EQ(10, warriors) << "ten eggs, ten sand warriors";
}

}  // namespace
}  // namespace game::battle::bosshunter
