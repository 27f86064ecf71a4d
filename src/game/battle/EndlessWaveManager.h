#pragma once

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
};

}  // namespace game::battle
