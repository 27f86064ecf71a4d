#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {
class GameObject;
class SpawnPool;
namespace ui {
class Text;
}
}  // namespace engine

namespace game::data {
class EnemyModel;
class LevelModel;
struct EnemyWaveModel;
struct LevelSaveModel;
}  // namespace game::data

namespace game::enemies {
class Enemy;
}

namespace game::battle {

class CoinGroup;
class EnemyCoin;
class PanelWaveStep;
class WaveProgressBar;

/// A level file that the battle cannot play: an enemy kind, a spawn-grid cell or a wave the game
/// does not have. The message names the file and the entry.
class LevelContentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The stage wave driver, on the enemy side's object of a stage battle (the stage, the tutorial and
/// the trial battle). The castle activates that object once the heroes stand; the driver then loads
/// the stage's level file, spawns its waves one after another on the spawn grid (the object's
/// children: child posX + 21 × posY stands for grid cell (posX, posY)), scales every enemy by mode
/// and zone, keeps the live enemies, handles each death (kills, the kill event, the coin, an early
/// next wave when the field is cleared), brings the slow-motion win after the last wave and freezes
/// the field when the castle falls. Main thread only; every wait is scaled game time.
class EnemyWaveManager : public engine::ComponentOf<EnemyWaveManager> {
 public:
  /// Seconds the loading routine waits before choosing the level, before warming the pool and
  /// before the first wave timer.
  static constexpr float kLoadWait = 0.2f;
  static constexpr float kWarmWait = 0.1f;
  /// The stagger at spawn: the skeleton runs at a speed in [0.5, 3] for [0.1, 0.5] s.
  static constexpr float kStaggerMinSpeed = 0.5f;
  static constexpr float kStaggerMaxSpeed = 3.0f;
  static constexpr float kStaggerMinSeconds = 0.1f;
  static constexpr float kStaggerMaxSeconds = 0.5f;
  /// A dead enemy goes back to the pool this long after its death, so its death shows.
  static constexpr float kDespawnDelay = 2.0f;
  /// Enemy zone damage is the content damage × the zone value × this.
  static constexpr float kZoneDamageShare = 0.25f;
  /// Name of the enemy pool and of the coin pool.
  static constexpr const char* kEnemyPool = "Enemy";
  static constexpr const char* kCoinPool = "IngameItems";
  /// The small spider's object name: it pays a third.
  static constexpr const char* kChildSpiderName = "EnemyChildSpider";
  /// Level files of the tutorial and the trial battle.
  static constexpr const char* kTutorialLevelFile = "Level_0_0.json";
  static constexpr const char* kTrialLevelFile = "Level_1_0.json";

  /// The running stage's driver; null outside a stage battle.
  static EnemyWaveManager* Instance();

  /// Raised after each handled death; starts with an empty handler.
  engine::Event<> OnEnemyKill;

  engine::ObjectRef<engine::ui::Text> lblWaveNumb;
  engine::ObjectRef<engine::ui::Text> lblLevelName;
  /// Index of the next wave to spawn.
  int curWave = 0;
  /// The last wave is out: the next time the live list empties, the stage is won.
  bool checkEndGame = false;
  engine::ObjectRef<PanelWaveStep> _panelWaveStep;
  engine::ObjectRef<WaveProgressBar> _waveProgressBar;
  std::shared_ptr<data::LevelModel> currentLevel;
  /// Live enemies of the stage's waves (boss minions and copies are not in it).
  std::vector<engine::ObjectRef<enemies::Enemy>> listEnemy;
  engine::ObjectRef<CoinGroup> _coinGroup;
  /// The coin template and the pool it comes from.
  std::string coinTemplate;
  engine::ObjectRef<engine::SpawnPool> _coinSpawnPool;
  /// Coins collected in this battle; the end popups pay them.
  int curMoney = 0;
  /// Handed to every enemy; bosses move between them.
  std::vector<engine::Vector2> bossPos;
  engine::ObjectRef<engine::SpawnPool> _spawnPool;
  /// Enemy templates: enemy id n uses element n − 1.
  std::vector<std::string> listEnemyAssets;
  int _spawnedEnemyCount = 0;
  engine::RoutineHandle _SpawnEnemy;
  /// Enemies of the current wave still inside their start-up stagger.
  int curSpawmEnemy = 0;
  /// Deaths handled in this battle (hero kill stacks read it).
  int numbEnemyKill = 0;
  /// Coin divisor for replays of the stage today.
  float replayValue = 1.0f;
  /// Shown when the level can't be played, with the way back; set by the scene.
  engine::ObjectRef<engine::GameObject> panelLevelError;
  engine::ObjectRef<engine::ui::Text> lblLevelError;

