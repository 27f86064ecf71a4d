/*
 * Hands out objects made from templates and takes them back for reuse. SpawnFrom, behind both
 * Spawn overloads, either takes the oldest waiting object of the template or makes and records a
 * new one; Despawn puts the object into its template's waiting heap. Each record sits in a slot
 * whose index is also the token of the object's free watcher, which leads from object to record
 * and reports the object's end to ObjectFreed. The spawned and waiting counts, the heaps and the
 * records must change together. Hooks can call back into the pool, so its records are brought up
 * to date before they run.
 */
#include "engine/pool/SpawnPool.h"

#include <algorithm>
#include <exception>

#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/pool/IPoolable.h"
#include "engine/pool/PoolManager.h"

namespace engine {
namespace {

// A hook that throws is reported to the running app and the remaining hooks still run. Without an
// app the exception goes on to the caller and the rest are skipped.
template <class F>
void ForEachPoolable(GameObject* object, F&& call) {
  for (IPoolable* poolable : object->GetComponentsInChildren<IPoolable>(true)) {
    try {
      call(*poolable);
    } catch (...) {
      if (App* app = App::TryCurrent()) {
        app->ReportError("pool hook", std::current_exception());
      } else {
        throw;
      }
    }
  }
}

// Prototypes are told apart by their instance id, templates by name.
std::string PrototypeKey(const GameObject* prototype) {
  // Id 42 becomes "#42", which keeps it apart from a template named "42" in the shared key index.
  std::string key = std::to_string(prototype->GetInstanceID());
  key.insert(key.begin(), '#');  // not "#" + ...: g++ 12 warns falsely (-Wrestrict) on that at -O2
  return key;
}

}  // namespace

// The registered name wins, so changing poolName after Awake does not change the answer. The
// static empty string gives the returned reference something lasting to refer to when there is no
// object.
const std::string& SpawnPool::name() const {
  if (!registeredName_.empty()) return registeredName_;
  if (!poolName.empty()) return poolName;
  static const std::string kNone;
  return gameObject() ? gameObject()->name : kNone;
}

void SpawnPool::Awake() {
  registeredName_ = poolName.empty() ? gameObject()->name : poolName;
  PoolManager::Register(registeredName_, this);
}

// The order matters: the list is taken before LetGo empties the records, and the watchers are off
// before the objects are destroyed, so none of them reports back to a slot that is gone. Objects
// that are out are destroyed as well as those waiting.
void SpawnPool::OnDestroy() {
  PoolManager::Unregister(this);
  const std::vector<GameObject*> objects = ObjectsInOrder(false);
  LetGo();
  for (GameObject* object : objects) engine::Destroy(object);
}

SpawnPool::~SpawnPool() { LetGo(); }

// Runs from both OnDestroy and the destructor; a second pass finds no slots and changes nothing.
void SpawnPool::LetGo() {
  // A pool that never woke is freed without its OnDestroy: its objects must not tell it of their end.
  for (const Instance& instance : held_.slots) {
    if (instance.object) instance.object->SetFreeWatcher(nullptr);
  }
  held_.slots.clear();
  held_.freeSlots.clear();
  held_.lists.clear();
  held_.keyIndex.clear();
  held_.spawned = 0;
  held_.waiting = 0;
}

void SpawnPool::ObjectFreed(GameObject&, uint32_t token) noexcept {
  Instance& instance = held_.slots[token];
  if (instance.spawned) {
    --held_.spawned;
  } else {
    // Needs the record's key and heap place, so it must run before the record is reset below.
    StopWaiting(token);
    --held_.waiting;
  }
  instance = Instance();
  held_.freeSlots.push_back(token);  // has room: see `SpawnFrom`
}

// The token is an index into this pool's slots only if this pool is the watcher, so that is
// checked first. Null and foreign objects give null. The pointer returned is good only until the
// slots grow.
SpawnPool::Instance* SpawnPool::Find(const GameObject* object) {
  if (!object || object->freeWatcher() != static_cast<const ObjectFreeWatcher*>(this)) return nullptr;
  return &held_.slots[object->freeWatcherToken()];
}

const SpawnPool::Instance* SpawnPool::Find(const GameObject* object) const {
  return const_cast<SpawnPool*>(this)->Find(object);
}

// Slots are reused, so their order says nothing about age; `made` does. The result is a separate
// list, so callers can change the records while they walk it.
std::vector<GameObject*> SpawnPool::ObjectsInOrder(bool spawnedOnly) const {
  std::vector<const Instance*> found;
  for (const Instance& instance : held_.slots) {
    if (instance.object && (instance.spawned || !spawnedOnly)) found.push_back(&instance);
  }
  std::sort(found.begin(), found.end(),
            [](const Instance* a, const Instance* b) { return a->made < b->made; });
  std::vector<GameObject*> objects;
  objects.reserve(found.size());
  for (const Instance* instance : found) objects.push_back(instance->object);
  return objects;
}

// The one place that writes a heap entry and its slot's heapAt together; moving an entry any other
// way would make StopWaiting remove the wrong one.
void SpawnPool::Place(WaitingList& list, std::size_t at, Waiter waiter) {
  list.heap[at] = waiter;
  held_.slots[waiter.slot].heapAt = static_cast<uint32_t>(at);
}

// Parents that are younger move down until the waiter fits. With `made` values 2, 5, 4 and a new 1
// at index 3, the 5 moves from 1 to 3, the 2 from 0 to 1, and the 1 lands at 0.
void SpawnPool::SiftUp(WaitingList& list, std::size_t at) {
  const Waiter waiter = list.heap[at];
  while (at > 0) {
    const std::size_t up = (at - 1) / 2;
    if (list.heap[up].made <= waiter.made) break;
    Place(list, at, list.heap[up]);
    at = up;
  }
  Place(list, at, waiter);
}

void SpawnPool::SiftDown(WaitingList& list, std::size_t at) {
  const Waiter waiter = list.heap[at];
  const std::size_t size = list.heap.size();
  for (;;) {
    std::size_t down = 2 * at + 1;
    if (down >= size) break;
    // The older child must be the one to rise, or it would end up below its younger sibling.
    if (down + 1 < size && list.heap[down + 1].made < list.heap[down].made) ++down;
    if (waiter.made <= list.heap[down].made) break;
    Place(list, at, list.heap[down]);
    at = down;
  }
  Place(list, at, waiter);
}

// Touches only the heap; the caller keeps the spawned and waiting counts. The same holds for
// StopWaiting.
void SpawnPool::StartWaiting(uint32_t slot) {
  const Instance& instance = held_.slots[slot];
  WaitingList& list = held_.lists[instance.key];
  list.heap.push_back({instance.made, slot});
  SiftUp(list, list.heap.size() - 1);
}

void SpawnPool::StopWaiting(uint32_t slot) {
  Instance& instance = held_.slots[slot];
  WaitingList& list = held_.lists[instance.key];
  const std::size_t at = instance.heapAt;
  instance.heapAt = kNotWaiting;
  const Waiter last = list.heap.back();
  list.heap.pop_back();
  // The removed entry was itself the last, so there is no gap to fill.
  if (last.slot == slot) return;
  // The last one fills the gap, then moves to where it belongs from there.
  Place(list, at, last);
  // The filler may come from another branch, so it can be older than its new parent or younger
  // than its new children. At most one of the two sifts moves it; the second reads heapAt again
  // because the first may have changed its place.
  SiftUp(list, at);
  SiftDown(list, held_.slots[last.slot].heapAt);
}

GameObject* SpawnPool::SpawnFrom(const std::string& key,
                                 const std::function<GameObject*(Transform*, Vector2)>& make,
                                 Vector2 position, float rotation, Transform* parent) {
  Transform* home = parent ? parent : transform();
  const auto known = held_.keyIndex.find(key);
  const bool keyKnown = known != held_.keyIndex.end();
  uint32_t keyAt = keyKnown ? known->second : 0;
  if (keyKnown && !held_.lists[keyAt].heap.empty()) {
    // The oldest waiting object of the template: battles replay by seed, and which object a new enemy
    // or shot is (its instance id orders trigger calls) must not depend on the order of take-backs.
    const uint32_t slot = held_.lists[keyAt].heap.front().slot;
    StopWaiting(slot);
    Instance& instance = held_.slots[slot];
    // Record and counts are complete before OnEnable and the hooks run, so a nested Spawn or
    // Despawn finds them right. The higher spawnCount also outdates delayed despawns from earlier
    // uses.
    instance.spawned = true;
    ++instance.spawnCount;
    --held_.waiting;
    ++held_.spawned;
    GameObject* object = instance.object;  // the record may move: OnEnable below may spawn more
    object->transform()->SetParent(home, true);
    object->transform()->SetPosition(position);
    object->transform()->SetRotation(rotation);
    object->SetActive(true);
    ForEachPoolable(object, [this](IPoolable& p) { p.OnSpawned(this); });
    return object;
  }
  GameObject* object = make(home, position);
  object->transform()->SetRotation(rotation);
  // A copy that comes out switched off is switched on, so new and reused objects both leave here
  // active.
  if (!object->activeSelf()) object->SetActive(true);
  if (!keyKnown) {
    // Looked up again: making the object may have spawned from this pool.
    keyAt = held_.keyIndex.try_emplace(key, static_cast<uint32_t>(held_.lists.size())).first->second;
    // Equal only when the key was just added: with two lists the new key gets index 2 and needs a
    // third list. If a nested spawn added it first, its list is already there.
    if (keyAt == held_.lists.size()) held_.lists.emplace_back();
  }
  uint32_t slot = 0;
  if (held_.freeSlots.empty()) {
    slot = static_cast<uint32_t>(held_.slots.size());
    held_.slots.emplace_back();
    // Room for every slot to come free, so an object's end (in its destructor) never allocates.
    held_.freeSlots.reserve(held_.slots.capacity());
  } else {
    slot = held_.freeSlots.back();
    held_.freeSlots.pop_back();
  }
  Instance& instance = held_.slots[slot];
  instance.object = object;
  instance.key = keyAt;
  instance.spawned = true;
  instance.spawnCount = 1;
  instance.made = ++held_.made;
  ++held_.spawned;
  // From here on the object's end is reported with this slot, so the record has to be filled in
  // first.
  object->SetFreeWatcher(this, slot);
  ForEachPoolable(object, [this](IPoolable& p) { p.OnSpawned(this); });
  return object;
}

GameObject* SpawnPool::Spawn(const std::string& templateName, Vector2 position, float rotation,
                             Transform* parent) {
  return SpawnFrom(
      templateName,
      [&templateName](Transform* home, Vector2 at) { return Instantiate(templateName, home, at); }, position,
      rotation, parent);
}

GameObject* SpawnPool::Spawn(const GameObject* prototype, Vector2 position, float rotation,
                             Transform* parent) {
  // Checked before PrototypeKey, which reads the instance id through the pointer.
  if (!prototype)
    throw std::invalid_argument("SpawnPool::Spawn: no template object given (pool \"" + name() + "\")");
  return SpawnFrom(
      PrototypeKey(prototype),
      [prototype](Transform* home, Vector2 at) { return Instantiate(prototype, home, at); }, position,
      rotation, parent);
}

void SpawnPool::Despawn(GameObject* instance) {
  Instance* record = Find(instance);
  if (!record || !record->spawned) {
    engine::Log::Error("warning: pool \"" + name() +
                       "\": " + (instance ? "\"" + instance->name + "\"" : std::string("nothing")) +
                       " was not spawned by it; left alone");
    return;
  }
  // Waiting again at once, as the hooks below may spawn it anew.
  record->spawned = false;
  --held_.spawned;
  ++held_.waiting;
  // The record's distance from the first slot is its index. The pointer is not used after this,
  // since hooks that spawn can make the slots move.
  StartWaiting(static_cast<uint32_t>(record - held_.slots.data()));
  // The hooks run while the object is still active and under its old parent.
  ForEachPoolable(instance, [this](IPoolable& p) { p.OnDespawned(this); });
  instance->SetActive(false);
  instance->transform()->SetParent(transform(), true);
}

void SpawnPool::Despawn(GameObject* instance, float seconds) {
  if (seconds <= 0.0f) {
    Despawn(instance);
    return;
  }
  Instance* record = Find(instance);
  if (!record || !record->spawned) {
    Despawn(instance);  // reports it
    return;
  }
  StartRoutine(DespawnLater(instance, record->spawnCount, seconds));
}

// Holds a reference, not a record pointer, because the object may be freed and the slots may move
// during the wait. Example: spawn 1 is due back after 5 seconds, but is returned at 2 and spawned
// again at 3; at 5 the record says 2, not 1, and the object stays out.
Routine SpawnPool::DespawnLater(ObjectRef<GameObject> instance, uint64_t spawnCount, float seconds) {
  co_await Wait(seconds);
  GameObject* object = instance.Get();
  if (!object) co_return;
  // Taken back and handed out again meanwhile: that later use is not ended by this older call.
  Instance* record = Find(object);
  if (record && record->spawned && record->spawnCount == spawnCount) Despawn(object);
}

bool SpawnPool::IsSpawned(const GameObject* instance) const {
  const Instance* record = Find(instance);
  return record && record->spawned;
}

void SpawnPool::DespawnAll() {
  for (GameObject* object : ObjectsInOrder(true)) Despawn(object);
}

int SpawnPool::SpawnedCount() const { return held_.spawned; }

int SpawnPool::DespawnedCount() const { return held_.waiting; }

}  // namespace engine
