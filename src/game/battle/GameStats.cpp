/*
 * Tallies kills per enemy id on one object kept across scene loads, until a save hands the tally
 * to the player data and empties it.
 */
#include "game/battle/GameStats.h"

#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "game/data/PlayerManager.h"
#include "game/services/SingletonHolder.h"

namespace game::battle {
namespace {

using Holder = services::ComponentHolder<GameStats>;

}  // namespace

GameStats* GameStats::Instance() { return Holder::Get(); }

void GameStats::ResetInstance() { Holder::Reset(); }

void GameStats::Awake() {
  if (GameStats* first = Holder::Get(); first && first != this) {
    // Every battle scene carries one; the run keeps counting on the first.
    engine::Destroy(gameObject());
    return;
  }
  Holder::Held() = this;
  engine::DontDestroyOnLoad(gameObject());
}

void GameStats::OnDestroy() {
  // A duplicate's destruction must not unregister the first, which is still counting.
  if (Holder::Get() == this) Holder::Reset();
}

// A new id starts at 0, so adding 3 and then 2 gives 5.
void GameStats::AddNewKillStat(int eId, int amount) { _dicKilledEnemy[eId] += amount; }

void GameStats::SaveKillStats() {
  data::PlayerManager::GetInstance()->SaveKillQuestData(_dicKilledEnemy);
  // Kept kills would be handed over again by the next save; if this save throws, they stay.
  _dicKilledEnemy.clear();
}

void GameStats::SaveIngameStats() { SaveKillStats(); }

}  // namespace game::battle
