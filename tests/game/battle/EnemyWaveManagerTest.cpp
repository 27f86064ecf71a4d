/*
 * Runs a stage battle in the real battle scene and checks how its enemy waves spawn, scale, pay
 * coins and end. Most tests build a small level in memory, make it the chosen stage with Choose,
 * load the scene with Start and then move game time on by fixed steps that fall just before and
 * just after an expected event. Choose has to come before Start, because the driver takes up the
 * level while the scene loads. Start leaves the castle unable to fall and the main hero not
 * shooting, so an enemy dies only when a test kills it. One later test skips Start and lets a
 * packed level be fought out by a helper component, and the coin arithmetic is tested without a
 * scene.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/pool/PoolManager.h"
#include "engine/pool/SpawnPool.h"
#include "engine/test/TestHost.h"
#include "engine/ui/Text.h"
#include "game/battle/CastleIngameController.h"
#include "game/battle/EnemyCoin.h"
#include "game/battle/EnemyWaveManager.h"
#include "game/battle/GamePlayController.h"
#include "game/battle/GamePlayScene.h"
#include "game/battle/GameStats.h"
#include "game/campaign/QuestVocabulary.h"
#include "game/data/GameDataManager.h"
#include "game/data/GameStageManager.h"
#include "game/data/HubTestSupport.h"
#include "game/data/PlayerManager.h"
#include "game/data/database/GameStatsDBModel.h"
#include "game/data/records/EnemyModel.h"
#include "game/data/records/LevelModel.h"
#include "game/data/records/ListLevelSave.h"
#include "game/data/records/MapManager.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyTemplates.h"
#include "game/enemies/MoveObject.h"
#include "game/heroes/main/MainHeroAuto.h"
#include "game/heroes/main/MainHeroIngame.h"
#include "game/services/Lang.h"
#include "game/shell/app/BaseGameController.h"

namespace game::battle {
namespace {

using data::EnemyWaveModel;
using data::LevelMode;
using data::LevelModel;
using data::WaveModel;
using engine::GameObject;

// The defaults let a test name only what matters to it: {1} is enemy 1 at column 10, row 1, and
// {1, 12, 1} moves the same enemy to column 12.
struct Entry {
  int32_t enemyID = 1;
  int32_t posX = 10;
  int32_t posY = 1;
};

// The zone scaling of `enemyID` in a level.
data::EnemyGoal Goal(int32_t enemyID, float zoneValue = 1.0f, float moneyValue = 1.0f) {
  // With both factors left at 1 the goal only names an enemy, which is how the UnknownGoal case
  // uses it with enemy 0.
  data::EnemyGoal goal;
  goal.enemyID = enemyID;
  goal.enemyZoneValue = zoneValue;
  goal.moneyZoneValue = moneyValue;
  return goal;
}

// A level of `waves`, each a delay and its entries, with no zone scaling.
std::shared_ptr<LevelModel> MakeLevel(const std::vector<std::pair<float, std::vector<Entry>>>& waves) {
  auto level = std::make_shared<LevelModel>();
  // Stage 3 of zone 1 is relied on elsewhere: the label test expects "1_3", and the daily play
  // test changes the row GetGameStage(1, 3). Change these ids together with those tests.
  level->id = 3;
  level->zoneId = 1;
  level->LevelDescription = "A test road";
  for (const auto& [delay, entries] : waves) {
    WaveModel wave;
    wave.delayTime = delay;
    for (const Entry& e : entries) {
      EnemyWaveModel entry;
      entry.enemyID = e.enemyID;
      entry.posX = e.posX;
      entry.posY = e.posY;
      wave.listEnemy.push_back(entry);
    }
    level->listWaveLevel.push_back(wave);
  }
  return level;
}

// The scene with the given options, registered under its own name for the tutorial and trial cases.
void BuildTutorialBattle(engine::Scene&) { GamePlayScene::Build({.isTutorial = true}); }
void BuildTrialBattle(engine::Scene&) { GamePlayScene::Build({.isTrial = true}); }

/// A stage battle on the real battle scene and the shipped content, playing a level the test gives.
class EnemyWaveManagerTest : public ::testing::Test {
 protected:
  EnemyWaveManagerTest() : bed_(std::map<std::string, std::string>{}) {}

  void SetUp() override {
    GamePlayScene::Register();
    engine::SceneManager::RegisterScene("TestTutorialBattle", &BuildTutorialBattle);
    engine::SceneManager::RegisterScene("TestTrialBattle", &BuildTrialBattle);
    data::GameDataManager::GetInstance();
  }

  engine::TestHost& host() { return bed_.host(); }

  /// Makes `level` the chosen stage, as the stage popup does.
  static void Choose(const std::shared_ptr<LevelModel>& level, const std::string& file = "Level_test.json") {
    // The entry's path and the dictionary key must be the same string, since that is what ties the
    // chosen entry to the level built in memory. The dictionary shares the level by pointer and
    // does not copy it.
    auto entry = std::make_shared<data::LevelSaveModel>();
    entry->id = level->id;
    entry->zoneID = level->zoneId;
    entry->levelJsonPath = file;
    data::MapManager::GetInstance().dictAllLevel[file] = level;
    data::GameDataManager::GetInstance()->curLevelSelect = entry;
  }

  /// Loads `scene` and runs it until its driver has loaded the level; the castle does not fall.
  EnemyWaveManager* Start(const std::string& scene = GamePlayController::kSceneName) {
    host().LoadScene(scene);
    EXPECT_TRUE(RunUntil([] { return EnemyWaveManager::Instance() != nullptr; }, 30.0))
        << "the heroes never stood";
    if (CastleIngameController* castle = CastleIngameController::GetInstance()) {
      // Enemies are left to walk on during long waits. Without this a breach would end the battle
      // and stop the waves in the middle of a test; a test that wants the fall switches it off
      // again.
      castle->_imortalMode = true;
      // The waves are the test's to clear: the main hero does not shoot by itself.
      if (castle->mainHero)
        if (auto* automatic = castle->mainHero->GetComponent<heroes::MainHeroAuto>())
          automatic->autoAttack = false;
    }
    EnemyWaveManager* driver = EnemyWaveManager::Instance();
    // The loading routine: 0.2 s, 0.1 s, 0.2 s.
    host().Advance(0.55);
    return driver;
  }

  /// Steps frames until `done` or `seconds` of game time have passed; true when done.
  bool RunUntil(const std::function<bool()>& done, double seconds) {
    // The time limit becomes a whole number of frames, rounded down. The condition is tested
    // before each step, so one that already holds costs no frame, and once more after the last
    // step, so one that comes true on the final frame still counts.
    const int frames = static_cast<int>(seconds / host().step());
    for (int i = 0; i < frames; ++i) {
      if (done()) return true;
      host().Step();
    }
    return done();
  }

  // Returns a copy of the list as raw pointers. Killing an enemy changes the driver's listEnemy,
  // so tests that kill several work from this snapshot.
  static std::vector<enemies::Enemy*> Live(const EnemyWaveManager& driver) {
    std::vector<enemies::Enemy*> live;
    for (const auto& enemy : driver.listEnemy) live.push_back(enemy.Get());
    return live;
  }

  // Puts the row on the manager if it is not there yet, so that the test and the manager hold the
  // same object. The caller therefore sees later kills through the returned pointer, and must copy
  // the row to keep the old counts.
  static std::shared_ptr<data::GameStatsDBModel> StatsRow() {
    data::PlayerManager* manager = data::PlayerManager::GetInstance();
    if (!manager->_gameStatsDBModel) manager->_gameStatsDBModel = manager->GetGameStatsDBModel();
    return manager->_gameStatsDBModel;
  }

  static void KillAll(const EnemyWaveManager& driver) {
    // The loop runs over the snapshot from Live, because the last of these kills can bring the
    // next wave into listEnemy at once. Enemies that arrive that way are not in the snapshot and
    // survive the call.
    for (enemies::Enemy* enemy : Live(driver)) enemy->DestroyEnemy();
  }

  static std::string WaveLabel(const EnemyWaveManager& driver) {
    // A missing label gives a text that no expectation matches, so the test fails with a readable
    // message instead of reading through a null reference.
    return driver.lblWaveNumb ? driver.lblWaveNumb->text : std::string("(no label)");
  }

  data::testing::HubTestBed bed_;
};

TEST_F(EnemyWaveManagerTest, WavesSpawnAtTheirGridCellsInOrderAfterTheirDelays) {
  // Each outer pair is a wave: its delay in seconds, then its entries. Here wave one brings enemy
  // 1 at (3, 2) and enemy 2 at (10, 0) after 2 s, and wave two brings enemy 4 at (20, 1) 3 s
  // later.
  Choose(MakeLevel({{2.0f, {{1, 3, 2}, {2, 10, 0}}}, {3.0f, {{4, 20, 1}}}}));
  EnemyWaveManager* driver = Start();
  ASSERT_NE(nullptr, driver);
  ASSERT_NE(nullptr, driver->GetCurrentLevel());
  EXPECT_TRUE(driver->listEnemy.empty());

  // Start has already used about 0.05 s of the delay: it advances 0.55 s and loading takes 0.5 s.
  // This step reaches about 1.95 s, short of the 2 s delay, and the next one reaches 2.15 s.
  host().Advance(1.9);
  EXPECT_TRUE(driver->listEnemy.empty()) << "the first wave waits its delay";
  host().Advance(0.2);
  std::vector<enemies::Enemy*> first = Live(*driver);
  ASSERT_EQ(2u, first.size());
  // An entry at (3, 2) spawns at grid child 45; the enemies walk from there.
  const engine::Vector2 cell45 = driver->transform()->GetChild(45)->position();
  EXPECT_EQ(engine::Vector2(GamePlayScene::GridPosition(3, 2)), cell45);
  // Only x is compared, with a small tolerance: the enemy has been walking for some frames since
  // it spawned, so its y no longer has to match the cell.
  EXPECT_NEAR(cell45.x, first[0]->transform()->position().x, 1e-4f);
  EXPECT_EQ(1, first[0]->_curEnemy->charID);
  EXPECT_EQ(2, first[1]->_curEnemy->charID);
  EXPECT_NEAR(GamePlayScene::GridPosition(10, 0).x, first[1]->transform()->position().x, 1e-4f);
  EXPECT_EQ(1, driver->curWave);
  EXPECT_EQ("Wave 1/2", WaveLabel(*driver));

  // Wave one came at 2 s, so wave two is due at 5 s. This step ends at about 4.95 s and the next
  // at 5.25 s.
  host().Advance(2.8);
  EXPECT_EQ(2u, driver->listEnemy.size()) << "the second wave comes its own delay after the first";
  // The flag goes up when the last wave is out, not when the field is empty. Until then, killing
  // everything on the field must not count as a win.
  EXPECT_FALSE(driver->checkEndGame);
  host().Advance(0.3);
  ASSERT_EQ(3u, driver->listEnemy.size());
  EXPECT_EQ(4, driver->listEnemy[2]->_curEnemy->charID);
  EXPECT_EQ("Wave 2/2", WaveLabel(*driver));
  EXPECT_TRUE(driver->checkEndGame);
  EXPECT_EQ(3, driver->_spawnedEnemyCount);
}

TEST_F(EnemyWaveManagerTest, TheStageNameNamesZoneStageAndModeInLowerCase) {
  // The label is built from translated words, so the test supplies its own. "Hard" goes in with a
  // capital and is expected back as "hard", while "Stage" keeps its capital.
  services::Lang::getInstance()->languageData = {{"stage", "Stage"}, {"hard", "Hard"}};
  std::shared_ptr<LevelModel> level = MakeLevel({{1.0f, {{1}}}});
  level->leveMode = LevelMode::Hard;
  Choose(level);
  EnemyWaveManager* driver = Start();
  ASSERT_TRUE(driver->lblLevelName);
  EXPECT_EQ("Stage 1_3 hard", driver->lblLevelName->text);
}

// One row of the scaling table: the mode and whether the level has a zone goal go in, and the
// values of the spawned enemy are expected out.
struct ScalingCase {
  LevelMode mode;
  bool withGoal;
  float blood;  // of the Gnoll: 100 hit points, 20 damage in the content
  float damage;
  float money;
};

class WaveScalingTest : public EnemyWaveManagerTest, public ::testing::WithParamInterface<ScalingCase> {};

TEST_P(WaveScalingTest, HitPointsGrowByModeAndZoneAndDamageByZone) {
  const ScalingCase& c = GetParam();
  std::shared_ptr<LevelModel> level = MakeLevel({{0.5f, {{1}}}});
  level->leveMode = c.mode;
  // All three factors are set in every case, so a wrong choice of factor shows: easy gives 100,
  // normal 150 and hard 200 hit points.
  level->easyFactor = 1.0f;
  level->normalFactor = 1.5f;
  level->hardFactor = 2.0f;
  // The goal has zone value 3 and money value 1.5. On hard the hit points are 100 × 2 × 3 = 600,
  // while the damage stays at 15 as on easy, because the mode does not touch it.
  if (c.withGoal) level->listEnemyGoal.push_back(Goal(1, 3.0f, 1.5f));
  Choose(level);
  EnemyWaveManager* driver = Start();
  host().Advance(0.6);
  ASSERT_EQ(1u, driver->listEnemy.size());
  const enemies::Enemy& enemy = *driver->listEnemy[0];
  // The scaled hit points must reach both the enemy's record and its live counter, which is the
  // one that hits wear down.
  EXPECT_FLOAT_EQ(c.blood, enemy._curEnemy->blood);
  EXPECT_FLOAT_EQ(c.blood, enemy.blood);
  EXPECT_FLOAT_EQ(c.damage, enemy._curEnemy->damage);
  EXPECT_FLOAT_EQ(c.money, enemy._curEnemy->moneyZoneValue);
  EXPECT_FLOAT_EQ(1.0f, enemy._curEnemy->replayValue) << "no plays today: no divisor";
}

INSTANTIATE_TEST_SUITE_P(Modes, WaveScalingTest,
                         ::testing::Values(ScalingCase{LevelMode::Easy, false, 100.0f, 20.0f, 1.0f},
                                           ScalingCase{LevelMode::Normal, false, 150.0f, 20.0f, 1.0f},
                                           ScalingCase{LevelMode::Hard, false, 200.0f, 20.0f, 1.0f},
                                           // Zone: hit points × 3, damage 20 × 3 × 0.25.
                                           ScalingCase{LevelMode::Easy, true, 300.0f, 15.0f, 1.5f},
                                           ScalingCase{LevelMode::Hard, true, 600.0f, 15.0f, 1.5f}));

TEST_F(EnemyWaveManagerTest, AFieldClearedEarlyBringsTheNextWaveAtOnceAndTheWaveAfterItsDelayFromThen) {
  // Three waves are needed here: the second can be brought forward only because it is not the
  // last.
  Choose(MakeLevel({{1.0f, {{1}, {1, 12, 1}}}, {10.0f, {{2}}}, {10.0f, {{4}}}}));
  EnemyWaveManager* driver = Start();
  host().Advance(1.6);  // wave 1 out, its stagger over
  ASSERT_EQ(2u, driver->listEnemy.size());
  // The count is back at zero once the whole wave is out. The kills come after that, so the field
  // is cleared of a complete wave.
  EXPECT_EQ(0, driver->curSpawmEnemy);

  KillAll(*driver);
  ASSERT_EQ(1u, driver->listEnemy.size()) << "wave two starts at once";
  EXPECT_EQ(2, driver->listEnemy[0]->_curEnemy->charID);
  EXPECT_EQ("Wave 2/3", WaveLabel(*driver));
  EXPECT_EQ(2, driver->curWave);

  // Wave two was due at 11 s but started at about 1.65 s, when the field was cleared. Wave three
  // must come 10 s after that start: 9.8 s is too soon and 10.1 s is enough.
  host().Advance(9.8);
  EXPECT_EQ(1u, driver->listEnemy.size()) << "wave three counts its delay from the early start";
  host().Advance(0.3);
  ASSERT_EQ(2u, driver->listEnemy.size());
  EXPECT_EQ("Wave 3/3", WaveLabel(*driver));
  EXPECT_TRUE(driver->checkEndGame);
}

TEST_F(EnemyWaveManagerTest, TheLastWaveIsNeverHurried) {
  Choose(MakeLevel({{1.0f, {{1}}}, {3.0f, {{2}}}, {10.0f, {{4}}}}));
  EnemyWaveManager* driver = Start();
  host().Advance(1.6);
  KillAll(*driver);  // wave two at once: t = 0 for what follows
  ASSERT_EQ(1u, driver->listEnemy.size());
  // One second into wave two the field is empty again, with 9 s of the last wave's delay left. The
  // waits below end at 9.8 s and 10.2 s after wave two's start, on either side of the 10 s mark.
  host().Advance(1.0);
  KillAll(*driver);  // wave two cleared early: wave three keeps its 10 s
  EXPECT_TRUE(driver->listEnemy.empty());
  EXPECT_EQ(2, driver->curWave);
  host().Advance(8.8);
  EXPECT_TRUE(driver->listEnemy.empty());
  EXPECT_FALSE(driver->checkEndGame);
  host().Advance(0.4);
  EXPECT_EQ(1u, driver->listEnemy.size());
  EXPECT_TRUE(driver->checkEndGame);
}

TEST_F(EnemyWaveManagerTest, AWaveDueDuringThePauseWaitsItsWholeDelayAgain) {
  Choose(MakeLevel({{2.0f, {{1}}}}));
  EnemyWaveManager* driver = Start();
  GamePlayController* game = GamePlayController::GetInstance();
  game->gameStatus = GameStatus::Pause;
  // The wave falls due at 2 s, inside the pause, which ends at about 2.15 s. The delay is then
  // counted again from 2 s, so the wave comes at about 4 s: the checks below fall at 3.85 s and
  // 4.25 s.
  host().Advance(2.1);
  EXPECT_TRUE(driver->listEnemy.empty());
  game->gameStatus = GameStatus::Play;
  host().Advance(1.7);
  EXPECT_TRUE(driver->listEnemy.empty()) << "the delay starts over";
  host().Advance(0.4);
  EXPECT_EQ(1u, driver->listEnemy.size());
}

TEST_F(EnemyWaveManagerTest, TheLastKillBringsSlowMotionAndTheWinEvenWithAMinionStanding) {
  Choose(MakeLevel({{0.5f, {{1}}}}));
  EnemyWaveManager* driver = Start();
  host().Advance(1.2);
  ASSERT_TRUE(driver->checkEndGame);
  // The minion is put on the field before the last kill to show that the win depends on listEnemy
  // alone. It is missing from that list, so it cannot hold the battle open.
  driver->BossCallEnemySpawn(enemies::EnemyTemplates::TemplateName(1), 0.0f, 9.0f, 1);
  ASSERT_EQ(1u, driver->listEnemy.size()) << "a minion is not in the live list";

  driver->listEnemy[0]->DestroyEnemy();
  GamePlayController* game = GamePlayController::GetInstance();
  EXPECT_TRUE(game->_isSlowMotion);
  // The flag is taken down as soon as the last kill has been acted on, while the win itself waits
  // for the slow motion to finish.
  EXPECT_FALSE(driver->checkEndGame);
  host().Advance(0.6);  // the ramp back takes 0.475 s of real time
  EXPECT_FALSE(game->_isSlowMotion);
  EXPECT_EQ(GameStatus::Win, game->gameStatus);
}

TEST_F(EnemyWaveManagerTest, ACastleFallingDuringSlowMotionKeepsTheWinPopupAway) {
  Choose(MakeLevel({{0.5f, {{1}}}}));
  EnemyWaveManager* driver = Start();
  host().Advance(1.2);
  driver->listEnemy[0]->DestroyEnemy();
  GamePlayController* game = GamePlayController::GetInstance();
  ASSERT_TRUE(game->_isSlowMotion);
  // The status is set by hand between the last kill and the end of the slow motion. The delayed
  // win has to look at the status again when it runs, or it would overwrite the loss.
  game->gameStatus = GameStatus::GameOver;
  host().Advance(0.6);
  EXPECT_EQ(GameStatus::GameOver, game->gameStatus);
}

TEST_F(EnemyWaveManagerTest, KillsAreCountedByKindAndBossesAlsoAsBossKills) {
  // The second wave is the last, so clearing the field does not hurry it, and at 30 s it stays
  // away. That keeps the battle open: a win would hand the kills to the quests and empty
  // _dicKilledEnemy before it is checked.
  Choose(MakeLevel({{0.5f, {{4}, {4, 11, 1}, {4, 12, 1}, {25, 13, 1}}}, {30.0f, {{1}}}}));
  EnemyWaveManager* driver = Start();
  const std::shared_ptr<data::GameStatsDBModel> row = StatsRow();
  ASSERT_NE(nullptr, row);
  // A copy by value, since the kills change the row itself. Enemy 25 is the boss here: it counts
  // among the four kills and also as the one boss kill.
  const data::GameStatsDBModel before = *row;
  int raised = 0;
  driver->OnEnemyKill += [&raised] { ++raised; };
  host().Advance(1.2);
  KillAll(*driver);

  EXPECT_EQ(4, raised);
  EXPECT_EQ(4, driver->numbEnemyKill);
  ASSERT_NE(nullptr, GameStats::Instance());
  EXPECT_EQ((std::map<int, int>{{4, 3}, {25, 1}}), GameStats::Instance()->_dicKilledEnemy);
  EXPECT_EQ(before.enemyKill + 4, row->enemyKill);
  EXPECT_EQ(before.todayenemyKill + 4, row->todayenemyKill);
  EXPECT_EQ(before.bossKill + 1, row->bossKill);
  EXPECT_EQ(before.todayBossKill + 1, row->todayBossKill);
}

struct FreeBattle {
  const char* scene;
};

class FreeBattleTest : public EnemyWaveManagerTest, public ::testing::WithParamInterface<FreeBattle> {};

TEST_P(FreeBattleTest, CountsNothingAndDropsNoCoinButStillRaisesTheKill) {
  // No level is chosen first, because these two battles play level files of their own.
  EnemyWaveManager* driver = Start(GetParam().scene);
  ASSERT_NE(nullptr, driver->GetCurrentLevel());
  const std::shared_ptr<data::GameStatsDBModel> row = StatsRow();
  const int killsBefore = row->enemyKill;
  int raised = 0;
  driver->OnEnemyKill += [&raised] { ++raised; };
  // The first delay comes from the level file and is not known here, so the test waits for an
  // enemy to appear instead of advancing a fixed time.
  ASSERT_TRUE(RunUntil([driver] { return !driver->listEnemy.empty(); }, 20.0));
  engine::SpawnPool* coins = engine::PoolManager::Get(EnemyWaveManager::kCoinPool);
  // The pool's count is compared before and after the kills, so coins already out would not upset
  // the check. The money is looked at again 3 s later, in case a payment comes late.
  const int coinsOut = coins->SpawnedCount();
  const size_t killed = driver->listEnemy.size();
  KillAll(*driver);
  EXPECT_EQ(static_cast<int>(killed), raised);
  EXPECT_EQ(killsBefore, row->enemyKill);
  // Either there is no statistics object at all or it has recorded no kill; both count as nothing
  // counted.
  EXPECT_TRUE(GameStats::Instance() == nullptr || GameStats::Instance()->_dicKilledEnemy.empty());
  EXPECT_EQ(coinsOut, coins->SpawnedCount()) << "no coin drops";
  host().Advance(3.0);
  EXPECT_EQ(0, driver->curMoney);
}

INSTANTIATE_TEST_SUITE_P(TutorialAndTrial, FreeBattleTest,
                         ::testing::Values(FreeBattle{"TestTutorialBattle"}, FreeBattle{"TestTrialBattle"}));

TEST_F(EnemyWaveManagerTest, TheTutorialAndTheTrialPlayTheirOwnLevelFiles) {
  EnemyWaveManager* tutorial = Start("TestTutorialBattle");
  ASSERT_NE(nullptr, tutorial->GetCurrentLevel());
  EXPECT_EQ(data::MapManager::GetInstance().dictAllLevel.at(EnemyWaveManager::kTutorialLevelFile),
            tutorial->GetCurrentLevel());
  EnemyWaveManager* trial = Start("TestTrialBattle");
  ASSERT_NE(nullptr, trial->GetCurrentLevel());
  EXPECT_EQ(data::MapManager::GetInstance().dictAllLevel.at(EnemyWaveManager::kTrialLevelFile),
            trial->GetCurrentLevel());
}

TEST_F(EnemyWaveManagerTest, ACoinFliesToTheCounterAndPaysWhenItArrives) {
  // The distant second wave keeps the battle going after the kill. Otherwise the win would follow
  // and the coin would not be watched on an ordinary flight.
  std::shared_ptr<LevelModel> level = MakeLevel({{0.5f, {{1}}}, {30.0f, {{1}}}});
  level->listEnemyGoal.push_back(Goal(1, 1.0f, 10.0f));
  Choose(level);
  EnemyWaveManager* driver = Start();
  host().Advance(1.2);
  enemies::Enemy* enemy = driver->listEnemy.at(0).Get();
  const engine::Vector2 at = enemy->transform()->position();
  enemy->DestroyEnemy();
  // The amount is rolled when the enemy dies, so it is read after DestroyEnemy. The test relies on
  // the enemy's record staying readable then.
  const int coins = enemy->_curEnemy->coinRefund;
  // Gnoll: 3 to 6 coins × 10 → 30 to 59.
  EXPECT_GE(coins, 30);
  EXPECT_LT(coins, 60);

  GameObject* coin = nullptr;
  for (EnemyCoin* flying : engine::FindObjectsOfType<EnemyCoin>()) coin = flying->gameObject();
  ASSERT_NE(nullptr, coin);
  EXPECT_NEAR(at.y, coin->transform()->position().y, 0.1f);
  EXPECT_EQ(0, driver->curMoney);
  // The result can be ignored: if the coin does not arrive in 5 s, the money is still 0 and the
  // next check fails, as the refund is at least 30.
  RunUntil([driver] { return driver->curMoney > 0; }, 5.0);
  EXPECT_EQ(coins, driver->curMoney);
  host().Advance(0.35);
  EXPECT_TRUE(engine::FindObjectsOfType<EnemyCoin>().empty()) << "the coin is gone after it landed";
}

TEST_F(EnemyWaveManagerTest, CoinsStillFlyingLandOnceWhenTheBattlesEndIsPaid) {
  std::shared_ptr<LevelModel> level =
      MakeLevel({{0.5f, {{1, 8, 1}, {1, 10, 1}, {1, 12, 1}}}, {30.0f, {{1}}}});
  level->listEnemyGoal.push_back(Goal(1, 1.0f, 10.0f));
  Choose(level);
  EnemyWaveManager* driver = Start();
  host().Advance(1.2);
  // Taken before any kill, because the pointers are still needed to read the refunds once the
  // enemies have left listEnemy.
  const std::vector<enemies::Enemy*> enemies = Live(*driver);
  ASSERT_EQ(3u, enemies.size());

  // The first coin lands by itself before the end.
  enemies[0]->DestroyEnemy();
  const int landed = enemies[0]->_curEnemy->coinRefund;
  ASSERT_TRUE(RunUntil([driver] { return driver->curMoney > 0; }, 5.0));
  ASSERT_EQ(landed, driver->curMoney);

  enemies[1]->DestroyEnemy();
  enemies[2]->DestroyEnemy();
  const int flying = enemies[1]->_curEnemy->coinRefund + enemies[2]->_curEnemy->coinRefund;
  // Counts the coins that have not landed yet. A landed coin's object can stay for a moment, so
  // counting objects alone would give too many.
  auto inTheAir = [] {
    int count = 0;
    for (EnemyCoin* coin : engine::FindObjectsOfType<EnemyCoin>()) count += coin->HasLanded() ? 0 : 1;
    return count;
  };
  ASSERT_EQ(2, inTheAir());
  driver->LandCoinsInFlight();
  EXPECT_EQ(landed + flying, driver->curMoney);
  driver->LandCoinsInFlight();
  EXPECT_EQ(landed + flying, driver->curMoney) << "a coin counts once";
  EXPECT_EQ(0, inTheAir());

  // Long enough for the two interrupted flights to have reached their end. A flight that still
  // paid on arrival would raise the total above landed + flying.
  host().Advance(5.0);
  EXPECT_EQ(landed + flying, driver->curMoney) << "a landed coin's flight pays nothing more";
  EXPECT_TRUE(engine::FindObjectsOfType<EnemyCoin>().empty()) << "the landed coins are gone";
  EXPECT_EQ(std::to_string(landed + flying), host().TextOf("Canvas/CoinGroup/txtCoin"));
}

TEST_F(EnemyWaveManagerTest, TheCastleFallingFreezesTheFieldAndStopsTheWaves) {
  Choose(MakeLevel({{0.5f, {{1}, {2, 12, 1}}}, {2.0f, {{4}}}}));
  EnemyWaveManager* driver = Start();
  host().Advance(1.2);
  ASSERT_EQ(2u, driver->listEnemy.size());
  // Called straight on the driver, without a fallen castle, to test the freeze by itself; the next
  // test reaches it through the castle.
  driver->OnGameOver();
  for (enemies::Enemy* enemy : Live(*driver)) {
    EXPECT_FALSE(enemy->enabled);
    EXPECT_FALSE(enemy->_moveObj->enabled);
  }
  const engine::Vector2 at = driver->listEnemy[0]->transform()->position();
  // Wave two was due at about 2.5 s. The clock goes from 1.25 s to 4.25 s here, so an unstopped
  // wave would have shown up.
  host().Advance(3.0);
  EXPECT_EQ(2u, driver->listEnemy.size()) << "no more waves";
  EXPECT_EQ(at, engine::Vector2(driver->listEnemy[0]->transform()->position()));
}

TEST_F(EnemyWaveManagerTest, TheCastlesFallFreezesTheStage) {
  Choose(MakeLevel({{0.5f, {{1}}}, {2.0f, {{4}}}}));
  EnemyWaveManager* driver = Start();
  host().Advance(1.2);
  CastleIngameController* castle = CastleIngameController::GetInstance();
  // Start made the castle immortal, so that has to be undone before the blow, which is far larger
  // than the castle's strength.
  castle->_imortalMode = false;
  castle->EnemyAttack(1.0e9f, 0.0f);
  EXPECT_EQ(GameStatus::GameOver, GamePlayController::GetInstance()->gameStatus);
  ASSERT_EQ(1u, driver->listEnemy.size());
  EXPECT_FALSE(driver->listEnemy[0]->enabled);
  host().Advance(3.0);
  EXPECT_EQ(1u, driver->listEnemy.size()) << "the second wave never comes";
}

TEST_F(EnemyWaveManagerTest, TodaysWinsOfTheStageDivideTheCoins) {
  // Has to be set before Start, since the driver already holds its divisor when loading is done.
  // Each enemy then gets the same value when it spawns.
  data::GameStageManager::GetInstance()->GetGameStage(1, 3)->dailyPlay = 2;
  Choose(MakeLevel({{0.5f, {{1}}}}));
  EnemyWaveManager* driver = Start();
  EXPECT_FLOAT_EQ(2.0f, driver->replayValue);
  host().Advance(0.6);
  EXPECT_FLOAT_EQ(2.0f, driver->listEnemy.at(0)->_curEnemy->replayValue);
}

// One roll setup with the lowest and highest amount it may give; both ends must actually turn up.
struct CoinCase {
  float replay;
  bool childSpider;
  int low;
  int high;  // inclusive
};

class CoinRefundTest : public ::testing::TestWithParam<CoinCase> {};

TEST_P(CoinRefundTest, TheDropComesFromTheZoneMoneyValueAndTheReplayDivisor) {
  const CoinCase& c = GetParam();
  data::EnemyModel model;
  model.minCoinRefund = 10;
  model.maxcoinRefund = 20;
  model.moneyZoneValue = 1.5f;
  model.replayValue = c.replay;
  // A fixed seed makes the 2000 rolls the same on each run, so whether both ends of the range turn
  // up does not change from run to run.
  engine::Random::InitState(7);
  int lowest = 1000;
  int highest = -1;
  for (int i = 0; i < 2000; ++i) {
    const int coins = EnemyWaveManager::RollCoinRefund(model, c.childSpider);
    lowest = std::min(lowest, coins);
    highest = std::max(highest, coins);
  }
  EXPECT_EQ(c.low, lowest);
  EXPECT_EQ(c.high, highest);
}

// The bounds are scaled first: 10 × 1.5 = 15 and 20 × 1.5 = 30, with the upper one left out, so 15
// to 29. Two wins halve that to 7 and 14, the spider's third gives 5 and 9, and both together give
// 2 and 4, with fractions dropped each time.
INSTANTIATE_TEST_SUITE_P(Examples, CoinRefundTest,
                         ::testing::Values(CoinCase{0.0f, false, 15, 29},  // first play of the day
                                           CoinCase{1.0f, false, 15, 29},  // a divisor of 1 divides nothing
                                           CoinCase{2.0f, false, 7, 14},   // two wins today
                                           CoinCase{1.0f, true, 5, 9},     // the small spider's third
                                           CoinCase{2.0f, true, 2, 4}));

TEST(CoinRefund, EqualBoundsGiveTheLowerAndNothingFallsBelowOne) {
  data::EnemyModel model;
  model.minCoinRefund = 2;
  model.maxcoinRefund = 2;
  model.moneyZoneValue = 1.0f;
  EXPECT_EQ(2, EnemyWaveManager::RollCoinRefund(model, false));
  EXPECT_EQ(1, EnemyWaveManager::RollCoinRefund(model, true)) << "2 / 3 = 0 becomes 1";
  model.minCoinRefund = 0;
  model.maxcoinRefund = 0;
  EXPECT_EQ(1, EnemyWaveManager::RollCoinRefund(model, false));
}

TEST(EnemyCoinFlight, TakesAThirtiethOfASecondPerWholeUnit) {
  // The length is √(36 + 72.25) ≈ 10.4, cut to 10 whole units, so the flight takes 0.33 s. The
  // second case is about 0.7 units long, which cuts to 0 and lands at once.
  EXPECT_FLOAT_EQ(10.0f * 0.033f, EnemyCoin::FlightSeconds({0.0f, 0.0f}, {6.0f, 8.5f}));  // 10.4 units
  EXPECT_FLOAT_EQ(0.0f, EnemyCoin::FlightSeconds({1.0f, 1.0f}, {1.5f, 1.5f}));
}

TEST_F(EnemyWaveManagerTest, AnEnemyPutOnTheFieldByAnotherIsLiveUnscaledAndAnArcher) {
  Choose(MakeLevel({{0.5f, {{1}}}, {30.0f, {{1}}}}));
  EnemyWaveManager* driver = Start();
  host().Advance(1.2);
  GameObject* object =
      engine::PoolManager::Get("Enemy")->Spawn(enemies::EnemyTemplates::TemplateName(1), {0.0f, 5.0f});
  auto* spider = object->GetComponent<enemies::Enemy>();
  // The arguments are the kind and the hit points. The 40 is taken as given, with no mode or zone
  // factor, and the enemy becomes an archer whatever its own record says.
  driver->AddEnemy(spider, 1, 40);
  ASSERT_EQ(2u, driver->listEnemy.size());
  EXPECT_EQ(data::EnemyType::Archer, spider->_curEnemy->enemyType);
  EXPECT_FLOAT_EQ(40.0f, spider->blood);
  EXPECT_FLOAT_EQ(1.0f, spider->_curEnemy->replayValue);
  EXPECT_TRUE(spider->GetCollider()->enabled);

  GameObject* other =
      engine::PoolManager::Get("Enemy")->Spawn(enemies::EnemyTemplates::TemplateName(1), {1.0f, 5.0f});
  testing::internal::CaptureStderr();
  // Kind 999 does not exist. The call must leave a note and keep the enemy out of listEnemy, where
  // it would stand without a record.
  driver->AddEnemy(other->GetComponent<enemies::Enemy>(), 999, 40);
  EXPECT_NE(std::string::npos, testing::internal::GetCapturedStderr().find("curEnemy == null"));
  EXPECT_EQ(2u, driver->listEnemy.size());
  // A developer's note, not an error: with ordinary lines off, as the game has them once started,
  // the player's stderr stays quiet.
  engine::Log::SetEnabled(false);
  testing::internal::CaptureStderr();
  driver->AddEnemy(other->GetComponent<enemies::Enemy>(), 999, 40);
  const std::string quiet = testing::internal::GetCapturedStderr();
  // Logging goes back on before the check, so that a failure here does not leave it off for the
  // tests that follow. The output was already taken while it was off.
  engine::Log::SetEnabled(true);
  EXPECT_EQ("", quiet);
  EXPECT_EQ(2u, driver->listEnemy.size());
}

/// A test hero on the wall: every quarter second it strikes the lowest enemy it can see.
class TestGunner : public engine::ComponentOf<TestGunner> {
 public:
  void Start() override { StartRoutine(Shoot()); }
  float damage = 400.0f;

 private:
  engine::Routine Shoot() {
    for (;;) {
      // The wait comes first in the loop, so the continue below, taken while there is no driver
      // yet, still gives the frame back instead of spinning.
      co_await engine::Wait(0.25f);
      EnemyWaveManager* driver = EnemyWaveManager::Instance();
      if (!driver) continue;
      enemies::Enemy* target = nullptr;
      for (const auto& enemy : driver->GetListEnemy()) {
        // Empty references, enemies whose collider is off and enemies without hit points are
        // passed over, so no strike is wasted on something that cannot be fought.
        if (!enemy || !enemy->GetCollider()->enabled || enemy->blood <= 0.0f) continue;
        if (!target || enemy->transform()->position().y < target->transform()->position().y)
          target = enemy.Get();
      }
      // The strike waits until the search is over: a kill can change the driver's list, which must
      // not happen while the loop above walks it.
      if (target) target->OnHitDamage(damage, 0.0f, 0.0f);
    }
  }
};

TEST_F(EnemyWaveManagerTest, AStageIsFoughtFromItsPackedLevelFileToTheWin) {
  data::GameDataManager* hub = data::GameDataManager::GetInstance();
  std::shared_ptr<data::LevelSaveModel> entry = hub->_listLevelSave->GetLevel(1, 1);
  ASSERT_NE(nullptr, entry);
  hub->curLevelSelect = entry;
  const std::shared_ptr<LevelModel> level = data::MapManager::GetInstance().GetLevel(entry);
  // Set before the scene loads, so that the enemies spawn with this mode's factor.
  level->leveMode = LevelMode::Normal;
  std::map<int, int> entries;
  // Adds up how many of each kind the level file lists. A full win kills each of them once, so
  // these are the counts the quests must show at the end.
  for (const WaveModel& wave : level->listWaveLevel)
    for (const EnemyWaveModel& e : wave.listEnemy) entries[e.enemyID] += 1;

  // Loads the scene directly and not through Start, so the castle can fall and the main hero keeps
  // its own attack. If the battle is lost, the wait runs out and the message shows the status.
  host().LoadScene(GamePlayController::kSceneName);
  GameObject::Create("TestGunner")->AddComponent<TestGunner>();
  auto won = [] {
    const GamePlayController* game = GamePlayController::GetInstance();
    return game && game->gameStatus == GameStatus::Win;
  };
  ASSERT_TRUE(RunUntil(won, 600.0)) << "status "
                                    << static_cast<int>(GamePlayController::GetInstance()->gameStatus);
  EnemyWaveManager* driver = EnemyWaveManager::Instance();
  EXPECT_EQ(static_cast<int>(level->listWaveLevel.size()), driver->curWave);
  EXPECT_EQ(level->GetLeveEnemyAmount(), driver->_spawnedEnemyCount);
  EXPECT_TRUE(driver->listEnemy.empty());
  host().Advance(3.0);  // the last coins land
  // Holds because a refund is never below 1, as the coin refund tests show.
  EXPECT_GE(driver->curMoney, driver->numbEnemyKill) << "every kill pays at least a coin";
  // The win handed the battle's kills to the quests, kind by kind.
  ASSERT_NE(nullptr, GameStats::Instance());
  EXPECT_TRUE(GameStats::Instance()->_dicKilledEnemy.empty());
  const data::PlayerManager* quests = data::PlayerManager::GetInstance();
  for (const auto& [kind, count] : entries)
    EXPECT_EQ(count, quests->GetCurrentKillQuest(campaign::QuestSequenceType::Complete, kind)) << kind;
}

// One way to damage a sound level of two waves, and the words that must then appear both on the
// screen and in the log. The name also becomes part of the test's name, so it must be unique and
// made of letters and digits.
struct BadLevel {
  const char* what;
  std::function<void(LevelModel&)> spoil;
  const char* named;
};

class BadLevelTest : public EnemyWaveManagerTest, public ::testing::WithParamInterface<BadLevel> {};

TEST_P(BadLevelTest, FailsNamingTheFileAndTheEntryAndOffersTheWayBack) {
  std::shared_ptr<LevelModel> level = MakeLevel({{0.5f, {{1}, {2}}}, {1.0f, {{4}}}});
  GetParam().spoil(*level);
  Choose(level, "Level_bad.json");
  std::vector<std::string> switches;
  // Records the requested scene instead of switching to it, so the test can check where the back
  // button leads. It must be in place before the click.
  shell::BaseGameController::appCalls.goToScecen = [&](const std::string& scene) {
    switches.push_back(scene);
  };
  // The capture starts before Start because the fault is found and logged during loading.
  testing::internal::CaptureStderr();
  EnemyWaveManager* driver = Start();
  const std::string log = testing::internal::GetCapturedStderr();
  EXPECT_EQ(nullptr, driver->GetCurrentLevel());
  EXPECT_FALSE(host().Get("Canvas/WaveProgressBar")->activeSelf());
  const std::string shown = host().TextOf("Canvas/PanelLevelError/Frame/lblLevelError");
  EXPECT_NE(std::string::npos, shown.find("Level_bad.json")) << shown;
  EXPECT_NE(std::string::npos, shown.find(GetParam().named)) << shown;
  EXPECT_NE(std::string::npos, log.find(GetParam().named)) << log;
  // Both delays of the sound level add up to 1.5 s, so after 5 s any wave started in spite of the
  // fault would be on the field.
  host().Advance(5.0);
  EXPECT_TRUE(driver->listEnemy.empty());
  ASSERT_TRUE(host().Click("Canvas/PanelLevelError/Frame/ButtonBack"));
  EXPECT_EQ((std::vector<std::string>{GamePlayController::kHomeSceneName}), switches);
}

// Positions in the messages count from zero. The second entry of the first wave stands at the
// default (10, 1), so moving it to column 21 reads "(21, 1)" and to row 15 reads "(10, 15)". A row
// has 21 cells, as (3, 2) being child 2 × 21 + 3 = 45 shows, so column 20 is the last that fits.
INSTANTIATE_TEST_SUITE_P(
    Faults, BadLevelTest,
    ::testing::Values(BadLevel{"UnknownKind",
                               [](LevelModel& l) { l.listWaveLevel[1].listEnemy[0].enemyID = 77; },
                               "listWaveLevel[1].listEnemy[0] names enemy 77"},
                      BadLevel{"OffTheGrid", [](LevelModel& l) { l.listWaveLevel[0].listEnemy[1].posX = 21; },
                               "listWaveLevel[0].listEnemy[1] stands at (21, 1)"},
                      BadLevel{"BelowTheGrid",
                               [](LevelModel& l) { l.listWaveLevel[0].listEnemy[1].posY = 15; },
                               "listWaveLevel[0].listEnemy[1] stands at (10, 15)"},
                      BadLevel{"UnknownGoal", [](LevelModel& l) { l.listEnemyGoal.push_back(Goal(0)); },
                               "listEnemyGoal[0] names enemy 0"},
                      BadLevel{"NoWaves", [](LevelModel& l) { l.listWaveLevel.clear(); }, "has no waves"},
                      BadLevel{"NegativeDelay", [](LevelModel& l) { l.listWaveLevel[1].delayTime = -1.0f; },
                               "listWaveLevel[1] has the delay"}),
    [](const ::testing::TestParamInfo<BadLevel>& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace game::battle
