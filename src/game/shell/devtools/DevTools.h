#pragma once

namespace game::shell {

/// The switch of the developer tools. A release build carries them, but only the setting
/// `STONEWATCH_DEV=1` brings them out: then the developer scenes are registered (reached with
/// `--scene`), the cheat buttons and the developer hero panel are placed in the screens built after
/// it; without it none of them exists in any scene.
class DevTools {
 public:
  /// The setting that switches the tools on.
  static constexpr const char* kSetting = "STONEWATCH_DEV";

  /// True when the setting reads exactly "1" (read each time, so a test can change it).
  static bool Enabled();
  /// Registers the developer scenes and templates and asks the game's screens to place the tools.
  /// The composition root calls it when `Enabled()`; tests call it directly.
  static void Register();
  /// Undoes `Register`: the screens built after it place no tool (the scenes stay registered).
  static void Unregister();
  /// True between `Register` and `Unregister`: the screen builders place their tools only then.
  static bool Placed();
};

}  // namespace game::shell
