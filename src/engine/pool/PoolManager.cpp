/*
 * Keeps one table for the whole app from pool name to a reference that can go null when its pool
 * is gone. Get drops a dead entry it meets, Names skips them and Unregister sweeps them out. Pools
 * enter through Register, from their own Awake or straight from Create.
 */
#include "engine/pool/PoolManager.h"

#include <algorithm>
#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectRef.h"
#include "engine/pool/SpawnPool.h"

namespace engine {
namespace {

std::map<std::string, ObjectRef<SpawnPool>, std::less<>>& Registry() {
  static std::map<std::string, ObjectRef<SpawnPool>, std::less<>> pools;
  return pools;
}

}  // namespace

SpawnPool* PoolManager::Get(std::string_view name) {
  auto& pools = Registry();
  auto it = pools.find(name);
  if (it == pools.end()) return nullptr;
  SpawnPool* pool = it->second.Get();
  if (!pool) pools.erase(it);
  return pool;
}

bool PoolManager::Contains(std::string_view name) { return Get(name) != nullptr; }

SpawnPool& PoolManager::Create(const std::string& name) {
  if (SpawnPool* existing = Get(name)) return *existing;
  GameObject* object = GameObject::Create(name);
  // Awake may already run in here, while poolName is still empty; it then registers the object's
  // name. Registering the same pool again below gives no warning.
  SpawnPool* pool = object->AddComponent<SpawnPool>();
  pool->poolName = name;
  Register(name, pool);  // at once, also while a builder defers the pool's Awake
  return *pool;
}

void PoolManager::Destroy(std::string_view name, float delay) {
  if (SpawnPool* pool = Get(name)) engine::Destroy(pool->gameObject(), delay);
}

std::vector<std::string> PoolManager::Names() {
  std::vector<std::string> names;
  for (const auto& [name, pool] : Registry()) {
    if (pool) names.push_back(name);
  }
  return names;
}

void PoolManager::Register(const std::string& name, SpawnPool* pool) {
  auto& slot = Registry()[name];
  // A different live pool loses its entry here but is not destroyed.
  if (slot && slot.Get() != pool) {
    engine::Log::Error("warning: a second pool is called \"" + name + "\"; the newer one is used");
  }
  slot = pool;
}

void PoolManager::Unregister(const SpawnPool* pool) {
  auto& pools = Registry();
  // Searches by pointer, not name, so every entry of the pool goes.
  for (auto it = pools.begin(); it != pools.end();) {
    if (it->second.Get() == pool || !it->second) {
      it = pools.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine
