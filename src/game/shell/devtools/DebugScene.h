#pragma once

namespace game::shell {

/// Registers the developer scene with every hero and ally, and the return-to-start-up scene.
class DebugScene {
 public:
  /// Registers them (again replaces them).
  static void Register();
};

}  // namespace game::shell
