#include "game/heroes/main/ListEnemyOnRange.h"

#include <stdexcept>

namespace game::heroes {

void ListEnemyOnRange::OnTriggerEnter2D(engine::Collider2D* other) {}
void ListEnemyOnRange::OnDestroy() {}
enemies::Enemy* ListEnemyOnRange::GetNearestEnemy(const enemies::Enemy* enemy,
                                                  const std::vector<enemies::Enemy*>& listIgnore) const {
  return nullptr;
}
enemies::Enemy* ListEnemyOnRange::NearestTo(const engine::GameObject& from, bool skipInactive) const {
  return nullptr;
}
void ListEnemyOnRange::OnEnemyDie(enemies::Enemy* enemy) {}

}  // namespace game::heroes
