#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector2.h"
#include "game/heroes/HeroDataModel.h"

namespace engine {
class GameObject;
class LightningBoltLine;
}  // namespace engine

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
  /// `damageBasePercent` %, each later one `_reduceDmgAfterTurn` points weaker. Without a bundle or a
  /// first target the bolt goes straight back to its pool.
  void Init(engine::Vector2 startPosition, const HeroDataModel* heroData, enemies::Enemy* enemy,
            int noOfEnemy, float damageBasePercent);
  /// The chain: a strike every `_changeTargetDuration` seconds on the nearest listed enemy not yet
  /// struck, then back to the pool.
  engine::Routine DoAttack(engine::Vector2 startPosition, const HeroDataModel* heroData,
                           enemies::Enemy* enemy, int noOfEnemy, float damageBasePercent);
  /// Forgets the current target and the enemies struck.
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

 private:
  /// The impact look at `target`, and the hit with a copy of `heroData` carrying the bolt's slow.
  void Strike(enemies::Enemy& target, const HeroDataModel& heroData, float percent);
  /// Gives the last strike's impact look back to the pool.
  void ReturnImpact();
  /// The enemies struck so far that still exist.
  std::vector<enemies::Enemy*> StruckSoFar() const;

  /// The impact look of the last strike, while it shows.
  engine::ObjectRef<engine::GameObject> _impact;
};

}  // namespace game::heroes
