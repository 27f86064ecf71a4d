#pragma once

#include "game/campaign/tutorials/HomeLessonAnchors.h"

namespace game::campaign {

/// The home tutorial host and the lessons of steps 1 to 3: the host's template with its six panels,
/// the Upgrade tab's hook with the equip-hero guide, the hero-upgrade guide on the Heroes tab and the
/// quest-unlock guide on the Fight tab.
class HostLessonScreens {
 public:
  /// Registers the host's template.
  static void Register();
  /// Lays the guides over the home scene's tabs and hooks them to the tabs' lesson hooks.
  static void Build(const HomeLessonAnchors& anchors);
};

}  // namespace game::campaign
