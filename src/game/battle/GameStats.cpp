#include "game/battle/GameStats.h"

#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "game/data/PlayerManager.h"

namespace game::battle {
namespace {

engine::ObjectRef<GameStats>& Registered() {
  static engine::ObjectRef<GameStats> registered;
  return registered;
}

}  // namespace

GameStats* GameStats::Instance() { return Registered().Get(); }

void GameStats::ResetInstance() { Registered().Reset(); }

void GameStats::Awake() {
  if (GameStats* first = Registered().Get(); first && first != this) {
    // Every battle scene carries one; the run keeps counting on the first.
    engine::Destroy(gameObject());
    return;
  }
  Registered() = this;
  engine::DontDestroyOnLoad(gameObject());
}

void GameStats::OnDestroy() {
  if (Registered().Get() == this) Registered().Reset();
}

void GameStats::AddNewKillStat(int eId, int amount) { _dicKilledEnemy[eId] += amount; }

void GameStats::SaveKillStats() {
  data::PlayerManager::GetInstance()->SaveKillQuestData(_dicKilledEnemy);
  _dicKilledEnemy.clear();
}

void GameStats::SaveIngameStats() { SaveKillStats(); }

}  // namespace game::battle
