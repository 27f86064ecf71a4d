#include "game/enemies/EnemyBulf.h"

namespace game::enemies {

EnemyBulf* EnemyBulf::GetInstance() {
  static EnemyBulf instance;
  return &instance;
}

void EnemyBulf::ResetBulf() {
  speedBulf = 0;
  damageBulf = 0;
  armorBulf = 0;
  damageDebuf = 0;
}

}  // namespace game::enemies
