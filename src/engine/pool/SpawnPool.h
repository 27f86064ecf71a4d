#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector2.h"

namespace engine {

class Transform;

/// A named pool of reusable objects, on a game object of its own (its name is the pool's name unless
/// `poolName` says otherwise; `PoolManager` finds it by that name). `Spawn` hands out a switched-off
/// object made earlier from the same template (the one made first of those waiting), switched on again
/// (so its `OnEnable` runs again) at the asked place, or makes a new one; `Despawn` switches it off and
/// keeps it under the pool for later. An object destroyed elsewhere leaves the pool's counts when it
/// is freed.
/// Templates are registered template names (`Templates`) or live objects used as prototypes. The
/// objects of a pool are destroyed with it, wherever they stand.
class SpawnPool : public ComponentOf<SpawnPool>, private ObjectFreeWatcher {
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

  SpawnPool() = default;
  SpawnPool(const SpawnPool&) = default;
  /// Lets go of the objects still made by it (they live on as plain objects).
  ~SpawnPool() override;

 private:
  static constexpr uint32_t kNotWaiting = UINT32_MAX;

  // One object made by the pool. Its slot is the token its object's free watcher carries, so the pool
  // finds the record of an object without a search, and drops it when the object is freed.
  struct Instance {
    GameObject* object = nullptr;   // null: the slot is free for the next new object
    uint32_t key = 0;               // the template it was made from, as an index into `lists`
    uint32_t heapAt = kNotWaiting;  // its place in its template's waiting heap
    bool spawned = false;
    uint64_t spawnCount = 0;  // which spawn a delayed despawn belongs to
    uint64_t made = 0;        // order of making: the oldest waiting object of a template goes out first
  };
  // The objects of one template waiting in the pool, as a min-heap by when each was made (kept in the
  // entry, so ordering the heap reads no records).
  struct Waiter {
    uint64_t made;
    uint32_t slot;
  };
  struct WaitingList {
    std::vector<Waiter> heap;
  };
  // What the pool holds. A copy of the pool (its object cloned) holds nothing: the copied objects
  // are not watched by it, so they stay plain objects.
  struct Holdings {
    Holdings() = default;
    Holdings(const Holdings&) {}
    Holdings& operator=(const Holdings&) { return *this; }

    std::vector<Instance> slots;
    std::vector<uint32_t> freeSlots;  // kept with room for every slot: freeing one never allocates
    std::vector<WaitingList> lists;   // one per template, by `Instance::key`
    std::unordered_map<std::string, uint32_t> keyIndex;  // template name or prototype key -> index
    uint64_t made = 0;
    int spawned = 0;
    int waiting = 0;
  };

  GameObject* SpawnFrom(const std::string& key, const std::function<GameObject*(Transform*, Vector2)>& make,
                        Vector2 position, float rotation, Transform* parent);
  Instance* Find(const GameObject* object);
  const Instance* Find(const GameObject* object) const;
  Routine DespawnLater(ObjectRef<GameObject> instance, uint64_t spawnCount, float seconds);
  // The objects made by the pool and still there, oldest first.
  std::vector<GameObject*> ObjectsInOrder(bool spawnedOnly) const;
  void ObjectFreed(GameObject& object, uint32_t token) noexcept override;
  void LetGo();

  // The waiting heap of a template: `made` orders it, `heapAt` follows each slot's place.
  void Place(WaitingList& list, std::size_t at, Waiter waiter);
  void SiftUp(WaitingList& list, std::size_t at);
  void SiftDown(WaitingList& list, std::size_t at);
  void StartWaiting(uint32_t slot);
  void StopWaiting(uint32_t slot);

  std::string registeredName_;
  Holdings held_;
};

}  // namespace engine
