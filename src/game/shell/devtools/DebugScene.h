#pragma once

#include "engine/core/Vector2.h"

namespace game::shell {

/// The developer scenes of heroes and allies and of the return to start-up:
///
///   "DebugScene"
///     Main Camera
///     Canvas                     DebugSceneControl
///       Background
///       List/Viewport/Content    a scroll list: HeroesTitle, HeroRow1..: HeroCell1..n two to a row (a
///                                hero panel each, as the heroes tab builds it), then AlliesTitle,
///                                AllyRow1..: AllyCell1..m (an ally detail panel each)
///       TopBar                   ToggleContent (content heroes instead of the player's), the four
///                                lifetime totals lblTotalGem, lblTotalGemUsed, lblTotalCoins,
///                                lblTotalCoinsUsed in a row, ButtonClose (back home)
///     WeaponPreview              the first content hero's skeleton, dressed once by HeroWeaponTesting
///   "SplashTest"
///     Main Camera, SplashTest    back to "Splash" once the cloud mirror has nothing to download
class DebugScene {
 public:
  /// The scenes' names.
  static constexpr const char* kSceneName = "DebugScene";
  static constexpr const char* kSplashTestSceneName = "SplashTest";
  /// How much smaller than on their own screens the hero and ally panels are drawn in the list.
  static constexpr float kCellScale = 0.5f;
  /// Where the weapon preview stands, in world units.
  static constexpr engine::Vector2 kWeaponPreviewAt{0.0f, -2.0f};

  /// Registers them (again replaces them).
  static void Register();
};

}  // namespace game::shell
