/*
 * Runs the boss-hunter battle in simulated time and checks what its director does with the waves,
 * the boss, the rage and the two endings. A test gets the director from Start, which returns once
 * its clock has begun, and then either advances the host past scheduled moments or calls
 * SpawmNewWave to get a wave at once. Expected values come from the test boss's level rows and the
 * content records, so a change to those must be in place before the wave or boss that reads it
 * spawns. Several timed events are checked from both sides, just before and just after the moment.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/GamePopupInGameController.h"
#include "game/battle/PopupLoseBossController.h"
#include "game/bosshunter/BossHunterTestBed.h"

namespace game::battle::bosshunter {
namespace {

using EndlessWaveManagerTest = BossHunterTestBed;

// ---- The clock: four opening waves, the boss with the second.

TEST_F(EndlessWaveManagerTest,
       OpeningWavesComeAtTwoSeventeenThirtyTwoAndFortySevenSecondsWithTheBossOnTheSecond) {
  EndlessWaveManager* director = Start(Boss());
  ASSERT_NE(nullptr, director);
  struct Row {
    double at;  // seconds since the director started
    int waves;
    bool boss;
  };
  // The rows sit 0.1 s either side of the 2, 17, 32 and 47 second marks: a wave that comes early
  // fails the first row of its pair, one that comes late fails the second.
  const Row rows[] = {{1.9, 0, false}, {2.1, 1, false}, {16.9, 1, false}, {17.1, 2, true},
                      {31.9, 2, true}, {32.1, 3, true}, {46.9, 3, true},  {47.1, 4, true}};
  double now = 0.0;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.at);
    // Advance takes a span, not a moment: from 2.1 to 16.9 it runs 14.8 s. The rows must therefore
    // stay in rising order.
    host().Advance(row.at - now);
    now = row.at;
    EXPECT_EQ(row.waves, director->numbWave);
    EXPECT_EQ(row.boss, static_cast<bool>(director->enemyBoss));
    EXPECT_EQ(row.boss, director->bossbloodObj->activeSelf()) << "the boss's panel shows when it comes";
    if (row.waves > 0) {
      EXPECT_EQ("Wave " + std::to_string(row.waves), director->lblWaveNumb->text);
    }
  }
  EXPECT_EQ(0, director->bossSpawn);
  EXPECT_EQ("Test Thorn 1", director->lblLevelName->text);
  EXPECT_TRUE(std::none_of(director->listEnemy.begin(), director->listEnemy.end(), [&](const auto& e) {
    return e.Get() == director->enemyBoss.Get();
  })) << "the boss is not in the live list";
  // The boss stands at grid cell (12, 12), child 264.
  const engine::Vector2 cell = director->transform()->GetChild(264)->position();
  // Only x is compared: the test boss carries a MoveObject set to LoopVertical, so this check
  // leaves its height open. The child index fits a stride of 21 cells, 12 × 21 + 12 = 264.
  EXPECT_NEAR(cell.x, director->enemyBoss->transform()->position().x, 1e-3f);
}

TEST_F(EndlessWaveManagerTest,
       AfterTheBossGroupsOfThreeOrFourWavesComeFifteenToTwentyFourSecondsApartAfterThirtyOfCalm) {
  // Seeded before Start so that draws made while the battle loads are fixed too; the gaps and
  // group sizes then repeat from run to run.
  engine::Random::InitState(7);
  EndlessWaveManager* director = Start(Boss());
  std::vector<double> times;
  int seen = director->numbWave;
  for (double t = 0.0; t < 330.0; t += host().step()) {
    host().Step();
    // KillAll walks listEnemy, which does not hold the boss, so clearing the field each frame does
    // not win the battle and stop the waves.
    KillAll(*director);  // a small field
    if (director->numbWave != seen) {
      seen = director->numbWave;
      times.push_back(t);
    }
  }
  // Even the longest gaps reach ten waves in 330 s: with groups of three, waves 5 to 7 come at
  // about 47, 71 and 95 s and waves 8 to 10 at 149, 173 and 197 s. The check also guards the
  // indexing below.
  ASSERT_GE(times.size(), 10u);
  // Waves 4 (the last of the opening, 47 s) and 5 (30 s of calm after the boss's stagger) come
  // almost together; from then on every gap is 15 to 24 s or a group's last gap plus 30 s.
  EXPECT_NEAR(47.0, times[3], 0.1);
  EXPECT_GT(times[4], 47.0);
  EXPECT_LT(times[4], 47.6);
  // Wave 5 opens the first group, so the count starts at one and the loop at index 5, which is
  // wave 6.
  int inGroup = 1;
  for (size_t i = 5; i < times.size(); ++i) {
    const double gap = times[i] - times[i - 1];
    SCOPED_TRACE("wave " + std::to_string(i + 1) + " after " + std::to_string(gap) + " s");
    // Parts the two kinds of gap: at most 24 s inside a group, at least 15 + 30 = 45 s between
    // groups. A gap of 35 s would fall to the else branch and fail there.
    if (gap < 24.5) {
      EXPECT_GE(gap, 14.9);
      inGroup += 1;
    } else {
      EXPECT_GE(gap, 44.9);
      EXPECT_LE(gap, 54.5);
      // A group's size is known only when the next group opens, so the one cut off by the end of
      // the run goes unchecked.
      EXPECT_TRUE(inGroup == 3 || inGroup == 4) << inGroup;
      inGroup = 1;
    }
  }
}

// ---- The waves' hit points.

struct TargetCase {
  int win;
  int wavesBefore;  // the wave spawned is the next one
  float total;
};

class WaveTargetTest : public BossHunterTestBed, public ::testing::WithParamInterface<TargetCase> {};

// Equal minimum and maximum pin the base target at 1000, which leaves only the growth to measure.
// The two bonuses add up rather than multiply: wave 10 with two wins gives 1000 × (1 + 2 × 0.15 +
// 2 × 0.1) = 1500.
TEST_P(WaveTargetTest, AWavesHitPointsAreTheTargetGrownByWaveNumberAndWins) {
  const TargetCase& c = GetParam();
  EndlessWaveManager* director =
      Start(Boss(1000.0f, 1000.0f), [&](EndlessWaveManager& d) { d.numbWave = c.wavesBefore; });
  // The director has already started, but its first wave comes at 2 s, so wins set here still
  // count for that wave. The wave number had to go in earlier, through the callback that runs
  // before the start.
  director->_bossDBModel->win = c.win;
  host().Advance(2.1);
  ASSERT_EQ(c.wavesBefore + 1, director->numbWave);
  ASSERT_FALSE(director->listEnemy.empty());
  EXPECT_NEAR(c.total, LiveBlood(*director), 0.5f);
  // Each enemy keeps its kind's share: its content hit points times the one factor.
  const float factor =
      director->listEnemy[0]->blood / Record(director->listEnemy[0]->_curEnemy->charID)->trueBlood;
  for (const auto& enemy : director->listEnemy)
    EXPECT_NEAR(factor, enemy->blood / Record(enemy->_curEnemy->charID)->trueBlood, 1e-4f);
}

// The cases stand on both sides of each step: 3 and 4 waves before spawn waves 4 and 5, 8 and 9
// spawn waves 9 and 10.
INSTANTIATE_TEST_SUITE_P(ByWaveAndWins, WaveTargetTest,
                         ::testing::Values(TargetCase{0, 0, 1000.0f}, TargetCase{0, 3, 1000.0f},
                                           TargetCase{0, 4, 1150.0f}, TargetCase{0, 8, 1150.0f},
                                           TargetCase{0, 9, 1300.0f}, TargetCase{0, 13, 1300.0f},
                                           TargetCase{2, 0, 1200.0f}, TargetCase{2, 4, 1350.0f},
                                           TargetCase{2, 9, 1500.0f}));

// Growth goes by whole fives, so wave 14 still counts two steps. Wave 15 with one win and scale 2
// gives 2 × (1 + 3 × 0.15 + 0.1) = 3.1.
TEST_F(EndlessWaveManagerTest, TheWaveFactorGrowsEveryFifthWaveAndWithEachWin) {
  struct Row {
    float scale;
    int wave;
    int win;
    float factor;
  };
  for (const Row& r : {Row{1.0f, 1, 0, 1.0f}, Row{1.0f, 4, 0, 1.0f}, Row{1.0f, 5, 0, 1.15f},
                       Row{1.0f, 9, 0, 1.15f}, Row{1.0f, 10, 0, 1.3f}, Row{1.0f, 14, 0, 1.3f},
                       Row{2.0f, 15, 1, 2.0f * 1.55f}, Row{0.5f, 1, 2, 0.6f}}) {
    SCOPED_TRACE(std::to_string(r.wave) + " / " + std::to_string(r.win));
    EXPECT_FLOAT_EQ(r.factor, EndlessWaveManager::WaveFactor(r.scale, r.wave, r.win));
  }
}

TEST_F(EndlessWaveManagerTest,
       PlaceholdersAreDrawnFromThePoolsButTheirLastKindsAndTheSamePlaceholderGetsTheSameKind) {
  engine::Random::InitState(3);
  EndlessWaveManager* director = Start(Boss());
  // Placeholders 1, 1, 2, 3, 16, 14, and kinds 5 and 19 that the template names itself.
  director->currentLevel = OneTemplate({1, 1, 2, 3, 16, 14, 5, 19});
  // The kinds a placeholder may turn into. The number 16 plays two parts: in the template it is a
  // placeholder that draws a normal kind, while in the small set it is itself a kind that can be
  // drawn.
  const std::set<int32_t> small{1, 2, 3, 4, 5, 16}, normal{6, 7, 8, 9, 10, 11}, big{12, 13, 14, 15, 17};
  std::set<int32_t> drawnSmall, drawnBig;
  bool aAndBDiffered = false, aAndBMatched = false;
  for (int i = 0; i < 200; ++i) {
    director->SpawmNewWave();
    // _waveModel is the wave with its placeholders filled in; currentLevel keeps the template they
    // were filled from.
    const std::vector<data::EnemyWaveModel>& e = director->_waveModel->listEnemy;
    ASSERT_EQ(8u, e.size());
    EXPECT_EQ(e[0].enemyID, e[1].enemyID) << "both 1s are small kind A";
    EXPECT_TRUE(small.contains(e[0].enemyID)) << e[0].enemyID;
    EXPECT_TRUE(small.contains(e[2].enemyID)) << e[2].enemyID;
    EXPECT_TRUE(normal.contains(e[3].enemyID)) << e[3].enemyID;
    EXPECT_TRUE(normal.contains(e[4].enemyID)) << e[4].enemyID;
    EXPECT_TRUE(big.contains(e[5].enemyID)) << e[5].enemyID;
    EXPECT_EQ(5, e[6].enemyID);
    EXPECT_EQ(19, e[7].enemyID) << "a kind the template names stays";
    (e[0].enemyID == e[2].enemyID ? aAndBMatched : aAndBDiffered) = true;
    drawnSmall.insert(e[0].enemyID);
    drawnBig.insert(e[5].enemyID);
    KillAll(*director);
    // These twenty pauses add up to 42 s, so opening waves from the director's own clock arrive
    // during the loop too. They do not disturb the checks, which read _waveModel right after their
    // own spawn, and the next KillAll clears them.
    if (i % 10 == 9) host().Advance(2.1);  // the dead go back to the pool
  }
  // Placeholders 1 and 2 draw from the same small pool but independently, so over the run they
  // must sometimes agree and sometimes differ.
  EXPECT_TRUE(aAndBDiffered);
  EXPECT_TRUE(aAndBMatched);
  EXPECT_EQ(small, drawnSmall) << "every small kind but the last is drawn";
  EXPECT_EQ(big, drawnBig);
  EXPECT_EQ(1, director->currentLevel->listWaveLevel[0].listEnemy[0].enemyID)
      << "the file's template never changes";
}

TEST_F(EndlessWaveManagerTest, UnknownKindsAreSkippedAndTheRestTakesTheWholeTarget) {
  EndlessWaveManager* director = Start(Boss(1000.0f, 1000.0f));
  director->currentLevel = OneTemplate({5, 999, 9, 0});
  director->SpawmNewWave();
  ASSERT_EQ(2u, director->listEnemy.size());
  EXPECT_EQ(5, director->listEnemy[0]->_curEnemy->charID);
  EXPECT_EQ(9, director->listEnemy[1]->_curEnemy->charID);
  // The target is divided among the enemies that really spawned. If 999 and 0 were given a share,
  // the two that remain would fall short of 1000.
  EXPECT_NEAR(1000.0f, LiveBlood(*director), 0.5f);
}

TEST_F(EndlessWaveManagerTest, AWaveOfNoHitPointsScalesByOne) {
  EndlessWaveManager* director = Start(Boss(1000.0f, 1000.0f));
  // The record is shared and copied at spawn, so the zero must be written before SpawmNewWave. It
  // leaves the wave's content hit points at zero, where target over total has no usable value.
  Record(5)->trueBlood = 0.0f;
  director->currentLevel = OneTemplate({5});
  director->SpawmNewWave();
  ASSERT_EQ(1u, director->listEnemy.size());
  const data::EnemyModel& model = *director->listEnemy[0]->_curEnemy;
  EXPECT_FLOAT_EQ(0.0f, model.blood);
  EXPECT_FLOAT_EQ(Record(5)->trueDamage, model.damage) << "factor 1: the content's damage";
}

// ---- Damage, speed and the rage.

struct BlowCase {
  bool rage;
  float damage;
  float speed;
};

class WaveBlowTest : public BossHunterTestBed, public ::testing::WithParamInterface<BlowCase> {};

// With two wins the content's 100 damage becomes 120. The rage doubles that to 240, which the cap
// brings down to 150, while speed has no such cap here and goes from 8 to 16.
TEST_P(WaveBlowTest, BlowsGrowWithTheFactorAndTheRageUpToOneHundredFifty) {
  const BlowCase& c = GetParam();
  EndlessWaveManager* director = Start(Boss(90.0f, 90.0f));  // the vulture's 90: scale 1
  director->_bossDBModel->win = 2;                           // factor 1.2
  Record(5)->trueDamage = 100.0f;
  director->currentLevel = OneTemplate({5});
  // A wave adds 0.2 to the bar, so from 0.8 this one fills it, and the rage already applies to the
  // wave that started it.
  if (c.rage) director->curAngryProgress = 0.8f;  // this wave fills the bar
  director->SpawmNewWave();
  ASSERT_EQ(1u, director->listEnemy.size());
  EXPECT_EQ(c.rage, director->bossAngry);
  const data::EnemyModel& model = *director->listEnemy[0]->_curEnemy;
  EXPECT_FLOAT_EQ(c.damage, model.damage);
  EXPECT_FLOAT_EQ(c.speed, model.speed);
  EXPECT_FLOAT_EQ(0.0f, model.extraHighSpeed);
  // 90 × 1.2 = 108 in both cases: the rage does not touch hit points.
  EXPECT_FLOAT_EQ(108.0f, model.blood);
}

INSTANTIATE_TEST_SUITE_P(CalmAndRage, WaveBlowTest,
                         ::testing::Values(BlowCase{false, 120.0f, 8.0f}, BlowCase{true, 150.0f, 16.0f}));

TEST_F(EndlessWaveManagerTest, TheRageComesWithTheFifthWaveAfterTheBossAndAgainWithTheFifthAfterItEnds) {
  EndlessWaveManager* director = Start(Boss());
  host().Advance(17.1);
  ASSERT_TRUE(director->enemyBoss);
  EXPECT_FLOAT_EQ(0.0f, director->curAngryProgress) << "the boss empties the bar";
  EXPECT_FLOAT_EQ(0.0f, director->imgAngryProgress->fillAmount);
  // The second round shows that the bar counts from zero again after a rage, not from what was
  // left of the first.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    for (int i = 1; i <= 4; ++i) {
      // Waves spawned by hand take no game time, so no wave from the clock can slip into the count
      // of five.
      director->SpawmNewWave();
      EXPECT_FALSE(director->bossAngry) << i;
    }
    EXPECT_NEAR(0.8f, director->imgAngryProgress->fillAmount, 1e-5f);
    director->SpawmNewWave();
    EXPECT_TRUE(director->bossAngry);
    EXPECT_FLOAT_EQ(2.0f, director->angryPower);
    EXPECT_TRUE(director->AngryFire->activeSelf());
    KillAll(*director);
    // Brackets the rage's 20 s. The first rage runs from about 17 to 37 s, across the opening wave
    // at 32 s, so the empty bar checked afterwards also shows that waves during a rage add nothing
    // lasting.
    host().Advance(19.9);
    EXPECT_TRUE(director->bossAngry);
    host().Advance(0.2);
    EXPECT_FALSE(director->bossAngry);
    EXPECT_FLOAT_EQ(1.0f, director->angryPower);
    EXPECT_FLOAT_EQ(0.0f, director->curAngryProgress) << "the bar starts over, whatever came during the rage";
    EXPECT_FALSE(director->AngryFire->activeSelf());
  }
}

// ---- The boss.

struct BossCase {
  int win;
  float goal;  // the mini-wave file's zone value for the boss; 0 for none
  float blood;
  float damage;
  float armor;
};

class BossScalingTest : public BossHunterTestBed, public ::testing::WithParamInterface<BossCase> {};

// At level 3, two wins raise damage from 30 to 36 and armour from 12 to 14.4 but leave hit points
// at 15 000. A goal of 2 doubles the hit points to 30 000; armour stays at 14.4 and damage is
// expected at 30.
TEST_P(BossScalingTest, TheBossTakesItsLevelsRowGrownByWinsAndTheFilesGoal) {
  const BossCase& c = GetParam();
  EndlessWaveManager* director = Start(Boss(1000.0f, 1000.0f, 3));
  director->_bossDBModel->win = c.win;
  // The goal is read when the boss comes at 17 s, so adding it to the loaded level now is early
  // enough.
  if (c.goal > 0.0f) {
    data::EnemyGoal goal;
    goal.enemyID = kBossID;
    goal.enemyZoneValue = c.goal;
    director->currentLevel->listEnemyGoal.push_back(goal);
  }
  host().Advance(17.1);
  ASSERT_TRUE(director->enemyBoss);
  const data::EnemyModel& model = *director->enemyBoss->_curEnemy;
  EXPECT_FLOAT_EQ(c.blood, model.blood);
  EXPECT_FLOAT_EQ(c.blood, director->enemyBoss->blood);
  // trueBlood keeps the level row's value even when the goal doubles the hit points the boss
  // starts with.
  EXPECT_FLOAT_EQ(15000.0f, model.trueBlood);
  EXPECT_FLOAT_EQ(c.damage, model.damage);
  EXPECT_FLOAT_EQ(c.armor, model.armor);
  EXPECT_FLOAT_EQ(5.0f, model.speed);
  auto* hunter = dynamic_cast<enemies::EnemyBossHunter*>(director->enemyBoss.Get());
  ASSERT_NE(nullptr, hunter);
  // The director hands the boss its own record, position and blood display, so both sides must
  // hold the very same objects, not equal copies.
  EXPECT_EQ(director->curBossHunter, hunter->curBossHunter);
  EXPECT_EQ(director->bossPos, hunter->bossPos);
  EXPECT_EQ(director->lblBossBlood.Get(), hunter->lblBossBlood.Get());
  EXPECT_EQ(director->imgBossProgess.Get(), hunter->imgBossProgess.Get());
}

// Level 3: 15 000 hit points, 30 damage, 12 armour; the content's Mother Thorn hits for 60.
INSTANTIATE_TEST_SUITE_P(ByWinsAndGoal, BossScalingTest,
                         ::testing::Values(BossCase{0, 0.0f, 15000.0f, 30.0f, 12.0f},
                                           BossCase{2, 0.0f, 15000.0f, 36.0f, 14.4f},
                                           BossCase{2, 2.0f, 30000.0f, 30.0f, 14.4f}));

TEST_F(EndlessWaveManagerTest, ABossLevelOutsideOneToNinePlaysAsTheNearestWithThatLevelsRow) {
  struct Row {
    int chosen;
    int played;
  };
  for (const Row& r : {Row{12, 9}, Row{0, 1}, Row{-3, 1}, Row{4, 4}}) {
    SCOPED_TRACE(r.chosen);
    std::shared_ptr<data::BossHunterModel> boss = Boss(1000.0f, 1000.0f, r.chosen);
    EndlessWaveManager* director = Start(boss);
    ASSERT_NE(nullptr, director);
    // The clamp is written back to the record passed to Start: a choice of 12 leaves curLevel at
    // 9, and -3 leaves it at 1.
    EXPECT_EQ(r.played, boss->curLevel) << "the shared record plays the level";
    EXPECT_EQ(r.played, director->_curbossLevel->bossLevel);
    EXPECT_EQ(r.played, director->_bossDBModel->star);
    EXPECT_EQ(kBossID, director->_bossDBModel->bossID);
    EXPECT_EQ("Test Thorn " + std::to_string(r.played), director->lblLevelName->text);
  }
}

// ---- Deaths and the two ends.

TEST_F(EndlessWaveManagerTest, ADeadWaveEnemyCountsAKillLeavesTheListAndGoesBackToThePoolTwoSecondsLater) {
  EndlessWaveManager* director = Start(Boss());
  director->currentLevel = OneTemplate({5});
  director->SpawmNewWave();
  ASSERT_EQ(1u, director->listEnemy.size());
  // Kept as a plain pointer because the death removes the list entry. It is still read after the
  // despawn, which relies on the pool keeping the object instead of deleting it.
  enemies::Enemy* enemy = director->listEnemy[0].Get();
  // The counters are compared as differences, so whatever the statistics row held before does not
  // matter.
  const int killsBefore = StatsRow()->enemyKill;
  const int todayBefore = StatsRow()->todayenemyKill;
  const int bossKillsBefore = StatsRow()->bossKill;
  enemy->DestroyEnemy();
  EXPECT_TRUE(director->listEnemy.empty());
  EXPECT_EQ(killsBefore + 1, StatsRow()->enemyKill);
  EXPECT_EQ(todayBefore + 1, StatsRow()->todayenemyKill);
  EXPECT_EQ(bossKillsBefore, StatsRow()->bossKill) << "a vulture is no boss";
  host().Advance(1.9);
  EXPECT_TRUE(director->_spawnPool->IsSpawned(enemy->gameObject()));
  host().Advance(0.2);
  EXPECT_FALSE(director->_spawnPool->IsSpawned(enemy->gameObject()));
}

TEST_F(EndlessWaveManagerTest, TheBossesDeathIsTheWinAfterSlowMotionAndFreezesTheField) {
  EndlessWaveManager* director = Start(Boss());
  host().Advance(17.6);
  ASSERT_TRUE(director->enemyBoss);
  // Without a living wave enemy the loop over the frozen field would pass without checking
  // anything.
  ASSERT_FALSE(director->listEnemy.empty());
  const int bossKills = StatsRow()->bossKill;
  director->enemyBoss->DestroyEnemy();
  EXPECT_TRUE(director->isEndGame);
  EXPECT_EQ(bossKills + 1, StatsRow()->bossKill);
  for (const auto& enemy : director->listEnemy) {
    EXPECT_FALSE(enemy->enabled);
    EXPECT_FALSE(enemy->_moveObj->enabled);
  }
  GamePlayController* game = GamePlayController::GetInstance();
  EXPECT_TRUE(game->_isSlowMotion);
  // The win is not set at the boss's death but after the slow motion, which this span outlasts.
  host().Advance(0.6);
  EXPECT_EQ(GameStatus::Win, game->gameStatus);
  const int waves = director->numbWave;
  host().Advance(100.0);
  EXPECT_EQ(waves, director->numbWave) << "no wave after the end";
  EXPECT_EQ(nullptr, engine::PoolManager::Get("Enemy")) << "the pool goes 5 s after the boss";
}

TEST_F(EndlessWaveManagerTest, TheCastleFallingAtTwentySecondsEndsTheWavesAndOpensTheLossPopup) {
  EndlessWaveManager* director = Start(Boss());
  // 20 s lies between the second wave at 17 s and the third at 32 s, so a wave that still came
  // after the fall would raise the count above 2.
  host().Advance(20.0);
  CastleIngameController* castle = CastleIngameController::GetInstance();
  // Start makes the castle immortal; the flag has to go before the blow can bring it down.
  castle->_imortalMode = false;
  castle->EnemyAttack(1.0e9f, 0.0f);
  EXPECT_TRUE(director->isEndGame);
  EXPECT_EQ(GameStatus::GameOver, Status());
  ASSERT_NE(nullptr, PopupLoseBossController::ins());
  EXPECT_EQ(director, PopupLoseBossController::ins()->enemyWaveManager.Get());
  host().Advance(2.9);
  EXPECT_NE(nullptr, engine::PoolManager::Get("Enemy"));
  host().Advance(0.2);
  EXPECT_EQ(nullptr, engine::PoolManager::Get("Enemy")) << "the pool goes 3 s after the fall";
  host().Advance(100.0);
  EXPECT_EQ(2, director->numbWave) << "the third and fourth opening waves never come, nor a group";
}

TEST_F(EndlessWaveManagerTest, TheCastleFallingInTheWinsSlowMotionOpensTheLossPopupAndNoWinPopup) {
  EndlessWaveManager* director = Start(Boss());
  host().Advance(17.6);
  director->enemyBoss->DestroyEnemy();
  ASSERT_TRUE(GamePlayController::GetInstance()->_isSlowMotion);
  CastleIngameController* castle = CastleIngameController::GetInstance();
  castle->_imortalMode = false;
  castle->EnemyAttack(1.0e9f, 0.0f);
  // Longer than the 0.6 s after which a boss's death alone has become a win, so a win still
  // pending would have shown by now.
  host().Advance(1.0);
  EXPECT_EQ(GameStatus::GameOver, Status());
  GamePopupInGameController* popups = GamePopupInGameController::GetInstance();
  EXPECT_TRUE(popups->popupLose);
  EXPECT_FALSE(popups->popupWin) << "no win popup";
  EXPECT_EQ(popups->popupLose.Get(), popups->curPopup.Get());
}

}  // namespace
}  // namespace game::battle::bosshunter
