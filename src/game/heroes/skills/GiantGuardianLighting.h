#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector2.h"
#include "game/heroes/HeroDataModel.h"

namespace engine {
class LightningBoltLine;
}

namespace game::enemies {
class Enemy;
}

namespace game::heroes {

/// The giant guardian's normal attack: a lightning bolt that strikes the target, then jumps from enemy
/// to enemy, each jump weaker than the last. Pooled in "Bullet"; every hit carries a copy of the
/// ally's bundle made at the hit, with the bolt's slow duration, so the ally's own bundle is untouched.
class GiantGuardianLighting : public engine::ComponentOf<GiantGuardianLighting> {
 public:
  /// Slow duration of the bolt's hits.
  static constexpr float kTimeSlow = 1.5f;

  /// Takes the line effect on its own object when unset.
  void Awake() override;
  /// Forgets the last chain.
  void OnEnable() override;
  /// Starts the chain: from `startPosition`, `noOfEnemy` strikes from `enemy` on, the first at
  /// `damageBasePercent` %.
  void Init(engine::Vector2 startPosition, const HeroDataModel* heroData, enemies::Enemy* enemy, int noOfEnemy,
            float damageBasePercent);
  engine::Routine DoAttack(engine::Vector2 startPosition, const HeroDataModel* heroData, enemies::Enemy* enemy,
                           int noOfEnemy, float damageBasePercent);
  void ResetData();
  /// Stops the chain and goes back to the pool "Bullet".
  void Despawn();

  engine::ObjectRef<engine::LightningBoltLine> _lineScript;
  float _changeTargetDuration = 0.5f;
  float _reduceDmgAfterTurn = 10.0f;
  /// Template of the impact look, spawned from the pool "Bullet".
  std::string _hitImpactFX;
  engine::ObjectRef<enemies::Enemy> _currentTarget;
  std::vector<engine::ObjectRef<enemies::Enemy>> _hitEnemy;
};

}  // namespace game::heroes
