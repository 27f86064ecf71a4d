#include "game/battle/EnemyWaveManager.h"

#include "game/data/records/EnemyModel.h"
#include "game/data/records/LevelModel.h"
#include "game/data/records/ListLevelSave.h"
#include "game/enemies/Enemy.h"

namespace game::battle {
namespace {

engine::ObjectRef<EnemyWaveManager>& Running() {
  static engine::ObjectRef<EnemyWaveManager> running;
  return running;
}

}  // namespace

EnemyWaveManager* EnemyWaveManager::Instance() { return Running().Get(); }

void EnemyWaveManager::Awake() { Running() = this; }

void EnemyWaveManager::OnEnable() {}

void EnemyWaveManager::OnDestroy() {
  if (Running().Get() == this) Running() = nullptr;
}

void EnemyWaveManager::OnEnemyDieing(enemies::Enemy*) {}
void EnemyWaveManager::AddEnemy(enemies::Enemy*, int, int) {}
void EnemyWaveManager::BossCallEnemySpawn(const std::string&, float, float, int32_t) {}
void EnemyWaveManager::SpawnNewEnemy(engine::GameObject*) {}
void EnemyWaveManager::OnGameOver() {}
void EnemyWaveManager::CollectMoney(int) {}
int32_t EnemyWaveManager::RollCoinRefund(const data::EnemyModel&, bool) { return 1; }
void EnemyWaveManager::CheckLevel(const data::LevelModel&, const std::string&) const {}

}  // namespace game::battle
