#include "game/enemies/EnemyBulf.h"

#include "game/services/SingletonHolder.h"

namespace game::enemies {
namespace {

// Made on first use and kept in place; the run's reset clears it.
using Holder = services::SingletonHolder<EnemyBulf, services::ResetScope::Run, EnemyBulf>;

}  // namespace

EnemyBulf* EnemyBulf::GetInstance() { return Holder::Get(); }

void EnemyBulf::ResetBulf() {
  speedBulf = 0;
  damageBulf = 0;
  armorBulf = 0;
  damageDebuf = 0;
}

}  // namespace game::enemies
