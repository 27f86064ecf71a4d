#include "game/battle/EndlessWaveManager.h"

#include "game/data/records/SkillModel.h"
#include "game/enemies/Enemy.h"

// Interface only: the director's behaviour is filled in by its owner.

namespace game::battle {

namespace {
EndlessWaveManager* running = nullptr;
}

EndlessWaveManager* EndlessWaveManager::Instance() { return running; }

void EndlessWaveManager::Awake() { running = this; }
void EndlessWaveManager::Start() {}
void EndlessWaveManager::OnDestroy() {
  if (running == this) running = nullptr;
}

void EndlessWaveManager::OnBossDie(enemies::Enemy*) {}
void EndlessWaveManager::OnGameOver() {}
void EndlessWaveManager::OnEnemyDieing(enemies::Enemy*) {}
void EndlessWaveManager::OneEnemySpawning(enemies::Enemy*) {}
void EndlessWaveManager::OneEnemyAttacking(enemies::Enemy*) {}
void EndlessWaveManager::InCreaseBossStar() {}

engine::Routine EndlessWaveManager::BuildShield(std::shared_ptr<data::SkillModel>) { co_return; }
engine::Routine EndlessWaveManager::BossSkillRecoverHPAll(std::shared_ptr<data::SkillModel>) { co_return; }
engine::Routine EndlessWaveManager::BossSkillBulfAll(std::shared_ptr<data::SkillModel>) { co_return; }
engine::Routine EndlessWaveManager::BossSkillSummonEnemy(std::shared_ptr<data::SkillModel>) { co_return; }
engine::Routine EndlessWaveManager::BossSkillSummonMiniBoss(std::shared_ptr<data::SkillModel>) { co_return; }
engine::Routine EndlessWaveManager::BossUsedSkillEffect(std::string) { co_return; }

void EndlessWaveManager::BossCallEnemySpawn(const std::string&, float, float, int32_t, float) {}
void EndlessWaveManager::AddEnemy(enemies::Enemy*, int, int) {}
void EndlessWaveManager::SpawnNewEnemy(engine::GameObject*) {}

}  // namespace game::battle
