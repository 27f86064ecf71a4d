#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"

namespace engine {
class Collider2D;
class GameObject;
}  // namespace engine

namespace game::enemies {
class Enemy;
}

namespace game::heroes {

/// A trigger area over the battlefield listing every enemy that has entered it, in order of first
/// entry; an enemy is forgotten only when it dies, wherever it walks. Heroes pick their targets from
/// it.
class ListEnemyOnRange : public engine::ComponentOf<ListEnemyOnRange> {
 public:
  /// Lists an object tagged "Enemy" the first time it touches the area, and follows its death.
  void OnTriggerEnter2D(engine::Collider2D* other) override;
  /// Stops following the deaths of the enemies still listed.
  void OnDestroy() override;

  /// The usable enemy nearest to `enemy` (2D), not `enemy` itself nor any in `listIgnore`; null when
  /// there is none.
  enemies::Enemy* GetNearestEnemy(const enemies::Enemy* enemy,
                                  const std::vector<enemies::Enemy*>& listIgnore) const;
  /// The nearest enemy to `from` (3D) for the heroes' pickers: skips dead, invisible and hidden
  /// entries (and inactive ones when `skipInactive`), takes the last of equal distances within 50;
  /// when none is taken, the first entry's enemy (the callers test it before attacking). Null for an
  /// empty list.
  enemies::Enemy* NearestTo(const engine::GameObject& from, bool skipInactive) const;

  std::vector<engine::ObjectRef<engine::GameObject>> listEnemy;

 private:
  /// A followed enemy died: it leaves the list.
  void OnEnemyDie(enemies::Enemy* enemy);
};

}  // namespace game::heroes
