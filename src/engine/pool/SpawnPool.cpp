#include "engine/pool/SpawnPool.h"

#include <exception>

#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/pool/IPoolable.h"
#include "engine/pool/PoolManager.h"

namespace engine {
namespace {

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
  std::string key = std::to_string(prototype->GetInstanceID());
  key.insert(key.begin(), '#');  // not "#" + ...: g++ 12 warns falsely (-Wrestrict) on that at -O2
  return key;
}

}  // namespace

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

void SpawnPool::OnDestroy() {
  PoolManager::Unregister(this);
  for (Instance& instance : instances_) {
    if (GameObject* object = instance.object.Get()) engine::Destroy(object);
  }
  instances_.clear();
  indexOf_.clear();
}

SpawnPool::Instance* SpawnPool::Find(const GameObject* object) {
  if (!object) return nullptr;
  auto it = indexOf_.find(object->GetInstanceID());
  if (it == indexOf_.end()) return nullptr;
  Instance& instance = instances_[it->second];
  return instance.object.Get() == object ? &instance : nullptr;
}

const SpawnPool::Instance* SpawnPool::Find(const GameObject* object) const {
  return const_cast<SpawnPool*>(this)->Find(object);
}

void SpawnPool::Purge() {
  // The index is rebuilt only when an instance has gone, so a warm pool spawns without allocating.
  if (std::erase_if(instances_, [](const Instance& instance) { return !instance.object; }) == 0) return;
  indexOf_.clear();
  for (std::size_t i = 0; i < instances_.size(); ++i) indexOf_[instances_[i].object->GetInstanceID()] = i;
}

GameObject* SpawnPool::SpawnFrom(const std::string& key,
                                 const std::function<GameObject*(Transform*, Vector2)>& make,
                                 Vector2 position, float rotation, Transform* parent) {
  Purge();
  Transform* home = parent ? parent : transform();
  for (Instance& instance : instances_) {
    if (instance.spawned || instance.key != key) continue;
    GameObject* object = instance.object.Get();
    object->transform()->SetParent(home, true);
    object->transform()->SetPosition(position);
    object->transform()->SetRotation(rotation);
    instance.spawned = true;
    ++instance.spawnCount;
    object->SetActive(true);
    ForEachPoolable(object, [this](IPoolable& p) { p.OnSpawned(this); });
    return object;
  }
  GameObject* object = make(home, position);
  object->transform()->SetRotation(rotation);
  if (!object->activeSelf()) object->SetActive(true);
  indexOf_[object->GetInstanceID()] = instances_.size();
  instances_.push_back({object, key, true, 1});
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
  record->spawned = false;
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
  std::vector<GameObject*> out;
  for (const Instance& instance : instances_) {
    if (instance.spawned && instance.object) out.push_back(instance.object.Get());
  }
  for (GameObject* object : out) Despawn(object);
}

int SpawnPool::SpawnedCount() const {
  int count = 0;
  for (const Instance& instance : instances_) count += (instance.spawned && instance.object) ? 1 : 0;
  return count;
}

int SpawnPool::DespawnedCount() const {
  int count = 0;
  for (const Instance& instance : instances_) count += (!instance.spawned && instance.object) ? 1 : 0;
  return count;
}

}  // namespace engine
