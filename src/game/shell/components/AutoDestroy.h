#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace game::shell {

/// Puts a pooled effect back into its pool after a while, so effects spawned by the battle (deaths,
/// hits, taps) clean up after themselves. Delays are in game time: pause and slow motion stretch them.
/// A return scheduled while the object is shown dies when the object is put away earlier, so it never
/// ends a later use of the same object.
class AutoDestroy : public engine::ComponentOf<AutoDestroy> {
 public:
  /// The pool the object goes back to.
  std::string _poolName;
  /// Go back by itself every time the object is shown.
  bool _autoDespawn = false;
  /// Seconds shown before going back by itself (a further 0.2 s is added).
  float _autoDespawnDuration = 0.5f;

  /// Schedules the return of a shown object with `_autoDespawn`.
  void OnEnable() override;

  /// Goes back to the pool called `poolName` after `afterTime` seconds of game time.
  void StartDespawn(const std::string& poolName, float afterTime);
  /// Hides the object and gives it back to the pool called `_poolName` now; throws
  /// `std::runtime_error` naming the object and the pool when there is no such pool (the object is
  /// hidden all the same).
  void Despawn();

 private:
  engine::Routine DespawnAfter(float seconds);
};

}  // namespace game::shell
