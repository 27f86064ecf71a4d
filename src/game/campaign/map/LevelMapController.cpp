#include "game/campaign/map/LevelMapController.h"

#include "game/campaign/map/LevelController.h"

namespace game::campaign {

void LevelMapController::OnSelectZone(int zoneID) {
  LevelController* list = levelMapController.Get();
  if (!list || zoneID == list->stageID) return;
  list->stageID = zoneID;
  // A list that has not started yet has no level index to build from; its start builds the zone.
  if (!list->_listLevelSave) return;
  list->LoadListLevel();
}

}  // namespace game::campaign
