#pragma once

namespace game::shell {

/// Registers the curve editor, the curve preview and the picture test scenes.
class CurveScenes {
 public:
  /// Registers them (again replaces them).
  static void Register();
};

}  // namespace game::shell
