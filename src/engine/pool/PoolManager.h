#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SpawnPool;

/// The pools of the app by name ("Bullet", "VFXPool", "Enemy", "IngameItems").
class PoolManager {
 public:
  /// The pool called `name`, or null.
  static SpawnPool* Get(std::string_view name);
  /// True when a pool called `name` exists.
  static bool Contains(std::string_view name);
  /// Makes a pool called `name` on a new object of the active scene (or returns the existing one).
  static SpawnPool& Create(const std::string& name);
  /// Destroys the pool called `name` and its objects (at the end of the frame, or `delay` seconds later).
  static void Destroy(std::string_view name, float delay = 0.0f);
  /// The names of every pool, sorted.
  static std::vector<std::string> Names();

  /// Registers `pool` under `name` (engine use: pools register themselves when they wake).
  static void Register(const std::string& name, SpawnPool* pool);
  /// Removes `pool` from the registry (engine use).
  static void Unregister(const SpawnPool* pool);
};

}  // namespace engine
