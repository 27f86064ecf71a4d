#pragma once

namespace game::live {

/// The live features' popups and cells, registered in the popup registry by their names.
class LiveScreens {
 public:
  /// Registers every popup of the live features; called once at start-up.
  static void Register();
};

}  // namespace game::live
