#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector2.h"

namespace engine {
class GameObject;
class SpawnPool;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace game::data {
class BossHunterModel;
class EnemyModel;
class LevelModel;
struct BossHunterDBModel;
struct BossModel;
struct SkillModel;
struct WaveModel;
}  // namespace game::data

namespace game::enemies {
class Enemy;
}

namespace game::battle {

/// The boss-hunter battle's director, on the enemy side's object of "BossHunterScene": it opens with
/// four waves, brings the hunted boss with the second, then sends random waves in groups without end
/// until the boss dies (a win) or the castle falls (a loss). Every wave is a random template of the
/// mini-wave file with its placeholder kinds drawn from fixed pools and its hit points scaled to a
/// target of the boss level's wave range; a rage bar fills a fifth a wave. It also carries out the
/// boss's army-wide skills and registers what others put on the field. Its children form the spawn
/// grid (child posX + 21 × posY stands for cell (posX, posY)). Main thread only; every wait is scaled
/// game time.
class EndlessWaveManager : public engine::ComponentOf<EndlessWaveManager> {
 public:
  /// The mini-wave file every wave is drawn from.
  static constexpr const char* kMiniWaveFile = "Level/MiniWave_1_0";
  /// The opening: four waves, the first 2 s after the start, then one every 15 s; the boss comes
  /// with the second.
  static constexpr int kOpeningWaves = 4;
  static constexpr float kFirstWaveDelay = 2.0f;
  static constexpr float kOpeningWaveGap = 15.0f;
  /// After the boss: 30 s of calm, then three or four waves 15 to 24 whole seconds apart, again.
  static constexpr float kCalmSeconds = 30.0f;
  static constexpr int kFewestGroupWaves = 3;
  static constexpr int kMostGroupWaves = 4;
  static constexpr int kShortestGroupGap = 15;
  static constexpr int kLongestGroupGap = 24;
  /// The boss stands at grid cell (12, 12) and walks at 5.
  static constexpr int kBossCellX = 12;
  static constexpr int kBossCellY = 12;
  static constexpr float kBossSpeed = 5.0f;
  /// Wave enemies walk at 8, times the rage.
  static constexpr float kWaveSpeed = 8.0f;
  /// No wave enemy hits harder than this.
  static constexpr float kDamageCap = 150.0f;
  /// Each win against the boss level adds a tenth to the boss's blows and armour and to the waves.
  static constexpr float kWinGrowth = 0.1f;
  /// The waves grow by 0.15 every fifth wave.
  static constexpr int kWavesPerGrowth = 5;
  static constexpr float kGrowthStep = 0.15f;
  /// A goal's zone damage share, as in the stage waves.
  static constexpr float kZoneDamageShare = 0.25f;
  /// The rage: a fifth of the bar a wave; while it lasts, new enemies are twice as fast and strong.
  static constexpr float kRagePerWave = 0.2f;
  static constexpr float kRagePower = 2.0f;
  static constexpr float kRageSeconds = 20.0f;
  /// The boss levels there are.
  static constexpr int kLowestBossLevel = 1;
  static constexpr int kHighestBossLevel = 9;
  /// A dead enemy goes back to the pool this long after its death; the pool goes this long after
  /// the boss's death and after the castle's fall.
  static constexpr float kDespawnDelay = 2.0f;
  static constexpr float kPoolAfterWin = 5.0f;
  static constexpr float kPoolAfterLoss = 3.0f;
  /// The skill banner shows this long.
  static constexpr float kBannerSeconds = 3.0f;
  /// The summons: 20 eggs of a big kind with a tenth of a wave's hit points each, or 5 eggs of a
  /// mini-boss kind with three fifths. An egg flies 0.4 s, column i leaving 0.2 × i s after the
  /// skill began; it cracks 0.6 s after landing and hatches 0.85 s after that.
  static constexpr int kEnemyEggRows = 2;
  static constexpr int kEnemyEggsPerRow = 10;
  static constexpr float kEnemyEggShare = 0.1f;
  static constexpr int kMiniBossEggs = 5;
  static constexpr float kEggFlight = 0.4f;
  static constexpr float kEggStagger = 0.2f;
  static constexpr float kEggCrack = 0.6f;
  static constexpr float kEggHatch = 0.85f;

  /// The running battle's director; null outside the boss-hunter battle.
  static EndlessWaveManager* Instance();

  // ---- Scene data.
  engine::ObjectRef<engine::ui::Text> lblWaveNumb;
  engine::ObjectRef<engine::ui::Text> lblLevelName;
  engine::ObjectRef<engine::ui::Text> lblBossBlood;
  engine::ObjectRef<engine::ui::Image> imgBossProgess;
  engine::ObjectRef<engine::ui::Image> imgAngryProgress;
  /// The egg template of the summons.
  std::string enemyEgg;
  engine::ObjectRef<engine::SpawnPool> _spawnPool;
  /// Handed to every enemy; bosses move between them.
  std::vector<engine::Vector2> bossPos;
  /// Enemy templates: enemy id n uses element n − 1 ("" where there is none).
  std::vector<std::string> listEnemyAssets;
  /// The hunter bosses' templates by boss id.
  std::map<int32_t, std::string> listBossAssets;
  engine::ObjectRef<engine::ui::Text> lblBossSkillEffect;
  engine::ObjectRef<engine::GameObject> bossSkillEffectParticle;
  engine::ObjectRef<engine::GameObject> bossbloodObj;
  engine::ObjectRef<engine::GameObject> AngryFire;

