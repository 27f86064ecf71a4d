#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace engine::ui {

/// Builds one popup under `parent` (a canvas or a popup host) and returns its root object.
using PopupBuilder = std::function<GameObject*(Transform* parent)>;

/// Every popup template of the game by its name, so popups are opened by name and a test can open
/// each one at several phone resolutions. The registry counts how often each was opened.
class PopupRegistry {
 public:
  /// Registers (or replaces) the popup `name`.
  static void Register(const std::string& name, PopupBuilder builder);
  /// True when `name` is registered.
  static bool Has(const std::string& name);
  /// Every registered name, sorted.
  static std::vector<std::string> Names();
  /// Builds the popup `name` under `parent`; throws std::out_of_range naming it when unregistered
  /// and std::runtime_error when its builder returns nothing.
  static GameObject* Open(const std::string& name, Transform* parent);
  /// How many times `name` has been opened since the last `ResetCounts`.
  static int OpenCount(const std::string& name);
  /// Zeroes the open counts.
  static void ResetCounts();
  /// Forgets `name` (tests).
  static void Unregister(const std::string& name);
};

}  // namespace engine::ui
