#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "game/services/SingletonHolder.h"

namespace game::services {

/// Cached access to a screen's component in the current scene (the currency bar, hero and item lists,
/// castle slots, ...): `SingletonClass<PlayerController>::Instance()`. The scene search runs only when
/// nothing live is cached, so the accessor is cheap enough to call after every currency change. The
/// run's reset empties the caches. Main thread only.
template <class T>
class SingletonClass {
 public:
  /// The cached component; when it is absent (never found, or destroyed with its scene), the first
  /// active T of the loaded scenes, cached. Null when the scene has none.
  static T* Instance() {
    engine::ObjectRef<T>& cached = CachedInstance();
    if (!cached) cached = engine::FindObjectOfType<T>();
    return cached.Get();
  }

  /// Every active T of the loaded scenes, searched once and then returned as cached; entries of
  /// components destroyed since read as null, so callers skip them. The search runs again only once
  /// no cached entry is alive (the screens were left), so the next visit finds its new components.
  static const std::vector<engine::ObjectRef<T>>& ListInstance() {
    std::vector<engine::ObjectRef<T>>& list = CachedList();
    const bool anyAlive =
        std::any_of(list.begin(), list.end(), [](const auto& entry) { return bool(entry); });
    if (!anyAlive) {
      list.clear();
      for (T* found : engine::FindObjectsOfType<T>()) list.emplace_back(found);
    }
    return list;
  }

 private:
  static engine::ObjectRef<T>& CachedInstance() {
    static ResetOnNewRun<engine::ObjectRef<T>> instance;
    return instance;
  }
  static std::vector<engine::ObjectRef<T>>& CachedList() {
    static ResetOnNewRun<std::vector<engine::ObjectRef<T>>> list;
    return list;
  }
};

}  // namespace game::services
