#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Vector2.h"

namespace engine {
class GameObject;
}

namespace game::battle {
class GamePlayController;
}

namespace game::enemies {
class Enemy;
}

namespace game::heroes {

class ListEnemyOnRange;
class MainHeroIngame;

/// Automatic attack of the main hero: every third frame of play it keeps a target from its range
/// list, re-picks the nearest every 2 s of acting time or as soon as the target is unusable, and asks
/// the main hero's place to attack it.
class MainHeroAuto : public engine::ComponentOf<MainHeroAuto> {
 public:
  /// Notes the frame it woke on: its acting frames are counted from there.
  void Awake() override;
  /// The per-frame decision.
  void Update() override;
  /// Bound to the auto-attack toggle: flips the switch and stores it.
  void OnChangeAutoAttack();
  /// True when `enemy` can be attacked: there, active, collider on, not hidden, not dead or invisible.
  static bool IsUsable(const enemies::Enemy* enemy);

  engine::ObjectRef<engine::GameObject> gun;
  engine::ObjectRef<battle::GamePlayController> gamePlayController;
  engine::ObjectRef<enemies::Enemy> targetEnemy;
  engine::ObjectRef<ListEnemyOnRange> enemyOnRange;
  engine::ObjectRef<MainHeroIngame> _mainHeroIngame;
  float _delayTimeFindEnemy = 2.0f;
  float _tempTime = 0.0f;
  bool autoAttack = true;
  /// Acts on frames whose number, counted from the frame it woke on, is a multiple of it; 0 or less
  /// acts on every frame.
  int interval = 3;

 private:
  /// True on the frames the component acts on.
  bool ActsThisFrame() const;
  /// `targetEnemy` becomes the nearest usable enemy of the range list (or none).
  void PickTarget();
  /// The centre of what `enemy`'s renderer draws; its position when it has no renderer.
  static engine::Vector2 AimPoint(const enemies::Enemy& enemy);

  // The app's frame number when the component woke. Counting from it, not from the app's start,
  // gives a battle the same acting frames whatever was played before it.
  int _wakeFrame = 0;
};

}  // namespace game::heroes
