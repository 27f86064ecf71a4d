#pragma once

#include <functional>

namespace game::management {

class HeroSupportDetailUI;
class HeroUIController;

/// Where the developer tools put their hero panel into the hero and ally screens: each builder calls
/// its hook last, on the screen it built. Empty unless the tools set them (they are not part of the
/// player's game).
struct HeroDebugPlacement {
  /// Called with every hero panel `HeroScreens::BuildHeroPanel` builds.
  static inline std::function<void(HeroUIController&)> heroScreen;
  /// Called with every ally detail panel `BuildHeroSupportDetailPanel` builds.
  static inline std::function<void(HeroSupportDetailUI&)> allyScreen;
};

}  // namespace game::management
