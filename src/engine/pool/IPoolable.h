#pragma once

namespace engine {

class SpawnPool;

/// Optional hooks for components of pooled objects: a pool calls them on every component of the
/// object's branch that derives from this as well as from `Component`.
class IPoolable {
 public:
  virtual ~IPoolable() = default;
  /// Called after the object was taken from `pool` and switched on (after its `OnEnable`).
  virtual void OnSpawned(SpawnPool* pool) { (void)pool; }
  /// Called when the object goes back to `pool`, before it is switched off.
  virtual void OnDespawned(SpawnPool* pool) { (void)pool; }
};

}  // namespace engine
