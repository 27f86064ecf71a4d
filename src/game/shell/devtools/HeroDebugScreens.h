#pragma once

namespace game::shell {

/// Registers the developer hero panel placed in the hero screen and the ally detail screens.
class HeroDebugScreens {
 public:
  /// Registers them (again replaces them).
  static void Register();
};

}  // namespace game::shell
