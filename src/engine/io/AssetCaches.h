#pragma once

#include <functional>

#include "engine/core/Event.h"

namespace engine {

/// The caches that keep loaded assets for their next use: text drawn into textures, sound clips read
/// into memory, the font opened at each size. `UnloadUnusedAssets` asks every cache to drop what
/// nothing uses any more (a scene switch has let go of the old scene, or the system is low on
/// memory); a dropped asset is loaded again the next time it is asked for. Main thread only.
class AssetCaches {
 public:
  /// Drops every cached asset that nothing uses now and returns how many were dropped; done at once.
  /// Not to be called while a frame is being drawn.
  static int UnloadUnusedAssets();
  /// Adds a cache's release call, which drops its unused assets and returns how many; the token
  /// removes it (a cache removes its call before it goes away).
  static EventToken Add(std::function<int()> release);
  /// Removes the release call of `token`; nothing when it is already gone.
  static void Remove(EventToken token);
};

}  // namespace engine
