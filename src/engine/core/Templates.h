#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

class GameObject;

/// Fills a fresh object (already named after the template) with its components and children.
using TemplateFactory = std::function<void(GameObject& root)>;

/// Our prefabs: named factory functions that `Instantiate(name)` runs. Registered once at start-up for
/// the whole run (registering a name again replaces it). A factory's set-up runs before any `Awake` of
/// the object it builds, as the data of a prefab would.
class Templates {
 public:
  /// Registers (or replaces) the template `name`.
  static void Register(const std::string& name, TemplateFactory factory);
  /// True when `name` is registered.
  static bool Has(const std::string& name);
  /// The factory of `name`; throws `std::out_of_range` naming it when absent.
  static const TemplateFactory& Get(const std::string& name);
  /// Every registered name, sorted.
  static std::vector<std::string> Names();
  /// Forgets the template `name` (tests).
  static void Unregister(const std::string& name);
};

}  // namespace engine