  // ---- State.
  engine::ObjectRef<enemies::Enemy> enemyBoss;
  std::shared_ptr<data::LevelModel> currentLevel;
  std::vector<int32_t> smallEnemy{1, 2, 3, 4, 5, 16, 19};
  std::vector<int32_t> normailEnemy{6, 7, 8, 9, 10, 11, 20};
  std::vector<int32_t> bigEnemy{12, 13, 14, 15, 17, 18};
  std::vector<int32_t> miniBossEnemy{26, 27, 21};
  std::shared_ptr<data::BossHunterModel> curBossHunter;
  /// The live list: wave enemies, split children and boss clones (not the boss, not minions).
  std::vector<engine::ObjectRef<enemies::Enemy>> listEnemy;
  /// The shield fraction every registered enemy starts with; nothing sets it.
  float shieldBulfFromBoss = 0.0f;
  int numbWave = 0;
  int bossSpawn = 4;
  float curAngryProgress = 0.0f;
  float angryPower = 1.0f;
  bool bossAngry = false;
  bool isEndGame = false;
  std::shared_ptr<data::BossHunterDBModel> _bossDBModel;
  /// The chosen boss level's row (a copy), and the wave being spawned (a copy of its template).
  std::shared_ptr<data::BossModel> _curbossLevel;
  std::shared_ptr<data::WaveModel> _waveModel;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  /// The boss died: the battle is won.
  void OnBossDie(enemies::Enemy* enemy);
  /// The castle fell during play: the battle is lost.
  void OnGameOver();
  /// The death handler of every enemy but the boss.
  void OnEnemyDieing(enemies::Enemy* enemy);
  void OneEnemySpawning(enemies::Enemy* enemy);
  void OneEnemyAttacking(enemies::Enemy* enemy);
  void InCreaseBossStar();

  // ---- The boss's army-wide skills; each returns a routine the boss runs as its own.
  engine::Routine BuildShield(std::shared_ptr<data::SkillModel> skillModel);
  engine::Routine BossSkillRecoverHPAll(std::shared_ptr<data::SkillModel> skillModel);
  engine::Routine BossSkillBulfAll(std::shared_ptr<data::SkillModel> skillModel);
  engine::Routine BossSkillSummonEnemy(std::shared_ptr<data::SkillModel> skillModel);
  engine::Routine BossSkillSummonMiniBoss(std::shared_ptr<data::SkillModel> skillModel);
  engine::Routine BossUsedSkillEffect(std::string bossEffect);

  // ---- What others put on the field.
  /// Spawns a minion of kind `enemyID` from `enemy` at (x, y); `blood` above 0 replaces its hit
  /// points. Minions are not in the live list.
  void BossCallEnemySpawn(const std::string& enemy, float pos_x, float pos_y, int32_t enemyID, float blood);
  /// Registers a split child of `parentID` with `hp` hit points.
  void AddEnemy(enemies::Enemy* info, int parentID, int hp);
  /// Registers a clone that the boss set up itself.
  void SpawnNewEnemy(engine::GameObject* enemy);

  /// Spawns one random wave: the rage bar, the wave number, a template with its placeholders drawn,
  /// its hit points scaled to a target; nothing once the battle has ended. The director's clock calls
  /// it.
  void SpawmNewWave();

  /// The wave factor of wave number `wave` with scale `scale` and `win` past wins: the scale times
  /// 1 + 0.15 per five waves + 0.1 per win.
  static float WaveFactor(float scale, int wave, int win);
  /// The wins of the result row, 0 without one.
  int Wins() const;

 private:
  engine::Routine Opening();
  engine::Routine BossRoutine();
  engine::Routine AfterBossWaves();
  engine::Routine BossAngry();
  engine::Routine SpawnEntry(std::shared_ptr<data::WaveModel> wave, size_t index, float factor);
  engine::Routine Stagger(engine::ObjectRef<enemies::Enemy> enemy);
  /// A random target of the boss level's wave range (both ends whole numbers first).
  float RandomWaveBlood() const;
  /// One egg of a summon: it flies to `to`, cracks and hatches `kind` with `blood` hit points.
  void LayEgg(engine::Vector2 from, engine::Vector2 to, float delay, int32_t kind, float blood);
  engine::Routine SummonEggs(int rows, int perRow, float firstColumn, int32_t kind, float blood);
  /// Listens to `enemy`'s spawn, death (with `death`) and attack events, each once.
  void Hook(enemies::Enemy* enemy, void (EndlessWaveManager::*death)(enemies::Enemy*));
  void Unhook(enemies::Enemy* enemy);
  /// One kill of `enemy`'s kind in the battle and in the player's statistics row.
  static void CountKill(const enemies::Enemy& enemy);
  /// The battle has ended: no wave, boss or group comes any more and the live list stands still;
  /// the pool goes `poolDelay` s later.
  void EndBattle(float poolDelay);
  /// The spawn point of grid cell `index`; false when the grid has no such cell.
  bool GridPoint(int index, engine::Vector2& at) const;
  /// The template of enemy `enemyID`; "" when there is none.
  const std::string& TemplateOf(int32_t enemyID) const;
  static std::shared_ptr<data::EnemyModel> CopyOfRecord(int32_t enemyID);

  engine::RoutineHandle _spawnNewWaveAfterBoss;
  bool poolGoing_ = false;
};

}  // namespace game::battle
