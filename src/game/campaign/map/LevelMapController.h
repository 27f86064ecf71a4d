#pragma once

#include "engine/core/ObjectRef.h"
#include "game/shell/app/BaseGameController.h"

namespace game::campaign {

class LevelController;

/// The zone pager of the stage list: switches the list to another zone.
class LevelMapController : public engine::ComponentOf<LevelMapController, shell::BaseGameController> {
 public:
  /// Shows zone `zoneID` in the stage list; nothing when it is the zone shown.
  void OnSelectZone(int zoneID);

  /// The stage list it drives.
  engine::ObjectRef<LevelController> levelMapController;
};

}  // namespace game::campaign
