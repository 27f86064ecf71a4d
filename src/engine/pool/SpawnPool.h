#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector2.h"

namespace engine {

class GameObject;
class Transform;

/// A named pool of reusable objects, on a game object of its own (its name is the pool's name unless
/// `poolName` says otherwise; `PoolManager` finds it by that name). `Spawn` hands out a switched-off
/// object made earlier from the same template, switched on again (so its `OnEnable` runs again) at the
/// asked place, or makes a new one; `Despawn` switches it off and keeps it under the pool for later.
/// Templates are registered template names (`Templates`) or live objects used as prototypes. The
/// objects of a pool are destroyed with it, wherever they stand.
class SpawnPool : public ComponentOf<SpawnPool> {
 public:
  /// The pool's name; empty means the object's name.
  std::string poolName;

  /// The pool's name as registered.
  const std::string& name() const;

  /// An object of the registered template `templateName` at `position`, turned `rotation` degrees,
  /// under `parent` (the pool when null).
  GameObject* Spawn(const std::string& templateName, Vector2 position = {}, float rotation = 0.0f,
                    Transform* parent = nullptr);
  /// An object copied from the live `prototype` at `position`, turned `rotation`, under `parent`.
  GameObject* Spawn(const GameObject* prototype, Vector2 position = {}, float rotation = 0.0f,
                    Transform* parent = nullptr);
  /// Takes `instance` back now: its pool hooks run, it is switched off and put under the pool.
  /// Objects this pool didn't hand out, or already took back, are left alone with a warning.
  void Despawn(GameObject* instance);
  /// Takes `instance` back after `seconds` of game time, if it is still out from this same spawn then.
  void Despawn(GameObject* instance, float seconds);
  /// True while `instance` is out of this pool.
  bool IsSpawned(const GameObject* instance) const;
  /// Takes back every object that is out.
  void DespawnAll();
  /// Number of objects out of the pool.
  int SpawnedCount() const;
  /// Number of objects waiting in the pool.
  int DespawnedCount() const;

  /// Registers the pool by name.
  void Awake() override;
  /// Unregisters the pool and destroys its objects.
  void OnDestroy() override;

 private:
  struct Instance {
    ObjectRef<GameObject> object;
    std::string key;  // the template it was made from
    bool spawned = false;
    uint64_t spawnCount = 0;  // which spawn a delayed despawn belongs to
  };

  GameObject* SpawnFrom(const std::string& key, const std::function<GameObject*(Transform*, Vector2)>& make,
                        Vector2 position, float rotation, Transform* parent);
  Instance* Find(const GameObject* object);
  const Instance* Find(const GameObject* object) const;
  Routine DespawnLater(ObjectRef<GameObject> instance, uint64_t spawnCount, float seconds);
  void Purge();

  std::string registeredName_;
  std::vector<Instance> instances_;
  std::unordered_map<uint64_t, std::size_t> indexOf_;  // instance id of the object -> slot
};

}  // namespace engine
