#pragma once

namespace app {

/// Everything the game registers with the engine before its first scene: the portrait shape its
/// area keeps in any window, the object and popup
/// templates (the app shell's, the picture registry's, the content holder's) and the scenes. Scenes
/// whose screens are not built yet are stand-ins that say so.
class GameRegistration {
 public:
  /// The game's scenes by name, the launch scene "Splash" first.
  static const char* const kSceneNames[7];
  /// The portrait shape every screen is laid out in (the canvases' reference size).
  static constexpr int kDesignWidth = 1080;
  static constexpr int kDesignHeight = 1920;
  /// Registers every template and scene (registering again replaces them).
  static void RegisterAll();
};

}  // namespace app
