#pragma once

namespace game::shell {

/// Registers the cheat panel template "Prefabs/CheatCanvas" (in the popup registry) and the cheat buttons of the battle and home screens.
class CheatScreens {
 public:
  /// Registers them (again replaces them).
  static void Register();
};

}  // namespace game::shell
