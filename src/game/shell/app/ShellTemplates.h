#pragma once

namespace game::shell {

/// The app shell's object and popup templates: the app-wide controller with its popups, the cover
/// screen, and the scene popup host with the popups it makes. The start-up registers them before it
/// makes the app-wide controller; tests register them the same way.
class ShellTemplates {
 public:
  /// Registers every template and popup of the shell (registering again replaces them).
  static void Register();
};

}  // namespace game::shell
