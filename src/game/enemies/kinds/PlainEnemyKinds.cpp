#include "game/enemies/kinds/PlainEnemyKinds.h"

#include "engine/core/GameObject.h"

namespace game::enemies {

void EnemyChildSpider::Start() {
  Enemy::Start();
  // The wave driver tells a child spider's death from others by this name.
  gameObject()->name = kObjectName;
}

}  // namespace game::enemies
