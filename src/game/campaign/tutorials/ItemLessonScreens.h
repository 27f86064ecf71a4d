#pragma once

#include "game/campaign/tutorials/HomeLessonAnchors.h"

namespace game::campaign {

/// The lessons of steps 4 to 8 (and the castle lesson's repeat): the craft guide on the Craft tab,
/// the equip-items guide on the Heroes tab, the treasure guide for the shop's loot boxes and the
/// castle guide on the Upgrade tab.
class ItemLessonScreens {
 public:
  /// Registers the templates the guides are made from.
  static void Register();
  /// Lays the guides over the home scene's tabs and hooks them to the tabs' lesson hooks (the Upgrade
  /// tab's hook exists once `HostLessonScreens::Build` ran).
  static void Build(const HomeLessonAnchors& anchors);
};

}  // namespace game::campaign
