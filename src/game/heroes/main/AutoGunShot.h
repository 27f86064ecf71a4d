#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"

namespace game::battle {
class GamePlayController;
}

namespace game::enemies {
class Enemy;
}

namespace game::heroes {

class AlliesHeroIngame;
class ListEnemyOnRange;

/// Automatic attack of one ally: a routine that attacks its target through the ally's place once per
/// ally shot interval, re-picking the nearest enemy whenever the target is unusable.
class AutoGunShot : public engine::ComponentOf<AutoGunShot> {
 public:
  /// Starts the selection routine unless it already runs.
  void Start() override;
  /// Restarts the selection routine.
  void OnEnable() override;
  /// Stops it.
  void OnDisable() override;
  /// The selection loop.
  engine::Routine AutoSelectEnemy();
  /// True when `enemy` can be attacked: there, active in the scene, collider on, not hidden or invisible.
  static bool IsUsable(const enemies::Enemy* enemy);

  engine::ObjectRef<battle::GamePlayController> gamePlayController;
  engine::ObjectRef<AlliesHeroIngame> _alliesHeroIngame;
  engine::ObjectRef<enemies::Enemy> targetEnemy;
  engine::ObjectRef<ListEnemyOnRange> enemyOnRange;
  engine::RoutineHandle _autoSelectEnemy;
};

}  // namespace game::heroes
