#pragma once

namespace game::shell {

/// The launch scene "Splash": the launch screen (name, castle picture, status line, start button) with
/// its controller, over a camera.
///
///   Canvas                 the scene's canvas, carrying the `SplashController`
///     Background           a full-screen backdrop
///     Title, Subtitle      the game's name
///     Castle               a drawn castle standing where the hero preview goes
///     ButtonStart          the start button: the whole screen, drawn clear, above the pictures
///     txtLoading           the status line ("Loading", then "Tap to play"), with a canvas group
class SplashScene {
 public:
  /// Registers the scene builder under `SplashController::kSceneName`.
  static void Register();
};

}  // namespace game::shell
