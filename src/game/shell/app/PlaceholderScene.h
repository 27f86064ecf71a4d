#pragma once

#include <string>

namespace game::shell {

/// A stand-in for a scene whose screens are not built yet: it names the scene, says so, and has a
/// button back to the launch scene, so a switch to it never fails.
///
///   Canvas
///     Title        the scene's name
///     Message      "This part of the game is not built yet."
///     ButtonBack   the covered switch back to "Splash"
class PlaceholderScene {
 public:
  /// Registers the stand-in under `sceneName`; a scene registered later under that name replaces it.
  static void Register(const std::string& sceneName);
  /// The line the stand-in shows.
  static constexpr const char* kMessage = "This part of the game is not built yet.";
};

}  // namespace game::shell