  /// Becomes the running driver.
  void Awake() override;
  /// Starts loading the stage.
  void OnEnable() override;
  /// Forgets the instance when it is this driver.
  void OnDestroy() override;

  /// The death handler: kills, the kill event, the coin, the win or an early wave.
  void OnEnemyDieing(enemies::Enemy* enemy);
  /// Registers an enemy that another enemy put on the field (small spiders), with `hp` hit points.
  void AddEnemy(enemies::Enemy* info, int parentID, int hp);
  /// Spawns a boss's minion of kind `enemyID` from `enemy` at (x, y); it does not hold up the win.
  void BossCallEnemySpawn(const std::string& enemy, float pos_x, float pos_y, int32_t enemyID);
  /// Hooks a copy that a boss made of itself; the boss sets it up.
  void SpawnNewEnemy(engine::GameObject* enemy);
  /// The castle fell: no more waves; the live enemies stop.
  void OnGameOver();
  /// Adds collected coins and lets the counter count up.
  void CollectMoney(int value);
  /// The battle's end is being paid: every coin still flying to the counter lands now and is
  /// collected, so the end pays every coin the battle dropped and the counter shows what it paid.
  /// Each coin counts once, however it lands.
  void LandCoinsInFlight();
  std::shared_ptr<data::LevelModel> GetCurrentLevel() const { return currentLevel; }
  const std::vector<engine::ObjectRef<enemies::Enemy>>& GetListEnemy() const { return listEnemy; }

  /// The coins a dead enemy drops: a roll in [⌊money value × min⌋, ⌊money value × max⌋), divided by
  /// its replay divisor when that is above 1, a third for the small spider, never below 1.
  static int32_t RollCoinRefund(const data::EnemyModel& model, bool childSpider);
  /// Checks that a level can be played on a spawn grid of `gridCells` cells with the enemy templates
  /// `assets` (element n − 1 for enemy n) and the enemy records `hasRecord` knows: every entry's and
  /// goal's kind has a record and a template, every entry stands on the grid, and the level has waves
  /// with delays of 0 s or more. Throws `LevelContentError` naming `file` and the entry.
  static void CheckLevel(const data::LevelModel& level, const std::string& file, int gridCells,
                         const std::vector<std::string>& assets,
                         const std::function<bool(int32_t)>& hasRecord);

 private:
  engine::Routine LoadLevel();
  engine::Routine WaveTimer();
  engine::Routine SpawnEntry(data::EnemyWaveModel entry, bool isNewWave, int waveNumber);
  engine::Routine Stagger(engine::ObjectRef<enemies::Enemy> enemy, float speed, float seconds);
  /// The level record this battle plays: the tutorial's, the trial's or the chosen stage's.
  std::shared_ptr<data::LevelSaveModel> ChosenLevel() const;
  /// Banner, wave label and spawn routines of wave `curWave`, then `curWave` + 1; `countStagger`
  /// sets the stagger count to the wave's entries (the timer does, an early wave does not).
  void StartWave(bool countStagger);
  /// Where coins fly: the coin counter's place in the world.
  engine::Vector3 CoinTarget() const;
  /// Shows why the level can't be played and the way back.
  void ShowLevelError(const std::string& message);
  /// A fresh copy of the content record of `enemyID`, or null.
  static std::shared_ptr<data::EnemyModel> CopyOfRecord(int32_t enemyID);
  /// Listens to `enemy`'s death (once).
  void Hook(enemies::Enemy* enemy);
  void Unhook(enemies::Enemy* enemy);
  /// The spawn point of grid cell `index`.
  engine::Vector2 GridPoint(int index) const;
  bool CountsKills() const;

  /// Coins dropped and not yet known to have landed; landed ones are dropped from it now and then.
  std::vector<engine::ObjectRef<EnemyCoin>> coinsInFlight_;
};

}  // namespace game::battle
