#include "game/shell/components/AutoDestroy.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/pool/PoolManager.h"
#include "engine/pool/SpawnPool.h"

namespace game::shell {
namespace {

// Added to `_autoDespawnDuration`, so an effect's last frames are seen before it goes.
constexpr float kAutoDespawnGrace = 0.2f;

}  // namespace

void AutoDestroy::OnEnable() {
  if (_autoDespawn) StartRoutine(DespawnAfter(_autoDespawnDuration + kAutoDespawnGrace));
}

void AutoDestroy::StartDespawn(const std::string& poolName, float afterTime) {
  _poolName = poolName;
  StartRoutine(DespawnAfter(afterTime));
}

void AutoDestroy::Despawn() {
  engine::GameObject* object = gameObject();
  engine::SpawnPool* pool = engine::PoolManager::Get(_poolName);
  if (!pool) {
    object->SetActive(false);
    throw std::runtime_error("AutoDestroy on \"" + object->name + "\": there is no pool called \"" +
                             _poolName + "\"");
  }
  // The pool hides what it takes back; an object it never handed out is reported by it and hidden here.
  pool->Despawn(object);
  if (object->activeSelf()) object->SetActive(false);
}

engine::Routine AutoDestroy::DespawnAfter(float seconds) {
  co_await engine::Wait(seconds);
  Despawn();
}

}  // namespace game::shell
