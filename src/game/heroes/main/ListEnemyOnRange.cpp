/*
 * Lists enemy objects as they touch a trigger area and answers nearest-target queries from that
 * list. An object with an Enemy also gets a death subscription on entry; the death callback
 * removes entry and subscription together, and destroying this component releases the rest.
 * Nothing reacts to an enemy leaving the area, so the list can hold enemies that cannot be
 * attacked now. The two queries therefore filter at call time, each by its own tests.
 */
#include "game/heroes/main/ListEnemyOnRange.h"

#include <algorithm>
#include <cstddef>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "game/enemies/Enemy.h"

namespace game::heroes {
namespace {

constexpr const char* kEnemyTag = "Enemy";
/// The pickers take no enemy farther than this from the hero.
constexpr float kPickDistance = 50.0f;

// A missing collider counts the same as a disabled one.
bool ColliderOn(const enemies::Enemy& enemy) {
  const engine::Collider2D* collider = enemy.GetCollider();
  return collider != nullptr && collider->isActiveAndEnabled();
}

}  // namespace

void ListEnemyOnRange::OnTriggerEnter2D(engine::Collider2D* other) {
  if (other == nullptr) return;
  engine::GameObject* object = other->gameObject();
  if (!object->CompareTag(kEnemyTag)) return;
  // The same object can touch the area again; a second entry would also bind the death callback
  // twice.
  const bool listed = std::any_of(
      listEnemy.begin(), listEnemy.end(),
      [object](const engine::ObjectRef<engine::GameObject>& entry) { return entry.Get() == object; });
  if (listed) return;
  listEnemy.emplace_back(object);
  // An enemy is forgotten only when it dies; an object without an enemy stays listed for good.
  if (auto* enemy = object->GetComponent<enemies::Enemy>())
    enemy->OnEnemyDieing += engine::Bind(this, &ListEnemyOnRange::OnEnemyDie);
}

void ListEnemyOnRange::OnEnemyDie(enemies::Enemy* enemy) {
  if (enemy == nullptr) return;
  engine::GameObject* object = enemy->gameObject();
  std::erase_if(listEnemy, [object](const engine::ObjectRef<engine::GameObject>& entry) {
    return entry.Get() == object;
  });
  // With its entry gone, the same object would pass the duplicate test on a new contact and
  // subscribe again, so a binding left here would become a second one.
  enemy->OnEnemyDieing -= engine::Bind(this, &ListEnemyOnRange::OnEnemyDie);
}

// An enemy can outlive this component, and a binding left on it would refer to a destroyed object.
void ListEnemyOnRange::OnDestroy() {
  for (const engine::ObjectRef<engine::GameObject>& entry : listEnemy) {
    if (!entry) continue;
    if (auto* enemy = entry->GetComponent<enemies::Enemy>())
      enemy->OnEnemyDieing -= engine::Bind(this, &ListEnemyOnRange::OnEnemyDie);
  }
  listEnemy.clear();
}

// Sorts the live entries by distance, strikes out the excluded ones and returns the first that
// passes the tests. With enemies at 2, 3 and 5, the first ignored and the second with its collider
// off, the one at 5 is returned. No distance limit applies here.
enemies::Enemy* ListEnemyOnRange::GetNearestEnemy(const enemies::Enemy* enemy,
                                                  const std::vector<enemies::Enemy*>& listIgnore) const {
  if (enemy == nullptr || listEnemy.empty()) return nullptr;
  const engine::Vector2 from = enemy->transform()->position();

  std::vector<engine::GameObject*> sorted;
  sorted.reserve(listEnemy.size());
  for (const engine::ObjectRef<engine::GameObject>& entry : listEnemy)
    if (entry) sorted.push_back(entry.Get());
  // Equal distances keep the order of entry.
  std::stable_sort(sorted.begin(), sorted.end(), [from](engine::GameObject* a, engine::GameObject* b) {
    return engine::Vector2::Distance(a->transform()->position(), from) <
           engine::Vector2::Distance(b->transform()->position(), from);
  });

  auto removeOne = [&sorted](const engine::GameObject* object) {
    auto it = std::find(sorted.begin(), sorted.end(), object);
    if (it != sorted.end()) sorted.erase(it);
  };
  // It lies at distance 0 from itself and would otherwise sort to the front.
  removeOne(enemy->gameObject());
  for (const enemies::Enemy* ignored : listIgnore)
    if (ignored != nullptr) removeOne(ignored->gameObject());

  for (engine::GameObject* object : sorted) {
    enemies::Enemy* candidate = object->GetComponent<enemies::Enemy>();
    if (candidate != nullptr && ColliderOn(*candidate) && !candidate->IsInvisable()) return candidate;
  }
  return nullptr;
}

enemies::Enemy* ListEnemyOnRange::NearestTo(const engine::GameObject& from, bool skipInactive) const {
  if (listEnemy.empty()) return nullptr;
  const engine::Vector2 origin = from.transform()->position();
  // Starting from the limit makes the comparison below the range test too: exactly 50 is accepted.
  // Distances 12, 7, 7 pick index 2; distances 60, 55 pick nothing, so index 0, the enemy at 60,
  // is returned.
  float bestDistance = kPickDistance;
  size_t bestIndex = 0;
  for (size_t i = 0; i < listEnemy.size(); ++i) {
    engine::GameObject* object = listEnemy[i].Get();
    if (object == nullptr) continue;
    const enemies::Enemy* enemy = object->GetComponent<enemies::Enemy>();
    if (enemy == nullptr) continue;
    if (enemy->enemyStatus == enemies::Enemy::EnemyStatus::Die ||
        enemy->enemyStatus == enemies::Enemy::EnemyStatus::Invisible || enemy->_isInvisable)
      continue;
    if (skipInactive && !object->activeSelf()) continue;
    const float distance = engine::Vector2::Distance(origin, object->transform()->position());
    // A later entry at the same distance wins.
    if (bestDistance >= distance) {
      bestDistance = distance;
      bestIndex = i;
    }
  }
  // With nothing taken this is the first entry: the callers test it before attacking.
  engine::GameObject* best = listEnemy[bestIndex].Get();
  return best ? best->GetComponent<enemies::Enemy>() : nullptr;
}

}  // namespace game::heroes
